#pragma once

#include "foundation/Prelude.h"

/// What the seasonal pickups of one spawner hold: each holds coins, gems or health, by the cumulative thresholds.
class PickupSpawnerData : public Component {
public:
    /// Fills one of the three and zeroes the others.
    void GetReward(int& coins, int& gems, int& health) const;

    int m_points = 0;
    int m_coins = 50;
    int m_gems = 0;
    int m_health = 0;
    float m_coinsFactor = 0.33f;  // below it: coins
    float m_gemsFactor = 0.66f;   // below it: gems; health above

    REGISTERED(PickupSpawnerData, Component);
};

/// The reward inside the bottles of one spawner.
class BottleSpawnerData : public PickupSpawnerData {
    REGISTERED(BottleSpawnerData, PickupSpawnerData);
};

/// On a spawner: what its crate may hold.
class CrateSpawnerData : public PickupSpawnerData {
    REGISTERED(CrateSpawnerData, PickupSpawnerData);
};

class ChristmasBaubleSpawnerData : public PickupSpawnerData {
    REGISTERED(ChristmasBaubleSpawnerData, PickupSpawnerData);
};

class ChristmasPuddingSpawnerData : public PickupSpawnerData {
    REGISTERED(ChristmasPuddingSpawnerData, PickupSpawnerData);
};

/// The coins inside the Easter eggs of one spawner.
class EasterEggSpawnerData : public Component {
public:
    int m_coins = 50;

    REGISTERED(EasterEggSpawnerData, Component);
};
