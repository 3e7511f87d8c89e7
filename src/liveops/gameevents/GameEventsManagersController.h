#pragma once

#include "analytics/facade/AnalyticsEnums.h"
#include "engine/core/TimeSpan.h"
#include "engine/core/Value.h"
#include "foundation/Prelude.h"

namespace engine {
class Sprite;
}

class GameEventManager;
namespace Tarvo {
class LiveEvent;
}

/// Holds the yearly game event that is on, made from a live event's configuration, and knows whether the current run
/// belongs to it. Saved data that arrives before any manager exists waits here. Every question of the game goes to the
/// current manager, with a fixed answer when there is none.
class GameEventsManagersController : public Object {
public:
    static Ref<GameEventsManagersController> Instance();

    /// Makes the manager that the configuration's "GameEventClass" names; see the event records in docs/content.md.
    void InitGameEventManager(const Value& config, const Ref<Tarvo::LiveEvent>& liveEvent);
    Value Save() const;
    void Load(const Value& progress);

    bool IsActive() const;
    TimeSpan GetTimeLeft() const;
    Ref<Sprite> GetEventIcon() const;
    std::string GetLocalizedTitle() const;
    std::string GetEventPointPrefabName() const;
    bool ShowTokensHud() const;
    bool CanGetEventPoints() const;
    void SetCanGetEventPoints(bool value);
    void UnlockReward(int32_t rewardIndex);
    void OnGameRunEnd();
    /// From 0 to 1.
    float GetProgress() const;
    float GetBarProgress() const;
    bool TryDisplayGreenGameJam();
    void OpenPopupGreenGameJam();
    void OnGameRunStart();
    /// None or empty: the normal run scenes.
    std::string WorldToLoad() const;
    std::optional<std::vector<std::string>> GetGameEventHUD() const;
    void SetGameStarted();
    TarvoAnalytics::CURRENCY_SOURCES GetCurrencyResource() const;
    bool UseVacuum() const;
    bool ShowTips() const;
    bool CheckSpawnersPercentage() const;
    bool IsPlayButtonAvilable() const;
    bool HasToUpdateWaterHeight() const;
    std::optional<std::string> Link() const;
    bool CanGainDAZCoins() const;
    void InitializeNormalIngame();
    bool CanUseEquipment() const;
    bool HideLeftPanel() const;
    /// Whether the current event's game mode is the jam's.
    bool IsDAZ() const;

    Ref<::GameEventManager> GameEventManager;
    /// Set by the main menu's play button, cleared by the return to the front end.
    bool IsPlayingGameEvent = false;
    bool Enabled = false;

private:
    Value m_persistenceData;  // null for none
};
