/*
 * Hangs a decoration on a descendant found by name, by two routes that end in Hang with the same
 * stored pose. Update polls until the flow state matches and the anchor exists, then hangs a copy
 * of the template; Attach hangs this object itself at once, whatever the state.
 */
#include "run/effects/AttachedChildDecoration.h"

#include "app/boot/Rozu.h"
#include "engine/core/Register.h"
#include "foundation/utilities/Util.h"

REGISTER(AttachedChildDecoration) {
    OPTIONAL_FIELD(m_prefab);
    FIELD(m_anchorPointName);
    FIELD(m_gameStateToInstance);
    FIELD(m_localPosition);
    FIELD(m_localRotation);
    FIELD(m_localScale);
}

void AttachedChildDecoration::Update() {
    // The copy made below ends the polling.
    if (m_instance || !m_prefab || m_anchorPointName.empty()) return;
    if (!Rozu::_FlowManager || Rozu::_FlowManager->State != m_gameStateToInstance) return;
    if (const auto anchor = Util::FindSubObjectTransform(this, m_anchorPointName)) {
        m_instance = Instantiate(m_prefab);
        Hang(*m_instance->GetTransform(), anchor);
    }
}

void AttachedChildDecoration::Attach(const Handle<GameObject>& model) {
    if (const auto anchor = Util::FindSubObjectTransform(model, m_anchorPointName)) Hang(*GetTransform(), anchor);
}

void AttachedChildDecoration::Hang(Transform& child, const Handle<Transform>& anchor) const {
    child.SetParent(anchor, false);
    child.SetLocalPosition(m_localPosition);
    child.SetLocalEulerAngles(m_localRotation);
    child.SetLocalScale(m_localScale);
}
