#pragma once

#include <algorithm>
#include <vector>

#include "foundation/events/ListEventListener.h"
#include "liveops/missions/MissionEvents.h"

namespace Tarvo::MissionSystem {

/// Tells the active missions, at once, what happens in a run. Most kinds reuse one event object each; the rarer ones
/// and those without a fire function are made afresh and go through `EventFired`.
class MissionEventManager : public ListEventListener<MissionEventBase> {
public:
    static MissionEventManager* Instance();

    void FireKillEvent(const Handle<Edible>& edible);
    void FireKillEvent(const Handle<Edible>& edible, int amount);
    /// For what has no edible, such as a mine.
    void FireKillEvent(const Handle<TypeAttributes>& attrib, DeathCause causeOfDeath);
    void FireIgniteEdibleEvent(const Handle<Edible>& edible) { FireAbout(m_igniteEdibleMissionEvent, edible); }
    void FireFreezeEdibleEvent(const Handle<Edible>& edible) { FireAbout(m_freezeEdibleMissionEvent, edible); }
    void FireShockEdibleEvent(const Handle<Edible>& edible) { FireAbout(m_shockEdibleMissionEvent, edible); }

    void FireTravelEvent(int distanceDelta);
    void FireScoreEvent(int64_t numPointsAdded) { FireCount(m_scoreMissionEvent, numPointsAdded); }
    void FireCoinsEvent(int coinsEarned) { FireCount(m_coinsMissionEvent, coinsEarned); }
    void FireGemsEvent(int gemsEarned) { FireCount(m_gemsMissionEvent, gemsEarned); }
    void FireStunEvent(int stunCount) { FireCount(m_stunMissionEvent, stunCount); }

    void FireTimeEvent() { FireAsItIs(m_timeMissionEvent); }
    void FireCriticHealthTimeEvent() { FireAsItIs(m_criticHealthTimeMissionEvent); }
    void FireSurviveDepthTimeEvent() { FireAsItIs(m_surviveMissionEvent); }
    void FirePlayerPoisonedEvent() { FireAsItIs(m_playerPoisonedMissionEvent); }
    void FirePlayerBittenEvent() { FireAsItIs(m_playerBittenMissionEvent); }
    void FirePlayerCrossWall() { FireAsItIs(m_playerCrossWallMissionEvent); }
    void FirePlayerGoldRush() { FireAsItIs(m_playerGoldRushMissionEvent); }
    void FireBreakWallEvent() { FireAsItIs(m_breakWallMissionEvent); }

    void FireStealhTimeEvent() { EventFired(StealthTimeMissionEvent()); }
    void FireMetamorfingEvent() { EventFired(MetamorfingMissionEvent()); }
    void FireKillByStoleSkillEvent() { EventFired(KillStolenSkillMissionEvent()); }
    void FireNightsWolfEvent() { EventFired(NightsWolfMissionEvent()); }

private:
    /// Fills a shared event and delivers it. A listener may fire the same kind again, as a mission does when its reward
    /// is paid; that inner fire gives the event back its outer payload, so the later listeners of the outer fire see
    /// what was fired to them.
    template <class Kind, class Fill>
    void Deliver(Kind& shared, Fill fill) {
        const Kind outer = shared;
        const bool nested = std::ranges::find(m_inDelivery, &shared) != m_inDelivery.end();
        fill(shared);
        m_inDelivery.push_back(&shared);
        struct Done {
            std::vector<const MissionEventBase*>& list;
            ~Done() { list.pop_back(); }
        } done{m_inDelivery};
        EventFired(shared);
        if (nested) shared = outer;
    }

    template <class Kind>
    void FireAsItIs(Kind& shared) {
        Deliver(shared, [](Kind&) {});
    }

    template <class Kind>
    void FireCount(Kind& shared, int64_t count) {
        Deliver(shared, [count](Kind& event) { event.Count = count; });
    }

    template <class Kind>
    void FireAbout(Kind& shared, const Handle<Edible>& edible) {
        Deliver(shared, [&](Kind& event) { Describe(event, edible); });
    }

    static void Describe(EdibleMissionEvent& event, const Handle<Edible>& edible);

    KillMissionEvent m_killMissionEvent;
    TravelMissionEvent m_travelMissionEvent;
    TimeMissionEvent m_timeMissionEvent;
    CriticHealthTimeMissionEvent m_criticHealthTimeMissionEvent;
    PlayerPoisonedMissionEvent m_playerPoisonedMissionEvent;
    PlayerBittenMissionEvent m_playerBittenMissionEvent;
    PlayerCrossWallMissionEvent m_playerCrossWallMissionEvent;
    PlayerGoldRushMissionEvent m_playerGoldRushMissionEvent;
    ScoreMissionEvent m_scoreMissionEvent;
    IgniteEdibleMissionEvent m_igniteEdibleMissionEvent;
    FreezeEdibleMissionEvent m_freezeEdibleMissionEvent;
    ShockEdibleMissionEvent m_shockEdibleMissionEvent;
    CoinsMissionEvent m_coinsMissionEvent;
    GemsMissionEvent m_gemsMissionEvent;
    StunMissionEvent m_stunMissionEvent;
    BreakWallMissionEvent m_breakWallMissionEvent;
    SurviveDepthTimeMissionEvent m_surviveMissionEvent;

    /// The shared events whose delivery is under way, outermost first.
    std::vector<const MissionEventBase*> m_inDelivery;
};

}  // namespace Tarvo::MissionSystem
