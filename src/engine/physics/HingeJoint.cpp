/*
 * Provides both ends of a hinge, each as a world-space pivot and axis, and enters the joint in the
 * physics world while it is enabled. OwnEnd follows the transform on each call, whereas the
 * connected end is stored relative to the connected body, or in the world without one. The setters
 * and OnEnable only clear m_configured, so the next ConnectedEnd call fixes that end from the pose
 * of that moment.
 */
#include "engine/physics/HingeJoint.h"

#include "engine/core/Register.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/dynamics/World.h"
#include "engine/scene/GameObject.h"

namespace engine {

REGISTER(HingeJoint) {
    OPTIONAL_FIELD_AS(m_connectedBody, "connectedBody");
    FIELD_AS(m_anchor, "anchor");
    FIELD_AS(m_axis, "axis");
    FIELD_AS(m_connectedAnchor, "connectedAnchor");
    FIELD_AS(m_autoConfigureConnectedAnchor, "autoConfigureConnectedAnchor");
}

void HingeJoint::SetConnectedBody(const Handle<RigidBody>& body) {
    m_connectedBody = body;
    m_configured = false;
}

void HingeJoint::SetAnchor(Vector3 anchor) {
    m_anchor = anchor;
    m_configured = false;
}

void HingeJoint::SetAxis(Vector3 axis) {
    m_axis = axis;
    m_configured = false;
}

void HingeJoint::SetConnectedAnchor(Vector3 anchor) {
    m_connectedAnchor = anchor;
    m_configured = false;
}

void HingeJoint::SetAutoConfigureConnectedAnchor(bool automatic) {
    m_autoConfigureConnectedAnchor = automatic;
    m_configured = false;
}

void HingeJoint::OnEnable() {
    m_configured = false;
    dynamics::World::Get().AddHinge(this);
}

void HingeJoint::OnDisable() { dynamics::World::Get().RemoveHinge(this); }

HingeJoint::End HingeJoint::OwnEnd() const {
    const Handle<Transform> transform = GetTransform();
    const Vector3 axis = Normalized(m_axis);
    // An axis without a direction is replaced by kForward.
    return {transform->TransformPoint(m_anchor), transform->TransformDirection(axis == kZero3 ? kForward : axis)};
}

void HingeJoint::Configure() {
    End end = OwnEnd();
    if (m_connectedBody) {
        const Handle<Transform> other = m_connectedBody->GetTransform();
        // For an unrotated, unscaled body at (5, 0, 0), a pivot at (6, 0, 0) is stored as (1, 0,
        // 0).
        end = {other->InverseTransformPoint(end.pivot), other->InverseTransformDirection(end.axis)};
    }
    // This overwrites an anchor set by hand; the axis below is derived either way.
    if (m_autoConfigureConnectedAnchor) m_connectedAnchor = end.pivot;
    m_connectedAxis = end.axis;
    m_configured = true;
}

HingeJoint::End HingeJoint::ConnectedEnd() {
    if (!m_configured) Configure();
    if (!m_connectedBody) return {m_connectedAnchor, m_connectedAxis};
    const Handle<Transform> other = m_connectedBody->GetTransform();
    return {other->TransformPoint(m_connectedAnchor), other->TransformDirection(m_connectedAxis)};
}

}  // namespace engine
