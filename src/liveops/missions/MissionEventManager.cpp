/*
 * Fills the shared kill and travel events and passes them on through Deliver. The event objects
 * are reused, so a field that one fire leaves set is still there for the next.
 */
#include "liveops/missions/MissionEventManager.h"

#include "run/eating/Edible.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"

namespace Tarvo::MissionSystem {

// Created at the first call and never deleted, so it stays valid for callers that run during
// shutdown.
MissionEventManager* MissionEventManager::Instance() {
    static auto* const instance = new MissionEventManager();
    return instance;
}

void MissionEventManager::Describe(EdibleMissionEvent& event, const Handle<Edible>& edible) {
    event.Edible = edible;
    event.Attrib = edible->GetTypeAttributes();
}

void MissionEventManager::FireKillEvent(const Handle<Edible>& edible) {
    Deliver(m_killMissionEvent, [&](KillMissionEvent& event) {
        Describe(event, edible);
        event.CauseOfDeath = edible->CauseOfDeath;
    });
}

void MissionEventManager::FireKillEvent(const Handle<Edible>& edible, int amount) {
    // Must be read before Deliver. In a nested fire, Deliver puts back the outer event with its
    // Count, and the reset below would overwrite that.
    const bool nested = std::ranges::find(m_inDelivery, &m_killMissionEvent) != m_inDelivery.end();
    Deliver(m_killMissionEvent, [&](KillMissionEvent& event) {
        Describe(event, edible);
        event.CauseOfDeath = edible->CauseOfDeath;
        event.Count = amount;
    });
    // After an amount of 3, the next single kill counts 1 again.
    if (!nested) m_killMissionEvent.Count = 1;  // the amount is for this delivery only
}

void MissionEventManager::FireKillEvent(const Handle<TypeAttributes>& attrib, DeathCause causeOfDeath) {
    Deliver(m_killMissionEvent, [&](KillMissionEvent& event) {
        // Clears the edible that an earlier kill left behind.
        event.Edible = nullptr;
        event.Attrib = attrib;
        event.CauseOfDeath = causeOfDeath;
    });
}

void MissionEventManager::FireTravelEvent(int distanceDelta) {
    Deliver(m_travelMissionEvent, [distanceDelta](TravelMissionEvent& event) {
        event.Count = distanceDelta;
        if (GameLogic::player()) event.CurrentPosition = GameLogic::player()->position();
    });
}

}  // namespace Tarvo::MissionSystem
