/*
 * Defines the events that tell missions what happened in a run. Each carries a Count and, for some
 * kinds, details such as the creature or the place. Listeners get them as MissionEventBase and
 * tell them apart by the text from Kind.
 */
#pragma once

#include <cstdint>

#include "foundation/Prelude.h"

class Edible;
class TypeAttributes;
// The fixed underlying type makes the enum complete here, so KillMissionEvent can hold one without
// its enumerators.
enum class DeathCause : int;

/// The places that a mission can ask the shark to reach.
ENUM(ReachTriggerType, CrabCave, VolcanoPortal, TitanicPortal, DodovCave);

/// Gives an event class the name by which criteria ask for it.
#define MISSION_EVENT_KIND(Name) \
    std::string_view Kind() const override { return #Name; }

namespace Tarvo::MissionSystem {

/// Something that happened in a run. Listeners must not keep it beyond their call.
struct MissionEventBase {
    // Lets an event be destroyed properly through a pointer to this base.
    virtual ~MissionEventBase() = default;
    virtual std::string_view Kind() const = 0;

    // An event counts once unless its sender says otherwise. The 64 bits leave room for scores.
    int64_t Count = 1;
};

/// An event about a creature or an object.
struct EdibleMissionEvent : MissionEventBase {
    // Null when a kill is fired from attributes alone, so listeners must test it. The leading ::
    // names the class, as the member has the same name.
    Handle<::Edible> Edible;
    Handle<TypeAttributes> Attrib;
};

struct KillMissionEvent : EdibleMissionEvent {
    MISSION_EVENT_KIND(KillMissionEvent)
    DeathCause CauseOfDeath{};
};

struct TravelMissionEvent : MissionEventBase {
    MISSION_EVENT_KIND(TravelMissionEvent)
    Vector3 CurrentPosition{};
};

struct ReachSharkLevelMissionEvent : MissionEventBase {
    MISSION_EVENT_KIND(ReachSharkLevelMissionEvent)
    explicit ReachSharkLevelMissionEvent(int level = 0) : Level(level) {}
    int Level;
};

// Makes a kind that adds no fields to its base. The struct's name also becomes its Kind text, so
// renaming one changes what criteria have to ask for.
#define PLAIN_MISSION_EVENT(Name, Base) \
    struct Name : Base {                \
        MISSION_EVENT_KIND(Name)        \
    }

PLAIN_MISSION_EVENT(IgniteEdibleMissionEvent, EdibleMissionEvent);
PLAIN_MISSION_EVENT(FreezeEdibleMissionEvent, EdibleMissionEvent);
PLAIN_MISSION_EVENT(ShockEdibleMissionEvent, EdibleMissionEvent);
PLAIN_MISSION_EVENT(ScapeEncounterMissionEvent, EdibleMissionEvent);
PLAIN_MISSION_EVENT(TimeMissionEvent, MissionEventBase);
PLAIN_MISSION_EVENT(CriticHealthTimeMissionEvent, MissionEventBase);
PLAIN_MISSION_EVENT(StealthTimeMissionEvent, MissionEventBase);
PLAIN_MISSION_EVENT(SurviveDepthTimeMissionEvent, MissionEventBase);
PLAIN_MISSION_EVENT(PlayerPoisonedMissionEvent, MissionEventBase);
PLAIN_MISSION_EVENT(PlayerBittenMissionEvent, MissionEventBase);
PLAIN_MISSION_EVENT(PlayerCrossWallMissionEvent, MissionEventBase);
PLAIN_MISSION_EVENT(PlayerGoldRushMissionEvent, MissionEventBase);
PLAIN_MISSION_EVENT(ScoreMissionEvent, MissionEventBase);
PLAIN_MISSION_EVENT(CoinsMissionEvent, MissionEventBase);
PLAIN_MISSION_EVENT(GemsMissionEvent, MissionEventBase);
PLAIN_MISSION_EVENT(StunMissionEvent, MissionEventBase);
PLAIN_MISSION_EVENT(BreakWallMissionEvent, MissionEventBase);
PLAIN_MISSION_EVENT(MetamorfingMissionEvent, MissionEventBase);
PLAIN_MISSION_EVENT(KillStolenSkillMissionEvent, MissionEventBase);
PLAIN_MISSION_EVENT(NightsWolfMissionEvent, MissionEventBase);
PLAIN_MISSION_EVENT(CreatePortalMissionEvent, MissionEventBase);
PLAIN_MISSION_EVENT(EnterHyperSpaceMissionEvent, MissionEventBase);
PLAIN_MISSION_EVENT(ExitPortalMissionEvent, MissionEventBase);
PLAIN_MISSION_EVENT(EnterCrabCaveMissionEvent, MissionEventBase);
PLAIN_MISSION_EVENT(MindControlEvent, MissionEventBase);
PLAIN_MISSION_EVENT(ChangeColorMissionEvent, MissionEventBase);

#undef PLAIN_MISSION_EVENT

}  // namespace Tarvo::MissionSystem

// Stands outside the namespace, hence the full name of its base.
struct ReachPointMissionEvent : Tarvo::MissionSystem::MissionEventBase {
    MISSION_EVENT_KIND(ReachPointMissionEvent)
    ReachTriggerType m_triggerType = ReachTriggerType::CrabCave;
};

#undef MISSION_EVENT_KIND
