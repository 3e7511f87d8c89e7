/*
 * Declares the leaves of a mission's criteria tree. Each one holds its requirement as plain fields
 * and answers Meets for one event at a time without storing anything, so counting is left to the
 * mission. Combining several demands is the work of the nodes in Criteria.h, except where a class
 * here narrows another by inheritance.
 */
#pragma once

#include "creatures/ai/TypeAttributes.h"
#include "creatures/environment/DayState.h"
#include "liveops/missions/Criteria.h"

/// The criteria that look at the event's kind and contents.
namespace Tarvo::MissionSystem::EventCriteria {

// Compares the kind's name as text, so the string has to be spelled exactly as the event reports
// it. And reads it too, to choose between minutes and a plain number.
class MustBeType : public Criteria {
public:
    std::string ToString() const override;
    bool Meets(const MissionEventBase& event) const override { return event.Kind() == m_requiredTypeString; }
    std::string FormatRequiredEventQuantity(int required) const override;
    const std::string& RequiredTypeString() const { return m_requiredTypeString; }

    std::string m_requiredTypeString;

    REGISTERED(MustBeType, Criteria);
};

/// An event of this kind, at this time of day, while the shark is a wolf in a gold rush.
class MustBeType_LapseTime : public Criteria {
public:
    std::string ToString() const override;
    bool Meets(const MissionEventBase& event) const override;
    // Shows minutes for "TimeMissionEvent" alone, a shorter list than that of MustBeType.
    std::string FormatRequiredEventQuantity(int required) const override;
    const std::string& RequiredTypeString() const { return m_requiredTypeString; }

    std::string m_requiredTypeString;
    DayState m_timeLapse = DayState::Sunrise;

    REGISTERED(MustBeType_LapseTime, Criteria);
};

// Accepts any event about an edible of a required species, whether it was killed or not;
// MustKillSpecies is the stricter form.
class MustBeEdibleSpecies : public Criteria {
public:
    std::string ToString() const override;
    bool Meets(const MissionEventBase& event) const override;
    const std::vector<TypeAttributes::Species>& RequiredSpecies() const { return m_requiredSpecies; }

    std::vector<TypeAttributes::Species> m_requiredSpecies;

    REGISTERED(MustBeEdibleSpecies, Criteria);
};

// Inherits the species list and its debug text, and adds only the demand for a kill.
class MustKillSpecies : public MustBeEdibleSpecies {
public:
    bool Meets(const MissionEventBase& event) const override;

    REGISTERED(MustKillSpecies, MustBeEdibleSpecies);
};

// Selects edibles by their individual ids, where MustBeEdibleSpecies goes by the wider species.
class MustBeEdibleType : public Criteria {
public:
    std::string ToString() const override;
    bool Meets(const MissionEventBase& event) const override;
    const std::vector<std::string>& EdibleTypes() const { return m_edibleTypes; }

    std::vector<std::string> m_edibleTypes;

    REGISTERED(MustBeEdibleType, Criteria);
};

// Uses the inherited id list, but for kills alone.
class MustKillType : public MustBeEdibleType {
public:
    bool Meets(const MissionEventBase& event) const override;

    REGISTERED(MustKillType, MustBeEdibleType);
};

// Asks how the victim died and not what it was; put it in an And with a species or type criterion
// to demand both.
class MustKillWithCauseOfDeath : public Criteria {
public:
    std::string ToString() const override;
    bool Meets(const MissionEventBase& event) const override;
    const std::vector<DeathCause>& RequiredCauses() const { return m_requiredCauses; }

    std::vector<DeathCause> m_requiredCauses;

    REGISTERED(MustKillWithCauseOfDeath, Criteria);
};

/// A pelican, killed while the shark is in the air.
class MustKillAirPelican : public Criteria {
public:
    bool Meets(const MissionEventBase& event) const override;

    REGISTERED(MustKillAirPelican, Criteria);
};

// Despite its name it tests kill events, by the height of the victim.
class EatEventMustBeAboveHeight : public Criteria {
public:
    std::string ToString() const override;
    bool Meets(const MissionEventBase& event) const override;
    float RequiredHeight() const { return m_requiredHeight; }

    // Inclusive lower limit for the victim's vertical world position.
    float m_requiredHeight = 1;

    REGISTERED(EatEventMustBeAboveHeight, Criteria);
};

class MustFreezeEdible : public Criteria {
public:
    bool Meets(const MissionEventBase& event) const override;

    REGISTERED(MustFreezeEdible, Criteria);
};

// Makes the same test as MustReachPoint; the two differ in the name of their field and in their
// debug text, which here is the type's name alone.
class MustBeReachPoint : public Criteria {
public:
    bool Meets(const MissionEventBase& event) const override;

    ReachTriggerType m_triggerType = ReachTriggerType::CrabCave;

    REGISTERED(MustBeReachPoint, Criteria);
};

class MustReachPoint : public Criteria {
public:
    // Gives the place alone, without the type's name in front.
    std::string ToString() const override { return EnumName(m_reachPoint); }
    bool Meets(const MissionEventBase& event) const override;

    ReachTriggerType m_reachPoint = ReachTriggerType::CrabCave;

    REGISTERED(MustReachPoint, Criteria);
};

// Met by a level on the required side, either from an event or, on activation, from the HUD. Both
// ways go through Accepts, so they cannot disagree about the limit.
class MustBeSharkLevel : public Criteria {
public:
    std::string ToString() const override;
    bool Meets(const MissionEventBase& event) const override;
    // The mission's quantity is ignored, because the text should name the level: level 10 with a
    // quantity of 1 shows 10.
    std::string FormatRequiredEventQuantity(int) const override { return FormatNumber(m_requiredSharkLevel); }
    bool CheckOnActivate() const override;
    int RequiredSharkLevel() const { return m_requiredSharkLevel; }
    bool MustBeAboveOrEqualTo() const { return m_mustBeAboveOrEqualTo; }

    int m_requiredSharkLevel = 0;
    bool m_mustBeAboveOrEqualTo = true;

private:
    // Comparing with the flag turns the test round when it is false. With 10 required, true
    // accepts 10 and up, while false accepts 9 and below, never 10 itself.
    bool Accepts(int level) const { return (level >= m_requiredSharkLevel) == m_mustBeAboveOrEqualTo; }

    REGISTERED(MustBeSharkLevel, Criteria);
};

}  // namespace Tarvo::MissionSystem::EventCriteria
