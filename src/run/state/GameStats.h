#pragma once

#include <array>
#include <cstdint>

#include "foundation/Prelude.h"

/// The player's records and totals over all runs. The names of the counters are their keys in the save.
class GameStats : public Object {
public:
    CLASS_ENUM(StatsType, highestScore, bestSurvivalTime, longestSwim, mostCoins, mostEats, highestJump, mostItems,
               totalEats, totalTime, totalSwam, totalCoins, totalGems, deathByHunger, deathByFish, deathByMine,
               deathByToxic, deathByJelly, deathByBeached, deathByDiver, deathByTorpedo, eMaxStats);

    int64_t GetStat(StatsType type) const { return m_GameStats[static_cast<size_t>(type)]; }
    void SetStat(StatsType type, int64_t value) { m_GameStats[static_cast<size_t>(type)] = value; }
    void AddToStat(StatsType type, int64_t increment) { SetStat(type, GetStat(type) + increment); }
    /// For records: stores the value only when it beats the stored one.
    void RaiseStat(StatsType type, int64_t value) {
        if (GetStat(type) < value) SetStat(type, value);
    }

    std::array<int64_t, static_cast<size_t>(StatsType::eMaxStats)> m_GameStats{};
};
