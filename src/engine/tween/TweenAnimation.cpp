/*
 * Builds one tween from the template's fields and passes commands on to it. GetTween picks a
 * factory by kind, applies the settings and keeps the result in m_tween. Awake calls it, and so do
 * Play, Rewind and the other commands except Kill, so a command on an active object builds the
 * tween if there is none yet. While the object is inactive and nothing has been built, they do
 * nothing.
 */
#include "engine/tween/TweenAnimation.h"

#include "engine/core/Register.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

REGISTER(TweenAnimation) {
    FIELD_AS(m_kind, "kind");
    OPTIONAL_FIELD_AS(m_target, "target");
    FIELD_AS(m_to, "to");
    FIELD_AS(m_color, "color");
    FIELD_AS(m_duration, "duration");
    FIELD_AS(m_delay, "delay");
    FIELD_AS(m_ease, "ease");
    FIELD_AS(m_curve, "curve");
    FIELD_AS(m_loops, "loops");
    FIELD_AS(m_loopType, "loopType");
    FIELD_AS(m_rotateMode, "rotateMode");
    FIELD_AS(m_vibrato, "vibrato");
    FIELD_AS(m_from, "from");
    FIELD_AS(m_relative, "relative");
    FIELD_AS(m_autoPlay, "autoPlay");
    FIELD_AS(m_unscaledTime, "unscaledTime");
    FIELD(onComplete);
    MESSAGE_AS(&TweenAnimation::Restart, "RestartTween");
    MESSAGE_AS(&TweenAnimation::Rewind, "RewindTween");
}

Ref<ValueTween> TweenAnimation::MakeTween(const Handle<Transform>& target) const {
    const ShakeSettings shake{.strength = m_to, .vibrato = m_vibrato};
    // A relative rotation goes through its whole offset, whatever m_rotateMode says: 270 degrees
    // must not become 90 the other way.
    const RotateMode rotateMode = m_relative ? RotateMode::Full : m_rotateMode;
    switch (m_kind) {
        case Kind::Move: return Tweens::Move(target, m_to, m_duration);
        case Kind::LocalMove: return Tweens::LocalMove(target, m_to, m_duration);
        case Kind::AnchoredMove: return Tweens::AnchoredMove(target.As<RectTransform>(), ToVector2(m_to), m_duration);
        case Kind::Rotate: return Tweens::Rotate(target, m_to, m_duration, rotateMode);
        case Kind::LocalRotate: return Tweens::LocalRotate(target, m_to, m_duration, rotateMode);
        case Kind::Scale: return Tweens::Scale(target, m_to, m_duration);
        case Kind::ShakePosition: return Tweens::ShakePosition(target, m_duration, shake);
        case Kind::ShakeRotation: return Tweens::ShakeRotation(target, m_duration, shake);
        case Kind::ShakeScale: return Tweens::ShakeScale(target, m_duration, shake);
        default: return MakeColorTween(target);
    }
}

/// A fade prefers the object's group to its graphic, and adds a group when there is nothing else to fade.
Ref<ValueTween> TweenAnimation::MakeColorTween(const Handle<Transform>& target) const {
    const Handle<Graphic> graphic = target->GetComponent<Graphic>();
    const Handle<SpriteRenderer> sprite = target->GetComponent<SpriteRenderer>();
    if (m_kind == Kind::Tint) {
        if (!graphic && !sprite) throw StateError(target->Path() + " has no graphic or sprite to tint");
        return graphic ? Tweens::Tint(graphic, m_color, m_duration) : Tweens::Tint(sprite, m_color, m_duration);
    }
    // For a fade the sprite comes first, whereas the tint above takes the graphic before the
    // sprite.
    if (sprite) return Tweens::Fade(sprite, m_to.x, m_duration);
    if (graphic && !target->GetComponent<CanvasGroup>()) return Tweens::Fade(graphic, m_to.x, m_duration);
    return Tweens::Fade(target->GetGameObject()->GetOrAddComponent<CanvasGroup>(), m_to.x, m_duration);
}

void TweenAnimation::Awake() { GetTween(); }

Ref<Tween> TweenAnimation::GetTween() {
    if (m_tween || !GetGameObject()->ActiveInHierarchy()) return m_tween;
    // SetRelative has to come before From, which fixes both ends at once: at 5 with a relative 2
    // it works out 7, jumps there and tweens back to 5.
    const Ref<ValueTween> tween = MakeTween(m_target ? m_target : GetTransform())->SetRelative(m_relative);
    if (m_from) tween->From();
    if (m_ease != Ease::Unset) tween->SetEase(m_ease);
    // A curve wins over m_ease, since Tween::Progress looks for the curve first.
    if (!m_curve.Empty()) tween->SetEase(m_curve);
    if (!m_autoPlay) tween->Pause();
    // Without auto-kill the tween outlives its end, so that Restart or PlayBackwards still has
    // something to work on.
    tween->SetDelay(m_delay)->SetLoops(m_loops, m_loopType)->SetUnscaledTime(m_unscaledTime)->SetAutoKill(false);
    // Stored only when complete: if a factory throws, m_tween stays empty and the next call tries
    // again.
    m_tween = tween->OnComplete({this, [this] { onComplete(); }});
    return m_tween;
}

void TweenAnimation::OnDestroy() { Kill(); }

void TweenAnimation::Play() {
    if (GetTween()) m_tween->Play();
}

void TweenAnimation::PlayForward() {
    if (GetTween()) m_tween->PlayForward();
}

void TweenAnimation::PlayBackwards() {
    if (GetTween()) m_tween->PlayBackwards();
}

void TweenAnimation::Pause() {
    if (GetTween()) m_tween->Pause();
}

void TweenAnimation::Rewind() {
    if (GetTween()) m_tween->Rewind();
}

void TweenAnimation::Restart() {
    if (GetTween()) m_tween->Restart();
}

void TweenAnimation::Complete() {
    if (GetTween()) m_tween->Complete();
}

void TweenAnimation::Kill() {
    // Does not ask GetTween, which could build a tween only to kill it. m_tween stays set, so
    // later commands reach the killed tween and no new one is built.
    if (m_tween) m_tween->Kill();
}

}  // namespace engine
