#pragma once

#include "engine/async/Cancellation.h"
#include "engine/tween/TweenSequence.h"
#include "ui/tweening/TweenConfigurations.h"

namespace Tarvo {

class ITimer;
class ITweenClip;
struct SequenceEntry;
enum class SequenceAdditionMode : int;

/// Setting up, playing and awaiting tweens. Those that return a tween return the one they were given, unless they say.
namespace TweenExtensions {

Ref<Tween> SetEase(const Ref<Tween>& tween, const Ref<IEasing>& easing);
/// Throws `RangeError` for a configuration of no known kind.
Ref<Tween> SetLoop(const Ref<Tween>& tween, const Ref<ILoopTweenConfiguration>& loopTweenConfiguration);
inline Ref<Tween> SetLoopInfinitely(const Ref<Tween>& tween) { return tween->SetLoops(Tween::kEndless); }
inline Ref<Tween> SetLoopInfinitely(const Ref<Tween>& tween, LoopType type) {
    return tween->SetLoops(Tween::kEndless, type);
}
inline Ref<Tween> SetMaxLoops(const Ref<Tween>& tween) { return tween->SetLoops(Tween::kMaxLoops); }
inline Ref<Tween> SetMaxLoops(const Ref<Tween>& tween, LoopType type) {
    return tween->SetLoops(Tween::kMaxLoops, type);
}
inline Ref<Tween> SetAsUnscaledTime(const Ref<Tween>& tween) { return tween->SetUnscaledTime(); }

/// With a positive delay, a new sequence that holds the delayed tween. Unlike a tween's own delay, this does not shift
/// what is joined after it.
Ref<Tween> SetDelayAsSequence(const Ref<Tween>& tween, float delay);
/// The configuration's ease, and its delay in that way.
Ref<Tween> Configure(const Ref<Tween>& tween, const NoValueTweenConfiguration& configuration);
/// The configuration's ease, and its delay as the tween's own.
Ref<Tween> ConfigureWithOwnDelay(const Ref<Tween>& tween, const NoValueTweenConfiguration& configuration);

Ref<Tween> SyncPosition(const Ref<Tween>& tween, const ITimer& timer);
/// All tweens synced this way show the same phase, whenever they were made.
Ref<Tween> SyncPositionToRealTimeSinceStartup(const Ref<Tween>& tween);

/// Cancelling the token kills the tween; one that is cancelled already makes this do nothing.
void Play(const Ref<Tween>& tween, bool instantly, const CancellationToken& cancellationToken = {});
Task<> PlayAsync(const Ref<Tween>& tween, bool instantly, const CancellationToken& cancellationToken);
inline Task<> PlayAsync(const Ref<Tween>& tween, const CancellationToken& cancellationToken) {
    return PlayAsync(tween, false, cancellationToken);
}

/// These look at once and then once a frame, and always complete normally.
Task<> AwaitCompletitionOrKill(Ref<Tween> tween, CancellationToken cancellationToken);
inline Task<> AsyncWaitForCompletion(const Ref<Tween>& tween) { return AwaitCompletitionOrKill(tween, {}); }
Task<> AsyncWaitForKill(Ref<Tween> tween);

}  // namespace TweenExtensions

/// Each returns the sequence. The callbacks skip an object that is gone by then.
namespace SequenceExtensions {

using Sequence = const Ref<TweenSequence>&;

Ref<TweenSequence> Add(Ref<TweenSequence> sequence, ITweenClip& clip);
Ref<TweenSequence> Add(Sequence sequence, const SequenceEntry& entry);
Ref<TweenSequence> Add(Sequence sequence, const Ref<Tween>& tween, SequenceAdditionMode mode);
Ref<TweenSequence> JoinCallback(Sequence sequence, Action<> callback);
Ref<TweenSequence> AppendObjectSetActive(Sequence sequence, const Handle<GameObject>& object, bool active);
Ref<TweenSequence> JoinObjectSetActive(Sequence sequence, const Handle<GameObject>& object, bool active);
Ref<TweenSequence> AppendObjectSetInteractable(Sequence sequence, const Handle<GameObject>& object, bool interactable);
Ref<TweenSequence> JoinObjectSetInteractable(Sequence sequence, const Handle<GameObject>& object, bool interactable);

}  // namespace SequenceExtensions

/// Fades act on the object's canvas group, which they add when there is none. A show starts from the present scale and
/// alpha.
namespace ObjectTweenExtensions {

using Target = const Handle<GameObject>&;
using Timing = const NoValueTweenConfiguration&;

/// An empty sequence for an object that is gone.
Ref<Tween> DOFade(Target object, float value, float duration);
Ref<Tween> DOFade(Target object, float value, Timing timing);
inline Ref<Tween> DOFade(Target object, const NormalizedFloatTweenConfiguration& to) {
    return DOFade(object, to.Value, to);
}

Ref<TweenSequence> DOSetVisibleFading(Target object, bool visible, Timing timing);
/// Leaves the interactable flag alone.
Ref<TweenSequence> DOSetVisibleScaling(Target object, bool visible, Timing show, Timing hide);
Ref<TweenSequence> DoHideScalingAndFading(Target object, Timing scale, Timing fade);
Ref<TweenSequence> DoShowScalingAndFading(Target object, Timing scale, Timing fade);
Ref<TweenSequence> DoSetVisibleScalingAndFading(Target object, bool visible, Timing showScale, Timing showFade,
                                                Timing hideScale, Timing hideFade);

}  // namespace ObjectTweenExtensions

namespace TweeningExtensions {

using Objects = std::vector<Handle<GameObject>>;
using TweenAdder = std::function<void(const Ref<TweenSequence>&, const Handle<GameObject>&)>;

/// Hides some objects one after another, waits, and shows others one after another.
Ref<TweenSequence> DOContentSwap(const Objects& toHide, const Objects& toShow, const TweenAdder& addHide,
                                 const TweenAdder& addShow, float delayInBetween);
Ref<TweenSequence> DOContentSwapFading(const Objects& toHide, const Objects& toShow,
                                       const NoValueTweenConfiguration& timing, float delayInBetween);
Ref<TweenSequence> DOContentSwapFading(const Handle<GameObject>& toHide, const Handle<GameObject>& toShow,
                                       const NoValueTweenConfiguration& timing, float delayInBetween);

}  // namespace TweeningExtensions
}  // namespace Tarvo
