#pragma once

#include "engine/core/Curve.h"
#include "engine/core/DateTime.h"
#include "foundation/Prelude.h"

/// Drives time-based transitions: it calls its listeners with each time step. A listener added during a tick gets that
/// same tick, so the next tween of a chain loses no time.
class TweenClock : public Component {
public:
    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    float TimeScale() const { return m_timeScale; }
    void SetTimeScale(float scale) { m_timeScale = scale; }
    /// The sum of all steps, before the time scale.
    float CurrentTime() const { return m_currentTime; }

    void AddTicked(Action<float> listener);
    void RemoveTicked(const Action<float>& listener);
    void OnTick(float step);

    /// It will never tick again.
    Event<> Destroyed;

private:
    void OnDestroy() override { Destroyed(); }
    void ApplyDeferredChanges(int& index);

    std::string m_name;
    float m_timeScale = 1;
    float m_currentTime = 0;
    std::vector<Action<float>> m_tickListeners;
    std::vector<Action<float>> m_tickListenersToRemove;
    std::vector<Action<float>> m_tickListenersToAdd;
    bool iterating = false;
    bool dirtyAddListeners = false;
    bool dirtyRemoveListeners = false;

    REGISTERED(TweenClock, Component);
};

class UpdateTweenClock : public TweenClock {
    void Update() override { OnTick(Time::Delta()); }

    REGISTERED(UpdateTweenClock, TweenClock);
};

class FixedUpdateTweenClock : public TweenClock {
    void FixedUpdate() override { OnTick(Time::FixedDelta()); }

    REGISTERED(FixedUpdateTweenClock, TweenClock);
};

/// Ticks once for each interval of game time.
class IntervalClock : public TweenClock {
    void Awake() override { StartRoutine(Run()); }
    Routine Run();

    float interval = 1;

    REGISTERED(IntervalClock, TweenClock);
};

/// Ticks each frame by the device's clock, jumps included.
class DateTimeTweenClock : public TweenClock {
    void Awake() override;
    Routine Run();

    DateTime m_lastTickTime;

    REGISTERED(DateTimeTweenClock, TweenClock);
};

/// Maps a normalised time to the value that a tween writes.
class TweenEaser : public Component {
public:
    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    virtual float Ease(float time) const = 0;

private:
    std::string m_name;

    REGISTERED(TweenEaser, Component);
};

class LinearTweenEaser : public TweenEaser {
public:
    float Ease(float time) const override { return time; }

    REGISTERED(LinearTweenEaser, TweenEaser);
};

class AnimationCurveTweenEaser : public TweenEaser {
public:
    float Ease(float time) const override { return m_animationCurve.Evaluate(time); }

    Curve m_animationCurve;

    REGISTERED(AnimationCurveTweenEaser, TweenEaser);
};
