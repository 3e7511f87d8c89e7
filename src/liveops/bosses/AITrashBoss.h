#pragma once

#include "creatures/ai/AI.h"
#include "foundation/Prelude.h"

/// The boss of the jam event.
class AITrashBoss : public AI {
public:
    int m_hitsToKillIt = 0;
};
