/*
 * Tests single events against the content of each criterion. An event arrives as its base type;
 * the tests either compare its kind by name or cast it to the event type they need, and a failed
 * cast means the criterion is not met. Some also read the live game, such as the shark, the time
 * of day or the HUD, and treat its absence as not met too.
 */
#include "liveops/missions/EventCriteria.h"

#include <algorithm>

#include "creatures/environment/NightDayEffect.h"
#include "engine/core/Format.h"
#include "engine/core/Register.h"
#include "run/eating/Edible.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"
#include "ui/hud/UIHudManager.h"

namespace Tarvo::MissionSystem::EventCriteria {
namespace {

const KillMissionEvent* AsKill(const MissionEventBase& event) { return dynamic_cast<const KillMissionEvent*>(&event); }

// Null stands both for an event that is not about an edible and for one that carries no
// attributes, so callers need a single check.
const TypeAttributes* AttributesOf(const MissionEventBase& event) {
    const auto* about = dynamic_cast<const EdibleMissionEvent*>(&event);
    return about ? about->Attrib.Get() : nullptr;
}

bool Reaches(const MissionEventBase& event, ReachTriggerType place) {
    const auto* reach = dynamic_cast<const ReachPointMissionEvent*>(&event);
    return reach && reach->m_triggerType == place;
}

// The separator follows the last item as well: "pelican" and "crab" with ", " give ": pelican,
// crab, ".
template <class Item>
std::string ListText(const std::vector<Item>& items, std::string_view after) {
    std::string text = ": ";
    for (const Item& item : items) text += Concat(item, after);
    return text;
}

}  // namespace

REGISTER(MustBeType) { FIELD(m_requiredTypeString); }
REGISTER(MustBeType_LapseTime) {
    FIELD(m_requiredTypeString);
    FIELD(m_timeLapse);
}
REGISTER(MustBeEdibleSpecies) { FIELD(m_requiredSpecies); }
REGISTER(MustKillSpecies) {}
REGISTER(MustBeEdibleType) { FIELD(m_edibleTypes); }
REGISTER(MustKillType) {}
REGISTER(MustKillWithCauseOfDeath) { FIELD(m_requiredCauses); }
REGISTER(MustKillAirPelican) {}
REGISTER(EatEventMustBeAboveHeight) { FIELD(m_requiredHeight); }
REGISTER(MustFreezeEdible) {}
REGISTER(MustBeReachPoint) { FIELD(m_triggerType); }
REGISTER(MustReachPoint) { FIELD(m_reachPoint); }
REGISTER(MustBeSharkLevel) {
    FIELD(m_requiredSharkLevel);
    FIELD(m_mustBeAboveOrEqualTo);
}

std::string MustBeType::ToString() const { return Concat(Criteria::ToString(), ": ", m_requiredTypeString); }

std::string MustBeType::FormatRequiredEventQuantity(int required) const {
    // For these kinds the required quantity is in seconds and is shown as minutes, so 120 reads as
    // 2; for other kinds 120 stays 120.
    const bool countsSeconds = m_requiredTypeString == "TimeMissionEvent" ||
                               m_requiredTypeString == "StealthTimeMissionEvent" ||
                               m_requiredTypeString == "SurviveDepthTimeMissionEvent";
    return countsSeconds ? FormatMinutes(required) : FormatNumber(required);
}

std::string MustBeType_LapseTime::ToString() const { return Concat(Criteria::ToString(), ": ", m_requiredTypeString); }

// The day effect and the shark are checked before anything is read from them, so an event that
// comes while either is missing does not count. All the conditions are tested at the moment of the
// event, not over a period.
bool MustBeType_LapseTime::Meets(const MissionEventBase& event) const {
    const Handle<NightDayEffect> day = NightDayEffect::Instance();
    const Handle<Player>& shark = GameLogic::player();
    return day && shark && event.Kind() == m_requiredTypeString && day->DayPhase() == m_timeLapse &&
           shark->PlayerIsWolf() && shark->IsGoldRush;
}

std::string MustBeType_LapseTime::FormatRequiredEventQuantity(int required) const {
    return m_requiredTypeString == "TimeMissionEvent" ? FormatMinutes(required) : FormatNumber(required);
}

std::string MustBeEdibleSpecies::ToString() const { return Criteria::ToString() + ListText(m_requiredSpecies, ", "); }

bool MustBeEdibleSpecies::Meets(const MissionEventBase& event) const {
    const TypeAttributes* attributes = AttributesOf(event);
    return attributes && attributes->OwnsToSpecies(m_requiredSpecies);
}

// The cast limits the species test of the base class to kills; other events about an edible of the
// right species are turned down.
bool MustKillSpecies::Meets(const MissionEventBase& event) const { return AsKill(event) && Base::Meets(event); }

std::string MustBeEdibleType::ToString() const { return Criteria::ToString() + ListText(m_edibleTypes, ", "); }

bool MustBeEdibleType::Meets(const MissionEventBase& event) const {
    const TypeAttributes* attributes = AttributesOf(event);
    // Ids must match exactly, and an empty list accepts nothing.
    return attributes && std::ranges::find(m_edibleTypes, attributes->m_ID) != m_edibleTypes.end();
}

// Adds the same kill check as MustKillSpecies, here in front of the test by id.
bool MustKillType::Meets(const MissionEventBase& event) const { return AsKill(event) && Base::Meets(event); }

std::string MustKillWithCauseOfDeath::ToString() const {
    return Criteria::ToString() + ListText(m_requiredCauses, ",");
}

bool MustKillWithCauseOfDeath::Meets(const MissionEventBase& event) const {
    const KillMissionEvent* kill = AsKill(event);
    // One matching cause is enough. With no causes listed, no kill counts.
    return kill && std::ranges::find(m_requiredCauses, kill->CauseOfDeath) != m_requiredCauses.end();
}

bool MustKillAirPelican::Meets(const MissionEventBase& event) const {
    const KillMissionEvent* kill = AsKill(event);
    const Handle<Player>& shark = GameLogic::player();
    // It is the shark's height that is compared, not the pelican's, and a shark exactly at the
    // water height does not count.
    return kill && kill->Attrib && kill->Attrib->m_ID == "pelican" && shark &&
           shark->position().y > GameLogic::WaterHeight;
}

std::string EatEventMustBeAboveHeight::ToString() const { return Concat(Criteria::ToString(), ": ", m_requiredHeight); }

bool EatEventMustBeAboveHeight::Meets(const MissionEventBase& event) const {
    const KillMissionEvent* kill = AsKill(event);
    // Here the height is the victim's own, in world coordinates and not measured from the water,
    // and the limit itself counts: with 1 required, a victim at 1 is accepted. Only kill events
    // pass, and the victim's object must still be there to be measured.
    return kill && kill->Edible && kill->Edible->GetTransform()->Position().y >= m_requiredHeight;
}

bool MustFreezeEdible::Meets(const MissionEventBase& event) const {
    // The event's type is the whole test; which edible was frozen does not matter.
    return dynamic_cast<const FreezeEdibleMissionEvent*>(&event) != nullptr;
}

bool MustBeReachPoint::Meets(const MissionEventBase& event) const { return Reaches(event, m_triggerType); }

bool MustReachPoint::Meets(const MissionEventBase& event) const { return Reaches(event, m_reachPoint); }

// With 10 required the text ends in ": Above Or Equal To 10" or ": Below 10".
std::string MustBeSharkLevel::ToString() const {
    const char* side = m_mustBeAboveOrEqualTo ? "Above Or Equal To" : "Below";
    return Concat(Criteria::ToString(), ": ", side, " ", m_requiredSharkLevel);
}

// Looks at the level that the event carries, not at the HUD, so only events of reaching a level
// can meet it.
bool MustBeSharkLevel::Meets(const MissionEventBase& event) const {
    const auto* levelUp = dynamic_cast<const ReachSharkLevelMissionEvent*>(&event);
    return levelUp && Accepts(levelUp->Level);
}

// A shark that already has the level may send no further event for it, so the present level is
// read from the HUD on activation. Without a HUD the answer is no, and the mission has to wait for
// an event.
bool MustBeSharkLevel::CheckOnActivate() const {
    return UIHudManager::Instance() && Accepts(UIHudManager::Instance()->Level());
}

}  // namespace Tarvo::MissionSystem::EventCriteria
