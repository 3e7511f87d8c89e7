#pragma once

#include <limits>
#include <optional>

#include "engine/core/Callback.h"
#include "engine/core/Curve.h"
#include "engine/core/Handle.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

namespace engine {

/// A yoyo runs every second loop backwards.
ENUM(LoopType, Restart, Yoyo);

/// Something that happens over time: a value that changes (see Tweens.h) or a `TweenSequence` of such changes.
/// A tween starts by itself at the next tween update unless it is paused, and dies at its end unless it is kept. It
/// also dies with its target. Every call on a dead tween, or on one that has been placed in a sequence, is ignored.
///
///     Tweens::Scale(icon, 1.1f, 0.3f)->SetEase(Ease::Linear)->SetLoops(Tween::kEndless, LoopType::Yoyo);
class Tween : public Object {
public:
    static constexpr int kEndless = -1;
    /// What an endless tween gets inside a sequence.
    static constexpr int kMaxLoops = std::numeric_limits<int>::max();

    /// Out-quad unless set; linear for a sequence.
    Ref<Tween> SetEase(Ease ease);
    Ref<Tween> SetEase(const Curve& curve);
    /// Waited once, before the first loop.
    Ref<Tween> SetDelay(float seconds);
    /// How often it plays in all. Zero counts as one, and any negative number as endless.
    Ref<Tween> SetLoops(int loops);
    Ref<Tween> SetLoops(int loops, LoopType type);
    Ref<Tween> SetUnscaledTime(bool unscaled = true);
    /// The tween's own speed. Inside a sequence only the outermost one's speed and clock count.
    Ref<Tween> SetTimeScale(float speed);
    /// False keeps it at its end, so that it can be rewound and played again.
    Ref<Tween> SetAutoKill(bool autoKill);
    /// What it dies with, and what `Tweens::Kill` finds it by.
    Ref<Tween> SetTarget(Handle<Object> target);

    /// Each of these replaces the earlier callback. `OnStart` runs once, after the delay.
    Ref<Tween> OnStart(Action<> callback);
    Ref<Tween> OnUpdate(Action<> callback);
    Ref<Tween> OnLoopComplete(Action<> callback);
    Ref<Tween> OnComplete(Action<> callback);
    /// When it is back at its start, by `Rewind` or by playing backwards.
    Ref<Tween> OnRewind(Action<> callback);
    /// However it dies.
    Ref<Tween> OnKill(Action<> callback);

    /// Goes on in its direction, unless it is already at that end.
    Ref<Tween> Play();
    Ref<Tween> Pause();
    void PlayForward();
    /// It pauses, alive, on reaching its start.
    void PlayBackwards();
    /// Puts the start values back and pauses.
    void Rewind(bool includeDelay = true);
    void Restart(bool includeDelay = true);
    /// Jumps to a time counted over all loops, without the delay. The callbacks on the way are skipped.
    void Seek(double fullPosition);
    /// Advances a playing tween by hand. However short the step, what lies at time zero happens.
    void Step(float seconds);
    /// Jumps to the end and calls `OnComplete`; with callbacks, also all those on the way, in the order of their times.
    /// An endless tween has no end and stays as it is.
    void Complete(bool withCallbacks = true);
    /// Values stay as they are and only `OnKill` runs.
    void Kill();

    /// Not dead.
    bool IsActive() const { return m_active; }
    bool IsPlaying() const { return m_active && m_playing; }
    bool IsComplete() const { return m_active && m_complete; }
    bool IsBackwards() const { return m_backwards; }
    bool UsesUnscaledTime() const { return m_unscaled; }
    float TimeScale() const { return m_timeScale; }
    float Delay() const { return m_delay; }
    int Loops() const { return m_loops; }
    /// Seconds of one loop, and of all loops; neither includes the delay.
    double Duration() const { return m_duration; }
    double FullDuration() const;
    /// Seconds into the current loop, and since the start of the first.
    double Position() const;
    double FullPosition() const { return m_position; }
    Handle<Object> Target() const { return m_target; }

protected:
    /// One move of the play head. A callback on the way may kill or reposition the tween, which ends the move.
    struct Move {
        const Tween& outermost;
        unsigned number;
        bool withCallbacks;

        bool IsOver() const { return outermost.m_moves != number; }
    };

    /// Times this close count as the same, since sums of float durations are not exact.
    static constexpr double kTimeTolerance = 1e-6;

    Tween(double duration, Ease ease);

    /// Shows the state at a time within one loop.
    virtual void Pose(double time, const Move& move) = 0;
    /// Shows the state before anything has happened, without callbacks.
    virtual void PoseAtStart() = 0;
    /// Lets go of whatever it holds, once dead.
    virtual void Release() {}
    virtual bool HasLostTarget() const { return m_hasTarget && !m_target; }

    float Progress(double time) const;
    bool IsLinear() const { return m_ease == Ease::Linear; }
    bool IsFree() const { return m_active && !m_placed; }
    void Die();
    static void Notify(const Action<>& callback);

    double m_duration;

private:
    friend class TweenSequence;
    friend class RunningTweens;

    struct LoopTime {
        long long loop;
        double time;
    };

    LoopTime Locate(double position) const;
    void MoveTo(double position, const Move& move);
    void CrossLoops(long long from, long long to, const Move& move);
    void PoseInLoop(LoopTime at, const Move& move);
    void ResetToStart();
    /// Moves an outermost tween, then deals with having reached either end.
    void Travel(double position, bool withCallbacks);

    std::optional<Curve> m_curve;
    Handle<Object> m_target;
    Action<> m_onStart, m_onUpdate, m_onLoopComplete, m_onComplete, m_onRewind, m_onKill;
    double m_position = 0;
    float m_delay = 0;
    float m_waited = 0;
    float m_timeScale = 1;
    int m_loops = 1;
    unsigned m_moves = 0;
    Ease m_ease;
    LoopType m_loopType = LoopType::Restart;
    bool m_active = true;
    bool m_playing = true;
    bool m_backwards = false;
    bool m_started = false;
    bool m_complete = false;
    bool m_autoKill = true;
    bool m_unscaled = false;
    bool m_hasTarget = false;
    bool m_placed = false;
};

}  // namespace engine
