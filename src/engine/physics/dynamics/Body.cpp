/*
 * Carries a rigid body through a simulation step and keeps it in line with its transform. Besides
 * the true pose it holds the pose at the start of the step, the one last written to the transform,
 * and what the transform read back as. A transform that differs from that read-back was written by
 * others, and their values win. In a step, Accelerate comes first, SolverIndex enters bodies that
 * have contacts, TakeSolution reads the outcome, and Advance moves the pose.
 */
#include "engine/physics/dynamics/Body.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/dynamics/World.h"
#include "engine/scene/GameObject.h"

namespace engine::dynamics {
namespace {

// FreeAxes reaches y and z by shifting these bits left by 1 and 2, so the flags of one kind must
// stay adjacent and in x, y, z order.
constexpr int kFreezePositionX = static_cast<int>(RigidBodyConstraints::FreezePositionX);
constexpr int kFreezeRotationX = static_cast<int>(RigidBodyConstraints::FreezeRotationX);
/// The inertia, for each unit of mass, of a body without colliders; and the least of any body.
constexpr float kBareInertia = 1;
constexpr float kLeastInertia = 0.01f;

int DepthOf(const Transform& transform) {
    int depth = 0;
    for (Handle<Transform> above = transform.Parent(); above; above = above->Parent()) ++depth;
    return depth;
}

// The direction of `turn` is the axis and its length the angle in radians. A zero turn has no
// axis, and dividing by its length would give NaN. Normalizing keeps rounding errors from piling
// up over many steps.
Quaternion Turned(Quaternion rotation, Vector3 turn) {
    const float angle = Magnitude(turn);
    return angle > 0 ? glm::normalize(glm::angleAxis(angle, turn / angle) * rotation) : rotation;
}

}  // namespace

Body::Body(RigidBody& owner)
    : m_owner(owner),
      m_object(*owner.GetGameObject()),
      m_transform(*owner.GetTransform()),
      m_depth(DepthOf(m_transform)) {
    // No version has been seen yet, so this reads the transform and gives the body its first pose
    // before the world knows of it.
    FollowTransform();
    World::Get().AddBody(*this);
    // These colliders may so far belong to a body further up, or to none; the next refresh looks
    // for their nearest body again.
    for (const Handle<Collider>& collider : owner.GetComponentsInChildren<Collider>()) {
        World::Get().Colliders().FindBodyAgain(*collider);
    }
}

Body::~Body() {
    while (!proxies.empty()) World::Get().Colliders().Orphan(*proxies.back());
    World::Get().RemoveBody(*this);
}

Body* Body::Of(const RigidBody* owner) { return owner ? owner->m_body.get() : nullptr; }

// A rigid body without a Body is passed over, and the search goes on above it.
Body* Body::Above(const Transform& transform) {
    for (const Transform* at = &transform; at; at = at->Parent().Get()) {
        if (Body* body = Of(at->GetComponent<RigidBody>().Get())) return body;
    }
    return nullptr;
}

bool Body::IsDynamic() const { return !m_owner.m_isKinematic; }

// Each solid counts equally, whatever its size. A box adds a third of its squared half extent on
// each axis, plus its squared offset from the centre of mass. The inertia about one axis is the
// sum over the other two: for a centred cube of half extent 1 and mass 3, the spread is 1/3 on
// each axis, which gives (1 - 1/3) * 3 = 2.
Vector3 Body::Inertia() const {
    const Quaternion toLocal = glm::conjugate(m_pose.rotation);
    Vector3 spread = kZero3;  // the mean square of the mass's distance from its centre, on each axis
    int solids = 0;
    for (const Proxy* proxy : proxies) {
        if (proxy->isTrigger || proxy->shape.mesh) continue;
        Convex local = proxy->shape.convex;
        // Once turned into the body's axes, the shape's bounds are a box along those axes.
        local.rotation = toLocal * local.rotation;
        const Vector3 extents = local.WorldBounds().extents;
        const Vector3 offset = toLocal * (local.center - m_pose.position) - m_owner.m_centerOfMass;
        spread += extents * extents / 3.0f + offset * offset;
        ++solids;
    }
    if (solids == 0) return Vector3(kBareInertia * m_owner.m_mass);
    spread /= static_cast<float>(solids);
    // The floor applies before the mass is multiplied in, so it is a least inertia for each unit
    // of mass.
    return glm::max(spread.x + spread.y + spread.z - spread, kLeastInertia) * m_owner.m_mass;
}

// The body is taken out while its old depth still stands and goes back with the new one, so the
// depth never changes while the world holds the body.
void Body::Reparented() {
    World::Get().RemoveBody(*this);
    m_depth = DepthOf(m_transform);
    World::Get().AddBody(*this);
}

// Kicks add up until the next Accelerate, which applies them all and clears them.
void Body::Kick(Vector3 velocity, Vector3 angularVelocity) {
    m_kick += velocity;
    m_spinKick += angularVelocity;
}

Pose Body::TransformPose() const { return {m_transform.Position(), m_transform.Rotation()}; }

void Body::FollowTransform() {
    if (m_transform.PoseVersion() == m_shownVersion) return;
    const Pose written = TransformPose();
    // This must come before any assignment, or one bad number would get into the simulated pose.
    if (!IsFinite(written.position) || !IsFinite(written.rotation)) return Refuse();
    // Axis by axis: code that only resets z hands back the lagging x and y, which must not hold the body back.
    for (int axis = 0; axis < 3; ++axis) {
        // Say the true x is 5 but 4.8 is shown. Writing back (4.8, y, 0) leaves x at 5 and changes
        // only z.
        if (written.position[axis] == m_shown.position[axis]) continue;
        // The previous position jumps along, or Show would blend across the teleport.
        m_pose.position[axis] = m_previous.position[axis] = m_wanted.position[axis] = written.position[axis];
    }
    if (written.rotation != m_shown.rotation) {
        m_pose.rotation = m_previous.rotation = m_wanted.rotation = written.rotation;
    }
    m_shown = written;
    m_shownVersion = m_transform.PoseVersion();
}

void Body::Refuse() {
    Log::Error(fmt::format("The rigid body of '{}' refused a pose that is not a number", m_owner.Name()));
    m_transform.SetPositionAndRotation(m_shown.position, m_shown.rotation);
    // Read after the write, so that the next FollowTransform does not take it for someone else's.
    m_shownVersion = m_transform.PoseVersion();
}

// Unlike FollowTransform alone, this gives up the true position for the shown one on every axis,
// also on those nobody wrote.
void Body::TakePosition() {
    FollowTransform();
    m_pose.position = m_previous.position = m_shown.position;
}

void Body::TakeRotation() {
    FollowTransform();
    m_pose.rotation = m_previous.rotation = m_shown.rotation;
}

void Body::StopWhereShown() {
    TakePosition();
    TakeRotation();
    m_kick = m_spinKick = kZero3;
}

// Kinematic bodies are not written, as they follow their transform. With interpolation, a body
// going from x = 2 to x = 3 is shown at 2.25 for a blend of 0.25.
void Body::Show(float blend) {
    if (!IsDynamic()) return;
    Pose wanted = m_pose;
    if (m_owner.m_interpolate && blend < 1) {
        wanted.position = LerpUnclamped(m_previous.position, m_pose.position, blend);
        // A rotation that did not change skips the blend, whose rounding could make a resting body
        // look moved.
        if (m_previous.rotation != m_pose.rotation) wanted.rotation = Lerp(m_previous.rotation, m_pose.rotation, blend);
    }
    if (wanted == m_wanted && m_transform.PoseVersion() == m_shownVersion) return;
    m_transform.SetPositionAndRotation(wanted.position, wanted.rotation);
    m_wanted = wanted;
    // The transform may give back slightly other numbers than it was given. Comparing later with
    // what it really returns keeps that rounding from passing for a teleport.
    m_shown = TransformPose();
    m_shownVersion = m_transform.PoseVersion();
}

// Gives 0 for a frozen axis and 1 for a free one, to multiply with: frozen x and z give (0, 1, 0).
Vector3 Body::FreeAxes(int firstFreezeBit) const {
    const int frozen = static_cast<int>(m_owner.m_constraints);
    const auto free = [&](int axis) { return (frozen & (firstFreezeBit << axis)) != 0 ? 0.0f : 1.0f; };
    return {free(0), free(1), free(2)};
}

// Frozen axes go before the clamp, so that they use up none of the limit: a spin of (10, 5, 0)
// with x frozen and a limit of 7 keeps its full 5 on y.
void Body::Restrain() {
    m_owner.m_velocity *= FreeAxes(kFreezePositionX);
    m_owner.m_angularVelocity =
        ClampMagnitude(m_owner.m_angularVelocity * FreeAxes(kFreezeRotationX), m_owner.m_maxAngularVelocity);
}

void Body::Accelerate(float step) {
    // Done for kinematic bodies too, since Push and Carried measure from here and IsTouching reads
    // the index.
    m_previous = m_pose;
    m_solverIndex = Solver::kImmovable;
    if (!IsDynamic()) return;
    if (m_owner.m_useGravity) m_kick += Physics::kGravity * step;
    // Kicks and gravity go in first, so drag weakens them as well. The clamp keeps strong drag
    // from reversing the motion: drag 100 with a step of 0.02 gives 1 - 2 = -1, which becomes 0.
    m_owner.m_velocity = (m_owner.m_velocity + m_kick) * Clamp01(1 - m_owner.m_drag * step);
    m_owner.m_angularVelocity = (m_owner.m_angularVelocity + m_spinKick) * Clamp01(1 - m_owner.m_angularDrag * step);
    m_kick = m_spinKick = kZero3;
    // A NaN or infinity in either velocity carries over into the sum, so one test does for both.
    if (!m_owner.Accepts(m_owner.m_velocity + m_owner.m_angularVelocity, "a motion")) {
        m_owner.m_velocity = m_owner.m_angularVelocity = kZero3;
    }
    Restrain();
}

int Body::SolverIndex(Solver& solver) {
    // A body with several contacts is added once and keeps its index; a kinematic one stays
    // immovable.
    if (!IsDynamic() || m_solverIndex != Solver::kImmovable) return m_solverIndex;
    m_solverIndex = solver.AddBody({.center = m_pose.position + m_pose.rotation * m_owner.m_centerOfMass,
                                    .rotation = m_pose.rotation,
                                    .velocity = m_owner.m_velocity,
                                    .angularVelocity = m_owner.m_angularVelocity,
                                    .mass = m_owner.m_mass,
                                    .inertia = Inertia(),
                                    .freeToMove = FreeAxes(kFreezePositionX),
                                    .freeToTurn = FreeAxes(kFreezeRotationX)});
    return m_solverIndex;
}

void Body::TakeSolution(const Solver& solver, float step) {
    if (m_solverIndex == Solver::kImmovable) return;
    Motion solved;
    solver.ReadBack(m_solverIndex, solved);
    if (!m_owner.Accepts(solved.center + solved.velocity + solved.angularVelocity, "a contact's outcome")) return;
    // The solver works with the centre of mass, so the shift is measured there and then applied to
    // the position. With a limit of 10 and a step of 0.02, a body is pushed out by at most 0.2 in
    // a step.
    const Vector3 push = solved.center - (m_pose.position + m_pose.rotation * m_owner.m_centerOfMass);
    m_pose.position += ClampMagnitude(push * FreeAxes(kFreezePositionX), m_owner.m_maxDepenetrationVelocity * step);
    m_owner.m_velocity = solved.velocity;
    m_owner.m_angularVelocity = solved.angularVelocity;
    Restrain();
}

void Body::Advance(float step, float share) {
    if (!IsDynamic()) return;
    const Quaternion rotation = Turned(m_pose.rotation, m_owner.m_angularVelocity * step);
    // The body turns about its centre of mass, so its origin has to swing round. With the centre
    // at (1, 0, 0) and half a turn about y, the swing is (2, 0, 0), and the centre stays where it
    // was. Only the travelled way is cut by `share`, not the turn.
    const Vector3 swing = m_pose.rotation * m_owner.m_centerOfMass - rotation * m_owner.m_centerOfMass;
    m_pose = {m_pose.position + m_owner.m_velocity * (step * share) + swing, rotation};
}

// Takes the point into the body's space by the pose at the start of the step and out again by the
// current one.
Vector3 Body::Carried(Vector3 point) const {
    return m_pose.position + m_pose.rotation * (glm::conjugate(m_previous.rotation) * (point - m_previous.position));
}

}  // namespace engine::dynamics
