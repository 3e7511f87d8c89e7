/*
 * Counts the events that reach a mission until the required quantity is there, and reports
 * progress from 0 to 1. The timed kinds add a clock that runs only while the game is not paused.
 * One of them counts within a sliding window, dropping old events as time passes; another demands
 * that everything happens within a fixed time from the reset. ResetMission must put clock and
 * records back together, since the recorded times are readings of that clock.
 */
#include "liveops/missions/EventSumMission.h"

#include "app/boot/App.h"
#include "engine/core/Register.h"
#include "foundation/logging/ZQ.h"
#include "foundation/validation/ValidationBuilder.h"
#include "liveops/missions/EventCriteria.h"
#include "ui/hud/UIHudManager.h"

namespace Tarvo::MissionSystem {
namespace {

constexpr float kEntrySeconds = 0.5f;  // events this close to an entry's start join it

}  // namespace

REGISTER(EventSumMission) {
    FIELD(hasRequiredEventQuantity);
    FIELD(requiredEventQuantity);
    FIELD(m_hasToCheckSuperMissionWhenUnlocked);
}
REGISTER(TimedEventSumMission) {
    FIELD(m_timeWindow);
    FIELD(m_timeInSeconds);
}
REGISTER(TimeLimitEventSumMission) {}
REGISTER(LapseTimeLimitEventSumMission) {}

float EventSumMission::GetActivePercentageOfCompletionNormalized() {
    // A level criterion at the top shows the shark's level as progress instead of counted events:
    // level 5 of 10 gives 0.5. The lower bound of 1 avoids a division by zero, and without a HUD
    // the usual count is used.
    const auto level = m_eventCriteria.As<EventCriteria::MustBeSharkLevel>();
    if (level && UIHudManager::Instance()) {
        const int required = std::max(level->RequiredSharkLevel(), 1);
        return Clamp01(static_cast<float>(UIHudManager::Instance()->Level()) / static_cast<float>(required));
    }
    if (!hasRequiredEventQuantity) return 1;
    if (requiredEventQuantity >= 1) return Share();
    ZQ::Missions.Error("Mission " + Name + " has 0 requiered quantity.");
    return 0;
}

float EventSumMission::Share() const {
    return Clamp01(static_cast<float>(currentEventQuantity) / static_cast<float>(std::max(requiredEventQuantity, 1)));
}

// Adds the event's own count, which may exceed 1. Where no quantity is required, the first event
// completes the mission.
void EventSumMission::EventPassed(const MissionEventBase& event) {
    currentEventQuantity += event.Count;
    if (HasToSetCompleted()) SetComplete();
}

bool EventSumMission::HasToSetCompleted() const {
    return !hasRequiredEventQuantity || currentEventQuantity >= requiredEventQuantity;
}

std::string EventSumMission::QuantityText() const {
    return m_eventCriteria ? m_eventCriteria->FormatRequiredEventQuantity(requiredEventQuantity)
                           : Criteria::FormatNumber(requiredEventQuantity);
}

std::string EventSumMission::FormatForCriteria(const std::string& text) const { return Format(text, QuantityText()); }

void EventSumMission::OnPrintInfoPretty(std::string& text) const {
    text += Format("- Has Required Quantity: {0}\n", hasRequiredEventQuantity);
    text += Format("- Required Quantity: {0}\n", requiredEventQuantity);
    text += Format("- Current Quantity: {0}\n", currentEventQuantity);
}

void EventSumMission::ValidateInherited(IValidationBuilder& builder) const {
    if (hasRequiredEventQuantity && requiredEventQuantity < 1) builder.Error("requiredEventQuantity is <= 0");
}

void TimedEventSumMission::ResetMission() {
    EventSumMission::ResetMission();
    m_timeActive = 0;
}

void TimedEventSumMission::PrefabUpdate() {
    if (!App::paused()) m_timeActive += Time::Delta();
}

std::string TimedEventSumMission::FormatForCriteria(const std::string& text) const {
    // The window is kept in seconds, and the flag changes only the text: 120 shows as 120 or as 2.
    const std::string window = Criteria::FormatNumber(m_timeInSeconds ? m_timeWindow : m_timeWindow / 60);
    // A text with a second placeholder gets both numbers. One with a single placeholder has room
    // for either the quantity or the window.
    if (text.find("{1}") != std::string::npos) return Format(text, QuantityText(), window);
    return Format(text, ShowsWindowAlone() ? window : QuantityText());
}

float TimeLimitEventSumMission::GetActivePercentageOfCompletionNormalized() {
    // Old events must go before the share is taken, so progress can fall even when no new event
    // arrives.
    UpdateTimeWindow();
    return Share();
}

void TimeLimitEventSumMission::ResetMission() {
    TimedEventSumMission::ResetMission();
    // Times left from before the reset would lie ahead of the restarted clock: with an entry at 40
    // and the clock at 0 the age is negative, so it would not expire and would take in new events.
    m_eatTimes.clear();
}

void TimeLimitEventSumMission::UpdateTimeWindow() {
    // Entries are in order of time, so the loop can stop at the first one young enough. With a
    // window of 10, an entry from 2 still counts at 12 and is dropped at 12.5.
    while (!m_eatTimes.empty() && currentEventQuantity > 0 && m_timeActive - m_eatTimes.front().m_time > m_timeWindow) {
        currentEventQuantity -= m_eatTimes.front().m_count;
        m_eatTimes.pop_front();
    }
}

void TimeLimitEventSumMission::EventPassed(const MissionEventBase& event) {
    // Expired events leave before the new one is added. With 5 needed within 10 seconds, 3 at time
    // 1 and 2 at time 12 leave a count of 2, not 5.
    UpdateTimeWindow();
    currentEventQuantity += event.Count;
    if (currentEventQuantity >= requiredEventQuantity) {
        SetComplete();
        // With no entries left nothing can expire, so the completed quantity no longer shrinks.
        m_eatTimes.clear();
    } else if (!m_eatTimes.empty() && m_timeActive - m_eatTimes.back().m_time < kEntrySeconds) {
        // The entry keeps its first time: one begun at 10 takes in an event at 10.4, but an event
        // at 10.6 begins a new one. Joined events also expire together.
        m_eatTimes.back().m_count += event.Count;
    } else {
        m_eatTimes.push_back({m_timeActive, event.Count});
    }
}

void LapseTimeLimitEventSumMission::EventPassed(const MissionEventBase& event) {
    currentEventQuantity += event.Count;
    // The clock may equal the window but not exceed it. Later events still raise the count, yet
    // cannot complete the mission until a reset restarts the clock.
    if (currentEventQuantity >= requiredEventQuantity && m_timeActive <= m_timeWindow) SetComplete();
}

void LapseTimeLimitEventSumMission::ValidateInherited(IValidationBuilder& builder) const {
    EventSumMission::ValidateInherited(builder);
    if (m_timeWindow <= 0) builder.Error("m_timeWindow is <= 0");
}

}  // namespace Tarvo::MissionSystem
