/*
 * Holds a tween's settings and the controls that drive its play head. `Step` uses up the delay and
 * then, like `Seek` and `Complete`, hands a new position to `Travel`. These and the delay and loop
 * settings act only on a free tween, one that is alive and not placed in a sequence. `Rewind` and
 * `Die` raise `m_moves`, which tells a move still under way that it is over.
 */
#include "engine/tween/Tween.h"

#include <utility>

#include "engine/core/Errors.h"

namespace engine {

Tween::Tween(double duration, Ease ease) : m_duration(std::max(duration, 0.0)), m_ease(ease) {}

Ref<Tween> Tween::SetEase(Ease ease) {
    m_ease = ease;
    // A curve from an earlier call would otherwise outlast the new ease.
    m_curve.reset();
    return this;
}

Ref<Tween> Tween::SetEase(const Curve& curve) {
    m_ease = Ease::Custom;
    m_curve = curve;
    return this;
}

Ref<Tween> Tween::SetDelay(float seconds) {
    if (IsFree()) m_delay = std::max(seconds, 0.0f);
    return this;
}

Ref<Tween> Tween::SetLoops(int loops) { return SetLoops(loops, m_loopType); }

Ref<Tween> Tween::SetLoops(int loops, LoopType type) {
    if (!IsFree()) return this;
    // Every negative count becomes `kEndless` itself, since `Complete` compares with exactly that
    // value.
    m_loops = loops < 0 ? kEndless : std::max(loops, 1);
    m_loopType = type;
    return this;
}

Ref<Tween> Tween::SetUnscaledTime(bool unscaled) {
    m_unscaled = unscaled;
    return this;
}

Ref<Tween> Tween::SetTimeScale(float speed) {
    m_timeScale = speed;
    return this;
}

Ref<Tween> Tween::SetAutoKill(bool autoKill) {
    m_autoKill = autoKill;
    return this;
}

Ref<Tween> Tween::SetTarget(Handle<Object> target) {
    m_target = std::move(target);
    m_hasTarget = true;
    return this;
}

Ref<Tween> Tween::OnStart(Action<> callback) {
    m_onStart = std::move(callback);
    return this;
}

Ref<Tween> Tween::OnUpdate(Action<> callback) {
    m_onUpdate = std::move(callback);
    return this;
}

Ref<Tween> Tween::OnLoopComplete(Action<> callback) {
    m_onLoopComplete = std::move(callback);
    return this;
}

Ref<Tween> Tween::OnComplete(Action<> callback) {
    m_onComplete = std::move(callback);
    return this;
}

Ref<Tween> Tween::OnRewind(Action<> callback) {
    m_onRewind = std::move(callback);
    return this;
}

Ref<Tween> Tween::OnKill(Action<> callback) {
    m_onKill = std::move(callback);
    return this;
}

Ref<Tween> Tween::Play() {
    if (IsFree()) m_playing = m_backwards ? m_position > 0 : !m_complete;
    return this;
}

Ref<Tween> Tween::Pause() {
    if (IsFree()) m_playing = false;
    return this;
}

void Tween::PlayForward() {
    m_backwards = false;
    Play();
}

void Tween::PlayBackwards() {
    m_backwards = true;
    Play();
}

void Tween::Rewind(bool includeDelay) {
    if (!IsFree()) return;
    if (HasLostTarget()) return Kill();
    // Taken before the reset, so that `OnRewind` stays silent for a tween that was still at its
    // start.
    const bool hadMoved = m_position > 0 || m_complete;
    ++m_moves;
    m_playing = false;
    // A delay that is not wanted again counts as already waited.
    m_waited = includeDelay ? 0 : m_delay;
    ResetToStart();
    if (hadMoved) Notify(m_onRewind);
}

void Tween::Restart(bool includeDelay) {
    // `Rewind` runs callbacks that may drop the last other reference, and `PlayForward` still
    // needs the object.
    const Ref<Tween> keep = this;
    Rewind(includeDelay);
    PlayForward();
}

void Tween::Seek(double fullPosition) {
    if (IsFree()) Travel(fullPosition, false);
}

void Tween::Step(float seconds) {
    if (!IsFree() || !m_playing) return;
    seconds *= m_timeScale;
    if (m_backwards) return Travel(m_position - seconds, true);
    if (m_waited < m_delay) {
        m_waited += seconds;
        if (m_waited < m_delay) return;
        // Time beyond the delay is not lost: with a delay of 0.5, 0.4 waited and a step of 0.2,
        // the tween moves by 0.1.
        seconds = m_waited - m_delay;
    }
    Travel(m_position + seconds, true);
}

void Tween::Complete(bool withCallbacks) {
    if (IsFree() && !m_complete && m_loops != kEndless) Travel(FullDuration(), withCallbacks);
}

void Tween::Kill() {
    if (IsFree()) Die();
}

void Tween::Die() {
    if (!m_active) return;
    const Ref<Tween> keep = this;
    // Cleared before any callback runs, so that a `Kill` from within `OnKill` does nothing.
    m_active = false;
    ++m_moves;
    Release();
    // Callbacks may hold a `Ref` to this very tween; dropping them breaks the circle. `m_onKill`
    // is moved out for its one call for the same reason.
    m_onStart = m_onUpdate = m_onLoopComplete = m_onComplete = m_onRewind = {};
    Notify(std::exchange(m_onKill, {}));
}

void Tween::Notify(const Action<>& callback) { Guarded("a tween callback", callback); }

}  // namespace engine
