/*
 * Registers the label references of two components, all optional except m_selectedTexts, and
 * leaves m_powerUps unregistered.
 */
#include "debug/panel/DebugCheatsPowerUps.h"

#include "engine/core/Register.h"
#include "engine/ui/Label.h"

REGISTER(DebugCheatsPowerUpsMenu) {
    OPTIONAL_FIELD(m_textTemplate);
    OPTIONAL_FIELD(m_selectionCount);
    OPTIONAL_FIELD(m_selectedItems);
    FIELD(m_selectedTexts);
}

REGISTER(DebugCheatsPowerUpsIngame) { OPTIONAL_FIELD(m_textTemplate); }
