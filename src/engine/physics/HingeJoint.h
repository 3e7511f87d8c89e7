#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class RigidBody;

namespace dynamics {
class World;
}

/// Lets the rigid body of its object swing about one axis, on another body or, without one, on a point of the world.
/// The two bodies do not collide. When the other body is destroyed or switched off, this one is let go.
class HingeJoint final : public Component {
public:
    const Handle<RigidBody>& ConnectedBody() const { return m_connectedBody; }
    void SetConnectedBody(const Handle<RigidBody>& body);
    /// The pivot and the axis, in this object's space.
    Vector3 Anchor() const { return m_anchor; }
    void SetAnchor(Vector3 anchor);
    Vector3 Axis() const { return m_axis; }
    void SetAxis(Vector3 axis);
    /// The pivot in the other body's space, or in the world's.
    Vector3 ConnectedAnchor() const { return m_connectedAnchor; }
    void SetConnectedAnchor(Vector3 anchor);
    /// While on, the connected anchor is wherever the anchor is on the first step after a change.
    bool AutoConfigureConnectedAnchor() const { return m_autoConfigureConnectedAnchor; }
    void SetAutoConfigureConnectedAnchor(bool automatic);

private:
    friend class dynamics::World;

    struct End {
        Vector3 pivot;
        Vector3 axis;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Configure();
    End OwnEnd() const;
    End ConnectedEnd();

    Handle<RigidBody> m_connectedBody;
    Vector3 m_anchor{};
    Vector3 m_axis = kForward;
    Vector3 m_connectedAnchor{};
    bool m_autoConfigureConnectedAnchor = true;

    Vector3 m_connectedAxis{};
    bool m_configured = false;

    REGISTERED(HingeJoint, Component);
};

}  // namespace engine
