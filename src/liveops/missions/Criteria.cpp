/*
 * Implements the nodes that combine other criteria, and the number texts that missions share. An
 * event is passed down the tree through Meets, each node asking its children and stopping as soon
 * as the answer is settled. The debug texts are built along the same links.
 */
#include "liveops/missions/Criteria.h"

#include <algorithm>

#include "app/localization/Localization.h"
#include "engine/core/Format.h"
#include "engine/core/Register.h"
#include "liveops/missions/EventCriteria.h"

namespace Tarvo::MissionSystem::EventCriteria {
namespace {

std::string ChildrenText(const std::vector<Ref<Criteria>>& children) {
    std::string text = ": ";
    for (const Ref<Criteria>& child : children) text += Concat(" { ", child, " },");
    return text;
}

}  // namespace

REGISTER(Criteria) {}
REGISTER(And) { FIELD(m_ands); }
REGISTER(Or) { FIELD(m_ors); }
// A node without its optional link still answers: Not and ReferenceCriteria are then unmet, while
// CriteriaGraph without a start is met.
REGISTER(Not) { OPTIONAL_FIELD(m_not); }
REGISTER(ReferenceCriteria) { OPTIONAL_FIELD(m_ref); }
REGISTER(CriteriaGraph) {
    OPTIONAL_FIELD(CriteriaStart);
    FIELD(EventCriteria);
}

std::string Criteria::ToString() const { return std::string(GetType().name); }

std::string Criteria::FormatNumber(double number) {
    return ToText(number, "N0", Localization::instance()->CurrentCultureInfo());
}

std::string Criteria::FormatMinutes(int seconds) {
    constexpr int kSecondsPerMinute = 60;
    // 180 seconds give 3 with no decimals; 90 seconds go on to the division below and give 1.5,
    // written in the player's culture.
    if (seconds % kSecondsPerMinute == 0) return FormatNumber(seconds / kSecondsPerMinute);
    return ToText(static_cast<double>(seconds) / kSecondsPerMinute, "N1",
                  Localization::instance()->CurrentCultureInfo());
}

std::string And::ToString() const { return Criteria::ToString() + ChildrenText(m_ands); }

// With no children at all this is met, as all_of holds for an empty list; a null child makes it
// fail.
bool And::Meets(const MissionEventBase& event) const {
    return std::ranges::all_of(m_ands, [&](const Ref<Criteria>& child) { return child && child->Meets(event); });
}

// The required quantity is one bare number, so the children decide its unit. Only direct children
// are examined, not those of a nested And. MustBeType_LapseTime is not derived from MustBeType and
// therefore does not switch the text to minutes.
std::string And::FormatRequiredEventQuantity(int required) const {
    const bool countsSeconds = std::ranges::any_of(m_ands, [](const Ref<Criteria>& child) {
        const Ref<MustBeType> kind = child.As<MustBeType>();
        return kind && kind->RequiredTypeString() == "TimeMissionEvent";
    });
    return countsSeconds ? FormatMinutes(required) : FormatNumber(required);
}

std::string Or::ToString() const { return Criteria::ToString() + ChildrenText(m_ors); }

// With no children this is never met. A null child is passed over, and the others can still meet
// it.
bool Or::Meets(const MissionEventBase& event) const {
    return std::ranges::any_of(m_ors, [&](const Ref<Criteria>& child) { return child && child->Meets(event); });
}

std::string Not::ToString() const { return Concat("!: ", m_not); }

std::string ReferenceCriteria::ToString() const { return Concat("Ref: ", m_ref); }

std::string CriteriaGraph::ToString() const {
    std::string text = Criteria::ToString();
    for (const Ref<Criteria>& node : EventCriteria) text += Concat(node, ", ");
    return text;
}

}  // namespace Tarvo::MissionSystem::EventCriteria
