/*
 * Turns a target and a timing record into a ready tween, for transforms, rects, canvas groups,
 * images, materials, sprites, scroll views, labels and bare callbacks. The usual path makes a raw
 * tween with a Tweens factory and passes it through Configure or ConfigureWithOwnDelay, which
 * apply the record; forms that take a plain duration, and the shakes, return the raw tween.
 * Records with a start and an end part build two tweens and chain them through ThereAndBack, and
 * gradients run through ThroughGradient. Nothing is kept here between calls, so whatever a step
 * needs later is copied into its callback.
 */
#include "ui/tweening/TweenOperations.h"

#include "engine/core/Format.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ShineEffect.h"
#include "engine/ui/controls/ScrollView.h"
#include "ui/tweening/TweenExtensions.h"
#include "ui/widgets/UIColorFX.h"

namespace Tarvo {
namespace {

using TweenExtensions::Configure;
using TweenExtensions::ConfigureWithOwnDelay;
using enum TweenAxes;

// Both tweens exist before the sequence does, and each brings the ease and delay of its own
// record. With 0.2 s there, a sustain of 0.5 s, 0.3 s back and no delays, the whole lasts 1 s.
Ref<Tween> ThereAndBack(const Ref<Tween>& there, float sustainTime, const Ref<Tween>& back) {
    return Tweens::Sequence()->Append(there)->AppendInterval(sustainTime)->Append(back);
}

/// The world angles with one of them replaced.
Vector3 AnglesWith(const Handle<Transform>& target, int axis, float angle) {
    // Read once, when the tween is built: if the target turns before the tween starts, the goal
    // still holds the two angles found here. The target must therefore exist at build time.
    Vector3 angles = target->EulerAngles();
    // Axis 0 is x, 1 is y and 2 is z; angles (10, 20, 30) with axis 1 and angle 90 become (10, 90,
    // 30).
    angles[axis] = angle;
    return angles;
}

// Serves the position shake as well as the rotation shake. Snapping comes as an argument because
// it is not read from the rotation record, which is the parameter type here; the rotation shake
// passes false.
ShakeSettings ShakeOf(const ShakeRotationTweenConfiguration& shake, bool snapping) {
    return {Vector3(shake.Strength), shake.Vibrato, shake.Randomness, snapping, shake.FadeOut};
}

// Runs a plain float from 0 to 1 and uses it as the place on the gradient, so the record's ease
// bends the walk through the colors and not the colors themselves. `write` is the one part that
// differs between kinds of target.
template <class Target, class Write>
Ref<Tween> ThroughGradient(const Target& target, const Gradient& gradient, TweenTiming timing, Write write) {
    // Captured by value, because the steps run after this call has returned and the caller's
    // references may be gone.
    const auto onStep = [target, gradient, write](float time) { write(*target, gradient.Evaluate(time)); };
    // The target goes along with the callback as its owner, the place that
    // VirtualTweenExtensions::Vector2 fills with kNoOwner.
    return Configure(Tweens::Float(0, 1, timing.Duration, {target, onStep}), timing);
}

}  // namespace

namespace TransformTweenExtensions {

Ref<Tween> DOScale(Target target, float value, TweenTiming timing) {
    return Configure(Tweens::Scale(target, value, timing.Duration), timing);
}

Ref<Tween> DOScale(Target target, Vector3 value, TweenTiming timing) {
    return Configure(Tweens::Scale(target, value, timing.Duration), timing);
}

// Unlike the overloads above, this one lets its delay shift what a sequence joins after it.
// Swapping one Configure call for the other would change the timing of whole sequences, not just
// of this tween.
Ref<Tween> DOScale(Target target, const IVector3TweenConfiguration& to) {
    return ConfigureWithOwnDelay(Tweens::Scale(target, to.Value, to.Duration), to);
}

// Each part goes through its own DOScale call, so the two legs can differ in duration, ease and
// delay.
Ref<Tween> DOScale(Target target, const Vector3StartEndTweenConfiguration& to) {
    return ThereAndBack(DOScale(target, to.StartVector3TweenConfiguration), to.SustainTime,
                        DOScale(target, to.EndVector3TweenConfiguration));
}

// The value fills all three components and the X flag lets only x through: for 2 the goal is (2,
// 2, 2), yet y and z stay as they are. The single-axis moves, anchors, sizes, pivots and scrolls
// below work the same way.
Ref<Tween> DOScaleX(Target target, float value, TweenTiming timing) {
    return Configure(Tweens::Scale(target, Vector3(value), timing.Duration, X), timing);
}

Ref<Tween> DOScaleY(Target target, float value, TweenTiming timing) {
    return Configure(Tweens::Scale(target, Vector3(value), timing.Duration, Y), timing);
}

Ref<Tween> DOScaleZ(Target target, float value, TweenTiming timing) {
    return Configure(Tweens::Scale(target, Vector3(value), timing.Duration, Z), timing);
}

Ref<Tween> DOMove(Target target, Vector3 value, TweenTiming timing) {
    return Configure(Tweens::Move(target, value, timing.Duration), timing);
}

Ref<Tween> DOMoveY(Target target, float value, TweenTiming timing) {
    return Configure(Tweens::Move(target, Vector3(value), timing.Duration, Y), timing);
}

Ref<Tween> DOMoveX(Target target, const FloatTweenConfiguration& to) {
    return Configure(Tweens::Move(target, Vector3(to.Value), to.Duration, X), to);
}

Ref<Tween> DOMoveZ(Target target, const FloatTweenConfiguration& to) {
    return Configure(Tweens::Move(target, Vector3(to.Value), to.Duration, Z), to);
}

Ref<Tween> DOLocalMove(Target target, const Vector3TweenConfiguration& to) {
    return Configure(Tweens::LocalMove(target, to.Value, to.Duration), to);
}

Ref<Tween> DOLocalMoveX(Target target, const FloatTweenConfiguration& to) {
    return Configure(Tweens::LocalMove(target, Vector3(to.Value), to.Duration, X), to);
}

Ref<Tween> DOLocalMoveZ(Target target, const FloatTweenConfiguration& to) {
    return Configure(Tweens::LocalMove(target, Vector3(to.Value), to.Duration, Z), to);
}

// Alone among the local moves in using ConfigureWithOwnDelay: in a sequence its delay shifts what
// is joined next, which is not so for DOLocalMove, DOLocalMoveX and DOLocalMoveZ.
Ref<Tween> DOLocalMoveY(Target target, const FloatTweenConfiguration& to) {
    return ConfigureWithOwnDelay(Tweens::LocalMove(target, Vector3(to.Value), to.Duration, Y), to);
}

// RotateMode goes to the factory with the angles, while ease and delay are added afterwards by
// Configure.
Ref<Tween> DORotate(Target target, const RotationVector3TweenConfiguration& to) {
    return Configure(Tweens::Rotate(target, to.Value, to.Duration, to.RotateMode), to);
}

Ref<Tween> DOLocalRotate(Target target, const RotationVector3TweenConfiguration& to) {
    return Configure(Tweens::LocalRotate(target, to.Value, to.Duration, to.RotateMode), to);
}

Ref<Tween> DOLocalRotate(Target target, const RotationVector3StartEndTweenConfiguration& to) {
    return ThereAndBack(DOLocalRotate(target, to.StartRotationVector3TweenConfiguration), to.SustainTime,
                        DOLocalRotate(target, to.EndRotationVector3TweenConfiguration));
}

// The whole rotation is tweened, not a single angle: the goal holds to.Value for x and fixed
// values for y and z. Two single-axis rotations run together on one target would therefore each
// drive all three angles, unlike DOScaleX beside DOScaleY.
Ref<Tween> DORotateX(Target target, const RotationFloatTweenConfiguration& to) {
    return Configure(Tweens::Rotate(target, AnglesWith(target, 0, to.Value), to.Duration, to.RotateMode), to);
}

Ref<Tween> DORotateY(Target target, const RotationFloatTweenConfiguration& to) {
    return Configure(Tweens::Rotate(target, AnglesWith(target, 1, to.Value), to.Duration, to.RotateMode), to);
}

Ref<Tween> DORotateZ(Target target, const RotationFloatTweenConfiguration& to) {
    return Configure(Tweens::Rotate(target, AnglesWith(target, 2, to.Value), to.Duration, to.RotateMode), to);
}

// Returns the raw tween, so the record form below can add ease and delay exactly once.
Ref<Tween> DOLocalRotateX(Target target, float value, float duration, RotateMode mode) {
    return Tweens::LocalRotate(target, AnglesWith(target, 0, value), duration, mode);
}

Ref<Tween> DOLocalRotateX(Target target, const RotationFloatTweenConfiguration& to) {
    return Configure(DOLocalRotateX(target, to.Value, to.Duration, to.RotateMode), to);
}

Ref<Tween> DOLocalRotateY(Target target, float value, float duration, RotateMode mode) {
    return Tweens::LocalRotate(target, AnglesWith(target, 1, value), duration, mode);
}

Ref<Tween> DOLocalRotateY(Target target, const RotationFloatTweenConfiguration& to) {
    return Configure(DOLocalRotateY(target, to.Value, to.Duration, to.RotateMode), to);
}

Ref<Tween> DOLocalRotateZ(Target target, float value, float duration, RotateMode mode) {
    return Tweens::LocalRotate(target, AnglesWith(target, 2, value), duration, mode);
}

Ref<Tween> DOLocalRotateZ(Target target, const RotationFloatTweenConfiguration& to) {
    return Configure(DOLocalRotateZ(target, to.Value, to.Duration, to.RotateMode), to);
}

// Goes through the world position factory, where DOShakePosition uses Tweens::ShakePosition.
Ref<Tween> DOShake(Target target, float duration, float strength, int vibrato, float randomness, bool ignoreZAxis,
                   bool fadeOut) {
    // With strength 3 and ignoreZAxis set the swing is (3, 3, 0), so z stays still.
    const Vector3 swing(strength, strength, ignoreZAxis ? 0 : strength);
    // The false is the snapping field, in the same order as in ShakeOf.
    return Tweens::ShakeWorldPosition(target, duration, {swing, vibrato, randomness, false, fadeOut});
}

Ref<Tween> DoShake(Target target, const ShakeTweenConfiguration& shake) {
    return DOShake(target, shake.Duration, shake.Strength, shake.Vibrato, shake.Randomness, shake.IgnoreZAxis,
                   shake.FadeOut);
}

Ref<Tween> DOShakePosition(Target target, const ShakePositionTweenConfiguration& shake) {
    return Tweens::ShakePosition(target, shake.Duration, ShakeOf(shake, shake.Snapping));
}

Ref<Tween> DOShakeRotation(Target target, const ShakeRotationTweenConfiguration& shake) {
    return Tweens::ShakeRotation(target, shake.Duration, ShakeOf(shake, false));
}

}  // namespace TransformTweenExtensions

namespace RectTweenExtensions {

Ref<Tween> DOAnchorPos(Target target, Vector2 value, TweenTiming timing) {
    return Configure(Tweens::AnchoredMove(target, value, timing.Duration), timing);
}

Ref<Tween> DOAnchorPosX(Target target, float value, TweenTiming timing) {
    return Configure(Tweens::AnchoredMove(target, Vector2(value), timing.Duration, X), timing);
}

Ref<Tween> DOAnchorPosY(Target target, float value, TweenTiming timing) {
    return Configure(Tweens::AnchoredMove(target, Vector2(value), timing.Duration, Y), timing);
}

// The raw form, shared by the timing overload below, which is where Configure is applied.
Ref<Tween> DOSizeDeltaX(Target target, float value, float duration) {
    return Tweens::SizeDelta(target, Vector2(value), duration, X);
}

Ref<Tween> DOSizeDeltaX(Target target, float value, TweenTiming timing) {
    return Configure(DOSizeDeltaX(target, value, timing.Duration), timing);
}

Ref<Tween> DOSizeDeltaY(Target target, float value, float duration) {
    return Tweens::SizeDelta(target, Vector2(value), duration, Y);
}

Ref<Tween> DOSizeDeltaY(Target target, float value, TweenTiming timing) {
    return Configure(DOSizeDeltaY(target, value, timing.Duration), timing);
}

Ref<Tween> DOPivot(Target target, const Vector2TweenConfiguration& to) {
    return Configure(Tweens::Pivot(target, to.Value, to.Duration), to);
}

Ref<Tween> DOPivot(Target target, const Vector2StartEndTweenConfiguration& to) {
    return ThereAndBack(DOPivot(target, to.StartVector2TweenConfiguration), to.SustainTime,
                        DOPivot(target, to.EndVector2TweenConfiguration));
}

Ref<Tween> DOPivotX(Target target, const FloatTweenConfiguration& to) {
    return Configure(Tweens::Pivot(target, Vector2(to.Value), to.Duration, X), to);
}

Ref<Tween> DOPivotY(Target target, const FloatTweenConfiguration& to) {
    return Configure(Tweens::Pivot(target, Vector2(to.Value), to.Duration, Y), to);
}

// The three there-and-back sequences start together and each keeps its own timing, so the whole
// lasts as long as the longest: with 0.5 s, 0.8 s and 0.6 s that is 0.8 s. They drive pivot, scale
// and local rotation, so none overwrites the values of another.
Ref<Tween> DOPivotScaleLocalRotate(Target target, const RectPivotScaleLocalRotateTweenConfiguration& to) {
    return Tweens::Sequence()
        ->Join(DOPivot(target, to.PivotVector2StartEndTweenConfiguration))
        ->Join(TransformTweenExtensions::DOScale(target, to.ScaleVector3StartEndTweenConfiguration))
        ->Join(TransformTweenExtensions::DOLocalRotate(target, to.RotationVector3StartEndTweenConfiguration));
}

// Gives the two inner control points of a cubic Bezier curve, the first set off from `from` and
// the second from `to`. An intensity is the distance from that end, so 0 leaves the point on it.
// From (0, 0) to (10, 0) with reference (0, 1), intensities 4 and 2 and accents 0.5 and 0, the
// points are about (-2.83, 2.83) and (10, 2). The two ends must differ, since the direction of
// travel comes from them.
std::pair<Vector2, Vector2> CalculateAnticipationBezierControlPoints(Vector2 from, Vector2 to,
                                                                     Vector2 referenceDirection, float intensityOrigin,
                                                                     float accentOrigin, float intensityDestiny,
                                                                     float accentDestiny) {
    const Vector2 travel = to - from;
    // Travel turned by a quarter, with its length kept: (10, 0) gives (0, -10).
    const Vector2 clockwise(travel.y, -travel.x);
    // Takes the perpendicular that leans towards the reference, whose length does not matter. When
    // the reference lies along the path the dot product is 0 and the counterclockwise side is
    // taken.
    const Vector2 side = Normalized(Dot(referenceDirection, clockwise) > 0 ? clockwise : -clockwise);
    // Blends from straight sideways at accent 0 to straight back at accent 1. The outer Normalized
    // is needed because a half-and-half blend is only about 0.71 long, which would cut the
    // distance set by the intensity.
    const auto bend = [&](float accent) { return Normalized((1 - accent) * side - accent * Normalized(travel)); };
    // Both points use the same side, so with positive intensities and accents between 0 and 1 the
    // curve does not cross over the straight line.
    return {from + bend(accentOrigin) * intensityOrigin, to + bend(accentDestiny) * intensityDestiny};
}

}  // namespace RectTweenExtensions

namespace UiGroupTweenExtensions {

Ref<Tween> DOFade(Target target, const NormalizedFloatTweenConfiguration& to) {
    return Configure(Tweens::Fade(target, to.Value, to.Duration), to);
}

}  // namespace UiGroupTweenExtensions

namespace ImageTweenExtensions {

// The image is handed on as a Graphic for Tint, and for Fade below, while FillAmount takes the
// Image handle itself.
Ref<Tween> DOColor(Target target, Color value, TweenTiming timing) {
    return Configure(Tweens::Tint(Handle<Graphic>(target), value, timing.Duration), timing);
}

Ref<Tween> DOFade(Target target, float value, TweenTiming timing) {
    return Configure(Tweens::Fade(Handle<Graphic>(target), value, timing.Duration), timing);
}

Ref<Tween> DOFillAmount(Target target, float value, TweenTiming timing) {
    return Configure(Tweens::FillAmount(target, value, timing.Duration), timing);
}

// Sets the color outright on each step, so the color the image had before plays no part.
Ref<Tween> DOGradientColor(Target target, const Gradient& value, TweenTiming timing) {
    return ThroughGradient(target, value, timing, [](Image& image, Color color) { image.SetColor(color); });
}

}  // namespace ImageTweenExtensions

namespace MaterialTweenExtensions {

Ref<Tween> DOColor(Target target, const MaterialColorTweenConfiguration& to) {
    return Configure(Tweens::Tint(target, to.Property, to.Value, to.Duration), to);
}

Ref<Tween> DOFade(Target target, const MaterialNormalizedFloatTweenConfiguration& to) {
    return Configure(Tweens::Fade(target, to.Property, to.Value, to.Duration), to);
}

Ref<Tween> DOFade(Target target, const MaterialNormalizedFloatStartEndTweenConfiguration& to) {
    return ThereAndBack(DOFade(target, to.StartMaterialNormalizedFloatTweenConfiguration), to.SustainTime,
                        DOFade(target, to.EndMaterialNormalizedFloatTweenConfiguration));
}

Ref<Tween> DOFloat(Target target, const MaterialNormalizedFloatTweenConfiguration& to) {
    return Configure(Tweens::MaterialFloat(target, to.Property, to.Value, to.Duration), to);
}

Ref<Tween> DOFloat(Target target, const MaterialNormalizedFloatStartEndTweenConfiguration& to) {
    return ThereAndBack(DOFloat(target, to.StartMaterialNormalizedFloatTweenConfiguration), to.SustainTime,
                        DOFloat(target, to.EndMaterialNormalizedFloatTweenConfiguration));
}

// The property is copied out of the record, so the steps do not depend on the record staying
// alive.
Ref<Tween> DOGradientColor(Target target, const MaterialGradientTweenConfiguration& to) {
    return ThroughGradient(target, to.Value, to, [property = to.Property](Material& material, Color color) {
        material.SetColor(property, color);
    });
}

}  // namespace MaterialTweenExtensions

namespace SpriteTweenExtensions {

Ref<Tween> DOColor(Target target, const ColorTweenConfiguration& to) {
    return Configure(Tweens::Tint(target, to.Value, to.Duration), to);
}

Ref<Tween> DOFade(Target target, float value, TweenTiming timing) {
    return Configure(Tweens::Fade(target, value, timing.Duration), timing);
}

// Writes the color field directly, where the image version goes through SetColor.
Ref<Tween> DOGradientColor(Target target, const GradientTweenConfiguration& to) {
    return ThroughGradient(target, to.Value, to, [](SpriteRenderer& sprite, Color color) { sprite.color = color; });
}

}  // namespace SpriteTweenExtensions

namespace ScrollViewTweenExtensions {

Ref<Tween> DOHorizontalNormalizedPos(Target target, float value, TweenTiming timing) {
    return Configure(Tweens::Scroll(target, Vector2(value), timing.Duration, X), timing);
}

Ref<Tween> DOVerticalNormalizedPos(Target target, float value, TweenTiming timing) {
    return Configure(Tweens::Scroll(target, Vector2(value), timing.Duration, Y), timing);
}

}  // namespace ScrollViewTweenExtensions

namespace UIColorFXTweenExtensions {

// The getter lets the tween find its start value on the target, and the setter receives each new
// value. Both hold their own copy of the handle, as they are used after this call returns.
Ref<Tween> DOBrightness(const Handle<UIColorFX>& target, float to, float duration) {
    return Tweens::Property(
        target, [target] { return target->brightness(); }, [target](float value) { target->SetBrightness(value); }, to,
        duration);
}

}  // namespace UIColorFXTweenExtensions

namespace ShineEffectTweenExtensions {

// The range is fixed at 0 to 1, so the record supplies timing alone. SetEffectFactor is passed as
// a method pointer together with the target it is called on.
Ref<Tween> DoShine(const Handle<ShineEffect>& target, TweenTiming timing) {
    return ConfigureWithOwnDelay(Tweens::Float(0, 1, timing.Duration, {target, &ShineEffect::SetEffectFactor}), timing);
}

}  // namespace ShineEffectTweenExtensions

namespace TextTweenExtensions {

Ref<Tween> DOCountWithSetCurrent(Target target, int start, int end, float duration, Action<int> setCurrent,
                                 std::string format) {
    // [=] stores copies of the handle, the format and the callback, so later steps do not lean on
    // this call's parameters. The text is set before setCurrent runs, so the callback finds the
    // label already showing `value`.
    const auto onStep = [=](int value) {
        target->SetText(Format(format, value));
        setCurrent(value);
    };
    return Tweens::Int(start, end, duration, {target, onStep});
}

Ref<Tween> DOCount(Target target, int start, int end, float duration, std::string format) {
    return DOCountWithSetCurrent(target, start, end, duration, nullptr, std::move(format));
}

}  // namespace TextTweenExtensions

namespace VirtualTweenExtensions {

// Nothing is read from an object: both ends are given, and the values go out through the callback.
Ref<Tween> Float(float from, float to, TweenTiming timing, Action<float> callback) {
    return ConfigureWithOwnDelay(Tweens::Float(from, to, timing.Duration, std::move(callback)), timing);
}

Ref<Tween> Int(int from, int to, TweenTiming timing, Action<int> callback) {
    return ConfigureWithOwnDelay(Tweens::Int(from, to, timing.Duration, std::move(callback)), timing);
}

Ref<Tween> Vector3(engine::Vector3 from, engine::Vector3 to, TweenTiming timing, Action<engine::Vector3> callback) {
    return ConfigureWithOwnDelay(Tweens::Vector(from, to, timing.Duration, std::move(callback)), timing);
}

// Runs as a three-part tween and drops z at each step before calling back.
Ref<Tween> Vector2(engine::Vector2 from, engine::Vector2 to, TweenTiming timing, Action<engine::Vector2> callback) {
    const auto onStep = [callback](engine::Vector3 value) { callback(ToVector2(value)); };
    // Ease and delay are applied inside Vector3, so configuring the result here as well would
    // apply them twice.
    return Vector3(ToVector3(from), ToVector3(to), timing, {kNoOwner, onStep});
}

}  // namespace VirtualTweenExtensions
}  // namespace Tarvo
