#pragma once

#include "foundation/Prelude.h"

/// How an enemy's laser fires at one size of shark.
struct ShotStats {
    /// Picks from those for the first six sharks. Any later shark takes the last.
    static ShotStats ForGameplayShark(std::initializer_list<ShotStats> bySize);

    float m_boltBaseSpeed = 20;
    int m_burstSize = 3;
    float m_burstRateOfFire = 10;
    float m_burstDelay = 1;
    float m_damage = 30;  // in each frame that a bolt touches the shark

    REGISTERED_STRUCT(ShotStats);
};
