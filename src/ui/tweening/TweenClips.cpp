/*
 * Builds the screens' animations by adding steps to a sequence that the caller passes in. A clip
 * first checks the references it needs and adds nothing if one is missing, so an incomplete clip
 * doesn't stop the others in a `SequenceTweenClip`. Shows make the object usable as their last
 * step, and popup hides make it unusable as their first, so it can't be used halfway. Values read
 * in `Create` are those of the moment of building, while callbacks act when the sequence reaches
 * them.
 */
#include "ui/tweening/TweenClips.h"

#include "engine/ui/RectTransform.h"
#include "foundation/extensions/RectTransformExtensions.h"
#include "ui/tweening/TweenExtensions.h"
#include "ui/tweening/TweenOperations.h"

namespace Tarvo {
namespace {

using namespace ObjectTweenExtensions;
using namespace SequenceExtensions;
using TransformTweenExtensions::DOMove;
using TransformTweenExtensions::DOScale;
using TweenExtensions::SetMaxLoops;

bool IsWhole(const PopupWithOverlayTweenClip& popup) { return popup.Pivot && popup.Overlay && popup.Content; }

// Both fades are joined, so they run beside the scale or move that the caller has just appended.
// Call it straight after that step.
void JoinFades(const Ref<TweenSequence>& sequence, const PopupWithOverlayTweenClip& popup, float alpha, Timing content,
               Timing overlay) {
    sequence->Join(DOFade(popup.Content->GetGameObject(), alpha, content));
    sequence->Join(DOFade(popup.Overlay->GetGameObject(), alpha, overlay));
}

// Works from the content's position at the time of the call, so the content must be at rest for
// the result to lie just beyond the overlay.
Vector3 PlaceOutside(const PopupWithOverlayTweenClip& popup, CardinalDirection side) {
    return popup.Content->Position() + RectTransformExtensions::GetWorldOffsetToPlaceOutsideContainerRectTransform(
                                           popup.Overlay, popup.Content, side, 0);
}

// The position is fixed when the sequence is built, but applied when the callback runs. The
// handles are tested again there because the objects may be gone by then.
Action<> SwitchingAt(const PopupWithOverlayTweenClip& popup, bool active, Vector3 position) {
    return {kNoOwner, [pivot = popup.Pivot, content = popup.Content, active, position] {
                if (pivot) pivot->SetActive(active);
                if (content) content->SetPosition(position);
            }};
}

}  // namespace

void ShowPopupScalingWithOverlayTweenClip::Create(Ref<TweenSequence>& sequence) {
    if (!IsWhole(*this) || !Configuration) return;
    // Has to come first, as the tweens after it would otherwise play on an inactive popup.
    AppendObjectSetActive(sequence, Pivot, true);
    sequence->Append(DOScale(Content, kOne3, Configuration->ContentScaleUpTweenConfiguration));
    JoinFades(sequence, *this, 1, Configuration->ContentFadeInTweenConfiguration,
              Configuration->OverlayFadeInTweenConfiguration);
    AppendObjectSetInteractable(sequence, Pivot, true);
}

void HidePopupScalingWithOverlayTweenClip::Create(Ref<TweenSequence>& sequence) {
    if (!IsWhole(*this) || !Configuration) return;
    AppendObjectSetInteractable(sequence, Pivot, false);
    sequence->Append(DOScale(Content, 0, Configuration->ContentScaleDownTweenConfiguration));
    JoinFades(sequence, *this, 0, Configuration->ContentFadeOutTweenConfiguration,
              Configuration->OverlayFadeOutTweenConfiguration);
    // Last, so that the popup stays visible until its scale and fades are over.
    AppendObjectSetActive(sequence, Pivot, false);
}

void ShowPopupSlideWithOverlayTweenClip::Create(Ref<TweenSequence>& sequence) {
    if (!IsWhole(*this) || !Configuration) return;
    // The jump outside is a callback, so the content stays in place until the sequence gets here.
    sequence->AppendCallback(SwitchingAt(*this, true, PlaceOutside(*this, Configuration->AppearFromSide)));
    // Position is read now, before the callback above has moved the content, and so gives the
    // resting place to slide back to. Building this clip in the middle of a slide would take the
    // halfway point as the target.
    sequence->Append(DOMove(Content, Content->Position(), Configuration->ContentSlideInTweenConfiguration));
    JoinFades(sequence, *this, 1, Configuration->ContentFadeInTweenConfiguration,
              Configuration->OverlayFadeInTweenConfiguration);
    AppendObjectSetInteractable(sequence, Pivot, true);
}

void HidePopupSlideWithOverlayTweenClip::Create(Ref<TweenSequence>& sequence) {
    if (!IsWhole(*this) || !Configuration) return;
    AppendObjectSetInteractable(sequence, Pivot, false);
    sequence->Append(DOMove(Content, PlaceOutside(*this, Configuration->DisappearToSide),
                            Configuration->ContentSlideOutTweenConfiguration));
    JoinFades(sequence, *this, 0, Configuration->ContentFadeOutTweenConfiguration,
              Configuration->OverlayFadeOutTweenConfiguration);
    // Puts the content back where it stood when the clip was built, once the popup is hidden.
    // Without this the next show would read the outside position as its resting place.
    sequence->AppendCallback(SwitchingAt(*this, false, Content->Position()));
}

void ShowUiContentMovingAndFadingTweenClip::Create(Ref<TweenSequence>& sequence) {
    if (!Configuration) return;
    // Recorded on the first build only. Later builds may find the elements in the middle of a
    // move, and reading them again would let the positions drift.
    if (_originalPositions.empty()) {
        for (const Handle<RectTransform>& element : Content) {
            if (element) _originalPositions[element] = element->AnchoredPosition();
        }
    }
    const Ref<TweenSequence> all = Tweens::Sequence();
    const float duration = Configuration->ElementApparitionDuration;
    for (int index = 0; index < std::ssize(Content); ++index) {
        const Handle<RectTransform>& element = Content[index];
        // An element added to Content after the positions were recorded has no entry and is left
        // out of the animation.
        if (!element || !_originalPositions.contains(element)) continue;
        const Vector2 place = _originalPositions[element];
        // An element jumps to its offset, then fades in while moving home. With a delay of 0.1 and
        // a duration of 0.2, the element at index 2 starts at 0.2 and arrives at 0.4.
        all->Join(
            Tweens::Sequence()
                ->Join(Tweens::AnchoredMove(element, place + Configuration->ElementApparitionStartOffset, 0))
                ->Append(DOFade(element->GetGameObject(), 1, duration))
                ->Join(Tweens::AnchoredMove(element, place, duration)->SetEase(Configuration->ElementApparitionEasing))
                ->SetDelay(Configuration->DelayBetweenElementApparition * static_cast<float>(index)));
    }
    // Appended after the joined animations, so no element can be used until the last one has
    // arrived.
    for (const Handle<RectTransform>& element : Content) {
        if (element) AppendObjectSetInteractable(all, element->GetGameObject(), true);
    }
    // Added as one nested sequence, so the staggered delays count from this point of the outer
    // sequence and not from its start.
    sequence->Append(all);
}

void HideUiContentFadingInstantlyTweenClip::Create(Ref<TweenSequence>& sequence) {
    // The changes are gathered in one inner sequence and joined there, so the elements vanish
    // together.
    const Ref<TweenSequence> all = Tweens::Sequence();
    for (const Handle<RectTransform>& element : Content) {
        if (element)
            JoinObjectSetInteractable(all, element->GetGameObject(), false)
                ->Join(DOFade(element->GetGameObject(), 0, 0.0f));
    }
    sequence->Append(all);
}

void SequenceTweenClip::Create(Ref<TweenSequence>& sequence) {
    for (const SequenceEntry& entry : Entries) {
        // How a clip is placed against the ones before it is left to Add, which gets the whole
        // entry and not just its clip.
        if (entry.Clip) Add(sequence, entry);
    }
}

void RotateZLoopTransformTweenClip::Create(Ref<TweenSequence>& sequence) {
    if (!Pivot || !Configuration) return;
    const Ref<Tween> turn = TransformTweenExtensions::DOLocalRotateZ(
        Pivot, Configuration->Rotation, Configuration->Duration * DurationMultiplier, Configuration->RotateMode);
    turn->SetEase(Configuration->AnimationCurve);
    // The loops are set on the inner sequence, which holds the turn and its pause. Steps already
    // in the outer sequence are therefore not repeated.
    sequence->Append(
        SetMaxLoops(Tweens::Sequence()->Append(turn)->AppendInterval(Configuration->DelayBetweenRotations)));
}

void ScalePulseLoopTransformTweenClip::Create(Ref<TweenSequence>& sequence) {
    if (!Pivot || !Configuration) return;
    // Just the part above 1 is multiplied: a Scale of 1.2 and a multiplier of 2 give 0.2 * 2 + 1 =
    // 1.4, where multiplying the whole would give 2.4.
    const Ref<Tween> swell = Tweens::Scale(Pivot, (Configuration->Scale - 1) * ScaleMultiplier + 1,
                                           Configuration->Duration * DurationMultiplier);
    swell->SetEase(Configuration->AnimationCurve);
    // Brings the object to normal size once, outside the loop, so the pulse doesn't start from a
    // size left by another animation.
    sequence->Append(Tweens::Scale(Pivot, kOne3, 0));
    sequence->Append(SetMaxLoops(Tweens::Sequence()->Append(swell)->AppendInterval(Configuration->DelayBetweenPulses)));
}

void ScaleTransformTweenClip::Create(Ref<TweenSequence>& sequence) {
    if (Pivot) sequence->Append(DOScale(Pivot, ScaleConfiguration));
}

void FadeOutAndInUiAdHocTweenClip::Create(Ref<TweenSequence>& sequence) {
    // The first fade has no duration, so the object blinks out and then returns at the configured
    // pace.
    if (Pivot)
        sequence->Append(DOFade(Pivot->GetGameObject(), 0, 0.0f))
            ->Append(DOFade(Pivot->GetGameObject(), 1, ShowConfiguration));
}

void HideUiFadingTweenClip::Create(Ref<TweenSequence>& sequence) {
    if (!Pivot || !Configuration) return;
    // Goes through the helper that sets visibility, unlike the ad hoc fade below, which changes
    // alpha alone.
    sequence->Append(DOSetVisibleFading(Pivot->GetGameObject(), false, Configuration->PivotFadeOutTweenConfiguration));
}

void ShowUiFadingTweenClip::Create(Ref<TweenSequence>& sequence) {
    if (!Pivot || !Configuration) return;
    sequence->Append(DOSetVisibleFading(Pivot->GetGameObject(), true, Configuration->PivotFadeInTweenConfiguration));
}

void UiFadeAdHocTweenClip::Create(Ref<TweenSequence>& sequence) {
    // No alpha is passed, so the target has to come from the configuration along with the timing.
    if (Pivot) sequence->Append(DOFade(Pivot->GetGameObject(), Configuration));
}

void InstantlyHideAndShowScalingAdHocTweenClip::Create(Ref<TweenSequence>& sequence) {
    // Shrinking to 0 first gives the growth a fixed start, whatever the scale was before.
    if (Pivot) sequence->Append(Tweens::Scale(Pivot, 0.0f, 0))->Append(DOScale(Pivot, 1, ShowConfiguration));
}

void HideUiScalingAndFadingTweenClip::Create(Ref<TweenSequence>& sequence) {
    if (!Pivot || !Configuration) return;
    // Scale and fade are handed over together as one step, each with its own timing.
    sequence->Append(DoHideScalingAndFading(Pivot->GetGameObject(), Configuration->PivotScaleOutTweenConfiguration,
                                            Configuration->PivotFadeOutTweenConfiguration));
}

void ShowUiScalingAndFadingTweenClip::Create(Ref<TweenSequence>& sequence) {
    if (!Pivot || !Configuration) return;
    sequence->Append(DoShowScalingAndFading(Pivot->GetGameObject(), Configuration->PivotScaleInTweenConfiguration,
                                            Configuration->PivotFadeInTweenConfiguration));
}

void InstantlyHideAndShowFadingAndScalingUiAdHocTweenClip::Create(Ref<TweenSequence>& sequence) {
    if (!Pivot) return;
    // Joined so that alpha and scale reach 0 at the same moment. Both must be 0 before the delay
    // starts, or the object would be seen while it waits.
    sequence->Append(DOFade(Pivot->GetGameObject(), 0, 0.0f))->Join(Tweens::Scale(Pivot, 0.0f, 0));
    sequence->AppendInterval(ShowDelay);
    // Fade and scale start together after the delay; if their timings differ, the longer one
    // decides when this step ends.
    sequence->Append(DOFade(Pivot->GetGameObject(), 1, FadeConfiguration))->Join(DOScale(Pivot, 1, ScaleConfiguration));
}

}  // namespace Tarvo
