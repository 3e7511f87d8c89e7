#pragma once

#include "app/content/Content_PowerUps.h"
#include "foundation/Prelude.h"

namespace engine {
class Label;
}

/// The developers' picker of power-ups in the menus. This edition keeps its fields but gives it nothing to do.
class DebugCheatsPowerUpsMenu : public Component {
public:
    static constexpr int MaxSelection = 4;

    Handle<Label> m_textTemplate;
    Handle<Label> m_selectionCount;
    Handle<Label> m_selectedItems;
    std::vector<Handle<Label>> m_selectedTexts;
    std::vector<Ref<Content_PowerUps::PowerUpData>> m_powerUps;

    REGISTERED(DebugCheatsPowerUpsMenu, Component);
};

/// The developers' list of the run's power-ups. This edition keeps its field but gives it nothing to do.
class DebugCheatsPowerUpsIngame : public Component {
public:
    Handle<Label> m_textTemplate;

    REGISTERED(DebugCheatsPowerUpsIngame, Component);
};
