#pragma once

#include <functional>

#include <memory>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

namespace engine {

class RigidBody;

namespace dynamics {
class ColliderSet;
struct Proxy;
struct Shape;
}  // namespace dynamics

/// A shape that contacts, triggers and queries find. It follows its transform, scale included, and belongs to the
/// nearest rigid body at or above it; without one it is static. Every change shows at once, in queries too.
///
/// Hooks go to the collider's object and to its body's. Solid colliders touch when one is on a body that is not
/// kinematic. A trigger meets whatever has a body, and everything else too once it has a body or has moved. A collider
/// that is switched off or destroyed ends its contacts without an exit hook.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    bool IsTrigger() const { return m_isTrigger; }
    void SetIsTrigger(bool isTrigger);
    /// Two surfaces rub by the geometric mean of their frictions, and bounce by the larger bounciness.
    float Friction() const { return m_friction; }
    void SetFriction(float friction) { m_friction = friction; }
    float Bounciness() const { return m_bounciness; }
    void SetBounciness(float bounciness) { m_bounciness = bounciness; }

    Handle<RigidBody> AttachedRigidBody() const;
    /// Also while switched off.
    Bounds WorldBounds() const;

    /// No contact or trigger between the two, until told otherwise.
    void IgnoreCollision(const Handle<Collider>& other, bool ignore = true);
    bool IsIgnoring(const Collider& other) const;

protected:
    virtual dynamics::Shape WorldShape(const Transform& transform) const = 0;
    /// Work that `WorldShape` would otherwise do, for a worker thread, so that many colliders can be readied at once
    /// or ahead of their need; empty when there is none. Called on the main thread; the work must touch neither the
    /// scene nor the collider, since it may still run after the collider has gone, and `WorldShape` must wait for it.
    virtual std::function<void()> ReadyAhead(const Transform& transform) const { return {}; }
    void ShapeChanged();

private:
    friend class dynamics::ColliderSet;

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChanged() override;
    void OnLayerChanged() override;
    void OnParentChanged() override;

    bool m_isTrigger = false;
    float m_friction = 0.4f;
    float m_bounciness = 0;

    std::vector<Handle<Collider>> m_ignored;
    std::unique_ptr<dynamics::Proxy> m_proxy;  // while it is switched on

    REGISTERED(Collider, Component);
};

/// A collider with a centre of its own, in its object's space.
class PrimitiveCollider : public Collider {
public:
    Vector3 Center() const { return m_center; }
    void SetCenter(Vector3 center);

private:
    Vector3 m_center{};

    REGISTERED(PrimitiveCollider, Collider);
};

/// Grows with the largest of the three scales.
class SphereCollider final : public PrimitiveCollider {
public:
    float Radius() const { return m_radius; }
    void SetRadius(float radius);

private:
    dynamics::Shape WorldShape(const Transform& transform) const override;

    float m_radius = 0.5f;

    REGISTERED(SphereCollider, PrimitiveCollider);
};

class BoxCollider final : public PrimitiveCollider {
public:
    Vector3 Size() const { return m_size; }
    void SetSize(Vector3 size);

private:
    dynamics::Shape WorldShape(const Transform& transform) const override;

    Vector3 m_size = kOne3;

    REGISTERED(BoxCollider, PrimitiveCollider);
};

/// The height runs from tip to tip. The radius grows with the larger of the two scales across it.
class CapsuleCollider final : public PrimitiveCollider {
public:
    float Radius() const { return m_radius; }
    void SetRadius(float radius);
    float Height() const { return m_height; }
    void SetHeight(float height);
    /// The axis that it lies along: 0, 1 or 2 for x, y or z.
    int Direction() const { return m_direction; }
    void SetDirection(int direction);

    void OnFieldsRead() override;

private:
    dynamics::Shape WorldShape(const Transform& transform) const override;

    float m_radius = 0.5f;
    float m_height = 2;
    int m_direction = 1;

    REGISTERED(CapsuleCollider, PrimitiveCollider);
};

}  // namespace engine
