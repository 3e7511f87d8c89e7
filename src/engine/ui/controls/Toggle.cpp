/*
 * Holds an on/off value, shows it by activating one of two objects, and lets a toggle that goes on
 * switch off the other members of its group.
 */
#include "engine/ui/controls/Toggle.h"

#include <algorithm>

#include "engine/core/Register.h"
#include "engine/scene/GameObject.h"

namespace engine {

REGISTER(ToggleGroup) {}

REGISTER(Toggle) {
    FIELD_AS(m_isOn, "isOn");
    OPTIONAL_FIELD_AS(m_whenOn, "whenOn");
    OPTIONAL_FIELD_AS(m_whenOff, "whenOff");
    OPTIONAL_FIELD_AS(m_group, "group");
    FIELD(onValueChanged);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    JoinGroup();
    ShowValue();
}

void Toggle::JoinGroup() {
    const Handle<Transform> parent = GetTransform()->Parent();
    if (!m_group && parent) m_group = parent->GetComponent<ToggleGroup>();
    if (!m_group) return;
    auto& members = m_group->m_members;
    // Drops dead handles and this toggle's earlier entry, so that joining again never lists it
    // twice.
    std::erase_if(members, [this](const Handle<Toggle>& member) { return !member || member == this; });
    members.emplace_back(this);
}

void Toggle::Set(bool isOn, bool notify) {
    if (std::exchange(m_isOn, isOn) == isOn) return;
    ShowValue();
    if (isOn && m_group) {
        JoinGroup();
        // Walks a copy, since listeners raised by a member may change the list. The others are
        // switched off and notify before this toggle does.
        for (const Handle<Toggle>& member : std::vector(m_group->m_members)) {
            if (member && member != this) member->Set(false, notify);
        }
    }
    if (notify) onValueChanged(isOn);
}

void Toggle::ShowValue() {
    if (m_whenOn) m_whenOn->SetActive(m_isOn);
    if (m_whenOff) m_whenOff->SetActive(!m_isOn);
}

void Toggle::Flip() {
    // In a group this asks for on even when already on, which Set ignores.
    if (AcceptsInput()) SetIsOn(m_group || !m_isOn);
}

void Toggle::OnPointerClick(const PointerEvent& event) {
    if (event.IsPrimary()) Flip();
}

void Toggle::OnSubmit() {
    FlashPressed();
    Flip();
}

}  // namespace engine
