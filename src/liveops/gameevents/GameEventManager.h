#pragma once

#include "engine/core/Value.h"
#include "foundation/Prelude.h"
#include "liveops/battlepass/BattlePassEvent.h"

/// The base of the managers of the yearly game events.
class GameEventManager : public Object {
public:
    virtual void UpdateHud() { PENDING(); }
    virtual void OnGameRunEnd() { PENDING(); }
    virtual bool HasToUpdateWaterHeight() const {
        PENDING();
        return false;
    }
    virtual void InitializeIngame() { PENDING(); }
    /// Grants a tier of the event's track, collected on its tile at `index`.
    virtual void GiveReward(const Ref<BattlePassEvent::Reward>& /*reward*/, Handle<Transform> /*from*/, int /*index*/) {
        PENDING();
    }

    virtual std::string GetEventMessage() const {
        PENDING();
        return {};
    }

    virtual bool SpecialSharksAvailable() const {
        PENDING();
        return false;
    }
    virtual void SendAnalyticsButtonPressed(bool /*fromPlay*/) { PENDING(); }
    /// Adds the manager's own entries to a telemetry event.
    virtual void SetTrackingData(ValueMap& /*params*/) { PENDING(); }

    std::string GameMode;  // as the telemetry names the event's runs
    int GameRunsDone = 0;
    int StartedAtRun = 0;  // the run count when the event began for this player
};
