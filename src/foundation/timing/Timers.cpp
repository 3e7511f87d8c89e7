/*
 * Elapsed time is worked out on demand as the clock's reading minus a stored start time, so a
 * running timer needs no per-frame update. The waits poll HasReached, yielding between polls,
 * until it holds or the token is cancelled. The timers with a fixed clock pass their time source
 * to the base constructor, and their static helpers start a new timer before waiting on it.
 */
#include "foundation/timing/Timers.h"

#include "foundation/timing/TimeSources.h"

namespace Tarvo {
namespace {

template <class Timer, class... Args>
Ref<Timer> NewStarted(Args... args) {
    Ref<Timer> timer = New<Timer>(args...);
    timer->Start();
    return timer;
}

}  // namespace

// Reset has to come first, because Start is ignored by a timer that is already started.
void ITimer::Restart() {
    Reset();
    Start();
}

Task<> ITimer::AwaitReach(TimeSpan span, CancellationToken token) {
    while (!HasReached(span) && !token.IsCancellationRequested()) co_await Yield();
}

Task<> ITimer::StartAndAwaitReach(TimeSpan span, CancellationToken token) {
    Start();
    return AwaitReach(span, token);
}

// Time() is read when this is called, not when the task is awaited. At 3 seconds elapsed, a span
// of 2 waits until the timer passes 5.
Task<> ITimer::AwaitSpan(TimeSpan span, CancellationToken token) { return AwaitReach(Time() + span, token); }

Task<> ITimer::StartAndAwaitSpan(TimeSpan span, CancellationToken token) {
    Start();
    return AwaitSpan(span, token);
}

Ref<TimeSourceTimer> TimeSourceTimer::FromStarted(Ref<ITimeSource> timeSource) {
    return NewStarted<TimeSourceTimer>(timeSource);
}

Task<> TimeSourceTimer::Await(Ref<ITimeSource> timeSource, TimeSpan span, CancellationToken token) {
    return FromStarted(timeSource)->AwaitReach(span, token);
}

TimeSpan TimeSourceTimer::Time() const {
    if (!m_started) return {};
    // While paused, the frozen value answers, so the clock may run on without effect.
    return m_paused ? _pausedTime : _timeSource->Time() - _startTime;
}

void TimeSourceTimer::Start() {
    if (m_started || m_paused) return;
    m_started = true;
    _startTime = _timeSource->Time();
}

void TimeSourceTimer::Pause() {
    if (!StartedAndNotPaused()) return;
    // Time() must be read before m_paused is set; afterwards it would return the old _pausedTime.
    _pausedTime = Time();
    m_paused = true;
}

void TimeSourceTimer::Resume() {
    if (!m_started || !m_paused) return;
    m_paused = false;
    // Moves the start forward by the length of the pause. Started at 10 and paused at 14, the
    // timer holds 4; resumed at 20, it gets a start of 16, so at 21 it reads 5.
    _startTime = _timeSource->Time() - _pausedTime;
}

void TimeSourceTimer::Reset() {
    m_started = m_paused = false;
    _startTime = _pausedTime = {};
}

ScaledVantorTimer::ScaledVantorTimer() : TimeSourceTimer(ScaledVantorTimeContext::Instance()) {}
Ref<ScaledVantorTimer> ScaledVantorTimer::FromStarted() { return NewStarted<ScaledVantorTimer>(); }

Task<> ScaledVantorTimer::Await(TimeSpan span, CancellationToken token) {
    return token.IsCancellationRequested() ? CompletedTask() : FromStarted()->AwaitReach(span, token);
}

UnscaledVantorTimer::UnscaledVantorTimer() : TimeSourceTimer(UnscaledVantorTimeContext::Instance()) {}
Ref<UnscaledVantorTimer> UnscaledVantorTimer::FromStarted() { return NewStarted<UnscaledVantorTimer>(); }

Task<> UnscaledVantorTimer::Await(TimeSpan span, CancellationToken token) {
    return token.IsCancellationRequested() ? CompletedTask() : FromStarted()->AwaitReach(span, token);
}

Task<bool> UnscaledVantorTimer::AwaitUntilWithTimeout(Callback<bool()> condition, TimeSpan timeout,
                                                      CancellationToken token) {
    const Ref<UnscaledVantorTimer> timer = FromStarted();
    while (!timer->HasReached(timeout)) {
        // Cancellation gives false just as a met condition does, so a caller that must tell them
        // apart has to check the token. The timeout is tested first, so once it has passed the
        // condition is not called again.
        if (condition() || token.IsCancellationRequested()) co_return false;
        co_await Yield();
    }
    co_return true;
}

// Each stopwatch gets a time source of its own, unlike the timers above that share a context
// instance.
StopwatchTimer::StopwatchTimer() : TimeSourceTimer(New<StopwatchTimeSource>()) {}
Ref<StopwatchTimer> StopwatchTimer::FromStarted() { return NewStarted<StopwatchTimer>(); }
Task<> StopwatchTimer::Await(TimeSpan span, CancellationToken token) { return FromStarted()->AwaitReach(span, token); }

NopTimer* NopTimer::Instance() {
    static auto* instance = new NopTimer;
    return instance;
}

}  // namespace Tarvo
