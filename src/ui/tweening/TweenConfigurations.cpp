/*
 * Ties the tween records to content: a REGISTER body lists the members that content may set and
 * the key for each, and the two easings pass their value on to a tween. FIELD uses the member's
 * own name, FIELD_AS the quoted key. A derived record lists just what it adds, because its base is
 * named in the header and registered here as well.
 */
#include "ui/tweening/TweenConfigurations.h"

#include "engine/core/Register.h"

namespace Tarvo {

// Easing is an Ease here and a Curve in the next class, so two calls that look alike hand the
// tween different kinds of easing.
void EnumEasing::Set(Tween& tween) const { tween.SetEase(Easing); }
void AnimationCurveEasing::Set(Tween& tween) const { tween.SetEase(Easing); }

REGISTER(IEasing) {}
REGISTER(EnumEasing) { FIELD(Easing); }
REGISTER(AnimationCurveEasing) { FIELD(Easing); }
// No fields here: SetLoop tells the kinds apart by their type, and only the counted one carries
// data.
REGISTER(ILoopTweenConfiguration) {}
REGISTER(NoLoopTweenConfiguration) {}
REGISTER(CountLoopTweenConfiguration) { FIELD(Count); }
REGISTER(InfinitelyLoopTweenConfiguration) {}

REGISTER(NoValueTweenConfiguration) {
    // Content spells these keys with a leading underscore. The member can be renamed freely while
    // the quoted key stays the same; changing the key breaks content that uses it.
    FIELD_AS(Duration, "_duration");
    FIELD_AS(Delay, "_delay");
    FIELD_AS(Easing, "_easing");
}

REGISTER(FloatTweenConfiguration) { FIELD_AS(Value, "_value"); }
REGISTER(NormalizedFloatTweenConfiguration) { FIELD_AS(Value, "_value"); }
REGISTER(ColorTweenConfiguration) { FIELD_AS(Value, "_value"); }
REGISTER(GradientTweenConfiguration) { FIELD_AS(Value, "_value"); }
REGISTER(Vector2TweenConfiguration) { FIELD_AS(Value, "_value"); }
REGISTER(Vector3TweenConfiguration) { FIELD_AS(Value, "_value"); }
REGISTER(MaterialColorTweenConfiguration) { FIELD_AS(Property, "_property"); }
REGISTER(MaterialGradientTweenConfiguration) { FIELD_AS(Property, "_property"); }
REGISTER(MaterialNormalizedFloatTweenConfiguration) { FIELD_AS(Property, "_property"); }
REGISTER(RotationFloatTweenConfiguration) { FIELD_AS(RotateMode, "_rotateMode"); }
REGISTER(RotationVector3TweenConfiguration) { FIELD_AS(RotateMode, "_rotateMode"); }
REGISTER(Vector2StartEndTweenConfiguration) {
    FIELD_AS(StartVector2TweenConfiguration, "_startVector2TweenConfiguration");
    FIELD_AS(SustainTime, "_sustainTime");
    FIELD_AS(EndVector2TweenConfiguration, "_endVector2TweenConfiguration");
}

REGISTER(Vector3StartEndTweenConfiguration) {
    FIELD_AS(StartVector3TweenConfiguration, "_startVector3TweenConfiguration");
    FIELD_AS(SustainTime, "_sustainTime");
    FIELD_AS(EndVector3TweenConfiguration, "_endVector3TweenConfiguration");
}

REGISTER(RotationVector3StartEndTweenConfiguration) {
    FIELD_AS(StartRotationVector3TweenConfiguration, "_startRotationVector3TweenConfiguration");
    FIELD_AS(SustainTime, "_sustainTime");
    FIELD_AS(EndRotationVector3TweenConfiguration, "_endRotationVector3TweenConfiguration");
}

REGISTER(MaterialNormalizedFloatStartEndTweenConfiguration) {
    FIELD_AS(StartMaterialNormalizedFloatTweenConfiguration, "_startMaterialNormalizedFloatTweenConfiguration");
    FIELD_AS(SustainTime, "_sustainTime");
    FIELD_AS(EndMaterialNormalizedFloatTweenConfiguration, "_endMaterialNormalizedFloatTweenConfiguration");
}

REGISTER(RectPivotScaleLocalRotateTweenConfiguration) {
    FIELD_AS(PivotVector2StartEndTweenConfiguration, "_pivotVector2StartEndTweenConfiguration");
    FIELD_AS(ScaleVector3StartEndTweenConfiguration, "_scaleVector3StartEndTweenConfiguration");
    FIELD_AS(RotationVector3StartEndTweenConfiguration, "_rotationVector3StartEndTweenConfiguration");
}

// These keys are the bare member names, so renaming a member also changes the key that content has
// to use.
REGISTER(ShakeRotationTweenConfiguration) {
    FIELD(Duration);
    FIELD(Strength);
    FIELD(Vibrato);
    FIELD(Randomness);
    FIELD(FadeOut);
}

REGISTER(ShakePositionTweenConfiguration) { FIELD(Snapping); }
REGISTER(ShakeTweenConfiguration) { FIELD(IgnoreZAxis); }
// The member carries the underscore itself, so plain FIELD already gives the key _data.
REGISTER(Vector3TweenConfigurationAsset) { FIELD(_data); }

}  // namespace Tarvo
