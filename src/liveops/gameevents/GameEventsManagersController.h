#pragma once

#include "analytics/facade/AnalyticsEnums.h"
#include "engine/core/DateTime.h"
#include "engine/core/Value.h"
#include "foundation/Prelude.h"

namespace engine {
class Sprite;
}

class GameEventManager;
namespace Tarvo {
class LiveEvent;
}

/// Knows which yearly game event is on, and whether the current run belongs to it.
class GameEventsManagersController : public Object {
public:
    bool UseVacuum() const {
        PENDING();
        return false;
    }
    bool ShowTips() const {
        PENDING();
        return false;
    }
    bool CheckSpawnersPercentage() const {
        PENDING();
        return false;
    }
    /// From 0 to 1.
    float GetProgress() const {
        PENDING();
        return 0;
    }
    bool CanUseEquipment() const {
        PENDING();
        return true;
    }
    bool CanGainDAZCoins() const {
        PENDING();
        return false;
    }
    /// Whether the current event game mode is the yearly jam event.
    bool IsDAZ() const {
        PENDING();
        return false;
    }
    bool IsActive() const {
        PENDING();
        return false;
    }
    std::string GetEventPointPrefabName() const {
        PENDING();
        return "TrashCoin";
    }
    static Ref<GameEventsManagersController> Instance();

    std::string WorldToLoad() const {
        PENDING();
        return {};
    }
    bool TryDisplayGreenGameJam() {
        PENDING();
        return false;
    }
    void OnGameRunStart() { PENDING(); }
    void InitializeNormalIngame() { PENDING(); }
    /// Starts the yearly event that a live event's configuration describes.
    void InitGameEventManager(const Value& /*config*/, const Ref<Tarvo::LiveEvent>& /*liveEvent*/) { PENDING(); }
    void SetGameStarted() { PENDING(); }

    Ref<::GameEventManager> GameEventManager;
    bool IsPlayingGameEvent = false;

    bool ShowTokensHud() const {
        PENDING();
        return false;
    }
    Ref<Sprite> GetEventIcon() const {
        PENDING();
        return nullptr;
    }
    /// Until the current yearly event ends, in client time.
    TimeSpan GetTimeLeft() const {
        PENDING();
        return {};
    }
    Value Save() const {
        PENDING();
        return {};
    }
    void Load(const Value& /*progress*/) { PENDING(); }
    TarvoAnalytics::CURRENCY_SOURCES GetCurrencyResource() const {
        PENDING();
        return TarvoAnalytics::CURRENCY_SOURCES::daz23_mode;
    }

    bool IsPlayButtonAvilable() const {
        PENDING();
        return false;
    }
    std::string GetLocalizedTitle() const {
        PENDING();
        return {};
    }
    void OpenPopupGreenGameJam() { PENDING(); }
};
