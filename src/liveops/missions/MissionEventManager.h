#pragma once

#include "foundation/events/ListEventListener.h"
#include "liveops/missions/MissionEvents.h"

namespace Tarvo::MissionSystem {

/// Tells the active missions, at once, what happens in a run. Each fire makes its own event on the stack, so a reward
/// that is paid in the middle of a delivery cannot change what the later missions see. Kinds without a fire function
/// go through `EventFired`.
class MissionEventManager : public ListEventListener<MissionEventBase> {
public:
    static MissionEventManager* Instance();

    void FireKillEvent(const Handle<Edible>& edible, int amount = 1);
    /// For what has no edible, such as a mine.
    void FireKillEvent(const Handle<TypeAttributes>& attrib, DeathCause causeOfDeath);
    void FireIgniteEdibleEvent(const Handle<Edible>& edible);
    void FireFreezeEdibleEvent(const Handle<Edible>& edible);
    void FireShockEdibleEvent(const Handle<Edible>& edible);

    void FireTravelEvent(int distanceDelta);
    void FireScoreEvent(int64_t numPointsAdded) { Fire<ScoreMissionEvent>(numPointsAdded); }
    void FireCoinsEvent(int coinsEarned) { Fire<CoinsMissionEvent>(coinsEarned); }
    void FireGemsEvent(int gemsEarned) { Fire<GemsMissionEvent>(gemsEarned); }
    void FireStunEvent(int stunCount) { Fire<StunMissionEvent>(stunCount); }

    void FireTimeEvent() { Fire<TimeMissionEvent>(); }
    void FireCriticHealthTimeEvent() { Fire<CriticHealthTimeMissionEvent>(); }
    void FireStealhTimeEvent() { Fire<StealthTimeMissionEvent>(); }
    void FireSurviveDepthTimeEvent() { Fire<SurviveDepthTimeMissionEvent>(); }
    void FirePlayerPoisonedEvent() { Fire<PlayerPoisonedMissionEvent>(); }
    void FirePlayerBittenEvent() { Fire<PlayerBittenMissionEvent>(); }
    void FirePlayerCrossWall() { Fire<PlayerCrossWallMissionEvent>(); }
    void FirePlayerGoldRush() { Fire<PlayerGoldRushMissionEvent>(); }
    void FireBreakWallEvent() { Fire<BreakWallMissionEvent>(); }
    void FireMetamorfingEvent() { Fire<MetamorfingMissionEvent>(); }
    void FireKillByStoleSkillEvent() { Fire<KillStolenSkillMissionEvent>(); }
    void FireNightsWolfEvent() { Fire<NightsWolfMissionEvent>(); }

private:
    template <class Kind>
    void Fire(int64_t count = 1) {
        Kind event;
        event.Count = count;
        EventFired(event);
    }
};

}  // namespace Tarvo::MissionSystem
