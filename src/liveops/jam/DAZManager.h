#pragma once

#include "foundation/Prelude.h"
#include "liveops/gameevents/GameEventManager.h"
#include "liveops/gameevents/GameEventsManagersController.h"

namespace Tarvo {
class LiveEvent;
}

/// The manager of the jam event.
class DAZManager : public GameEventManager {
public:
    int CurrentTokensAmount() const {
        PENDING();
        return 0;
    }
    /// The jam whose run is being played; nothing in any other run.
    static Ref<DAZManager> BeingPlayed() {
        const Ref<GameEventsManagersController> events = GameEventsManagersController::Instance();
        return events->IsPlayingGameEvent ? events->GameEventManager.As<DAZManager>() : nullptr;
    }

    float GetBarProgress() const {
        PENDING();
        return 0;
    }
    void OnGarbageCollected(int /*amount*/) { PENDING(); }
    /// Opens the jam as a live event's configuration describes it; later calls change nothing.
    void InitDAZ(const Value& /*config*/, const Ref<Tarvo::LiveEvent>& /*liveEvent*/) { PENDING(); }
    void SetIngameBackgroundSaturation() { PENDING(); }
    bool TryDisplayGreenGameJam() {
        PENDING();
        return false;
    }

    int TotalGarbageCollected = 0;
    int TotalGarbageToCollect = 0;
    int TotalTokensToGet = 0;
    int FinalTokensGot = 0;
    int TokensGotCurrentRun = 0;
    int GarbageCollectedCurrentRun = 0;
    int GoodActionsToDo = 20;
    int GoodActionsDone = 0;
    int GoodActionsDoneCurrentRun = 0;
    bool HasToShowInfoPopup = false;
    bool mIs4Roviz = false;  // the ocean variant
};
