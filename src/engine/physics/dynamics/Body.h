#pragma once

#include <vector>

#include "engine/physics/dynamics/Solver.h"

namespace engine {
class GameObject;
class RigidBody;
class Transform;
}  // namespace engine

namespace engine::dynamics {

struct Proxy;

struct Pose {
    Vector3 position{};
    Quaternion rotation = kIdentity;

    bool operator==(const Pose&) const = default;
};

/// The simulated side of an active RigidBody, which owns it. It keeps the true pose, shows it (or one between the last
/// two) in the transform, and takes whatever differs from what it showed as a teleport.
class Body {
public:
    explicit Body(RigidBody& owner);
    ~Body();

    /// Null unless the rigid body is active.
    static Body* Of(const RigidBody* owner);
    /// The nearest at or above `transform`.
    static Body* Above(const Transform& transform);

    RigidBody& Owner() const { return m_owner; }
    GameObject& OwnerObject() const { return m_object; }
    bool IsDynamic() const;
    int Depth() const { return m_depth; }
    const Pose& CurrentPose() const { return m_pose; }
    /// About the centre of mass, along the body's own axes, with each solid collider taken for a box.
    Vector3 Inertia() const;

    void Reparented();
    void Kick(Vector3 velocity, Vector3 angularVelocity);

    /// Takes over what others have written to the transform.
    void FollowTransform();
    void TakePosition();
    void TakeRotation();
    void StopWhereShown();
    /// Writes the transform: 0 is the pose before the latest step, 1 the true one. Parents go first.
    void Show(float blend);

    // The stages of a step, in order.
    void Accelerate(float step);
    /// Adds the body to the solver on the first call of a step.
    int SolverIndex(Solver& solver);
    void TakeSolution(const Solver& solver, float step);
    /// How far the solver has moved it out of what it overlapped.
    Vector3 Push() const { return m_pose.position - m_previous.position; }
    /// `share` is how much of the step's way is free.
    void Advance(float step, float share);
    bool IsTouching() const { return m_solverIndex != Solver::kImmovable; }
    /// Where this step has taken a point that is fixed to the body.
    Vector3 Carried(Vector3 point) const;
    void Shift(Vector3 offset) { m_pose.position += offset; }

    std::vector<Proxy*> proxies;

private:
    Pose TransformPose() const;
    Vector3 FreeAxes(int firstFreezeBit) const;
    void Restrain();
    void Refuse();

    RigidBody& m_owner;
    GameObject& m_object;
    Transform& m_transform;
    int m_depth = 0;

    Pose m_pose;
    Pose m_previous;
    Pose m_wanted;  // what the transform was last given
    Pose m_shown;   // what it made of that
    std::optional<uint32_t> m_shownVersion;

    Vector3 m_kick{};
    Vector3 m_spinKick{};
    int m_solverIndex = Solver::kImmovable;
};

}  // namespace engine::dynamics
