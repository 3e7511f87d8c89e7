#pragma once

#include <array>
#include <map>

#include "foundation/Prelude.h"
#include "liveops/battlepass/BattlePassEvent.h"
#include "liveops/collectables/LiveEventCollectablesManager.h"
#include "liveops/gameevents/GameEventManager.h"
#include "liveops/gameevents/GameEventsManagersController.h"
#include "sharks/SharkType.h"

namespace Tarvo {
class LiveEvent;
}
class DAZManager;
enum class GetHonorPanelType : int;

/// A spot of the jam where a tree was planted.
class DAZGoodActionData : public Object {
public:
    std::string mSpawnerId;                // the spot's object name
    int mGameLoopsCount = 0;               // runs started since planting
    const DAZManager* mManager = nullptr;  // the manager whose list holds the spot

    /// The growth stage: runs since planting per stage, in whole numbers; 0 when the stage length is 0.
    int State() const;
};

/// The manager of the jam event. The game event controller's instance is the one played; the regional holder's
/// instance (`QRVGGJManager`) keeps the regional reward tiers and the honour road, and saves under its own key.
class DAZManager : public GameEventManager {
public:
    using GetHonorPanelType = ::GetHonorPanelType;
    using Reward = LiveEventCollectablesManager::Reward;
    using EventReward = BattlePassEvent::Reward;

    /// What a reward item of the seven-day challenge's pages counts: the garbage tiers or the honour tiers.
    CLASS_ENUM(SDCRewardType, SevenDayChallenge, Invader);

    static constexpr float REDUCE_TARGET_PROGRESS = 0.9f;
    static constexpr int MinUnlockGarbageNumber = 50;
    static constexpr const char* DATE_FORMAT = "yyyy-MM-dd";

    // The game event's road, as the controller drives it.
    void InitGameEvent(const Value& config, const Ref<Tarvo::LiveEvent>& liveEvent) override;
    void OpenPopupGreenGameJam() override;
    void OnGameRunStart() override;
    float GetBarProgress() const override;
    bool IsPlayButtonAvailable() const override { return TotalGarbageCollected < TotalGarbageToCollect; }
    void SendAnalyticsButtonPressed(int32_t mode) override;
    void SendGiveRerwardMetrics(const std::string& sku, int32_t amount, bool mainRewardUsed) override;
    TarvoAnalytics::CURRENCY_SOURCES GetCurrencyResource() const override {
        return TarvoAnalytics::CURRENCY_SOURCES::magrove_mode;
    }
    bool UseVaccum() const override;
    bool ShowTips() const override { return true; }
    void ShowGameEventButton(bool visible);
    bool CheckSpawnersPercentage() const override { return !mIs4Roviz; }
    bool HasToUpdateWaterHeight() const override { return !mIs4Roviz; }
    /// The controller's save and read: the whole road, so that garbage, seeds, trees and the rewards' states last.
    Value Save() override { return SaveTarvo(); }
    void ReadPersistence() override { ReadPersistenceTarvo(); }

    /// The regional holder's record, saved under "GreenGameJam"; nothing when the event is not enabled.
    Value SaveCN();
    /// The regional holder's read of its record: the garbage total and the tiers' states.
    void ReadPersistenceCN();
    /// The regional holder's load: keeps the record and reads the run counters when the configuration is in.
    void LoadCN(const Value& data);
    Value SaveTarvo();
    void ReadPersistenceTarvo();
    /// The regional edition answers false: the jam popup opens from the main menu's button only.
    bool TryDisplayGreenGameJamCN() { return false; }
    /// After a run: opens the jam popup when a reward waits and, outside 4Roviz, offers the first reward.
    bool TryDisplayGreenGameJamTarvo();
    /// A prompt for the first reward, which grants it once accepted.
    void OfferFirstReward();
    /// Forwards to the base game's run end.
    void OnGameRunEndCN() { OnGameRunEndTarvo(); }
    void OnGameRunEndTarvo();
    bool IsActiveCN() const { return false; }

    /// Opens the jam as a live event's configuration describes it; later calls change nothing.
    void InitDAZ(const Value& config, const Ref<Tarvo::LiveEvent>& liveEvent);
    void InitGGJCN(const Value& config, const Ref<Tarvo::LiveEvent>& liveEvent);
    void OnGarbageCollected(int amount);
    void OnGoodActionDone(const std::string& spotName);
    Ref<DAZGoodActionData> GetDAZGoodActionData(const std::string& name) const;
    void ResetCurrentRunData();
    void SetIngameBackgroundSaturation();
    float GetPartialProgressBar() const;
    Ref<EventReward> GetNextReward() const;
    const std::optional<std::vector<int>>& GetTokensPerGoal() const { return mTokensAmountPerGoal; }
    const std::optional<std::vector<Ref<EventReward>>>& GetRewards() const { return mRewards; }
    const std::optional<std::vector<Reward>>& GetIAPRewards() const { return mIapRewards; }
    std::optional<std::vector<Reward>>& GetIAPRewards() { return mIapRewards; }
    std::optional<std::vector<Reward>>& GetRegionalRewards() { return mRewards_CN; }
    float GetWorldWideProgress() const;
    int GetRewardIndex() const;
    int GetIAPRewardIndex() const;
    int GetAmountGarbageToCollectToGiveRewardQRV(int tierIndex) const;
    int GetMaxRewardIndex() const;

    void GiveRewardBYInvader(Reward& reward, Vector3 position, bool normal, int& coins, int& gems) {
        LiveEventCollectablesManager::Instance()->GiveRewardBYInvader(reward, position, normal, coins, gems);
    }
    void GiveRewardBYGGJ(Reward& reward, Vector3 position, bool normal, int& coins, int& gems) {
        LiveEventCollectablesManager::Instance()->GiveRewardDAZ(reward, position, normal, coins, gems);
    }
    void GiveGemsBYGetHonorPanel(int gems, Vector3 position, GetHonorPanelType panel, int honors) {
        LiveEventCollectablesManager::Instance()->GiveGemsBYGetHonorPanel(gems, position, panel, honors);
    }

    /// The jam whose run is being played; nothing in any other run.
    static Ref<DAZManager> BeingPlayed() {
        const Ref<GameEventsManagersController> events = GameEventsManagersController::Instance();
        return events->IsPlayingGameEvent ? events->GameEventManager.As<DAZManager>() : nullptr;
    }

    int TotalGarbageCollected = 0;
    int NUM_BY_START = 0;  // what was collected when the seven-day challenge started the run
    int TotalGarbageToCollect = 0;
    int GarbageSegmentsGoal = 0;
    int GarbageAmountSegment = 0;
    int TotalTokensToGet = 0;
    int CurrentTokensAmount = 0;
    int FinalTokensGot = 0;
    int TokensGotCurrentRun = 0;
    int GarbageCollectedCurrentRun = 0;
    int mSegmentIndex = 0;  // the next segment goal, or 4Roviz reward, to be reached
    int GoodActionsToDo = 20;
    int GoodActionsDone = 0;
    int GoodActionsDoneCurrentRun = 0;
    float GoodActionCountDown = 0;
    bool IsDoingGoodAction = false;
    std::vector<Ref<DAZGoodActionData>> GoodActions;
    int mGameLoopsToUpdateStates = 0;
    bool mIs4Roviz = false;  // the ocean variant
    SharkType mRewardedShark = SharkType::none;
    int WorldwideCount = 0;
    bool HasToShowInfoPopup = false;
    std::vector<std::string> mTrashSpawnersCollected;

    // The honour road's tiers, by level key "Level1" to "Level5".
    std::map<std::string, std::array<int, 5>> InvaderHonors;
    std::vector<SharkType> InvaderSharkTypes;

    // The honour road's keys in the save's user data.
    static constexpr const char* INVCURRENTREWARDINDEXKEY = "INVCURRENTREWARDINDEXKEY";
    static constexpr const char* CURRENT_ZBZL_LEVEL_KEY = "CURRENT_ZBZL_LEVEL_KEY";
    static constexpr const char* INVADDITIVEHONORKEY = "INVADDITIVEHONORKEY";
    static constexpr const char* INVGETHONORLEFTKEY = "INVGETHONORLEFTKEY";
    static constexpr const char* INVGETHONORCENTERKEY = "INVGETHONORCENTERKEY";
    static constexpr const char* INVGETHONORRIGHTKEY = "INVGETHONORRIGHTKEY";
    static constexpr int kMaxInvaderLevel = 5;

    /// The level of the honour road, 1 to 5, as the field, the stored key or the week's table has it.
    int CurrentRewadIndex();
    void SetCurrentRewadIndex(int level) { mCurrentRewadIndex = level; }
    /// The week's level: the season's date key, added with level 1 when new; the earlier weeks' keys go.
    int GetCurrentLevel();
    std::array<int, 5> GetInvaderHonors();
    std::vector<Reward>& GetInvaderRewards();
    std::vector<Reward>& GetInvaderIapRewards();
    /// The tiers to collect by `allHonour`, or 0; with every reached tier given, `onComplete` runs once the highest
    /// threshold is reached.
    int GetInvaderRewardIndex(int allHonour, Action<> onComplete = nullptr);
    int GetInvaderIAPRewardIndex(int allHonour);
    int GetCurrentNeedHonor(int tierIndex);
    /// The bar's fill, 0 to 1, at `m_rewardsHonorToCollect` positions of the tiers' thresholds.
    float GetCurentInvaderRewardPorgress(int allHonour);
    /// Raises the week's level by one, up to 5; false, and no change, otherwise.
    bool ToNextLevel();
    /// A new invaders season: every tier not given, the honour and the panel's claims cleared, the week's level read
    /// and its packs sold again.
    void CreateNewSeason();
    void ClearAllInvaderRewardStat();
    void FindInvaderSeasonRewardIndex();
    int GetMaxInvaderRewardIndex();
    bool IsInvaderUnlocked() const { return TotalGarbageCollected >= MinUnlockGarbageNumber; }

protected:
    std::optional<std::vector<int>> mTokensAmountPerGoal;
    std::optional<std::vector<Ref<EventReward>>> mRewards;
    int mWorldwideRandomMin = 1000;
    int mWorldwideRandomMax = 10000;
    int mWorldwideTotal = 1000000;
    int mWorldWideDaysPassed = -1;
    std::optional<std::vector<Reward>> mRewards_CN;
    std::optional<std::vector<Reward>> mIapRewards;
    std::optional<std::vector<float>> m_rewardsGarbageToCollect;

    std::optional<std::vector<float>> m_rewardsHonorToCollect;
    std::map<std::string, std::vector<Reward>> mInvaderRewards;
    std::map<std::string, std::vector<Reward>> mInvaderIapRewards;
    int mCurrentRewadIndex = 0;
    std::vector<Reward> m_noTiers;  // the tiers of a level that is not configured

private:
    void ReadInvaderTiers(const Value& config);
    static std::string SeasonDateKey();
    std::string CurrentLevelKey();
    std::vector<Reward>& TiersOfCurrentLevel(std::map<std::string, std::vector<Reward>>& levels);
    static void SellPackAgain(const std::string& productId);
    int TierIndexOver(const std::optional<std::vector<Reward>>& tiers) const;
    void AdvanceWorldwideCount();
    /// The first entries of both save records: the run counters and the road.
    Value SavedRoad() const;
};
