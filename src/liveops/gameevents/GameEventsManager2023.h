#pragma once

#include "liveops/gameevents/GameEventManager.h"

/// The manager of the scripted yearly events, the 2023 jam and Halloween, which "GameMode" tells apart. Its track of
/// event points is cut into segments: a segment's points stop at its goal until the story unlocks the segment's reward
/// and moves on. Tip tokens hidden in the event's world pay small rewards in its tips popup.
class GameEventsManager2023 : public GameEventManager {
public:
    /// A tip hidden in the event's world.
    class TipToken : public Object {
    public:
        CLASS_ENUM(EState, TokenNotFound, TokenFound, TokenRewarded);

        EState state = EState::TokenNotFound;
        int32_t categoryIndex = 0;  // 0 to 4
        std::string titleTid, descrTid;
        std::string rewardSku;  // "Gems" gives gems; anything else coins
        int32_t rewardAmount = 0;
    };
    using Reward = BattlePassEvent::Reward;

    static constexpr std::string_view kTipTokenFolder = "Prefabs/LiveEventsCollectables/";
    static constexpr std::string_view kTimeSpentKey = "DAZ23.timeSpentInGame";

    void InitGameEvent(const Value& config, const Ref<Tarvo::LiveEvent>& liveEvent) override;
    Value Save() override;
    void ReadPersistence() override;
    bool TryDisplayGreenGameJam() override;
    void OpenPopupGreenGameJam() override;
    void OnGameRunStart() override;
    void UnlockReward(int32_t rewardIndex) override;
    float GetProgress() const override;
    float GetBarProgress() const override;
    bool IsPlayButtonAvailable() const override { return true; }
    void SendAnalyticsButtonPressed(int32_t mode) override;
    void SendGiveRerwardMetrics(const std::string& sku, int32_t amount, bool mainRewardUsed) override;
    TarvoAnalytics::CURRENCY_SOURCES GetCurrencyResource() const override {
        return TarvoAnalytics::CURRENCY_SOURCES::daz23_mode;
    }
    bool CheckSpawnersPercentage() const override { return true; }
    void SetTrackingData(ValueMap& params) override;

    /// Points of an eaten edible; they stop at the goal of the current segment and at the end of the track.
    void OnEventPointsCollected(int32_t amount);
    /// Reports a step of the story once per device, as an analytics milestone.
    void OnNewStateActivated(const std::string& stepName, const std::string& actionName);
    int32_t GetTipsTokensFoundToBeRewarded() const;
    int32_t GetTipsTokensCollected() const;
    Handle<GameObject> GetEventTipPrefab() const;
    const std::vector<Ref<Reward>>& GetRewards() const { return mRewards; }
    Ref<Reward> GetNextReward() const;
    float GetPartialProgressBar() const;
    void ResetCurrentRunData() { EventPointsCollectedCurrentRun = 0; }
    const std::optional<std::vector<Ref<TipToken>>>& TipsTokens() const { return mTipsTokens; }

    int32_t TotalEventPointsCollected = 0;
    int32_t TotalEventPointsToCollect = 0;
    int32_t EventPointsSegmentsGoal = 0;
    int32_t EventPointsPerSegment = 0;
    int32_t EventPointsCollectedCurrentRun = 0;
    int32_t mSegmentIndex = 0;  // the segment being filled
    bool HasToShowInfoPopup = true;
    bool UseSegmentedFillBar = false;
    bool WasRewardedThisRun = false;  // since the rewards popup was last shown

private:
    void ReadTipTokens(const Value& config);
    void ReadTipTokenStates(const std::string& saved);

    std::vector<Ref<Reward>> mRewards;  // reward i belongs to segment i
    std::string mFirstGameEvent;
    std::string mEventTipTokePrefabName;
    std::optional<std::vector<Ref<TipToken>>> mTipsTokens;
};
