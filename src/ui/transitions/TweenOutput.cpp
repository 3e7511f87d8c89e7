/*
 * Writes eased tween times to a float helper, an animation or a transform. `Init` comes first and
 * records the owner and, where the output needs one, the start value; each `Output` call then
 * computes the value for its time and writes it. `IsLocal` must be settled before `Init`, because
 * the start is read in the same space in which the steps are written.
 */
#include "ui/transitions/TweenOutput.h"

#include "engine/animation/Animation.h"
#include "engine/core/Register.h"

using TransitionFramework::Transition;

REGISTER(TweenOutput) {}
REGISTER(FloatTweenOutput) {}
REGISTER(AnimationTweenOutput) {}
REGISTER(TransformTweenOutput) {}
REGISTER(PositionTweenOutput) {}
REGISTER(EulerAnglesTweenOutput) {}
REGISTER(RotationTweenOutput) {}
REGISTER(ScaleTweenOutput) {}
REGISTER(SplineTweenOutput) {}

void TweenOutput::Init(Handle<Transition> owner) {
    m_owner = std::move(owner);
    m_inited = true;
}

// The list holds outputs of this one's type or a type derived from it, including this one. The
// type decides, not the property written: a spline and a position output do not count as
// conflicting.
std::vector<Handle<TweenOutput>> TweenOutput::GetConflictingTweenOutputs() const {
    std::vector<Handle<TweenOutput>> outputs = GetComponents<TweenOutput>();
    std::erase_if(outputs, [this](const Handle<TweenOutput>& output) { return !output->GetType().IsA(GetType()); });
    return outputs;
}

void TweenOutput::DestroyConflictingTweenOutputs() {
    for (const Handle<TweenOutput>& output : GetConflictingTweenOutputs()) {
        // Outputs that are not yet initialised belong to tweens still waiting to begin, so they
        // are spared.
        if (output != this && output->m_inited) output->Destroy();
    }
}

void TweenOutput::Destroy() {
    if (!m_destroyed) engine::Destroy(this);
}

// Sets the flag before notifying, so `OnDestroyed` runs once and a `Destroy` call from one of its
// handlers does nothing.
void TweenOutput::OnDestroy() {
    if (!std::exchange(m_destroyed, true)) OnDestroyed();
}

void FloatTweenOutput::Init(Handle<Transition> owner) {
    TweenOutput::Init(owner);
    m_startValue = Helper->GetStartValue();
}

// From 2 to 10, time 0.25 gives 1.5 + 2.5 = 4. The time is not clamped, so an easer that returns
// 1.1 overshoots to 10.8.
void FloatTweenOutput::Output(float time) { Helper->Output((1 - time) * m_startValue + time * EndValue); }

void AnimationTweenOutput::Init(Handle<Transition> owner) {
    TweenOutput::Init(owner);
    const auto player = GetComponent<engine::Animation>();
    player->Play(AnimationStateName, PlayMode);
    m_animationState = player->State(AnimationStateName);
}

void AnimationTweenOutput::Output(float time) {
    m_animationState->SetNormalizedTime(time);
    Animation->Sample();
}

// Derived classes call this before they read their start value, which they take from
// `m_cachedTransform`.
void TransformTweenOutput::Init(Handle<Transition> owner) {
    TweenOutput::Init(owner);
    m_cachedTransform = GetTransform();
}

void TransformTweenOutput::WritePosition(Vector3 position) const {
    if (m_cachedTransform)
        IsLocal ? m_cachedTransform->SetLocalPosition(position) : m_cachedTransform->SetPosition(position);
}

void TransformTweenOutput::WriteRotation(Quaternion rotation) const {
    if (m_cachedTransform)
        IsLocal ? m_cachedTransform->SetLocalRotation(rotation) : m_cachedTransform->SetRotation(rotation);
}

void PositionTweenOutput::Init(Handle<Transition> owner) {
    TransformTweenOutput::Init(owner);
    m_initialPosition = IsLocal ? m_cachedTransform->LocalPosition() : m_cachedTransform->Position();
}

void EulerAnglesTweenOutput::Init(Handle<Transition> owner) {
    TransformTweenOutput::Init(owner);
    m_initialEulerAngles = IsLocal ? m_cachedTransform->LocalEulerAngles() : m_cachedTransform->EulerAngles();
}

void RotationTweenOutput::Init(Handle<Transition> owner) {
    TransformTweenOutput::Init(owner);
    m_initialRotation = IsLocal ? m_cachedTransform->LocalRotation() : m_cachedTransform->Rotation();
}

void ScaleTweenOutput::Init(Handle<Transition> owner) {
    TransformTweenOutput::Init(owner);
    m_initialScale = m_cachedTransform->LocalScale();
    // Asking the parent gives the world scale over the local one, also when the local one is 0.
    if (const Handle<Transform> parent = m_cachedTransform->Parent(); parent && !IsLocal)
        m_initialParentsScale = parent->LossyScale();
}

void ScaleTweenOutput::Output(float time) {
    if (m_cachedTransform)
        m_cachedTransform->SetLocalScale(LerpUnclamped(m_initialScale, FinalScale, time) * m_initialParentsScale);
}

// The extra points give the first and last sections the neighbours they need. On one axis, the
// open path 0, 1, 3 becomes -1, 0, 1, 3, 5, each end mirroring its neighbour. The loop 0, 1, 2, 0
// becomes 2, 0, 1, 2, 0, 1, so the direction is the same on both sides of the seam.
std::vector<Vector3> SplineTweenOutput::PathControlPointGenerator(const std::vector<Vector3>& path) {
    if (path.size() < 2) throw RangeError("A spline needs two points at least");
    const Vector3 first = path.front(), second = path[1], last = path.back(), lastButOne = path[path.size() - 2];
    const bool isLoop = Approximately(first, last);
    std::vector<Vector3> points{isLoop ? lastButOne : first + (first - second)};
    points.insert(points.end(), path.begin(), path.end());
    points.push_back(isLoop ? second : last + (last - lastButOne));
    return points;
}

// Four path points make six control points and three sections. Time 0.5 gives `along` 1.5, so
// section 1 with `u` 0.5, halfway between the second and third path points. At time 1 the `min`
// keeps the last section with `u` 1, which yields exactly the last path point. A negative time or
// an empty list throws.
Vector3 SplineTweenOutput::Interp(const std::vector<Vector3>& controlPoints, float time) {
    const int sections = static_cast<int>(controlPoints.size()) - 3;
    const float along = time * static_cast<float>(sections);
    const int section = std::min(FloorToInt(along), sections - 1);
    if (section < 0) throw RangeError("The time lies on no section of the spline");
    const float u = along - static_cast<float>(section);
    const Vector3 a = controlPoints[section], b = controlPoints[section + 1];
    const Vector3 c = controlPoints[section + 2], d = controlPoints[section + 3];
    return 0.5f * ((-a + 3.0f * b - 3.0f * c + d) * (u * u * u) + (2.0f * a - 5.0f * b + 4.0f * c - d) * (u * u) +
                   (c - a) * u + 2.0f * b);
}

namespace TransitionFramework {

REGISTER(FollowTransformTweenOutput) {}

// Starts from the present position instead of a stored one, and reads the target anew, so it may
// move. With a gap of 10 and a target at rest, times 0.25 and 0.5 leave 7.5 and then 3.75; time 1
// closes the gap.
void FollowTransformTweenOutput::Output(float time) {
    WritePosition(Lerp(GetTransform()->Position(), FollowTransform->Position() + Offset, time));
}

}  // namespace TransitionFramework
