/*
 * Offers static builders for tweens on top of one shared factory object, which holds the default
 * clock, easer and duration and the two dictionaries. A caller picks a builder, may look up a
 * clock or an easer by name to pass along, and begins the transition it gets back. The results are
 * ordinary transitions, so they can be nested in the staggered and prioritised groups built here.
 */
#pragma once

#include "engine/core/OrderedMap.h"
#include "foundation/singletons/MonoSingleton.h"
#include "ui/transitions/TweenTransition.h"

// Declared at global scope, where the class is defined. Inside `TransitionFramework` this line
// would declare a different type.
class IFloatTweenOutputHelper;

namespace engine {
class Animation;
class AnimationClip;
}  // namespace engine

namespace TransitionFramework {

/// Builds tweens, and keeps the clocks and easers below it by name. Each builder adds an output to `target` and returns
/// a tween that has not begun. An empty clock or easer and a duration below 0 stand for the defaults.
class TweenFactory : public Rutabo::MonoSingleton<TweenFactory> {
public:
    using Target = const Handle<GameObject>&;
    using ClockHandle = const Handle<TweenClock>&;
    using EaserHandle = const Handle<TweenEaser>&;

    // The output reads the start from `helper` when it is initialised and writes each step through
    // it, without a check for null. So `helper` must be set and must outlive the tween.
    static Ref<TweenTransition> ValueTo(Target target, float endValue, const Handle<IFloatTweenOutputHelper>& helper,
                                        ClockHandle clock = nullptr, float duration = -1, EaserHandle easer = nullptr,
                                        PlaybackMode mode = PlaybackMode::Once);
    /// A duration below 0 is the clip's length.
    static Ref<TweenTransition> Animate(Target target, const Handle<Animation>& animation,
                                        const Ref<AnimationClip>& clip, ClockHandle clock = nullptr,
                                        float duration = -1, EaserHandle easer = nullptr, bool isLocal = false,
                                        PlaybackMode mode = PlaybackMode::Once);
    static Ref<TweenTransition> MoveTo(Target target, Vector3 position, ClockHandle clock = nullptr,
                                       float duration = -1, EaserHandle easer = nullptr, bool isLocal = false,
                                       PlaybackMode mode = PlaybackMode::Once);
    // Knows just the two orientations and not the way between them, so a whole turn shows no
    // motion. Use `EulerAnglesTo` for turns that are counted in degrees.
    static Ref<TweenTransition> RotateTo(Target target, Quaternion rotation, ClockHandle clock = nullptr,
                                         float duration = -1, EaserHandle easer = nullptr, bool isLocal = false,
                                         PlaybackMode mode = PlaybackMode::Once);
    static Ref<TweenTransition> EulerAnglesTo(Target target, Vector3 angles, ClockHandle clock = nullptr,
                                              float duration = -1, EaserHandle easer = nullptr, bool isLocal = false,
                                              PlaybackMode mode = PlaybackMode::Once);
    static Ref<TweenTransition> ScaleTo(Target target, Vector3 scale, ClockHandle clock = nullptr, float duration = -1,
                                        EaserHandle easer = nullptr, bool isLocal = false,
                                        PlaybackMode mode = PlaybackMode::Once);
    // The path is the whole route: at time 0 the object is put on the first point, wherever it was
    // before. Put its present position first in `path` to avoid a jump.
    static Ref<TweenTransition> SplineTo(Target target, const std::vector<Vector3>& path, ClockHandle clock = nullptr,
                                         float duration = -1, EaserHandle easer = nullptr, bool isLocal = false,
                                         PlaybackMode mode = PlaybackMode::Once);
    /// Always in world space.
    static Ref<TweenTransition> Follow(Target target, const Handle<Transform>& followed, Vector3 offset,
                                       ClockHandle clock = nullptr, float duration = -1, EaserHandle easer = nullptr,
                                       bool isLocal = false, PlaybackMode mode = PlaybackMode::Once);
    // For an output that the caller has added and filled in. The parameters have no default
    // arguments, but a null clock or easer and a negative duration are still replaced.
    static Ref<TweenTransition> CreateTweenTransition(const Handle<TweenOutput>& output, ClockHandle clock,
                                                      float duration, EaserHandle easer, PlaybackMode mode);

    static Ref<TimeBasedTransition> Wait(ClockHandle clock, float time);
    /// Each begins `staggerTime` after the one before it.
    static Ref<Transition> StaggerTransition(ClockHandle clock, float staggerTime, const Transitions& transitions);
    /// Lower priorities run first, and equal ones together.
    static Ref<Transition> PriorityTransition(Transitions transitions);

    /// Both throw `KeyError` for an unknown name.
    static Handle<TweenEaser> GetEaserByName(std::string_view name) { return Instance()->m_easersDict.at(name); }
    static Handle<TweenClock> GetClockByName(std::string_view name) { return Instance()->m_clocksDict.at(name); }
    // Useful as the clock for `Wait` and `StaggerTransition`, which do not put it in themselves.
    static Handle<TweenClock> DefaultTweenClock() { return Instance()->defaultTweenClock; }

private:
    void Awake() override;

    // Set separately from `m_clocksDict`: `Awake` does not choose it from the clocks it finds.
    Handle<TweenClock> defaultTweenClock;
    Handle<TweenEaser> defaultTweenEaser;
    // Must not be negative, since it is passed on without a further check when it replaces a
    // negative duration.
    float defaultDuration = 1;
    // Filled once in `Awake`, like the clocks below; an easer that is added to the hierarchy later
    // is not found by name.
    OrderedMap<std::string, Handle<TweenEaser>> m_easersDict;
    OrderedMap<std::string, Handle<TweenClock>> m_clocksDict;

    REGISTERED(TweenFactory, MonoSingleton);
};

}  // namespace TransitionFramework
