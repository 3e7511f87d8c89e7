/*
 * Drives a tween from a clock. Beginning joins the clock, each tick moves the normalised time
 * between 0 and 1, and `UpdateTween` eases that time and writes it to the output. Reaching the end
 * finishes the transition in the modes that end, and the clean-up leaves the clock and destroys
 * the output. Losing the clock or the output on the way interrupts it.
 */
#include "ui/transitions/TweenTransition.h"

#include "foundation/logging/Debug.h"
#include "ui/transitions/TweenClock.h"
#include "ui/transitions/TweenOutput.h"

namespace TransitionFramework {

static std::string TextOf(const Handle<Component>& component) {
    return component ? Format("{0} ({1})", component->Name(), component->GetType().name) : "null";
}

TimeBasedTransition::TimeBasedTransition(Handle<TweenClock> clock, float duration, PlaybackMode playbackMode)
    : m_clock(std::move(clock)), m_playbackMode(playbackMode) {
    SetDuration(duration);
}

void TimeBasedTransition::SetDuration(float duration) {
    m_duration = duration;
    // Kept as the inverse so that a tick just multiplies: a duration of 2 gives 0.5, and a step of
    // 0.1 moves the time by 0.05.
    m_iDuration = duration == 0 ? kInfinity : 1 / duration;
}

void TimeBasedTransition::JoinClock() {
    m_clock->AddTicked({Keep(this), &TimeBasedTransition::HandleClockTicked});
    // Without its clock the transition would get no more ticks and never end, so it is
    // interrupted.
    m_clock->Destroyed += {this, &Transition::Interrupt};
}

void TimeBasedTransition::LeaveClock() {
    if (!m_clock) return;
    m_clock->Destroyed -= {this, &Transition::Interrupt};
    m_clock->RemoveTicked({this, &TimeBasedTransition::HandleClockTicked});
}

void TimeBasedTransition::Pause() {
    // The exchange makes a second Pause do nothing. Likewise, Resume joins only after a Pause, so
    // the listener isn't added twice. The normalised time is untouched and goes on from where it
    // stopped.
    if (!std::exchange(m_paused, true)) LeaveClock();
}

void TimeBasedTransition::Resume() {
    if (std::exchange(m_paused, false)) JoinClock();
}

void TimeBasedTransition::OnBegan() {
    Transition::OnBegan();
    JoinClock();
    if (m_duration > 0) {
        m_normalizedTime = RunsBackwards() ? 1 : 0;
        return;
    }
    // A zero duration doesn't wait for a tick: the end value is written and the transition
    // finishes within this call.
    m_normalizedTime = 1;
    UpdateTween();
    Finish();
}

void TimeBasedTransition::HandleClockTicked(float step) {
    using enum PlaybackMode;
    if (m_cleanedUp) Debug::LogWarning("Tick listener cleaned up, but HandleClockTicked still called.");
    // Clamping makes the exact comparisons below work: 0.95 plus 0.1 becomes 1, not 1.05.
    m_normalizedTime = Clamp01(m_normalizedTime + (RunsBackwards() ? -step : step) * m_iDuration);
    UpdateTween();
    // The output has already received the end value by now. Cycle starts again from 0 and drops
    // any overshoot, while Ping and Pong swap, which turns the next step round.
    if (m_normalizedTime == 1) {
        if (m_playbackMode == Once) Finish();
        if (m_playbackMode == Cycle) m_normalizedTime = 0;
        if (m_playbackMode == Ping) m_playbackMode = Pong;
    } else if (m_normalizedTime == 0) {
        if (m_playbackMode == Reverse) Finish();
        if (m_playbackMode == Pong) m_playbackMode = Ping;
    }
}

void TimeBasedTransition::OnCleanedUp() {
    Guarded("a transition's clean-up", [this] { LeaveClock(); });
}

std::string TimeBasedTransition::ToString() const {
    return Format("Duration: {0}, Normalized Time: {1}", m_duration, m_normalizedTime);
}

TweenTransition::TweenTransition(Handle<TweenClock> clock, float duration, Handle<TweenEaser> easer,
                                 Handle<TweenOutput> output, PlaybackMode playbackMode)
    : TimeBasedTransition(std::move(clock), duration, playbackMode),
      m_tweenEaser(std::move(easer)),
      m_tweenOutput(std::move(output)) {}

// The output must be ready before the base begins, because a zero duration writes to it at once.
void TweenTransition::OnBegan() {
    if (m_tweenOutput) {
        m_tweenOutput->Destroyed += {Keep(this), &TweenTransition::HandleOutputDestroyed};
        m_tweenOutput->Init(this);
        m_tweenOutput->DestroyConflictingTweenOutputs();
    }
    TimeBasedTransition::OnBegan();
}

void TweenTransition::UpdateTween() {
    m_easedTime = m_tweenEaser->Ease(NormalizedTime());
    try {
        // An output that throws is logged, and the tween still runs on to its end.
        m_tweenOutput->Output(m_easedTime);
    } catch (const std::exception& error) {
        Debug::LogError("Exception caught from TweenOutput:");
        Debug::LogException(error);
    }
}

void TweenTransition::OnCleanedUp() {
    TimeBasedTransition::OnCleanedUp();
    if (!m_tweenOutput) return;
    // Unsubscribing comes before Destroy, or the tween's own clean-up would come back as an
    // interruption.
    m_tweenOutput->Destroyed -= {this, &TweenTransition::HandleOutputDestroyed};
    m_tweenOutput->Destroy();
}

void TweenTransition::HandleOutputDestroyed(Handle<TweenOutput> output) {
    output->Destroyed -= {this, &TweenTransition::HandleOutputDestroyed};
    Interrupt();
}

std::string TweenTransition::ToString() const {
    return Format("Duration: {0}, Normalized Time: {1}, Output: {2}, Easer: {3}", Duration(), NormalizedTime(),
                  TextOf(m_tweenOutput), TextOf(m_tweenEaser));
}

}  // namespace TransitionFramework
