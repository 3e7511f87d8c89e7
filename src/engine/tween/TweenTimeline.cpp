/*
 * Turns a position in a tween's whole run into a loop and a time within it, and moves the tween
 * there. Travel starts a move and settles what follows it: rewinding, completion and auto-kill.
 * MoveTo does the moving, crossing loops on the way, and is also what a sequence calls on its
 * placed tweens. The same Move is handed down through all levels, and IsOver is asked again after
 * callbacks, since these may end it.
 */
#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Errors.h"
#include "engine/tween/Tween.h"

namespace engine {
namespace {

/// A jump over more loops than this plays only the last of them, so that completing two billion loops takes no time.
constexpr long long kMaxLoopsPerMove = 64;

}  // namespace

double Tween::FullDuration() const {
    if (m_loops == kEndless) return std::numeric_limits<double>::infinity();
    return m_duration * m_loops;
}

double Tween::Position() const { return Locate(m_position).time; }

float Tween::Progress(double time) const {
    const float share = m_duration > 0 ? static_cast<float>(time / m_duration) : 1;
    return m_curve ? m_curve->Evaluate(share) : Eased(m_ease, share);
}

/// The instant between two loops belongs to the earlier one.
Tween::LoopTime Tween::Locate(double position) const {
    // Also keeps a tween of no length away from the division below.
    if (position <= 0 || m_duration <= 0) return {0, 0};
    if (position >= FullDuration()) return {m_loops - 1, m_duration};
    // With loops of 2 seconds, position 4 gives loop 1 at time 2, not loop 2 at time 0; position
    // 4.5 gives loop 2 at 0.5.
    const double loop = std::ceil(position / m_duration) - 1;
    return {static_cast<long long>(loop), std::clamp(position - loop * m_duration, 0.0, m_duration)};
}

void Tween::PoseInLoop(LoopTime at, const Move& move) {
    const bool reversed = m_loopType == LoopType::Yoyo && at.loop % 2 == 1;
    Pose(reversed ? m_duration - at.time : at.time, move);
}

void Tween::CrossLoops(long long from, long long to, const Move& move) {
    const bool forward = to > from;
    for (long long loop = from; loop != to && !move.IsOver();) {
        PoseInLoop({loop, forward ? m_duration : 0}, move);
        if (forward && move.withCallbacks && !move.IsOver()) Notify(m_onLoopComplete);
        if (move.IsOver()) return;
        // From loop 0 to loop 1000 this goes on at 936 after the first. The loops left out send no
        // onLoopComplete.
        loop = std::clamp(forward ? loop + 1 : loop - 1, to - kMaxLoopsPerMove, to + kMaxLoopsPerMove);
        // A yoyo's next loop begins where this one ended, so nothing has to be put back.
        if (m_loopType == LoopType::Yoyo) continue;
        if (forward) {
            PoseAtStart();
        } else {
            Pose(m_duration, {move.outermost, move.number, false});
        }
    }
}

void Tween::MoveTo(double position, const Move& move) {
    if (!m_active) return;
    if (HasLostTarget()) return Die();
    // m_started is set by a silent move too, and onStart is then not sent later.
    if (!std::exchange(m_started, true) && move.withCallbacks) Notify(m_onStart);
    if (move.IsOver()) return;

    const LoopTime from = Locate(m_position);
    const bool wasComplete = m_complete;
    // Snapping to the end keeps rounding in the summed steps from leaving the tween just short of
    // complete.
    m_position = position >= FullDuration() - kTimeTolerance ? FullDuration() : std::max(position, 0.0);
    m_complete = m_position >= FullDuration();
    const LoopTime to = Locate(m_position);
    CrossLoops(from.loop, to.loop, move);
    if (!move.IsOver()) PoseInLoop(to, move);
    if (!move.IsOver()) Notify(m_onUpdate);

    if (!m_complete || wasComplete || !move.withCallbacks) return;
    // CrossLoops stops before the target loop, so the last loop is reported here. A tween outside
    // a sequence gets its onComplete from Travel, once it has stopped playing.
    if (!move.IsOver()) Notify(m_onLoopComplete);
    if (!move.IsOver() && m_placed) Notify(m_onComplete);
}

void Tween::ResetToStart() {
    m_position = 0;
    m_complete = false;
    if (m_active && !HasLostTarget()) PoseAtStart();
}

void Tween::Travel(double position, bool withCallbacks) {
    // A callback may drop the last other reference to this tween.
    const Ref<Tween> keep = this;
    const Move move{*this, ++m_moves, withCallbacks};
    const bool wasComplete = m_complete;
    m_waited = m_delay;
    try {
        MoveTo(position, move);
    } catch (...) {
        LogCurrentException("a tween");
        Kill();
    }
    if (move.IsOver()) return;

    if (m_backwards && position <= 0) {
        m_playing = false;
        ResetToStart();
        Notify(m_onRewind);
    } else if (m_complete && !wasComplete) {
        m_playing = false;
        Notify(m_onComplete);
        // If onComplete has set the tween playing again, it is not killed.
        if (m_autoKill && !move.IsOver() && !m_playing) Kill();
    }
}

}  // namespace engine
