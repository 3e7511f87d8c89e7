#pragma once

#include "analytics/facade/AnalyticsEnums.h"
#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"
#include "engine/core/Value.h"
#include "foundation/Prelude.h"
#include "liveops/battlepass/BattlePassEvent.h"

namespace engine {
class Sprite;
}
namespace Tarvo {
class LiveEvent;
}

/// The base of the managers of the yearly game events: the values that every event reads from its configuration, its
/// window, the run counters it saves, and the reward grant. A manager is made by its class name when a live event's
/// configuration names it; the game asks it through `GameEventsManagersController`.
class GameEventManager : public Object {
public:
    static constexpr const char* DATE_FORMAT = "yyyy-MM-dd";
    static constexpr int32_t ANALYTICS_MODE_BUTTON = 0;
    static constexpr int32_t ANALYTICS_MODE_PLAY = 1;
    static constexpr std::string_view kDefaultEventPointPrefab = "TrashCoin";
    static constexpr float kFinishedCheckSeconds = 1;  // scaled time

    virtual void InitGameEvent(const Value& config, const Ref<Tarvo::LiveEvent>& liveEvent);
    /// One entry, the event id, holding the manager's values; nothing when the manager saves nothing.
    virtual Value Save() { return {}; }
    virtual void ReadPersistence();
    virtual void OnGameRunEnd();
    /// Prepares an event run.
    virtual void InitializeIngame() {}
    /// Shows the event's rewards popup after a run when one is due.
    virtual bool TryDisplayGreenGameJam() { return false; }
    virtual void OpenPopupGreenGameJam() {}
    virtual void OnGameRunStart() {}
    virtual void UnlockReward(int32_t /*rewardIndex*/) {}
    virtual float GetProgress() const { return 0; }
    virtual float GetBarProgress() const { return 0; }
    virtual bool IsPlayButtonAvailable() const { return false; }
    /// Whether bites in event runs earn event points.
    virtual bool CanGainDAZCoins() const { return true; }
    /// Prepares a normal run.
    virtual void InitializeNormalIngame() {}
    virtual bool ShowTokensHud() const { return false; }
    virtual void UpdateHud() {}
    /// The HUD's event label in event runs.
    virtual std::string GetEventMessage() const { return {}; }
    /// `ANALYTICS_MODE_BUTTON` or `ANALYTICS_MODE_PLAY`.
    virtual void SendAnalyticsButtonPressed(int32_t /*mode*/) {}
    virtual void SendGiveRerwardMetrics(const std::string& /*sku*/, int32_t /*amount*/, bool /*mainRewardUsed*/) {}
    virtual TarvoAnalytics::CURRENCY_SOURCES GetCurrencyResource() const {
        return TarvoAnalytics::CURRENCY_SOURCES::daz23_mode;
    }
    /// Whether the event's vacuum is worn in runs.
    virtual bool UseVaccum() const { return false; }
    virtual bool ShowTips() const { return false; }
    void ShowGameEventButton(bool value);
    /// Whether spawners open by the event's progress.
    virtual bool CheckSpawnersPercentage() const { return false; }
    /// Adds the manager's own entries to a telemetry event.
    virtual void SetTrackingData(ValueMap& /*params*/) {}
    virtual bool HasToUpdateWaterHeight() const { return false; }
    virtual void DrawGUICheats() {}

    bool Enabled() const;
    /// From just under a second before the start to just under a second after the end.
    bool IsActive() const;
    TimeSpan GetTimeLeft() const;
    std::string GetLocalizedTitle() const;
    std::string GetEventPointPrefabName() const;
    Ref<Sprite> GetEventIcon();
    const std::optional<std::vector<std::string>>& GetGameEventHUD() const { return mGameEventHUD; }
    void Load(const Value& data);
    /// Grants one reward of the event's track: its main sku while the player can still receive it, else the reward.
    /// `from` is where the currency's fly-in starts; the index is not used. The caller marks the reward given and
    /// saves.
    void GiveReward(const Ref<BattlePassEvent::Reward>& reward, Handle<Transform> from, int32_t rewardIndex);
    /// Hides the main menu's event button once the window has closed.
    Routine CheckEventFinished();

    const std::string& EventId() const { return mEventId; }
    DateTime StartDate() const { return mStartDate; }
    DateTime EndDate() const { return mEndDate; }
    bool RemoteConfigLoaded() const { return mRemoteConfigLoaded; }

    int32_t GameRunsDone = 0;  // runs started while the event was active
    int32_t StartedAtRun = 0;  // the player's run count when the event was first met
    std::optional<std::string> Link;
    bool HideLeftPanel = false;
    bool CanGetEventPoints = true;
    std::optional<std::string> WorldToLoad;  // none or empty: the normal run scenes
    std::string GameMode;                    // as the telemetry and the texts name the event's runs
    bool SpecialSharksAvailable = false;
    bool GameStarted = false;
    bool CanUseEquipment = false;

protected:
    /// Starts the end-of-event check on the game root.
    void StartCheckEventFinished();
    /// The text at a save path below the event's entry; nothing when absent.
    std::string SavePath(std::string_view key) const { return mEventId + "." + std::string(key); }

    std::string mEventId = "noname";
    bool mEnabled = false;
    int32_t mMinRunsToActivate = 1;
    DateTime mStartDate = DateTime::MinValue();
    DateTime mEndDate = DateTime::MinValue();
    std::optional<std::string> mTidTitle;
    Ref<Sprite> mEventIcon;
    std::optional<std::string> mEventIconPath;
    Value mPersistenceData;  // null for none
    bool mRemoteConfigLoaded = false;
    std::optional<std::string> mEventPointPrefabName;
    std::optional<std::vector<std::string>> mGameEventHUD;
    bool mIsActive = false;
    RoutineHandle mCheckEventFinished;

    friend class GameEventsManagersController;
};
