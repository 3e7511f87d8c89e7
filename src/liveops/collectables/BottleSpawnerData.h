#pragma once

#include "foundation/Prelude.h"

/// The reward inside the bottles of one spawner.
class BottleSpawnerData : public Component {
public:
    /// Fills one of the three and zeroes the others.
    void GetReward(int& coins, int& gems, int& health) const {
        PENDING();
        coins = gems = health = 0;
    }

    int m_points = 0;
};
