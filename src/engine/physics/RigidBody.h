#pragma once

#include <memory>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

namespace dynamics {
class Body;
}

/// Force and Acceleration act through the next step; Impulse and VelocityChange are a sudden kick. Force and Impulse
/// are divided by the mass.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

/// World axes that a body is held on. Content joins them with commas.
// clang-format off
ENUM(RigidBodyConstraints,
     None = 0,
     FreezePositionX = 2, FreezePositionY = 4, FreezePositionZ = 8, FreezePosition = 14,
     FreezeRotationX = 16, FreezeRotationY = 32, FreezeRotationZ = 64, FreezeRotation = 112,
     FreezeAll = 126);
// clang-format on

constexpr RigidBodyConstraints operator|(RigidBodyConstraints a, RigidBodyConstraints b) {
    return static_cast<RigidBodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}

/// Moves its object by velocity, forces and contacts on each physics step, with or without colliders. Writing the
/// transform teleports it. A kinematic body moves only with its transform, and pushes others without being pushed.
/// A value that is not a number is refused and logged.
class RigidBody final : public Component {
public:
    RigidBody();
    ~RigidBody() override;

    Vector3 Velocity() const { return m_velocity; }
    /// A kinematic body has no velocities, and ignores these two setters.
    void SetVelocity(Vector3 velocity);
    /// In radians a second, about world axes.
    Vector3 AngularVelocity() const { return m_angularVelocity; }
    void SetAngularVelocity(Vector3 angularVelocity);

    /// The pose at the latest step; the transform of an interpolated body lags up to one step behind it.
    Vector3 Position() const;
    Quaternion Rotation() const;
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);

    /// These add up until the next step.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(Vector3 force, ForceMode mode = ForceMode::Force) { AddForce(Rotation() * force, mode); }
    void AddRelativeTorque(Vector3 torque, ForceMode mode = ForceMode::Force) { AddTorque(Rotation() * torque, mode); }

    float Mass() const { return m_mass; }
    void SetMass(float mass);
    /// The share of the velocity that is lost in a second.
    float Drag() const { return m_drag; }
    void SetDrag(float drag) { m_drag = drag; }
    float AngularDrag() const { return m_angularDrag; }
    void SetAngularDrag(float drag) { m_angularDrag = drag; }
    bool UseGravity() const { return m_useGravity; }
    void SetUseGravity(bool useGravity) { m_useGravity = useGravity; }
    bool IsKinematic() const { return m_isKinematic; }
    void SetIsKinematic(bool isKinematic);
    RigidBodyConstraints Constraints() const { return m_constraints; }
    void SetConstraints(RigidBodyConstraints constraints) { m_constraints = constraints; }
    /// Between steps the transform glides from the last pose but one to the last, so that motion looks even.
    bool Interpolates() const { return m_interpolate; }
    void SetInterpolates(bool interpolate) { m_interpolate = interpolate; }
    /// Sweeps the colliders on a step that is long for their size, so that they pass through nothing solid.
    bool IsContinuous() const { return m_continuous; }
    void SetContinuous(bool continuous) { m_continuous = continuous; }
    /// Along the object's own axes, unscaled. It is the object's origin unless set.
    Vector3 CenterOfMass() const { return m_centerOfMass; }
    void SetCenterOfMass(Vector3 center) { m_centerOfMass = center; }
    float MaxAngularVelocity() const { return m_maxAngularVelocity; }
    void SetMaxAngularVelocity(float limit) { m_maxAngularVelocity = limit; }
    /// How fast it is pushed out of something that it overlaps.
    float MaxDepenetrationVelocity() const { return m_maxDepenetrationVelocity; }
    void SetMaxDepenetrationVelocity(float limit) { m_maxDepenetrationVelocity = limit; }

    void OnFieldsRead() override;

private:
    friend class dynamics::Body;

    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;
    bool Accepts(Vector3 value, const char* what) const;

    float m_mass = 1;
    float m_drag = 0;
    float m_angularDrag = 0.05f;
    bool m_useGravity = true;
    bool m_isKinematic = false;
    bool m_interpolate = true;
    bool m_continuous = true;
    RigidBodyConstraints m_constraints = RigidBodyConstraints::None;
    Vector3 m_centerOfMass{};
    float m_maxAngularVelocity = 50;
    float m_maxDepenetrationVelocity = 20;

    Vector3 m_velocity{};
    Vector3 m_angularVelocity{};
    std::unique_ptr<dynamics::Body> m_body;  // while its object is active

    REGISTERED(RigidBody, Component);
};

}  // namespace engine
