#pragma once

#include "engine/core/DateTime.h"
#include "foundation/Prelude.h"

/// One season of the battle pass.
class BattlePassEvent : public Object {
public:
    /// One tiered reward. Its text form, "sku:amount:mainSku", is shared by every tiered reward list of the game.
    class Reward : public Object {
    public:
        CLASS_ENUM(EState, Locked, Ready, Given);

        Reward() = default;

        std::string mRewardSku;  // empty for none
        int mRewardAmount = 0;
        std::string mMainRewardSku;  // given with amount 1 in place of the sku while the player lacks it; may be empty
        bool mMainRewardSkuUsed = false;
        EState mState = EState::Locked;
        bool mIsPremium = false;
    };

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
