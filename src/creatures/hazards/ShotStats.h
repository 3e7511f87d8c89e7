#pragma once

#include "foundation/Prelude.h"

/// Which of `classes` sets of statistics, ordered from the smallest shark up, the run's shark takes: the first outside
/// a run, the last for every shark past the first few.
size_t GameplaySharkSizeClass(size_t classes);

/// The one of `bySize`, statistics ordered from the smallest shark up, that the run's shark takes. The enemies' lasers
/// and the hats that fire pick theirs so.
template <class Stats>
Stats PickForGameplayShark(std::initializer_list<Stats> bySize) {
    return bySize.begin()[GameplaySharkSizeClass(bySize.size())];
}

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

/// The way to fire a bolt of that speed from the muzzle so that it meets a target moving at that velocity, led by at
/// most a second of its motion. Zero when the target is at the muzzle.
Vector3 LeadDirection(Vector3 target, Vector3 velocity, Vector3 muzzle, float boltSpeed);
