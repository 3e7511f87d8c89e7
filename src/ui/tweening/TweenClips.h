#pragma once

#include <map>

#include "ui/tweening/TweenClipConfigurations.h"
#include "ui/tweening/TweenPlayer.h"

// The clips that templates can give a `TweenPlayer`. One that lacks a reference adds nothing.
namespace Tarvo {

/// What the four popup clips act on. `Pivot` is the whole popup.
struct PopupWithOverlayTweenClip : ComponentTweenClip {
    Handle<GameObject> Pivot;
    Handle<RectTransform> Overlay;
    Handle<RectTransform> Content;

    REGISTERED(PopupWithOverlayTweenClip, ComponentTweenClip);
};

/// Grows and fades in from whatever scale and alpha the hide clip or the template left.
struct ShowPopupScalingWithOverlayTweenClip : PopupWithOverlayTweenClip {
    void Create(Ref<TweenSequence>& sequence) override;

    Ref<ShowPopupScalingWithOverlayTweenClipConfiguration> Configuration;

    REGISTERED(ShowPopupScalingWithOverlayTweenClip, PopupWithOverlayTweenClip);
};

/// Shrinks, fades out and deactivates.
struct HidePopupScalingWithOverlayTweenClip : PopupWithOverlayTweenClip {
    void Create(Ref<TweenSequence>& sequence) override;

    Ref<HidePopupScalingWithOverlayTweenClipConfiguration> Configuration;

    REGISTERED(HidePopupScalingWithOverlayTweenClip, PopupWithOverlayTweenClip);
};

/// Slides in from a side to where the content stands when the clip is built.
struct ShowPopupSlideWithOverlayTweenClip : PopupWithOverlayTweenClip {
    void Create(Ref<TweenSequence>& sequence) override;

    Ref<ShowPopupSlideWithOverlayTweenClipConfiguration> Configuration;

    REGISTERED(ShowPopupSlideWithOverlayTweenClip, PopupWithOverlayTweenClip);
};

/// Slides out, deactivates, and puts the content back for the next show.
struct HidePopupSlideWithOverlayTweenClip : PopupWithOverlayTweenClip {
    void Create(Ref<TweenSequence>& sequence) override;

    Ref<HidePopupSlideWithOverlayTweenClipConfiguration> Configuration;

    REGISTERED(HidePopupSlideWithOverlayTweenClip, PopupWithOverlayTweenClip);
};

/// Lets elements rise into the places that they had at its first play, at growing intervals.
struct ShowUiContentMovingAndFadingTweenClip : ComponentTweenClip {
    void Create(Ref<TweenSequence>& sequence) override;

    std::vector<Handle<RectTransform>> Content;
    Ref<ShowUiContentMovingAndFadingTweenClipConfiguration> Configuration;
    std::map<Handle<RectTransform>, Vector2> _originalPositions;

    REGISTERED(ShowUiContentMovingAndFadingTweenClip, ComponentTweenClip);
};

/// Makes elements clear and not interactable at once.
struct HideUiContentFadingInstantlyTweenClip : ComponentTweenClip {
    void Create(Ref<TweenSequence>& sequence) override;

    std::vector<Handle<RectTransform>> Content;

    REGISTERED(HideUiContentFadingInstantlyTweenClip, ComponentTweenClip);
};

/// Appends or joins other clips.
struct SequenceTweenClip : ComponentTweenClip {
    void Create(Ref<TweenSequence>& sequence) override;

    std::vector<SequenceEntry> Entries;

    REGISTERED(SequenceTweenClip, ComponentTweenClip);
};

/// Spins for ever.
struct RotateZLoopTransformTweenClip : ComponentTweenClip {
    void Create(Ref<TweenSequence>& sequence) override;

    Handle<Transform> Pivot;
    float DurationMultiplier = 1;
    Ref<RotateZTransformTweenClipConfiguration> Configuration;

    REGISTERED(RotateZLoopTransformTweenClip, ComponentTweenClip);
};

/// Swells and shrinks for ever.
struct ScalePulseLoopTransformTweenClip : ComponentTweenClip {
    void Create(Ref<TweenSequence>& sequence) override;

    Handle<Transform> Pivot;
    float ScaleMultiplier = 1;
    float DurationMultiplier = 1;
    Ref<ScalePulseLoopTransformTweenClipConfiguration> Configuration;

    REGISTERED(ScalePulseLoopTransformTweenClip, ComponentTweenClip);
};

/// Scales to a value.
struct ScaleTransformTweenClip : ComponentTweenClip {
    void Create(Ref<TweenSequence>& sequence) override;

    Handle<Transform> Pivot;
    Vector3TweenConfiguration ScaleConfiguration;

    REGISTERED(ScaleTransformTweenClip, ComponentTweenClip);
};

/// Vanishes at once and fades back in.
struct FadeOutAndInUiAdHocTweenClip : ComponentTweenClip {
    void Create(Ref<TweenSequence>& sequence) override;

    Handle<RectTransform> Pivot;
    NoValueTweenConfiguration ShowConfiguration;

    REGISTERED(FadeOutAndInUiAdHocTweenClip, ComponentTweenClip);
};

/// Fades out and deactivates.
struct HideUiFadingTweenClip : ComponentTweenClip {
    void Create(Ref<TweenSequence>& sequence) override;

    Handle<RectTransform> Pivot;
    Ref<HideUiFadingTweenClipConfiguration> Configuration;

    REGISTERED(HideUiFadingTweenClip, ComponentTweenClip);
};

/// Activates and fades in.
struct ShowUiFadingTweenClip : ComponentTweenClip {
    void Create(Ref<TweenSequence>& sequence) override;

    Handle<RectTransform> Pivot;
    Ref<ShowUiFadingTweenClipConfiguration> Configuration;

    REGISTERED(ShowUiFadingTweenClip, ComponentTweenClip);
};

/// Fades to a value.
struct UiFadeAdHocTweenClip : ComponentTweenClip {
    void Create(Ref<TweenSequence>& sequence) override;

    Handle<RectTransform> Pivot;
    NormalizedFloatTweenConfiguration Configuration;

    REGISTERED(UiFadeAdHocTweenClip, ComponentTweenClip);
};

/// Vanishes at once and grows back.
struct InstantlyHideAndShowScalingAdHocTweenClip : ComponentTweenClip {
    void Create(Ref<TweenSequence>& sequence) override;

    Handle<RectTransform> Pivot;
    NoValueTweenConfiguration ShowConfiguration;

    REGISTERED(InstantlyHideAndShowScalingAdHocTweenClip, ComponentTweenClip);
};

/// Shrinks, fades out and deactivates.
struct HideUiScalingAndFadingTweenClip : ComponentTweenClip {
    void Create(Ref<TweenSequence>& sequence) override;

    Handle<RectTransform> Pivot;
    Ref<HideUiScalingAndFadingTweenClipConfiguration> Configuration;

    REGISTERED(HideUiScalingAndFadingTweenClip, ComponentTweenClip);
};

/// Activates, grows and fades in.
struct ShowUiScalingAndFadingTweenClip : ComponentTweenClip {
    void Create(Ref<TweenSequence>& sequence) override;

    Handle<RectTransform> Pivot;
    Ref<ShowUiScalingAndFadingTweenClipConfiguration> Configuration;

    REGISTERED(ShowUiScalingAndFadingTweenClip, ComponentTweenClip);
};

/// Vanishes at once, and after a delay grows and fades back in.
struct InstantlyHideAndShowFadingAndScalingUiAdHocTweenClip : ComponentTweenClip {
    void Create(Ref<TweenSequence>& sequence) override;

    Handle<RectTransform> Pivot;
    NoValueTweenConfiguration FadeConfiguration;
    NoValueTweenConfiguration ScaleConfiguration;
    float ShowDelay = 0;

    REGISTERED(InstantlyHideAndShowFadingAndScalingUiAdHocTweenClip, ComponentTweenClip);
};

}  // namespace Tarvo
