#include "liveops/missions/MissionEventManager.h"

#include "run/eating/Edible.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"

namespace Tarvo::MissionSystem {
namespace {

template <class Kind>
Kind EventAbout(const Handle<Edible>& edible) {
    Kind event;
    event.Edible = edible;
    event.Attrib = edible->GetTypeAttributes();
    return event;
}

}  // namespace

MissionEventManager* MissionEventManager::Instance() {
    static auto* const instance = new MissionEventManager();
    return instance;
}

void MissionEventManager::FireKillEvent(const Handle<Edible>& edible, int amount) {
    auto event = EventAbout<KillMissionEvent>(edible);
    event.CauseOfDeath = edible->CauseOfDeath;
    event.Count = amount;
    EventFired(event);
}

void MissionEventManager::FireKillEvent(const Handle<TypeAttributes>& attrib, DeathCause causeOfDeath) {
    KillMissionEvent event;
    event.Attrib = attrib;
    event.CauseOfDeath = causeOfDeath;
    EventFired(event);
}

void MissionEventManager::FireIgniteEdibleEvent(const Handle<Edible>& edible) {
    EventFired(EventAbout<IgniteEdibleMissionEvent>(edible));
}

void MissionEventManager::FireFreezeEdibleEvent(const Handle<Edible>& edible) {
    EventFired(EventAbout<FreezeEdibleMissionEvent>(edible));
}

void MissionEventManager::FireShockEdibleEvent(const Handle<Edible>& edible) {
    EventFired(EventAbout<ShockEdibleMissionEvent>(edible));
}

void MissionEventManager::FireTravelEvent(int distanceDelta) {
    TravelMissionEvent event;
    event.Count = distanceDelta;
    if (GameLogic::player()) event.CurrentPosition = GameLogic::player()->position();
    EventFired(event);
}

}  // namespace Tarvo::MissionSystem
