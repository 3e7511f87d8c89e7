#pragma once

#include "engine/core/DateTime.h"
#include "foundation/Prelude.h"

/// One season of the battle pass.
class BattlePassEvent : public Object {
public:
    bool IsActive() const {
        PENDING();
        return false;
    }
    void CollectableCollected(int /*tokens*/) { PENDING(); }
    /// Also refreshes the stock.
    int GetCurrentTokensAvailable() {
        PENDING();
        return m_tokensAvailable;
    }

    float m_tokenSpawnTime = 0;  // seconds
    int m_tokensAvailable = 0;
    int m_totalTokensCollected = 0;  // towards the next tier
    int m_tokensPerLevel = 0;
    int m_level = 1;
    int m_battlePassGameLoop = 0;
    int m_tokensCollectedInCurrentGameRun = 0;

    std::string GetTimeIntervalLeftToGetToken() const {
        PENDING();
        return {};
    }
    int m_maxTokensStorage = 0;
    int m_tokensToCollectPerInterval = 0;
    DateTime m_startTime, m_endTime;
};
