#pragma once

#include "run/abilities/AbilityControl.h"

class Vortex;

/// An ultimate ability that opens a vortex.
class VoidMouthAbility : public Tarvo::AbilityControl {
public:
    float VoidMouthMissionTimer = 0;  // seconds for which it has been open in this run
    Handle<Vortex> m_vortex;
};
