/*
 * Turns a screen's settings into the transitions that show and hide it, by moving, turning,
 * scaling, playing a clip or tinting. The create methods pick a target, a duration and an easer
 * and leave the tween itself to `TweenFactory`. Move, rotate and tint depend on what Awake caches,
 * so Awake has to run before a transition is asked for. Where an instant transition is honoured,
 * it is an ordinary one with a duration of 0.
 */
#include "ui/transitions/TweenScreenTransitioner.h"

#include "engine/animation/Animation.h"
#include "engine/render/Renderer.h"
#include "ui/transitions/TweenFactory.h"

namespace TransitionFramework {

REGISTER(TweenScreenTransitioner) {
    FIELD_AS(ShowDuration, "showDuration");
    FIELD_AS(HideDuration, "hideDuration");
    FIELD_AS(ShowEaseType, "showEaseType");
    FIELD_AS(HideEaseType, "hideEaseType");
}

// The name is looked up on every call, so a changed ease type takes effect with the next
// transition created.
Handle<TweenEaser> TweenScreenTransitioner::ShowEaser() const { return TweenFactory::GetEaserByName(ShowEaseType); }
Handle<TweenEaser> TweenScreenTransitioner::HideEaser() const { return TweenFactory::GetEaserByName(HideEaseType); }

REGISTER(MoveScreenTransitioner) {
    FIELD(showStartOffset);
    FIELD(hideEndOffset);
}

// The resting place is read once. Both ends of the movement are measured from it, so the object
// must stand in its shown position when this runs.
void MoveScreenTransitioner::Awake() {
    m_cachedTransform = GetTransform();
    m_initialPosition = m_cachedTransform->LocalPosition();
}

Ref<Transition> MoveScreenTransitioner::CreateShowTransition(bool instant) {
    // The jump happens on creation, not when the transition begins. With a rest of (0, 0, 0) and
    // an offset of (0, -100, 0), the object waits at -100 and then travels to 0.
    m_cachedTransform->SetLocalPosition(m_initialPosition + showStartOffset);
    return TweenFactory::MoveTo(GetGameObject(), m_initialPosition, nullptr, instant ? 0 : ShowDuration, ShowEaser(),
                                true);
}

Ref<Transition> MoveScreenTransitioner::CreateHideTransition(bool instant) {
    // Measured from the rest position and not from the present one, so a hide that cuts into a
    // show still ends in the same place.
    return TweenFactory::MoveTo(GetGameObject(), m_initialPosition + hideEndOffset, nullptr, instant ? 0 : HideDuration,
                                HideEaser(), true);
}

REGISTER(RotateScreenTransitioner) {
    FIELD(showStartOffset);
    FIELD(hideEndOffset);
}

void RotateScreenTransitioner::Awake() {
    m_cachedTransform = GetTransform();
    m_initialRotation = m_cachedTransform->LocalEulerAngles();
}

Ref<Transition> RotateScreenTransitioner::CreateShowTransition(bool instant) {
    // The offset is added angle by angle: a rest of 10 degrees and an offset of 90 start the turn
    // at 100.
    m_cachedTransform->SetLocalEulerAngles(m_initialRotation + showStartOffset);
    return TweenFactory::RotateTo(GetGameObject(), Euler(m_initialRotation), nullptr, instant ? 0 : ShowDuration,
                                  ShowEaser(), true);
}

Ref<Transition> RotateScreenTransitioner::CreateHideTransition(bool instant) {
    return TweenFactory::RotateTo(GetGameObject(), Euler(m_initialRotation + hideEndOffset), nullptr,
                                  instant ? 0 : HideDuration, HideEaser(), true);
}

REGISTER(ScaleScreenTransitioner) {
    FIELD(showScale);
    FIELD(hideScale);
}

// Unlike the move and rotate shows, this doesn't put the object at its hidden end first. It has to
// be at hideScale already, from an earlier hide or from its setup.
Ref<Transition> ScaleScreenTransitioner::CreateShowTransition(bool instant) {
    return TweenFactory::ScaleTo(GetGameObject(), showScale, nullptr, instant ? 0 : ShowDuration, ShowEaser(), true);
}

Ref<Transition> ScaleScreenTransitioner::CreateHideTransition(bool instant) {
    return TweenFactory::ScaleTo(GetGameObject(), hideScale, nullptr, instant ? 0 : HideDuration, HideEaser(), true);
}

REGISTER(AnimationScreenTransitioner) {
    FIELD(animationController);
    FIELD(showClip);
    FIELD(hideClip);
    FIELD(reverseShowClip);
    FIELD(reverseHideClip);
}

Ref<Transition> AnimationScreenTransitioner::Animate(const Ref<AnimationClip>& clip, bool reverse, bool instant) const {
    // The clip gets no easer. Reverse runs the normalised time from 1 down to 0, and either mode
    // stops after one pass.
    return TweenFactory::Animate(GetGameObject(), animationController, clip, nullptr, instant ? 0 : 1, nullptr, false,
                                 reverse ? PlaybackMode::Reverse : PlaybackMode::Once);
}

}  // namespace TransitionFramework

using TransitionFramework::Transition;
using TransitionFramework::TweenFactory;

REGISTER(TintScreenTransitioner) {
    FIELD(hideColor);
    FIELD(showColor);
}

// Needs a Renderer on the same object, as the result is used unchecked.
void TintScreenTransitioner::Awake() { m_cachedMaterial = GetComponent<Renderer>()->OwnMaterial(); }

void TintScreenTransitioner::Output(float value) {
    // Kept so that GetStartValue can report where the colour stands when the next tween is made.
    m_currentTweenValue = value;
    m_cachedMaterial->SetMainColor(Lerp(hideColor, showColor, value));
}

// The tween runs towards 1, the end of showColor, and the hide runs towards 0. This object is
// passed as the helper that supplies the start value and takes the output.
Ref<Transition> TintScreenTransitioner::CreateShowTransition(bool) {
    return TweenFactory::ValueTo(GetGameObject(), 1, this, nullptr, ShowDuration, ShowEaser());
}

Ref<Transition> TintScreenTransitioner::CreateHideTransition(bool) {
    return TweenFactory::ValueTo(GetGameObject(), 0, this, nullptr, HideDuration, HideEaser());
}
