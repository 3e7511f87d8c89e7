/*
 * Holds a body's settings and velocities, and passes pushes and poses to a `dynamics::Body` that
 * exists only while the component is enabled. Pose setters write the transform first and then have
 * the body take it over; without a body, the getters read the transform. Velocities, pushes, poses
 * and a new mass go through `Accepts` before they are used.
 */
#include "engine/physics/RigidBody.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Register.h"
#include "engine/core/Time.h"
#include "engine/physics/dynamics/World.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

constexpr float kSmallestMass = 1e-6f;

bool DependsOnMass(ForceMode mode) { return mode == ForceMode::Force || mode == ForceMode::Impulse; }

/// For how long a push of this mode acts, a sudden one counting as a second.
float Duration(ForceMode mode) {
    return mode == ForceMode::Force || mode == ForceMode::Acceleration ? Time::FixedDelta() : 1;
}

}  // namespace

REGISTER(RigidBody) {
    FIELD_AS(m_mass, "mass");
    FIELD_AS(m_drag, "drag");
    FIELD_AS(m_angularDrag, "angularDrag");
    FIELD_AS(m_useGravity, "useGravity");
    FIELD_AS(m_isKinematic, "isKinematic");
    FIELD_AS(m_interpolate, "interpolate");
    FIELD_AS(m_continuous, "continuous");
    FIELD_AS(m_constraints, "constraints");
    FIELD_AS(m_centerOfMass, "centerOfMass");
    FIELD_AS(m_maxAngularVelocity, "maxAngularVelocity");
    FIELD_AS(m_maxDepenetrationVelocity, "maxDepenetrationVelocity");
}

RigidBody::RigidBody() = default;

// Defined here because destroying the `unique_ptr` needs the full `dynamics::Body`, which the
// header only declares.
RigidBody::~RigidBody() = default;

void RigidBody::OnFieldsRead() {
    // Written as a negation so that NaN is refused too.
    if (!(m_mass > 0)) throw RangeError("A rigid body's mass must be above 0");
}

void RigidBody::OnEnable() { m_body = std::make_unique<dynamics::Body>(*this); }

void RigidBody::OnDisable() {
    m_body.reset();
    // The velocities live in this component and would outlast the body; clearing them makes it
    // start at rest when enabled again.
    m_velocity = m_angularVelocity = kZero3;
}

void RigidBody::OnParentChanged() {
    if (m_body) m_body->Reparented();
}

bool RigidBody::Accepts(Vector3 value, const char* what) const {
    if (dynamics::IsFinite(value)) return true;
    Log::Error(fmt::format("The rigid body of '{}' refused {} that is not a number", Name(), what));
    return false;
}

void RigidBody::SetVelocity(Vector3 velocity) {
    if (!m_isKinematic && Accepts(velocity, "a velocity")) m_velocity = velocity;
}

void RigidBody::SetAngularVelocity(Vector3 angularVelocity) {
    if (!m_isKinematic && Accepts(angularVelocity, "an angular velocity")) m_angularVelocity = angularVelocity;
}

Vector3 RigidBody::Position() const {
    if (!m_body) return GetTransform()->Position();
    // Lets the body catch up with its transform first, so that the pose returned takes account of
    // it.
    m_body->FollowTransform();
    return m_body->CurrentPose().position;
}

Quaternion RigidBody::Rotation() const {
    if (!m_body) return GetTransform()->Rotation();
    m_body->FollowTransform();
    return m_body->CurrentPose().rotation;
}

void RigidBody::SetPosition(Vector3 position) {
    if (!Accepts(position, "a position")) return;
    GetTransform()->SetPosition(position);
    if (m_body) m_body->TakePosition();
}

void RigidBody::SetRotation(Quaternion rotation) {
    // Four components go into a vector of three, so x and w share a slot; a NaN in either shows in
    // their sum.
    if (!Accepts({rotation.x + rotation.w, rotation.y, rotation.z}, "a rotation")) return;
    GetTransform()->SetRotation(rotation);
    if (m_body) m_body->TakeRotation();
}

void RigidBody::AddForce(Vector3 force, ForceMode mode) {
    if (!m_body || m_isKinematic || !Accepts(force, "a force")) return;
    // With a step of 0.02 s and mass 4, a Force of 100 adds 0.5 to the speed, an Impulse of 100
    // adds 25.
    m_body->Kick(force * Duration(mode) / (DependsOnMass(mode) ? m_mass : 1), kZero3);
}

void RigidBody::AddTorque(Vector3 torque, ForceMode mode) {
    if (!m_body || m_isKinematic || !Accepts(torque, "a torque")) return;
    if (DependsOnMass(mode)) {
        dynamics::World::Get().Colliders().Refresh();
        const Quaternion rotation = Rotation();
        // Turns the torque into the body's axes, divides by the inertia there and turns it back.
        // Unrotated, a torque of 6 about y with inertia 3 gives 2.
        torque = rotation * ((glm::conjugate(rotation) * torque) / m_body->Inertia());
    }
    m_body->Kick(kZero3, torque * Duration(mode));
}

void RigidBody::AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode) {
    AddForce(force, mode);
    // The lever runs from the centre of mass in world space: 2 along x with a force of 5 along y
    // gives a torque of 10 about z.
    AddTorque(Cross(position - (Position() + Rotation() * m_centerOfMass), force), mode);
}

void RigidBody::SetMass(float mass) {
    // Zero and negative masses are raised to the smallest one, since `AddForce` divides by the
    // mass.
    if (Accepts(Vector3(mass), "a mass")) m_mass = std::max(mass, kSmallestMass);
}

void RigidBody::SetIsKinematic(bool isKinematic) {
    // Setting the same value again must not stop a moving body.
    if (m_isKinematic == isKinematic) return;
    m_isKinematic = isKinematic;
    m_velocity = m_angularVelocity = kZero3;
    if (m_body) m_body->StopWhereShown();
}

}  // namespace engine
