#pragma once

#include "foundation/Prelude.h"
#include "run/abilities/AbilityControl.h"

namespace Tarvo {

/// An electric field round its object. It is active while the component is enabled.
class ShockAbility : public AbilityControl {
public:
    bool IsAbilityActive() const override {
        PENDING();
        return Enabled();
    }
    void OnActivateAbility() override { PENDING(); }
};

}  // namespace Tarvo
