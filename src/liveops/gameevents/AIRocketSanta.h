#pragma once

#include "creatures/ai/AI.h"
#include "foundation/Prelude.h"

/// Crosses the sky on a rocket and drops presents.
class AIRocketSanta : public AI {
public:
    static inline int m_santasInScene = 0;
};
