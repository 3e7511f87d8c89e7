#pragma once

#include "run/player/Player.h"

/// The glowing shark, which scores more in the deep.
class PlayerLuminite : public Tarvo::Player {
public:
    float m_nocturnHunterDepth = 0;
    int m_nocturnHunterMultiplier = 10;
};
