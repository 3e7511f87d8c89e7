#pragma once

#include "foundation/Prelude.h"

/// A power-up that soaks up damage until it breaks.
class PowerUpAbilityShield : public Component {
public:
    /// Gives the damage that gets through.
    float ApplyShield(float damage) {
        PENDING();
        return damage;
    }
    void Setup(const std::vector<std::string>& /*args*/) { PENDING(); }

    REGISTERED(PowerUpAbilityShield, Component);
};
