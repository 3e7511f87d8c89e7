#pragma once

#include "run/abilities/AbilityControl.h"

class Vortex;

/// An ultimate ability that opens a vortex.
class VoidMouthAbility : public Tarvo::AbilityControl {
public:
    Handle<Vortex> m_vortex;
};
