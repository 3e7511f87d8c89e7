#pragma once

#include "creatures/ai/AI.h"
#include "run/eating/DeathCause.h"

/// A submarine.
class AISub : public AI {
public:
    DeathCause m_deathCause = DeathCause::BlownUp;
};
