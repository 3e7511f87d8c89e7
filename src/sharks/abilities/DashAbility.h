#pragma once

#include "run/abilities/AbilityControl.h"

/// Makes a boost faster still.
class DashAbility : public Tarvo::AbilityControl {
public:
    float Speed = 1;  // a factor
};
