/*
 * Plain data that sets the pace of the clips. Each asset is read by a clip in TweenClips.cpp while
 * it builds its sequence, and its fields are registered in TweenClipFields.cpp, so a new field
 * needs a line there too. Since several clips can refer to one asset, a change to it reaches them
 * all.
 */
#pragma once

#include "foundation/extensions/CardinalDirection.h"
#include "ui/tweening/TweenConfigurations.h"

// The timings that many screens share, one kind of asset for each clip of TweenClips.h.
namespace Tarvo {

// The three timings run side by side, and the popup is switched off after them.
struct HidePopupScalingWithOverlayTweenClipConfiguration : Asset {
    NoValueTweenConfiguration ContentScaleDownTweenConfiguration;
    NoValueTweenConfiguration ContentFadeOutTweenConfiguration;
    NoValueTweenConfiguration OverlayFadeOutTweenConfiguration;

    REGISTERED(HidePopupScalingWithOverlayTweenClipConfiguration, Asset);
};

struct ShowPopupScalingWithOverlayTweenClipConfiguration : Asset {
    NoValueTweenConfiguration ContentScaleUpTweenConfiguration;
    NoValueTweenConfiguration ContentFadeInTweenConfiguration;
    NoValueTweenConfiguration OverlayFadeInTweenConfiguration;

    REGISTERED(ShowPopupScalingWithOverlayTweenClipConfiguration, Asset);
};

struct HidePopupSlideWithOverlayTweenClipConfiguration : Asset {
    // The side of the overlay beyond which the content is placed at the end of its slide.
    CardinalDirection DisappearToSide = CardinalDirection::Up;
    NoValueTweenConfiguration ContentSlideOutTweenConfiguration;
    NoValueTweenConfiguration ContentFadeOutTweenConfiguration;
    NoValueTweenConfiguration OverlayFadeOutTweenConfiguration;

    REGISTERED(HidePopupSlideWithOverlayTweenClipConfiguration, Asset);
};

struct ShowPopupSlideWithOverlayTweenClipConfiguration : Asset {
    // The side of the overlay where the content waits before it slides in.
    CardinalDirection AppearFromSide = CardinalDirection::Up;
    NoValueTweenConfiguration ContentSlideInTweenConfiguration;
    NoValueTweenConfiguration ContentFadeInTweenConfiguration;
    NoValueTweenConfiguration OverlayFadeInTweenConfiguration;

    REGISTERED(ShowPopupSlideWithOverlayTweenClipConfiguration, Asset);
};

struct RotateZTransformTweenClipConfiguration : Asset {
    // In degrees. A whole turn leaves the object facing as it began, so the repeats join without a
    // visible jump.
    float Rotation = -360;
    engine::RotateMode RotateMode = engine::RotateMode::Full;
    Curve AnimationCurve = AnimationCurveExtensions::DefaultLinear();
    // The clip multiplies this by its own DurationMultiplier, but leaves the delay below as it is.
    float Duration = 1;
    float DelayBetweenRotations = 0;

    REGISTERED(RotateZTransformTweenClipConfiguration, Asset);
};

struct ScalePulseLoopTransformTweenClipConfiguration : Asset {
    // The peak of the pulse. The clip's multiplier acts on the part above 1, so 1.2 with a
    // multiplier of 0.5 peaks at 1.1.
    float Scale = 1.2f;
    // The clip makes one tween towards Scale and none back, so the return to normal size has to
    // come from the curve.
    Curve AnimationCurve = AnimationCurveExtensions::DefaultEaseInOutLoop();
    float Duration = 1;
    float DelayBetweenPulses = 0;

    REGISTERED(ScalePulseLoopTransformTweenClipConfiguration, Asset);
};

struct ShowUiContentMovingAndFadingTweenClipConfiguration : Asset {
    // Multiplied by the element's index: with 0.1, the third element starts after 0.2.
    float DelayBetweenElementApparition = 0.1f;
    // Added to the element's own anchored position, from where it moves back into place.
    Vector2 ElementApparitionStartOffset = {0, -20};
    float ElementApparitionDuration = 0.2f;
    Curve ElementApparitionEasing = AnimationCurveExtensions::DefaultEaseInOut();

    REGISTERED(ShowUiContentMovingAndFadingTweenClipConfiguration, Asset);
};

struct HideUiFadingTweenClipConfiguration : Asset {
    NoValueTweenConfiguration PivotFadeOutTweenConfiguration;

    REGISTERED(HideUiFadingTweenClipConfiguration, Asset);
};

struct ShowUiFadingTweenClipConfiguration : Asset {
    NoValueTweenConfiguration PivotFadeInTweenConfiguration;

    REGISTERED(ShowUiFadingTweenClipConfiguration, Asset);
};

struct HideUiScalingAndFadingTweenClipConfiguration : Asset {
    // Scale and fade are timed separately, so one may outlast the other.
    NoValueTweenConfiguration PivotScaleOutTweenConfiguration;
    NoValueTweenConfiguration PivotFadeOutTweenConfiguration;

    REGISTERED(HideUiScalingAndFadingTweenClipConfiguration, Asset);
};

struct ShowUiScalingAndFadingTweenClipConfiguration : Asset {
    NoValueTweenConfiguration PivotScaleInTweenConfiguration;
    NoValueTweenConfiguration PivotFadeInTweenConfiguration;

    REGISTERED(ShowUiScalingAndFadingTweenClipConfiguration, Asset);
};

}  // namespace Tarvo
