#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Animation;
class AnimationState;
enum class PlayMode : int;
}  // namespace engine

namespace TransitionFramework {
class Transition;
}

/// The component through which a tween writes one property of an object. When a tween begins, its output takes over
/// from the running ones of its kind on that object.
class TweenOutput : public Component {
public:
    Handle<TransitionFramework::Transition> Owner() const { return m_owner; }

    virtual void Init(Handle<TransitionFramework::Transition> owner);
    virtual std::vector<Handle<TweenOutput>> GetConflictingTweenOutputs() const;
    virtual void Output(float time) {}
    void DestroyConflictingTweenOutputs();
    void Destroy();

    Event<Handle<TweenOutput>> Destroyed;

protected:
    virtual void OnDestroyed() { Destroyed(this); }

private:
    void OnDestroy() override;

    bool m_inited = false;
    bool m_destroyed = false;
    Handle<TransitionFramework::Transition> m_owner;

    REGISTERED(TweenOutput, Component);
};

/// Where a float tween reads its start and writes each step.
class IFloatTweenOutputHelper {
public:
    virtual ~IFloatTweenOutputHelper() = default;
    virtual float GetStartValue() = 0;
    virtual void Output(float value) = 0;
};

class FloatTweenOutput : public TweenOutput {
public:
    void Init(Handle<TransitionFramework::Transition> owner) override;
    void Output(float time) override;

    float EndValue = 1;
    Handle<IFloatTweenOutputHelper> Helper;

private:
    float m_startValue = 0;

    REGISTERED(FloatTweenOutput, TweenOutput);
};

/// Poses a clip at the tween's time.
class AnimationTweenOutput : public TweenOutput {
public:
    void Init(Handle<TransitionFramework::Transition> owner) override;
    void Output(float time) override;

    Handle<engine::Animation> Animation;
    std::string AnimationStateName;
    engine::PlayMode PlayMode{};

private:
    Ref<AnimationState> m_animationState;

    REGISTERED(AnimationTweenOutput, TweenOutput);
};

/// The base of the outputs that move an object, relative to its parent or in the world.
class TransformTweenOutput : public TweenOutput {
public:
    void Init(Handle<TransitionFramework::Transition> owner) override;
    const Handle<Transform>& CachedTransform() const { return m_cachedTransform; }

    bool IsLocal = false;

protected:
    void WritePosition(Vector3 position) const;
    void WriteRotation(Quaternion rotation) const;

    Handle<Transform> m_cachedTransform;

    REGISTERED(TransformTweenOutput, TweenOutput);
};

class PositionTweenOutput : public TransformTweenOutput {
public:
    void Init(Handle<TransitionFramework::Transition> owner) override;
    void Output(float time) override { WritePosition(LerpUnclamped(m_initialPosition, FinalPosition, time)); }

    Vector3 FinalPosition;

private:
    Vector3 m_initialPosition;

    REGISTERED(PositionTweenOutput, TransformTweenOutput);
};

/// The angles do not wrap: from 0 to 360 is one whole turn.
class EulerAnglesTweenOutput : public TransformTweenOutput {
public:
    void Init(Handle<TransitionFramework::Transition> owner) override;
    void Output(float time) override { WriteRotation(Euler(Lerp(m_initialEulerAngles, FinalEulerAngles, time))); }

    Vector3 FinalEulerAngles;

private:
    Vector3 m_initialEulerAngles;

    REGISTERED(EulerAnglesTweenOutput, TransformTweenOutput);
};

class RotationTweenOutput : public TransformTweenOutput {
public:
    void Init(Handle<TransitionFramework::Transition> owner) override;
    void Output(float time) override { WriteRotation(Slerp(m_initialRotation, FinalRotation, time)); }

    Quaternion FinalRotation;

private:
    Quaternion m_initialRotation;

    REGISTERED(RotationTweenOutput, TransformTweenOutput);
};

class ScaleTweenOutput : public TransformTweenOutput {
public:
    void Init(Handle<TransitionFramework::Transition> owner) override;
    void Output(float time) override;

    Vector3 FinalScale;

private:
    Vector3 m_initialScale;
    Vector3 m_initialParentsScale{1, 1, 1};

    REGISTERED(ScaleTweenOutput, TransformTweenOutput);
};

/// Moves along a uniform Catmull-Rom spline through the points of a path.
class SplineTweenOutput : public TransformTweenOutput {
public:
    /// Adds a control point beyond each end. A path whose ends meet is a loop. It needs two points at least.
    static std::vector<Vector3> PathControlPointGenerator(const std::vector<Vector3>& path);
    static Vector3 Interp(const std::vector<Vector3>& controlPoints, float time);

    const std::vector<Vector3>& Points() const { return m_points; }
    void SetPoints(const std::vector<Vector3>& path) { m_points = PathControlPointGenerator(path); }
    void Output(float time) override { WritePosition(Interp(m_points, time)); }

private:
    std::vector<Vector3> m_points;

    REGISTERED(SplineTweenOutput, TransformTweenOutput);
};

namespace TransitionFramework {

/// Each step closes the time's share of the gap to another object.
class FollowTransformTweenOutput : public TransformTweenOutput {
public:
    void Output(float time) override;

    Handle<Transform> FollowTransform;
    Vector3 Offset;

    REGISTERED(FollowTransformTweenOutput, TransformTweenOutput);
};

}  // namespace TransitionFramework
