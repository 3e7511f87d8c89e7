/*
 * Makes sequences, delayed calls and tweens that hand numbers to a callback, and finds running
 * tweens by target. Float, Int and Vector share Between, which ties the tween to the callback's
 * owner. Kill, Complete and IsTweening share TweensOf, which filters RunningTweens.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>

#include "engine/tween/MakeTween.h"

namespace engine::Tweens {
namespace {

template <class Type, class Argument, class Convert>
Ref<ValueTween> Between(Type from, Type to, float duration, Action<Argument> onStep, Convert convert) {
    // The start is a fixed number, so the reader returns it instead of looking anything up. The
    // step lambda holds its own copy of onStep, which leaves the parameter usable below.
    Ref<ValueTween> tween = Make([from] { return from; }, [=](Type value) { onStep(convert(value)); }, to, duration);
    if (onStep.Owner()) tween->SetTarget(onStep.Owner());
    return tween;
}

std::vector<Ref<Tween>> TweensOf(const Handle<Object>& target) {
    // An empty handle finds nothing, rather than matching the tweens that have no target.
    if (!target) return {};
    std::vector<Ref<Tween>> tweens = RunningTweens::All();
    std::erase_if(tweens, [&](const Ref<Tween>& tween) { return tween->Target() != target; });
    return tweens;
}

}  // namespace

Ref<TweenSequence> Sequence() { return RunningTweens::Add(New<TweenSequence>()); }

Ref<Tween> DelayedCall(float seconds, Action<> callback) {
    // The sequence holds nothing but the wait, and its completion makes the call. A negative time
    // counts as zero.
    return Sequence()->AppendInterval(seconds)->OnComplete(std::move(callback));
}

Ref<ValueTween> Float(float from, float to, float duration, Action<float> onStep) {
    return Between(from, to, duration, std::move(onStep), std::identity{});
}

Ref<ValueTween> Int(int from, int to, float duration, Action<int> onStep) {
    // A float cannot hold every int, so it is the progress that is tweened.
    const auto count = [=](float progress) { return RoundToInt(from + (static_cast<double>(to) - from) * progress); };
    // From 0 to 10, a progress of 0.26 gives 2.6 and hands over 3. The difference is taken in
    // double, where two far apart ints do not overflow.
    return Between(0.0f, 1.0f, duration, std::move(onStep), count);
}

Ref<ValueTween> Vector(Vector3 from, Vector3 to, float duration, Action<Vector3> onStep) {
    return Between(from, to, duration, std::move(onStep), std::identity{});
}

Ref<ValueTween> Property(Handle<Object> target, std::function<float()> read, std::function<void(float)> write, float to,
                         float duration) {
    return MakeFor(target, std::move(read), std::move(write), to, duration);
}

int Kill(Handle<Object> target) {
    const auto tweens = TweensOf(target);
    for (const Ref<Tween>& tween : tweens) tween->Kill();
    return static_cast<int>(tweens.size());
}

int Complete(Handle<Object> target) {
    const auto tweens = TweensOf(target);
    for (const Ref<Tween>& tween : tweens) tween->Complete();
    return static_cast<int>(tweens.size());
}

bool IsTweening(Handle<Object> target) {
    // A paused tween does not count here, though Kill and Complete include it.
    return std::ranges::any_of(TweensOf(target), [](const Ref<Tween>& tween) { return tween->IsPlaying(); });
}

void KillAll() {
    for (const Ref<Tween>& tween : RunningTweens::All()) tween->Kill();
}

int ActiveCount() { return static_cast<int>(RunningTweens::All().size()); }

}  // namespace engine::Tweens
