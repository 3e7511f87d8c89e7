#pragma once

#include "foundation/Prelude.h"

/// A power-up that harms whatever is near the shark.
class PowerUpAbilityAura : public Component {
public:
    void Setup(const std::vector<std::string>& /*args*/) { PENDING(); }

    REGISTERED(PowerUpAbilityAura, Component);
};
