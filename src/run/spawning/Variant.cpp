/*
 * Picks an index, places that variant and fits the sphere collider to it, all once in Start. The
 * special index and the scale therefore have to be set before then.
 */
#include "run/spawning/Variant.h"

#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "run/effects/AutoDeleter.h"

REGISTER(Variant) {
    FIELD(m_variants);
    FIELD(m_pickType);
}

void Variant::Start() {
    if (m_variants.empty()) return;
    if (const Handle<GameObject>& variant = m_variants[PickIndex()]) Show(variant);
    m_autoDeleter = GetComponent<AutoDeleter>();
    if (m_autoDeleter) m_autoDeleter->SetEnabled(true);
}

int Variant::PickIndex() const {
    if (!IsDefined(m_pickType)) return 0;
    const int count = static_cast<int>(m_variants.size());
    // With three variants, an index of 2 is used as given, while 3 or the default -1 falls back to
    // a random pick.
    const bool chosen =
        m_pickType == PickType::fromSpawner && m_specialSpawnVariant >= 0 && m_specialSpawnVariant < count;
    return chosen ? m_specialSpawnVariant : Random::Range(0, count);
}

void Variant::Show(const Handle<GameObject>& variant) {
    const Handle<Transform> transform = GetTransform();
    const Handle<Transform> look = Instantiate(variant, transform->Position(), transform->Rotation())->GetTransform();
    look->SetLocalScale(look->LocalScale() * m_overrideScale);
    look->SetParent(transform);

    const Handle<SphereCollider> sphere = GetComponentInParent<SphereCollider>();
    const Handle<MeshRenderer> renderer = look->GetComponentInChildren<MeshRenderer>();
    if (!sphere || !renderer) return;
    // The world size is turned into the sphere's local units: an extent of 3 on a scale of 2 gives
    // 1.5. The radius can grow but never shrinks.
    const float halfWidth = renderer->WorldBounds().extents.x / sphere->GetTransform()->LocalScale().x;
    sphere->SetRadius(std::max(sphere->Radius(), halfWidth));
}
