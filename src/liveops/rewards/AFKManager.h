#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Value.h"
#include "foundation/Prelude.h"
#include "liveops/battlepass/BattlePassEvent.h"
#include "liveops/rewards/Content_AFK.h"

class ShopItem;
namespace MorvaneDebugPanel {
class IDebugActionsContainer;
}

/// Sends the player's sharks away on expeditions that run on the clock while the player is away, and pays each one
/// once it is over. A batch is offered each renewal period, drawn from `Content_AFK` for the player's best basic
/// shark; the batch renews at 05:00 on the regional clock. Expeditions count on the regional clock
/// (`ServerTimeManager::Now`) throughout, so that a device clock behind it cannot end one early.
class AFKManager : public Component {
public:
    using ESharkSlots = Content_AFK::ESharkSlots;
    using Reward = BattlePassEvent::Reward;

    /// One expedition of the batch.
    class AFKMission : public Object {
    public:
        CLASS_ENUM(EState, Waiting, InProgress, Completed);

        /// The countdown's text; an expedition in progress whose time is up becomes completed here.
        std::string GetTimeLeft();
        void AddSelectedShark(SharkType shark);
        void ReadRewardString(const std::string& text);
        std::string GetRewardsForSave() const;
        void ReadSelectedSharks(const std::string& text);
        std::string SaveSelectedSharks() const;

        EState mState = EState::Waiting;
        Ref<Reward> mReward;  // none when its reward string was unusable
        DateTime mStartedTime = DateTime::MinValue();
        float mDuration = 0;  // hours
        int m_difficulty = 0;
        std::string m_title;  // a text key
        std::vector<ESharkSlots> m_sharkSlots;
        SharkType m_specificSharkType = SharkType::none;
        std::optional<std::vector<SharkType>> m_selectedSharks;
        std::string m_sku;
        float Progress = 0;  // the share of the duration still to run
    };

    static constexpr std::string_view ID_LAST_MISSIONS_CREATION = "LastMissionsCreation";
    static constexpr std::string_view ID_MISSION_INDEX = "MissionIndex";
    static constexpr std::string_view ID_MISSIONS_COUNT = "MissionsCount";
    static constexpr std::string_view ID_CYCLE_ID = "CycleId";
    static constexpr int MISSIONS_REFRESHHOUR = 5;

    /// Null until the first manager is made, and after it is gone.
    static const Handle<AFKManager>& Instance() { return ms_instance; }

    void Initialize();
    void Load(const Value& saved);
    /// Null while the expeditions are not active.
    Value Save() const;
    bool IsActive() const { return Enabled && mIsActive; }
    void OnSharkBought();
    void OpenAFKExpeditionsPopup();

    bool HasToCreateMissions() const;
    void CreateMissions();
    /// Negative once the renewal is due.
    TimeSpan GetTimeLeftResetMissions() const;
    std::string GetTimeLeftResetMissionsText(int totalSeconds) const;
    /// Minutes by which one advert brings an expedition's end nearer.
    int GetSkipTime() const { return static_cast<int>(mTimeGivenPerAd); }
    int GetDaysToRenewMissions() const { return mDaysToRenewMissions; }

    const std::vector<Ref<AFKMission>>& GetAFKMissions() const;
    const std::vector<SharkType>& GetSharkInMissions() const { return mSharksInMissions; }
    void AddSharkInMission(SharkType shark);
    void RemoveSharkInMission(SharkType shark);
    void RemoveMission(const Ref<AFKMission>& mission);
    void GiveReward(const Ref<Reward>& reward, Handle<Transform> anchor = {}, int rewardIndex = -1);
    std::vector<ESharkSlots> GetMissionSharkSlots(int difficultyId) const;
    std::string GetTitle();
    SharkType GetSpecificSharkType(int difficultyId) const;
    std::optional<std::string> GetRandomItemReward();
    void OnItemBought(const Ref<ShopItem>& item);

    void ResetMissions();
    void CompleteMissions();
    void AccelerateRefresh();
    /// Fills the debug panel's "AFK" section: two live lines and the four tools.
    void BuildDebugSection(MorvaneDebugPanel::IDebugActionsContainer& section);
    /// The developer screen's buttons; runs the first one pressed.
    void OnGUI_AFK();

    bool Enabled = true;
    int CycleId = -1;

    int mDaysToRenewMissions = 7;
    DateTime mLastMissionsCreation = DateTime::MinValue();  // regional clock
    int mMinNumSharks = 1;
    float mTimeGivenPerAd = 30;  // minutes
    Value mPersistence;
    std::optional<std::vector<Ref<AFKMission>>> mAFKMissions;  // none until the first load or creation
    std::vector<SharkType> mSharksInMissions;
    Ref<Content_AFK> mContent;
    bool mIsActive = false;
    std::optional<std::vector<int>> mTitleIndexes;
    std::optional<std::vector<Ref<ShopItem>>> m_availableShopItems;

private:
    void Awake() override;
    void OnDestroy() override;
    void Restore(const Value& saved);
    void CleanUpOldBatch();
    void GatherAvailableShopItems();
    Ref<AFKMission> CreateMission(int difficultyId, int position, const std::string& dateText);
    void SetNextRenewal();

    static inline Handle<AFKManager> ms_instance;

    REGISTERED(AFKManager, Component);
};
