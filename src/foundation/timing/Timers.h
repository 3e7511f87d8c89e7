#pragma once

#include "engine/async/Cancellation.h"
#include "engine/core/TimeSpan.h"
#include "foundation/Prelude.h"

namespace Tarvo {

class ITimeSource;

/// Measures elapsed time. Its waits end normally when their token is cancelled. Hold a timer by `Ref`.
class ITimer : public Object {
public:
    virtual bool Started() const = 0;
    virtual bool Paused() const = 0;
    bool StartedAndNotPaused() const { return Started() && !Paused(); }
    virtual TimeSpan Time() const = 0;

    virtual void Start() = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    virtual void Reset() = 0;
    void Restart();

    /// True once the elapsed time is strictly longer than `span`.
    virtual bool HasReached(TimeSpan span) const = 0;
    // Measures from the timer's start, so it ends at once if the span has already passed. A timer
    // that is stopped, or paused short of the span, keeps the wait going until it is run again or
    // the token is cancelled.
    Task<> AwaitReach(TimeSpan span, CancellationToken token = {});
    Task<> StartAndAwaitReach(TimeSpan span, CancellationToken token = {});
    /// Counts from now.
    Task<> AwaitSpan(TimeSpan span, CancellationToken token = {});
    // On a timer already running, Start changes nothing and the span counts from now, whereas
    // StartAndAwaitReach would still count from the original start.
    Task<> StartAndAwaitSpan(TimeSpan span, CancellationToken token = {});
};

/// A timer on a given clock.
class TimeSourceTimer : public ITimer {
public:
    explicit TimeSourceTimer(Ref<ITimeSource> timeSource) : _timeSource(std::move(timeSource)) {}

    static Ref<TimeSourceTimer> FromStarted(Ref<ITimeSource> timeSource);
    static Task<> Await(Ref<ITimeSource> timeSource, TimeSpan span, CancellationToken token = {});

    bool Started() const override { return m_started; }
    bool Paused() const override { return m_paused; }
    TimeSpan Time() const override;
    void Start() override;
    void Pause() override;
    void Resume() override;
    void Reset() override;
    // Without the m_started test, a negative span would count as reached on a stopped timer, whose
    // Time() is zero.
    bool HasReached(TimeSpan span) const override { return m_started && span < Time(); }

private:
    // Fixed for the timer's life, so that _startTime and later readings come from the same clock.
    const Ref<ITimeSource> _timeSource;
    // Not always the moment of starting, since Resume shifts it to leave out the pause.
    TimeSpan _startTime;
    // The elapsed time at the last Pause; it is read only while paused and by Resume.
    TimeSpan _pausedTime;
    bool m_started = false;
    // Set only while m_started is also set; Reset clears both.
    bool m_paused = false;
};

class ScaledVantorTimer : public TimeSourceTimer {
public:
    ScaledVantorTimer();
    static Ref<ScaledVantorTimer> FromStarted();
    static Task<> Await(TimeSpan span, CancellationToken token = {});
};

class UnscaledVantorTimer : public TimeSourceTimer {
public:
    UnscaledVantorTimer();
    static Ref<UnscaledVantorTimer> FromStarted();
    static Task<> Await(TimeSpan span, CancellationToken token = {});
    /// Gives true when it timed out.
    static Task<bool> AwaitUntilWithTimeout(Callback<bool()> condition, TimeSpan timeout, CancellationToken token = {});
};

class StopwatchTimer : public TimeSourceTimer {
public:
    StopwatchTimer();
    static Ref<StopwatchTimer> FromStarted();
    static Task<> Await(TimeSpan span, CancellationToken token = {});
};

/// Stands in where measuring is switched off: every span has been reached.
class NopTimer : public ITimer {
public:
    static NopTimer* Instance();

    bool Started() const override { return false; }
    bool Paused() const override { return false; }
    TimeSpan Time() const override { return {}; }
    void Start() override {}
    void Pause() override {}
    void Resume() override {}
    void Reset() override {}
    bool HasReached(TimeSpan) const override { return true; }
};

namespace TimerExtensions {
// Lets a cooldown that has never been started count as over.
inline bool HasReachedOrNotStarted(const ITimer& timer, TimeSpan span) {
    return !timer.Started() || timer.HasReached(span);
}
}  // namespace TimerExtensions

}  // namespace Tarvo
