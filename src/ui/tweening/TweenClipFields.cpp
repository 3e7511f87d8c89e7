/*
 * Registers the fields of the clip assets and of the clips that read them, so that they can be set
 * from outside the code. Timings that are shared come first, then the clips. The references marked
 * optional are those whose absence `Create` checks for, in which case the clip adds nothing to the
 * sequence. Plain values and embedded configurations are registered as ordinary fields.
 */
#include "engine/core/Register.h"
#include "engine/ui/RectTransform.h"
#include "ui/tweening/TweenClips.h"

namespace Tarvo {

REGISTER(HidePopupScalingWithOverlayTweenClipConfiguration) {
    FIELD(ContentScaleDownTweenConfiguration);
    FIELD(ContentFadeOutTweenConfiguration);
    FIELD(OverlayFadeOutTweenConfiguration);
}

REGISTER(ShowPopupScalingWithOverlayTweenClipConfiguration) {
    FIELD(ContentScaleUpTweenConfiguration);
    FIELD(ContentFadeInTweenConfiguration);
    FIELD(OverlayFadeInTweenConfiguration);
}

REGISTER(HidePopupSlideWithOverlayTweenClipConfiguration) {
    // Together with the three timings, this decides where the content leaves; the show asset has
    // its counterpart in AppearFromSide.
    FIELD(DisappearToSide);
    FIELD(ContentSlideOutTweenConfiguration);
    FIELD(ContentFadeOutTweenConfiguration);
    FIELD(OverlayFadeOutTweenConfiguration);
}

REGISTER(ShowPopupSlideWithOverlayTweenClipConfiguration) {
    FIELD(AppearFromSide);
    FIELD(ContentSlideInTweenConfiguration);
    FIELD(ContentFadeInTweenConfiguration);
    FIELD(OverlayFadeInTweenConfiguration);
}

REGISTER(RotateZTransformTweenClipConfiguration) {
    FIELD(Rotation);
    FIELD(RotateMode);
    FIELD(AnimationCurve);
    FIELD(Duration);
    // A pause after the turn, inside the repeated part, so it recurs with every round.
    FIELD(DelayBetweenRotations);
}

REGISTER(ScalePulseLoopTransformTweenClipConfiguration) {
    FIELD(Scale);
    FIELD(AnimationCurve);
    FIELD(Duration);
    FIELD(DelayBetweenPulses);
}

REGISTER(ShowUiContentMovingAndFadingTweenClipConfiguration) {
    FIELD(DelayBetweenElementApparition);
    FIELD(ElementApparitionStartOffset);
    FIELD(ElementApparitionDuration);
    // Shapes the movement alone. The fade that runs beside it gets just the duration.
    FIELD(ElementApparitionEasing);
}

REGISTER(HideUiFadingTweenClipConfiguration) { FIELD(PivotFadeOutTweenConfiguration); }

REGISTER(ShowUiFadingTweenClipConfiguration) { FIELD(PivotFadeInTweenConfiguration); }

REGISTER(HideUiScalingAndFadingTweenClipConfiguration) {
    FIELD(PivotScaleOutTweenConfiguration);
    FIELD(PivotFadeOutTweenConfiguration);
}

REGISTER(ShowUiScalingAndFadingTweenClipConfiguration) {
    FIELD(PivotScaleInTweenConfiguration);
    FIELD(PivotFadeInTweenConfiguration);
}

// The parts common to the four popup clips, which register no more than their own Configuration
// below. Those clips need all three parts and do nothing if one is missing.
REGISTER(PopupWithOverlayTweenClip) {
    OPTIONAL_FIELD(Pivot);
    OPTIONAL_FIELD(Overlay);
    OPTIONAL_FIELD(Content);
}

REGISTER(ShowPopupScalingWithOverlayTweenClip) { OPTIONAL_FIELD(Configuration); }

REGISTER(HidePopupScalingWithOverlayTweenClip) { OPTIONAL_FIELD(Configuration); }

REGISTER(ShowPopupSlideWithOverlayTweenClip) { OPTIONAL_FIELD(Configuration); }

REGISTER(HidePopupSlideWithOverlayTweenClip) { OPTIONAL_FIELD(Configuration); }

// The clip also remembers the elements' original positions, which are gathered at run time and so
// aren't registered here.
REGISTER(ShowUiContentMovingAndFadingTweenClip) {
    // A list, in order of appearance. Empty elements are skipped, but still count towards the
    // delay of those after them.
    FIELD(Content);
    OPTIONAL_FIELD(Configuration);
}

REGISTER(HideUiContentFadingInstantlyTweenClip) { FIELD(Content); }

// Entries are added in list order, and those without a clip are passed over.
REGISTER(SequenceTweenClip) { FIELD(Entries); }

REGISTER(RotateZLoopTransformTweenClip) {
    OPTIONAL_FIELD(Pivot);
    FIELD(DurationMultiplier);
    OPTIONAL_FIELD(Configuration);
}

REGISTER(ScalePulseLoopTransformTweenClip) {
    OPTIONAL_FIELD(Pivot);
    // Acts on the swell above normal size, not on the whole scale: 0 gives no pulse, and 1 gives
    // the asset's own.
    FIELD(ScaleMultiplier);
    FIELD(DurationMultiplier);
    OPTIONAL_FIELD(Configuration);
}

REGISTER(ScaleTransformTweenClip) {
    OPTIONAL_FIELD(Pivot);
    // Embedded in the clip and not a shared asset. It is the sole source of the target, as the
    // clip passes no scale of its own.
    FIELD(ScaleConfiguration);
}

REGISTER(FadeOutAndInUiAdHocTweenClip) {
    OPTIONAL_FIELD(Pivot);
    // Times the way back in; the fade out before it takes no time.
    FIELD(ShowConfiguration);
}

REGISTER(HideUiFadingTweenClip) {
    OPTIONAL_FIELD(Pivot);
    OPTIONAL_FIELD(Configuration);
}

REGISTER(ShowUiFadingTweenClip) {
    OPTIONAL_FIELD(Pivot);
    OPTIONAL_FIELD(Configuration);
}

REGISTER(UiFadeAdHocTweenClip) {
    OPTIONAL_FIELD(Pivot);
    FIELD(Configuration);
}

REGISTER(InstantlyHideAndShowScalingAdHocTweenClip) {
    OPTIONAL_FIELD(Pivot);
    FIELD(ShowConfiguration);
}

REGISTER(HideUiScalingAndFadingTweenClip) {
    OPTIONAL_FIELD(Pivot);
    OPTIONAL_FIELD(Configuration);
}

REGISTER(ShowUiScalingAndFadingTweenClip) {
    OPTIONAL_FIELD(Pivot);
    OPTIONAL_FIELD(Configuration);
}

REGISTER(InstantlyHideAndShowFadingAndScalingUiAdHocTweenClip) {
    OPTIONAL_FIELD(Pivot);
    FIELD(FadeConfiguration);
    FIELD(ScaleConfiguration);
    // How long the object stays hidden between the instant hide and the start of the fade and
    // scale.
    FIELD(ShowDelay);
}

}  // namespace Tarvo
