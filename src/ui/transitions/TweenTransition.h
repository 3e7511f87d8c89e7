#pragma once

#include "ui/transitions/Transition.h"

class TweenClock;
class TweenEaser;
class TweenOutput;

namespace TransitionFramework {

/// Moves a normalised time along by a clock. By itself it is a timed wait.
class TimeBasedTransition : public Transition {
public:
    /// `Cycle` repeats, and `Ping` and `Pong` go to and fro; none of those three ever finishes.
    CLASS_ENUM(PlaybackMode, Once, Cycle, Ping, Pong, Reverse);

    TimeBasedTransition(Handle<TweenClock> clock, float duration, PlaybackMode playbackMode);

    float NormalizedTime() const { return m_normalizedTime; }
    void SetNormalizedTime(float time) { m_normalizedTime = time; }
    float Duration() const { return m_duration; }
    void SetDuration(float duration);
    PlaybackMode CurrentPlaybackMode() const { return m_playbackMode; }
    void SetCurrentPlaybackMode(PlaybackMode mode) { m_playbackMode = mode; }

    void Pause();
    void Resume();
    std::string ToString() const override;

protected:
    void OnBegan() override;
    void OnCleanedUp() override;
    virtual void UpdateTween() {}

private:
    void JoinClock();
    void LeaveClock();
    void HandleClockTicked(float step);
    bool RunsBackwards() const {
        return m_playbackMode == PlaybackMode::Pong || m_playbackMode == PlaybackMode::Reverse;
    }

    Handle<TweenClock> m_clock;
    float m_normalizedTime = 0;
    float m_duration = 1;
    float m_iDuration = 1;
    PlaybackMode m_playbackMode;
    bool m_paused = false;
};

using PlaybackMode = TimeBasedTransition::PlaybackMode;

/// Writes its eased time into an output, which lives exactly as long as the tween runs. `TweenFactory` makes them.
class TweenTransition : public TimeBasedTransition {
public:
    TweenTransition(Handle<TweenClock> clock, float duration, Handle<TweenEaser> easer, Handle<TweenOutput> output,
                    PlaybackMode playbackMode);

    float EasedTime() const { return m_easedTime; }
    std::string ToString() const override;

private:
    void OnBegan() override;
    void OnCleanedUp() override;
    void UpdateTween() override;
    void HandleOutputDestroyed(Handle<TweenOutput> output);

    Handle<TweenEaser> m_tweenEaser;
    Handle<TweenOutput> m_tweenOutput;
    float m_easedTime = 0;
};

}  // namespace TransitionFramework
