/*
 * Builds tweens from configuration records, plays and awaits them, and assembles sequences that
 * show, hide and swap objects. Configure puts ease and delay on a single tween; the fade and scale
 * builders use such tweens and surround them with callbacks that switch the object's active and
 * interactable states. The sequences are put together at once, but those callbacks run only when
 * playback reaches them, so an object may be gone by then. Order within a sequence matters:
 * activation comes before a show's tweens and deactivation after a hide's.
 */
#include "ui/tweening/TweenExtensions.h"

#include "engine/ui/CanvasGroup.h"
#include "foundation/extensions/GameObjectExtensions.h"
#include "foundation/timing/Timers.h"
#include "ui/tweening/TweenOperations.h"
#include "ui/tweening/TweenPlayer.h"

namespace Tarvo {
namespace TweenExtensions {

// The ease is set on the tween itself; returning the same reference only serves chaining.
Ref<Tween> SetEase(const Ref<Tween>& tween, const Ref<IEasing>& easing) {
    easing->Set(*tween);
    return tween;
}

Ref<Tween> SetLoop(const Ref<Tween>& tween, const Ref<ILoopTweenConfiguration>& loopTweenConfiguration) {
    if (const auto counted = loopTweenConfiguration.As<CountLoopTweenConfiguration>())
        return tween->SetLoops(counted->Count);
    if (loopTweenConfiguration.As<InfinitelyLoopTweenConfiguration>()) return SetMaxLoops(tween);
    if (loopTweenConfiguration.As<NoLoopTweenConfiguration>()) return tween->SetLoops(1);
    // Reached by a loop kind that has no branch above, so a new subclass of
    // ILoopTweenConfiguration needs one.
    throw RangeError("loopTweenConfiguration is out of the range of valid values");
}

Ref<Tween> SetDelayAsSequence(const Ref<Tween>& tween, float delay) {
    // Zero and negative delays give back the tween itself, with no sequence around it. A delay of
    // 0.2 on a tween of 0.5 seconds gives a sequence of 0.7.
    if (delay <= 0) return tween;
    return Tweens::Sequence()->Join(tween->SetDelay(delay));
}

Ref<Tween> Configure(const Ref<Tween>& tween, const NoValueTweenConfiguration& configuration) {
    // The ease has to go on first. After the wrapping the result may be the outer sequence, and
    // the ease would then apply to that, waiting time included.
    return SetDelayAsSequence(SetEase(tween, configuration.Easing), configuration.Delay);
}

Ref<Tween> ConfigureWithOwnDelay(const Ref<Tween>& tween, const NoValueTweenConfiguration& configuration) {
    return SetEase(tween, configuration.Easing)->SetDelay(configuration.Delay);
}

Ref<Tween> SyncPosition(const Ref<Tween>& tween, const ITimer& timer) {
    tween->Seek(timer.Time().TotalSeconds());
    return tween;
}

Ref<Tween> SyncPositionToRealTimeSinceStartup(const Ref<Tween>& tween) {
    // The whole clock reading serves as the position. For a tween that loops every 2 seconds, a
    // reading of 125 means 62 full loops and 1 second into the next.
    tween->Seek(Clock::MonotonicSeconds());
    return tween;
}

void Play(const Ref<Tween>& tween, bool instantly, const CancellationToken& cancellationToken) {
    if (cancellationToken.IsCancellationRequested()) return;
    tween->Play();
    if (instantly) tween->Complete();
    // Registered only while the tween still runs, so one that was completed instantly leaves no
    // callback behind in the token.
    if (tween->IsPlaying()) cancellationToken.Register({tween, &Tween::Kill});
}

Task<> PlayAsync(const Ref<Tween>& tween, bool instantly, const CancellationToken& cancellationToken) {
    // With a token that is cancelled already, Play does nothing and the wait below ends at its
    // first look, so the tween is never started.
    Play(tween, instantly, cancellationToken);
    return AwaitCompletitionOrKill(tween, cancellationToken);
}

// Both parameters are taken by value because the coroutine lives on after the call returns, when
// references to the caller's arguments could dangle. A paused tween keeps it waiting. The caller
// is not told whether completion, a kill or cancellation ended the wait.
Task<> AwaitCompletitionOrKill(Ref<Tween> tween, CancellationToken cancellationToken) {
    while (!cancellationToken.IsCancellationRequested() && tween->IsActive() && !tween->IsComplete()) co_await Yield();
}

// Completion alone does not end this wait: a tween that is complete but still active keeps it
// going.
Task<> AsyncWaitForKill(Ref<Tween> tween) {
    while (tween->IsActive()) co_await Yield();
}

}  // namespace TweenExtensions

namespace SequenceExtensions {
namespace {

Action<> Activating(const Handle<GameObject>& object, bool active) {
    // Captures copies, since the callback runs long after the arguments of this call are gone. The
    // handle is tested when the callback runs, not when it is made.
    return {kNoOwner, [=] {
                if (object) object->SetActive(active);
            }};
}

Action<> MakingInteractable(const Handle<GameObject>& object, bool interactable) {
    return {kNoOwner, [=] {
                if (object) GameObjectExtensions::SetInteractable(object, interactable);
            }};
}

}  // namespace

// Create takes the reference itself and may replace the sequence. The parameter is a copy, so the
// caller sees such a replacement only through the return value.
Ref<TweenSequence> Add(Ref<TweenSequence> sequence, ITweenClip& clip) {
    clip.Create(sequence);
    return sequence;
}

Ref<TweenSequence> Add(Sequence sequence, const SequenceEntry& entry) {
    // The clip fills a fresh sequence, so the entry's delay and mode apply to the clip as a whole
    // and not to its single tweens. entry.Clip must be set.
    return Add(sequence, Add(Tweens::Sequence(), *entry.Clip)->SetDelay(entry.Delay), entry.Mode);
}

Ref<TweenSequence> Add(Sequence sequence, const Ref<Tween>& tween, SequenceAdditionMode mode) {
    // Every mode other than Join appends.
    return mode == SequenceAdditionMode::Join ? sequence->Join(tween) : sequence->Append(tween);
}

Ref<TweenSequence> JoinCallback(Sequence sequence, Action<> callback) {
    // Wraps the callback in a sequence of its own so that it can be joined: it then fires when the
    // last added item starts, not after that item ends.
    return sequence->Join(Tweens::Sequence()->AppendCallback(std::move(callback)));
}

Ref<TweenSequence> AppendObjectSetActive(Sequence sequence, const Handle<GameObject>& object, bool active) {
    return sequence->AppendCallback(Activating(object, active));
}

Ref<TweenSequence> JoinObjectSetActive(Sequence sequence, const Handle<GameObject>& object, bool active) {
    return JoinCallback(sequence, Activating(object, active));
}

Ref<TweenSequence> AppendObjectSetInteractable(Sequence sequence, const Handle<GameObject>& object, bool interactable) {
    return sequence->AppendCallback(MakingInteractable(object, interactable));
}

Ref<TweenSequence> JoinObjectSetInteractable(Sequence sequence, const Handle<GameObject>& object, bool interactable) {
    return JoinCallback(sequence, MakingInteractable(object, interactable));
}

}  // namespace SequenceExtensions

using namespace SequenceExtensions;
using TransformTweenExtensions::DOScale;

namespace ObjectTweenExtensions {

Ref<Tween> DOFade(Target object, float value, float duration) {
    if (!object) return Tweens::Sequence();
    // The canvas group is added while the tween is built, so the object gets one even if the tween
    // never plays.
    return Tweens::Fade(object->GetOrAddComponent<CanvasGroup>(), value, duration);
}

Ref<Tween> DOFade(Target object, float value, Timing timing) {
    return TweenExtensions::Configure(DOFade(object, value, timing.Duration), timing);
}

Ref<TweenSequence> DOSetVisibleFading(Target object, bool visible, Timing timing) {
    const Ref<TweenSequence> sequence = AppendObjectSetInteractable(Tweens::Sequence(), object, false);
    if (!visible) return AppendObjectSetActive(sequence->Append(DOFade(object, 0, timing)), object, false);
    // Activation comes first, or the fade would run on an inactive object. The object becomes
    // interactable only after the fade, so a show that is killed halfway leaves it not
    // interactable.
    AppendObjectSetActive(sequence, object, true)->Append(DOFade(object, 1, timing));
    return AppendObjectSetInteractable(sequence, object, true);
}

// The object must exist at the time of the call, since its transform is fetched here; DOFade, by
// contrast, accepts one that is gone. Hiding leaves the scale at 0, from which the next show
// grows.
Ref<TweenSequence> DOSetVisibleScaling(Target object, bool visible, Timing show, Timing hide) {
    const Ref<TweenSequence> sequence = Tweens::Sequence();
    if (visible) return AppendObjectSetActive(sequence, object, true)->Append(DOScale(object->GetTransform(), 1, show));
    return AppendObjectSetActive(sequence->Append(DOScale(object->GetTransform(), 0, hide)), object, false);
}

Ref<TweenSequence> DoHideScalingAndFading(Target object, Timing scale, Timing fade) {
    const Ref<TweenSequence> sequence = AppendObjectSetInteractable(Tweens::Sequence(), object, false);
    // The fade is joined and so runs along with the scaling. Deactivation waits for the longer of
    // the two: without delays, a scale of 0.3 and a fade of 0.5 seconds deactivate the object at
    // 0.5.
    sequence->Append(DOScale(object->GetTransform(), 0, scale))->Join(DOFade(object, 0, fade));
    return AppendObjectSetActive(sequence, object, false);
}

Ref<TweenSequence> DoShowScalingAndFading(Target object, Timing scale, Timing fade) {
    const Ref<TweenSequence> sequence = AppendObjectSetInteractable(Tweens::Sequence(), object, false);
    // Joined to the callback before it, so both take effect at the very start, ahead of the
    // tweens.
    JoinObjectSetActive(sequence, object, true)
        ->Append(DOScale(object->GetTransform(), 1, scale))
        ->Join(DOFade(object, 1, fade));
    return AppendObjectSetInteractable(sequence, object, true);
}

Ref<TweenSequence> DoSetVisibleScalingAndFading(Target object, bool visible, Timing showScale, Timing showFade,
                                                Timing hideScale, Timing hideFade) {
    return visible ? DoShowScalingAndFading(object, showScale, showFade)
                   : DoHideScalingAndFading(object, hideScale, hideFade);
}

}  // namespace ObjectTweenExtensions

namespace TweeningExtensions {

// The adders are called while the sequence is built, once per object, and put their tweens into
// the sequence they receive. With two objects to hide and two to show, fades of 0.5 seconds and a
// delay of 0.2, hiding ends at 1.0, showing starts at 1.2 and everything ends at 2.2.
Ref<TweenSequence> DOContentSwap(const Objects& toHide, const Objects& toShow, const TweenAdder& addHide,
                                 const TweenAdder& addShow, float delayInBetween) {
    const Ref<TweenSequence> hiding = Tweens::Sequence(), showing = Tweens::Sequence();
    for (const Handle<GameObject>& object : toHide) {
        addHide(AppendObjectSetInteractable(hiding, object, false), object);
        // Appended, so it waits for what addHide added, and the next object's turn starts only
        // after it.
        AppendObjectSetActive(hiding, object, false);
    }
    for (const Handle<GameObject>& object : toShow) {
        AppendObjectSetInteractable(showing, object, true);
        addShow(AppendObjectSetActive(showing, object, true), object);
        AppendObjectSetInteractable(showing, object, true);
    }
    // The pause is the delay of the showing part. With nothing to hide, the show still waits for
    // it.
    return Tweens::Sequence()->Join(hiding)->Append(showing->SetDelay(delayInBetween));
}

Ref<TweenSequence> DOContentSwapFading(const Objects& toHide, const Objects& toShow,
                                       const NoValueTweenConfiguration& timing, float delayInBetween) {
    const auto fadingTo = [&timing](float alpha) -> TweenAdder {
        // alpha is copied because it is a local of the outer lambda, which has returned by the
        // time this one runs. timing may stay a reference, since DOContentSwap calls the adders
        // before it returns.
        return [&timing, alpha](const auto& sequence, const auto& object) {
            // Joined to the callback appended just before, so the fade starts at the same moment
            // as that callback.
            sequence->Join(ObjectTweenExtensions::DOFade(object, alpha, timing));
        };
    };
    return DOContentSwap(toHide, toShow, fadingTo(0), fadingTo(1), delayInBetween);
}

Ref<TweenSequence> DOContentSwapFading(const Handle<GameObject>& toHide, const Handle<GameObject>& toShow,
                                       const NoValueTweenConfiguration& timing, float delayInBetween) {
    return DOContentSwapFading(Objects{toHide}, Objects{toShow}, timing, delayInBetween);
}

}  // namespace TweeningExtensions
}  // namespace Tarvo
