#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Value.h"
#include "foundation/Prelude.h"
#include "sharks/SharkType.h"

class NestedDictionary;

/// One season of the battle pass: a track of tiers, each with a free reward and a premium one, unlocked by tokens that
/// the player picks up in runs. The tokens that runs may place come from a stock that refills over time.
class BattlePassEvent : public Object {
public:
    /// One tiered reward. Its text form, "sku:amount:mainSku", is shared by every tiered reward list of the game.
    class Reward : public Object {
    public:
        CLASS_ENUM(EState, Locked, Ready, Given);

        Reward() = default;
        /// Parts after the third are ignored. Throws FormatError when the amount is not a whole number.
        explicit Reward(std::string_view text);

        std::string mRewardSku;  // empty for none
        int mRewardAmount = 0;
        std::string mMainRewardSku;  // given with amount 1 in place of the sku while the player lacks it; may be empty
        bool mMainRewardSkuUsed = false;
        EState mState = EState::Locked;
        bool mIsPremium = false;

        bool IsEmpty() const { return mRewardSku == kEmptySku; }
    };

    static constexpr std::string_view kEmptySku = "Empty";  // a tier without a free reward

    BattlePassEvent();

    /// Builds an event from its definition, or nothing without "Rewards". A start after the end with a positive
    /// "Duration" means: from now, for that long.
    static Ref<BattlePassEvent> PopulateEvent(const Value& definition, const std::string& eventId, DateTime startDate,
                                              DateTime endDate);

    /// Now, on the local clock, lies within the window, both ends included.
    bool IsActive() const;
    bool MaxLevelReached() const { return m_level == m_maxLevel; }
    TimeSpan TimeLeft() const { return m_endDate - DateTime::Now(); }
    /// Tokens collected over the whole season, as the player sees them.
    int CumulativeTokens() const { return m_totalTokensCollected + m_tokensPerLevel * (m_level - 1); }

    /// Refills the stock by the intervals that have passed, up to its maximum, and returns it.
    int GetCurrentTokensAvailable();
    std::string GetTimeIntervalLeftToGetToken() const;
    /// Counts one token towards the next tier; a fast-pass token does not count for the run.
    void CollectableCollected(bool isFastPass);
    bool TryUnlockRewardsWithCollectedTokens();
    int GetPendantRewardsToCollect();
    void UpdatePendantRewardsCount() { m_pendantRewardsInternalCount = -1; }
    void UpdateHud() const;
    /// The fast pass's tokens: they advance the tiers without using the stock or counting for the run.
    void GiveFastPassTokens();
    /// The premium pass bought, with or without the fast pass's tokens.
    void ApplyPremium(bool fastPass);

    Value Save() const;
    void Load(const NestedDictionary& state);

    void UnlockNextReward();
    void LockPreviousReward();
    void UnlockAllRewards();
    void CheatResetAll();
    void RemoveReward(const std::string& sku);

    std::string m_id;
    std::string m_sku;
    std::string m_tidTitle, m_tidToken;
    Value mEventData = Value::NewMap();
    DateTime m_startDate, m_endDate;  // local time
    int mDuration = 0;                // seconds
    int mActivateAtGameRunDone = 0;
    SharkType mActivateAtSharkAcquired = SharkType::none;
    SharkType mActivateAtMinSharkAcquired = SharkType::none;
    int mPriority = 5;
    bool mDiscarted = false;
    int m_tokensToCollectPerInterval = 0;
    float m_timeInterval = 0;  // seconds
    int m_maxTokensStorage = 0;
    DateTime m_newTokensSince;
    int m_tokensAvailable = 0;
    int m_totalTokensCollected = 0;  // towards the next tier
    int m_tokensPerLevel = 0;
    int m_level = 1;  // tiers unlocked, and the index of the next one
    int m_maxLevel = 0;
    std::vector<Ref<Reward>> m_rewards, m_premiumRewards;
    float m_tokenSpawnTime = 0;  // seconds
    std::string m_collectablePrefabName, m_iconName;
    bool m_useGems = false;
    int m_BasePassPriceInGems = 1230;
    int m_FastPassPriceInGems = 4560;
    int m_fastPremiumTokensToGive = 1;
    bool m_premiumBattlePassBought = false;
    bool m_fastPassBought = false;
    int m_battlePassGameLoop = 0;
    int m_tokensCollectedInCurrentGameRun = 0;
    int m_lastUnlockInMetrics = -1;
    int m_lastUnlockPlayTime = 0;            // 0 until the first run of the season
    int m_pendantRewardsInternalCount = -1;  // -1: count again

private:
    void ReadDefinition(const NestedDictionary& definition);
    /// The premium reward of a tier; a premium track shorter than the free one has none for the last tiers.
    Ref<Reward> PremiumAt(int index) const;
};
