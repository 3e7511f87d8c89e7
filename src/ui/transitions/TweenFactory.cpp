/*
 * Turns a request such as "move this object there" into an output component on the object and a
 * tween that drives it. The builders put the end value into a new output, then pass it to
 * `CreateTweenTransition`, which fills in the defaults. The start value is not read here but in
 * the output's `Init`, so a tween may be built well before it runs. The last functions need no
 * output: they wait, or arrange given transitions in series and in parallel.
 */
#include "ui/transitions/TweenFactory.h"

#include <algorithm>

#include "engine/animation/Animation.h"
#include "ui/transitions/TweenClock.h"
#include "ui/transitions/TweenOutput.h"

namespace TransitionFramework {
namespace {

// `Output` is deduced from the member pointer, so `end` must name a member declared in the output
// class itself: a pointer to an inherited member has the base's type, and the base would be added
// instead. `value` must have exactly the member's type, as both deduce `Value`.
template <class Output, class Value>
Handle<Output> AddSpatialOutput(const Handle<GameObject>& target, Value Output::* end, Value value, bool isLocal) {
    const Handle<Output> output = target->AddComponent<Output>();
    (*output).*end = value;
    output->IsLocal = isLocal;
    return output;
}

}  // namespace

REGISTER(TweenFactory) {
    FIELD(defaultTweenClock);
    FIELD(defaultTweenEaser);
    FIELD(defaultDuration);
}

void TweenFactory::Awake() {
    MonoSingleton::Awake();
    // The names are copied as keys at this moment. A later `SetName` does not change the key under
    // which an easer or clock is found.
    for (const auto& easer : GetComponentsInChildren<TweenEaser>()) m_easersDict.Add(easer->Name(), easer);
    for (const auto& clock : GetComponentsInChildren<TweenClock>()) m_clocksDict.Add(clock->Name(), clock);
}

// The one place where defaults are filled in, apart from the clip length in `Animate`. Only a
// negative duration is replaced: -1 becomes `defaultDuration`, while 0 stays 0.
Ref<TweenTransition> TweenFactory::CreateTweenTransition(const Handle<TweenOutput>& output, ClockHandle clock,
                                                         float duration, EaserHandle easer, PlaybackMode mode) {
    return New<TweenTransition>(clock ? clock : DefaultTweenClock(),
                                duration < 0 ? Instance()->defaultDuration : duration,
                                easer ? easer : Instance()->defaultTweenEaser, output, mode);
}

Ref<TweenTransition> TweenFactory::ValueTo(Target target, float endValue, const Handle<IFloatTweenOutputHelper>& helper,
                                           ClockHandle clock, float duration, EaserHandle easer, PlaybackMode mode) {
    const auto output = target->AddComponent<FloatTweenOutput>();
    output->EndValue = endValue;
    output->Helper = helper;
    return CreateTweenTransition(output, clock, duration, easer, mode);
}

Ref<TweenTransition> TweenFactory::Animate(Target target, const Handle<Animation>& animation,
                                           const Ref<AnimationClip>& clip, ClockHandle clock, float duration,
                                           EaserHandle easer, bool, PlaybackMode mode) {
    const auto output = target->AddComponent<AnimationTweenOutput>();
    output->Animation = animation;
    output->AnimationStateName = clip->Name();
    // The clip's length is put in before the call, since `CreateTweenTransition` would turn a
    // negative duration into the factory's default.
    return CreateTweenTransition(output, clock, duration < 0 ? clip->length : duration, easer, mode);
}

Ref<TweenTransition> TweenFactory::MoveTo(Target target, Vector3 position, ClockHandle clock, float duration,
                                          EaserHandle easer, bool isLocal, PlaybackMode mode) {
    return CreateTweenTransition(AddSpatialOutput(target, &PositionTweenOutput::FinalPosition, position, isLocal),
                                 clock, duration, easer, mode);
}

Ref<TweenTransition> TweenFactory::RotateTo(Target target, Quaternion rotation, ClockHandle clock, float duration,
                                            EaserHandle easer, bool isLocal, PlaybackMode mode) {
    return CreateTweenTransition(AddSpatialOutput(target, &RotationTweenOutput::FinalRotation, rotation, isLocal),
                                 clock, duration, easer, mode);
}

Ref<TweenTransition> TweenFactory::EulerAnglesTo(Target target, Vector3 angles, ClockHandle clock, float duration,
                                                 EaserHandle easer, bool isLocal, PlaybackMode mode) {
    return CreateTweenTransition(AddSpatialOutput(target, &EulerAnglesTweenOutput::FinalEulerAngles, angles, isLocal),
                                 clock, duration, easer, mode);
}

Ref<TweenTransition> TweenFactory::ScaleTo(Target target, Vector3 scale, ClockHandle clock, float duration,
                                           EaserHandle easer, bool isLocal, PlaybackMode mode) {
    return CreateTweenTransition(AddSpatialOutput(target, &ScaleTweenOutput::FinalScale, scale, isLocal), clock,
                                 duration, easer, mode);
}

Ref<TweenTransition> TweenFactory::SplineTo(Target target, const std::vector<Vector3>& path, ClockHandle clock,
                                            float duration, EaserHandle easer, bool isLocal, PlaybackMode mode) {
    const auto output = target->AddComponent<SplineTweenOutput>();
    // Throws `RangeError` for a path of fewer than two points, in which case no tween is returned.
    output->SetPoints(path);
    output->IsLocal = isLocal;
    return CreateTweenTransition(output, clock, duration, easer, mode);
}

Ref<TweenTransition> TweenFactory::Follow(Target target, const Handle<Transform>& followed, Vector3 offset,
                                          ClockHandle clock, float duration, EaserHandle easer, bool,
                                          PlaybackMode mode) {
    // `IsLocal` has to be false, because the output computes its target from world positions.
    const auto output = AddSpatialOutput(target, &FollowTransformTweenOutput::Offset, offset, false);
    output->FollowTransform = followed;
    return CreateTweenTransition(output, clock, duration, easer, mode);
}

// Unlike the tweens, this fills in no default: the clock and the time are passed on as given.
Ref<TimeBasedTransition> TweenFactory::Wait(ClockHandle clock, float time) {
    return New<TimeBasedTransition>(clock, time, PlaybackMode::Once);
}

// The delays count from the common start, not from the end of the transition before. With a
// `staggerTime` of 0.2, three transitions wait 0, 0.2 and 0.4, and they overlap if they last
// longer than that.
Ref<Transition> TweenFactory::StaggerTransition(ClockHandle clock, float staggerTime, const Transitions& transitions) {
    Transitions delayed;
    for (float delay = 0; const Ref<Transition>& transition : transitions) {
        delayed.push_back(New<SerialTransition>(Transitions{Wait(clock, delay), transition}));
        delay += staggerTime;
    }
    return New<ParallelTransition>(delayed);
}

// Priorities 2, 0, 2, 1 are sorted to 0, 1, 2, 2 and give a series of three steps: the 0, the 1,
// then both 2s in parallel. The list is taken by value because it is sorted in place. An empty
// list still gives a transition that can be begun and finishes at once.
Ref<Transition> TweenFactory::PriorityTransition(Transitions transitions) {
    if (transitions.empty()) return New<NullTransition>();
    const auto priorityOf = [](const Ref<Transition>& transition) { return transition->Priority; };
    std::ranges::stable_sort(transitions, {}, priorityOf);
    Transitions groups;
    for (auto first = transitions.begin(); first != transitions.end();) {
        // The end of the run that shares the priority of `first`. It lies at least one past
        // `first`, so the loop always advances. The search relies on the sort above.
        const auto last = std::ranges::upper_bound(transitions, priorityOf(*first), {}, priorityOf);
        groups.push_back(last - first == 1 ? *first
                                           : Ref<Transition>(New<ParallelTransition>(Transitions(first, last))));
        first = last;
    }
    return New<SerialTransition>(groups);
}

}  // namespace TransitionFramework
