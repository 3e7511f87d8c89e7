#pragma once

#include <deque>

#include "liveops/missions/NewMission.h"

namespace Tarvo::MissionSystem {

/// Adds up the events that meet its criteria until it has the required quantity.
class EventSumMission : public NewMission {
public:
    std::string LocalisedName() const override { return FormatForCriteria(NewMission::LocalisedName()); }
    std::string LocalisedDescription() const override { return FormatForCriteria(NewMission::LocalisedDescription()); }
    float GetActivePercentageOfCompletionNormalized() override;
    void ResetMission() override { currentEventQuantity = 0; }
    void EventPassed(const MissionEventBase& event) override;
    std::string FormatForCriteria(const std::string& text) const override;
    bool HasToSetCompleted() const override;

    bool hasRequiredEventQuantity = true;  // without one, the first event completes it
    int requiredEventQuantity = 0;
    int64_t currentEventQuantity = 0;
    bool m_hasToCheckSuperMissionWhenUnlocked = false;

protected:
    void OnPrintInfoPretty(std::string& text) const override;
    void ValidateInherited(IValidationBuilder& builder) const override;
    std::string QuantityText() const;
    /// The share of the required quantity, which counts as at least 1.
    float Share() const;

    REGISTERED(EventSumMission, NewMission);
};

/// What the two missions against the clock share: a window of time, and a clock that stands still in a pause.
class TimedEventSumMission : public EventSumMission {
public:
    float TimeWindow() const { return m_timeWindow; }
    void ResetMission() override;
    void PrefabUpdate() override;
    std::string FormatForCriteria(const std::string& text) const override;

    float m_timeWindow = 60;       // seconds
    bool m_timeInSeconds = false;  // texts show minutes otherwise
    float m_timeActive = 0;

protected:
    /// Whether a text with a single placeholder shows the window rather than the quantity.
    virtual bool ShowsWindowAlone() const = 0;

    REGISTERED(TimedEventSumMission, EventSumMission);
};

/// Counts only what happened within the last so many seconds.
class TimeLimitEventSumMission : public TimedEventSumMission {
public:
    float GetActivePercentageOfCompletionNormalized() override;
    void ResetMission() override;
    void EventPassed(const MissionEventBase& event) override;

private:
    struct CountTimes {
        float m_time;
        int64_t m_count;
    };

    bool ShowsWindowAlone() const override { return requiredEventQuantity == 0; }
    void UpdateTimeWindow();

    std::deque<CountTimes> m_eatTimes;

    REGISTERED(TimeLimitEventSumMission, TimedEventSumMission);
};

/// Must be done within so many seconds of its start or its last reset.
class LapseTimeLimitEventSumMission : public TimedEventSumMission {
public:
    float GetActivePercentageOfCompletionNormalized() override { return m_timeActive > m_timeWindow ? 0 : Share(); }
    void EventPassed(const MissionEventBase& event) override;

private:
    bool ShowsWindowAlone() const override { return requiredEventQuantity <= 1; }
    void ValidateInherited(IValidationBuilder& builder) const override;

    REGISTERED(LapseTimeLimitEventSumMission, TimedEventSumMission);
};

}  // namespace Tarvo::MissionSystem
