/*
 * Registers the pickup settings and picks a reward by one random roll.
 */
#include "liveops/collectables/BottleSpawnerData.h"

#include "engine/core/Random.h"
#include "engine/core/Register.h"

REGISTER(PickupSpawnerData) {
    FIELD(m_points);
    FIELD(m_coins);
    FIELD(m_gems);
    FIELD(m_health);
    FIELD(m_coinsFactor);
    FIELD(m_gemsFactor);
}

REGISTER(BottleSpawnerData) {}
REGISTER(CrateSpawnerData) {}
REGISTER(ChristmasBaubleSpawnerData) {}
REGISTER(ChristmasPuddingSpawnerData) {}
REGISTER(EasterEggSpawnerData) { FIELD(m_coins); }

void PickupSpawnerData::GetReward(int& coins, int& gems, int& health) const {
    const float roll = Random::Value();
    coins = gems = health = 0;
    if (roll < m_coinsFactor) {
        coins = m_coins;
    } else if (roll < m_gemsFactor) {
        gems = m_gems;
    } else {
        health = m_health;
    }
}
