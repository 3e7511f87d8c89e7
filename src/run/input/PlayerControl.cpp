/*
 * Implements the shutdown, membership test and scheme lookup of `PlayerControl`.
 */
#include "run/input/PlayerControl.h"

void PlayerControl::Dispose() {
    if (m_set) m_set->Disable();
    m_set = nullptr;
}

bool PlayerControl::Contains(const Ref<InputAction>& action) const {
    return std::ranges::count(m_set->Actions(), action) != 0;
}

const InputControlScheme& PlayerControl::Scheme(int& cachedIndex, std::string_view name) const {
    // Searches by name only while the index is still -1, the mark for not looked up.
    if (cachedIndex == -1) cachedIndex = m_set->FindControlSchemeIndex(name);
    return controlSchemes().at(cachedIndex);
}
