#pragma once

#include "creatures/ai/AI.h"
#include "foundation/Prelude.h"

/// Hangs in the sky behind a tow boat.
class AIParaglider : public AI {
public:
    static inline int m_parasInScene = 0;
};
