/*
 * Offers tween builders grouped in one namespace per kind of target, so that names such as DOFade
 * and DOColor can recur. Many builders come in two forms: one takes the goal and the timing apart,
 * the other takes a single record and passes it on twice, for its Value and as the timing. That
 * works because TweenTiming refers to the record type without a value, which the value records can
 * stand in for. Either form returns the tween, which can then be put in a sequence.
 */
#pragma once

#include "ui/tweening/TweenConfigurations.h"

// This class and the two below are named here only inside handle types, so a declaration is
// enough; TweenOperations.cpp includes their full headers.
class UIColorFX;

namespace engine {
class Label;
class ShineEffect;
}  // namespace engine

// Tweens made from the records of TweenConfigurations.h. Each takes a record's ease and delay; the delay does not shift
// what a sequence joins after it, except where a comment says "own delay".
namespace Tarvo {

using TweenTiming = const NoValueTweenConfiguration&;

namespace TransformTweenExtensions {

using Target = const Handle<Transform>&;

// The goal is `value` alone. When the timing is a record with a Value of its own, that Value is
// ignored: 1.5 passed with a record whose Value is 2 scales to 1.5.
Ref<Tween> DOScale(Target target, float value, TweenTiming timing);
// Passes the record whole as the timing, which exposes just its timing part to the overload above.
inline Ref<Tween> DOScale(Target target, const FloatTweenConfiguration& to) { return DOScale(target, to.Value, to); }
// Takes a goal for each axis, where the float form has one number for all three.
Ref<Tween> DOScale(Target target, Vector3 value, TweenTiming timing);
/// Own delay.
Ref<Tween> DOScale(Target target, const IVector3TweenConfiguration& to);
// Goes to the start part's value, holds for SustainTime, then goes to the end part's value. The
// scale found at the beginning is not restored unless the end part holds it.
Ref<Tween> DOScale(Target target, const Vector3StartEndTweenConfiguration& to);
// Leaves y and z alone, so it can run beside DOScaleY and DOScaleZ on one target.
Ref<Tween> DOScaleX(Target target, float value, TweenTiming timing);
inline Ref<Tween> DOScaleX(Target target, const FloatTweenConfiguration& to) { return DOScaleX(target, to.Value, to); }
Ref<Tween> DOScaleY(Target target, float value, TweenTiming timing);
inline Ref<Tween> DOScaleY(Target target, const FloatTweenConfiguration& to) { return DOScaleY(target, to.Value, to); }
Ref<Tween> DOScaleZ(Target target, float value, TweenTiming timing);
inline Ref<Tween> DOScaleZ(Target target, const FloatTweenConfiguration& to) { return DOScaleZ(target, to.Value, to); }

// Works on the world position; the DOLocalMove family works relative to the parent.
Ref<Tween> DOMove(Target target, Vector3 value, TweenTiming timing);
inline Ref<Tween> DOMove(Target target, const Vector3TweenConfiguration& to) { return DOMove(target, to.Value, to); }
Ref<Tween> DOMoveY(Target target, float value, TweenTiming timing);
inline Ref<Tween> DOMoveY(Target target, const FloatTweenConfiguration& to) { return DOMoveY(target, to.Value, to); }
// Comes with a record form only, like DOMoveZ; DOMoveY also takes a separate value.
Ref<Tween> DOMoveX(Target target, const FloatTweenConfiguration& to);
Ref<Tween> DOMoveZ(Target target, const FloatTweenConfiguration& to);
Ref<Tween> DOLocalMove(Target target, const Vector3TweenConfiguration& to);
Ref<Tween> DOLocalMoveX(Target target, const FloatTweenConfiguration& to);
Ref<Tween> DOLocalMoveZ(Target target, const FloatTweenConfiguration& to);
/// Own delay.
Ref<Tween> DOLocalMoveY(Target target, const FloatTweenConfiguration& to);

// The goal names all three angles, so no present angle is read when the tween is built, unlike in
// the single-axis forms below.
Ref<Tween> DORotate(Target target, const RotationVector3TweenConfiguration& to);
Ref<Tween> DOLocalRotate(Target target, const RotationVector3TweenConfiguration& to);
// Out, hold and back, each leg with the mode, duration and ease of its own part.
Ref<Tween> DOLocalRotate(Target target, const RotationVector3StartEndTweenConfiguration& to);

// On one axis. The other two angles are the present world ones, in the local forms too.
Ref<Tween> DORotateX(Target target, const RotationFloatTweenConfiguration& to);
// Call it when the x and z angles are the ones to keep, because they are taken at the call and not
// when the tween starts.
Ref<Tween> DORotateY(Target target, const RotationFloatTweenConfiguration& to);
Ref<Tween> DORotateZ(Target target, const RotationFloatTweenConfiguration& to);
// Sets no ease or delay, and needs `mode` spelled out because there is no record to supply it.
Ref<Tween> DOLocalRotateX(Target target, float value, float duration, RotateMode mode);
Ref<Tween> DOLocalRotateX(Target target, const RotationFloatTweenConfiguration& to);
Ref<Tween> DOLocalRotateY(Target target, float value, float duration, RotateMode mode);
Ref<Tween> DOLocalRotateY(Target target, const RotationFloatTweenConfiguration& to);
Ref<Tween> DOLocalRotateZ(Target target, float value, float duration, RotateMode mode);
Ref<Tween> DOLocalRotateZ(Target target, const RotationFloatTweenConfiguration& to);

// Strength is the swing on each axis, with z left out on request. The result has no ease or delay
// set by this call.
Ref<Tween> DOShake(Target target, float duration, float strength, int vibrato, float randomness, bool ignoreZAxis,
                   bool fadeOut);
// Unpacks the record into DOShake, the form above with the different spelling.
Ref<Tween> DoShake(Target target, const ShakeTweenConfiguration& shake);
// Snaps if its record says so; the other shakes here pass false for snapping.
Ref<Tween> DOShakePosition(Target target, const ShakePositionTweenConfiguration& shake);
Ref<Tween> DOShakeRotation(Target target, const ShakeRotationTweenConfiguration& shake);

}  // namespace TransformTweenExtensions

namespace RectTweenExtensions {

using Target = const Handle<RectTransform>&;

// Moves both axes at once; the X and Y forms below each leave the other axis free for another
// tween.
Ref<Tween> DOAnchorPos(Target target, Vector2 value, TweenTiming timing);
inline Ref<Tween> DOAnchorPos(Target target, const Vector2TweenConfiguration& to) {
    return DOAnchorPos(target, to.Value, to);
}
Ref<Tween> DOAnchorPosX(Target target, float value, TweenTiming timing);
inline Ref<Tween> DOAnchorPosX(Target target, const FloatTweenConfiguration& to) {
    return DOAnchorPosX(target, to.Value, to);
}
Ref<Tween> DOAnchorPosY(Target target, float value, TweenTiming timing);
inline Ref<Tween> DOAnchorPosY(Target target, const FloatTweenConfiguration& to) {
    return DOAnchorPosY(target, to.Value, to);
}
// The type of the third argument picks the form: a bare duration gives a tween without ease or
// delay, a timing record gives one with them applied.
Ref<Tween> DOSizeDeltaX(Target target, float value, float duration);
Ref<Tween> DOSizeDeltaX(Target target, float value, TweenTiming timing);
inline Ref<Tween> DOSizeDeltaX(Target target, const FloatTweenConfiguration& to) {
    return DOSizeDeltaX(target, to.Value, to);
}
Ref<Tween> DOSizeDeltaY(Target target, float value, float duration);
Ref<Tween> DOSizeDeltaY(Target target, float value, TweenTiming timing);
inline Ref<Tween> DOSizeDeltaY(Target target, const FloatTweenConfiguration& to) {
    return DOSizeDeltaY(target, to.Value, to);
}
Ref<Tween> DOPivot(Target target, const Vector2TweenConfiguration& to);
// Ends on the end part's pivot. DOPivotScaleLocalRotate uses this for its pivot leg.
Ref<Tween> DOPivot(Target target, const Vector2StartEndTweenConfiguration& to);
Ref<Tween> DOPivotX(Target target, const FloatTweenConfiguration& to);
Ref<Tween> DOPivotY(Target target, const FloatTweenConfiguration& to);
// Plays pivot, scale and rotation side by side. The record holds a start-and-end part for each,
// with separate sustain times, so the three need not turn back at the same moment.
Ref<Tween> DOPivotScaleLocalRotate(Target target, const RectPivotScaleLocalRotateTweenConfiguration& to);

/// For a path that bends to the side of `referenceDirection`. An accent of 1 pulls a point back along the way instead.
std::pair<Vector2, Vector2> CalculateAnticipationBezierControlPoints(Vector2 from, Vector2 to,
                                                                     Vector2 referenceDirection, float intensityOrigin,
                                                                     float accentOrigin, float intensityDestiny,
                                                                     float accentDestiny);

}  // namespace RectTweenExtensions

namespace UiGroupTweenExtensions {

using Target = const Handle<CanvasGroup>&;

// Acts on the CanvasGroup, so the group fades as one instead of image by image.
Ref<Tween> DOFade(Target target, const NormalizedFloatTweenConfiguration& to);

}  // namespace UiGroupTweenExtensions

namespace ImageTweenExtensions {

using Target = const Handle<Image>&;

Ref<Tween> DOColor(Target target, Color value, TweenTiming timing);
inline Ref<Tween> DOColor(Target target, const ColorTweenConfiguration& to) { return DOColor(target, to.Value, to); }
// The value is the level to reach, not an amount to add or take away.
Ref<Tween> DOFade(Target target, float value, TweenTiming timing);
inline Ref<Tween> DOFade(Target target, const NormalizedFloatTweenConfiguration& to) {
    return DOFade(target, to.Value, to);
}
Ref<Tween> DOFillAmount(Target target, float value, TweenTiming timing);
inline Ref<Tween> DOFillAmount(Target target, const NormalizedFloatTweenConfiguration& to) {
    return DOFillAmount(target, to.Value, to);
}
// Covers the whole gradient in timing.Duration: with a linear ease and 2 s, the color after 0.5 s
// is the one at 0.25 on the gradient.
Ref<Tween> DOGradientColor(Target target, const Gradient& value, TweenTiming timing);
inline Ref<Tween> DOGradientColor(Target target, const GradientTweenConfiguration& to) {
    return DOGradientColor(target, to.Value, to);
}

}  // namespace ImageTweenExtensions

namespace MaterialTweenExtensions {

using Target = const Ref<Material>&;

// The record's Property tells which color of the material to change.
Ref<Tween> DOColor(Target target, const MaterialColorTweenConfiguration& to);
// Shares its record types with DOFloat, so the function's name alone decides whether Property is
// handled by Tweens::Fade or by Tweens::MaterialFloat.
Ref<Tween> DOFade(Target target, const MaterialNormalizedFloatTweenConfiguration& to);
// The start and end parts each carry a Property; they have to agree for the same one to go out and
// come back.
Ref<Tween> DOFade(Target target, const MaterialNormalizedFloatStartEndTweenConfiguration& to);
Ref<Tween> DOFloat(Target target, const MaterialNormalizedFloatTweenConfiguration& to);
// The two parts must agree on Property here too.
Ref<Tween> DOFloat(Target target, const MaterialNormalizedFloatStartEndTweenConfiguration& to);
Ref<Tween> DOGradientColor(Target target, const MaterialGradientTweenConfiguration& to);

}  // namespace MaterialTweenExtensions

namespace SpriteTweenExtensions {

using Target = const Handle<SpriteRenderer>&;

Ref<Tween> DOColor(Target target, const ColorTweenConfiguration& to);
Ref<Tween> DOFade(Target target, float value, TweenTiming timing);
inline Ref<Tween> DOFade(Target target, const NormalizedFloatTweenConfiguration& to) {
    return DOFade(target, to.Value, to);
}
// Replaces the sprite's color at each step, so a DOColor or DOFade running at the same time would
// work against it.
Ref<Tween> DOGradientColor(Target target, const GradientTweenConfiguration& to);

}  // namespace SpriteTweenExtensions

namespace ScrollViewTweenExtensions {

using Target = const Handle<ScrollView>&;

// Drives x alone and leaves y to DOVerticalNormalizedPos, so both may run at once.
Ref<Tween> DOHorizontalNormalizedPos(Target target, float value, TweenTiming timing);
inline Ref<Tween> DOHorizontalNormalizedPos(Target target, const NormalizedFloatTweenConfiguration& to) {
    return DOHorizontalNormalizedPos(target, to.Value, to);
}
Ref<Tween> DOVerticalNormalizedPos(Target target, float value, TweenTiming timing);
inline Ref<Tween> DOVerticalNormalizedPos(Target target, const NormalizedFloatTweenConfiguration& to) {
    return DOVerticalNormalizedPos(target, to.Value, to);
}

}  // namespace ScrollViewTweenExtensions

namespace UIColorFXTweenExtensions {

// Starts from the brightness the target has. It takes a bare duration, so any ease or delay is for
// the caller to set on the result.
Ref<Tween> DOBrightness(const Handle<UIColorFX>& target, float to, float duration);

}  // namespace UIColorFXTweenExtensions

namespace ShineEffectTweenExtensions {

/// One sweep; own delay.
Ref<Tween> DoShine(const Handle<ShineEffect>& target, TweenTiming timing);

}  // namespace ShineEffectTweenExtensions

namespace TextTweenExtensions {

using Target = const Handle<Label>&;

// Hands setCurrent the same number the label shows, so a caller can keep its own count in step
// with the display. The count begins at `start`, whatever text the label holds.
Ref<Tween> DOCountWithSetCurrent(Target target, int start, int end, float duration, Action<int> setCurrent,
                                 std::string format);
// Takes no callback, for callers that need the number on the label alone.
Ref<Tween> DOCount(Target target, int start, int end, float duration, std::string format);

}  // namespace TextTweenExtensions

namespace VirtualTweenExtensions {

// Own delay.
Ref<Tween> Float(float from, float to, TweenTiming timing, Action<float> callback);
// The callback receives whole numbers, with no rounding left to the caller.
Ref<Tween> Int(int from, int to, TweenTiming timing, Action<int> callback);
// Inside this namespace Vector3 and Vector2 name these functions, so the types have to be written
// with engine:: in front.
Ref<Tween> Vector3(engine::Vector3 from, engine::Vector3 to, TweenTiming timing, Action<engine::Vector3> callback);
Ref<Tween> Vector2(engine::Vector2 from, engine::Vector2 to, TweenTiming timing, Action<engine::Vector2> callback);

}  // namespace VirtualTweenExtensions
}  // namespace Tarvo
