#pragma once

#include "foundation/Prelude.h"
#include "liveops/collectables/LiveEventCollectablesManager.h"
#include "liveops/gameevents/GameEventManager.h"
#include "liveops/gameevents/GameEventsManagersController.h"

namespace Tarvo {
class LiveEvent;
}

/// The three panels of the honour road that pay gems.
ENUM(GetHonorPanelType, domiRoad_1, domiRoad_2, domiRoad_3);

/// The manager of the jam event.
class DAZManager : public GameEventManager {
public:
    using GetHonorPanelType = ::GetHonorPanelType;
    using Reward = LiveEventCollectablesManager::Reward;

    void GiveRewardBYInvader(Reward& reward, Vector3 position, bool normal, int& coins, int& gems) {
        LiveEventCollectablesManager::Instance()->GiveRewardBYInvader(reward, position, normal, coins, gems);
    }
    void GiveRewardBYGGJ(Reward& reward, Vector3 position, bool normal, int& coins, int& gems) {
        LiveEventCollectablesManager::Instance()->GiveRewardDAZ(reward, position, normal, coins, gems);
    }
    void GiveGemsBYGetHonorPanel(int gems, Vector3 position, GetHonorPanelType panel, int honors) {
        LiveEventCollectablesManager::Instance()->GiveGemsBYGetHonorPanel(gems, position, panel, honors);
    }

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
