#pragma once

#include "foundation/Prelude.h"

class PowerUpAbilityAura;

/// Keeps a power-up's ability going during each gold rush.
class PlayGoldRushAbility : public Component {
public:
    Handle<PowerUpAbilityAura> m_powerUpAbility;

private:
    void Update() override { PENDING(); }

    REGISTERED(PlayGoldRushAbility, Component);
};
