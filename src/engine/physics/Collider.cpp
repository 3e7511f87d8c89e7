/*
 * Registers switched-on colliders with the physics world and turns the sphere, box and capsule
 * settings into world shapes. OnEnable obtains the proxy and OnDisable gives it up, so a set
 * m_proxy means that the collider is registered. Changes to the geometry, transform or layer go
 * through ShapeChanged, which marks the proxy stale instead of computing the shape there and then.
 */
#include "engine/physics/Collider.h"

#include <algorithm>

#include "engine/core/Register.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/dynamics/World.h"
#include "engine/scene/GameObject.h"

namespace engine {

using dynamics::Convex;
using dynamics::Shape;

namespace {

dynamics::ColliderSet& Colliders() { return dynamics::World::Get().Colliders(); }

void RequireAxis(int direction) {
    if (direction < 0 || direction > 2) throw RangeError("A capsule's direction is 0, 1 or 2");
}

}  // namespace

REGISTER(Collider) {
    FIELD_AS(m_isTrigger, "isTrigger");
    FIELD_AS(m_friction, "friction");
    FIELD_AS(m_bounciness, "bounciness");
}

// Defined here because the unique_ptr member needs the complete Proxy type, which the header only
// declares.
Collider::Collider() = default;

// The derived parts are already gone, so the call names Collider's own version. After an earlier
// OnDisable it does nothing.
Collider::~Collider() { Collider::OnDisable(); }

void Collider::SetIsTrigger(bool isTrigger) {
    if (m_isTrigger == isTrigger) return;
    m_isTrigger = isTrigger;
    // A switched-off collider needs no more, since OnEnable will register it with the new flag.
    if (!m_proxy) return;
    OnDisable();
    OnEnable();
}

Handle<RigidBody> Collider::AttachedRigidBody() const {
    if (!m_proxy) return GetComponentInParent<RigidBody>(Inactive::Include);
    // The set must be up to date before the proxy's body is read.
    Colliders().Refresh();
    return m_proxy->body ? &m_proxy->body->Owner() : nullptr;
}

Bounds Collider::WorldBounds() const { return WorldShape(*GetTransform()).WorldBounds(); }

void Collider::IgnoreCollision(const Handle<Collider>& other, bool ignore) {
    const auto note = [ignore](Collider& collider, const Handle<Collider>& partner) {
        // Removing the partner first prevents duplicates and also serves to end the ignoring;
        // entries whose collider has gone are dropped on the way.
        std::erase_if(collider.m_ignored, [&](const Handle<Collider>& entry) { return !entry || entry == partner; });
        if (ignore) collider.m_ignored.push_back(partner);
    };
    // Both sides note each other, so IsIgnoring gives the same answer whichever collider is asked.
    note(*other, this);
    note(*this, other);
}

bool Collider::IsIgnoring(const Collider& other) const {
    return std::ranges::any_of(m_ignored, [&](const Handle<Collider>& entry) { return entry.Get() == &other; });
}

void Collider::ShapeChanged() {
    if (m_proxy) Colliders().MarkStale(*m_proxy);
}

void Collider::OnEnable() { m_proxy = Colliders().Add(*this); }

void Collider::OnDisable() {
    if (m_proxy) Colliders().Remove(*m_proxy);
    m_proxy.reset();
}

void Collider::OnTransformChanged() { ShapeChanged(); }

void Collider::OnLayerChanged() { ShapeChanged(); }

void Collider::OnParentChanged() { Colliders().FindBodyAgain(*this); }

REGISTER(PrimitiveCollider) { FIELD_AS(m_center, "center"); }

void PrimitiveCollider::SetCenter(Vector3 center) {
    m_center = center;
    ShapeChanged();
}

REGISTER(SphereCollider) { FIELD_AS(m_radius, "radius"); }

void SphereCollider::SetRadius(float radius) {
    m_radius = radius;
    ShapeChanged();
}

Shape SphereCollider::WorldShape(const Transform& transform) const {
    const Vector3 scale = glm::abs(transform.LossyScale());
    // A radius of 0.5 under a scale of (1, -3, 2) becomes 1.5; the sign of a mirrored scale is
    // dropped.
    const float radius = std::abs(m_radius) * std::max({scale.x, scale.y, scale.z});
    return {{transform.TransformPoint(Center()), transform.Rotation(), kZero3, radius}, nullptr};
}

REGISTER(BoxCollider) { FIELD_AS(m_size, "size"); }

void BoxCollider::SetSize(Vector3 size) {
    m_size = size;
    ShapeChanged();
}

Shape BoxCollider::WorldShape(const Transform& transform) const {
    const Vector3 halfExtents = m_size * transform.LossyScale() * 0.5f;
    return {Convex::Box(transform.TransformPoint(Center()), halfExtents, transform.Rotation()), nullptr};
}

REGISTER(CapsuleCollider) {
    FIELD_AS(m_radius, "radius");
    FIELD_AS(m_height, "height");
    FIELD_AS(m_direction, "direction");
}

void CapsuleCollider::SetRadius(float radius) {
    m_radius = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    m_height = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int direction) {
    // The check comes first, so a bad value throws and leaves the old direction in place.
    RequireAxis(direction);
    m_direction = direction;
    ShapeChanged();
}

// Fields read from content bypass SetDirection, yet m_direction serves as an index in WorldShape.
void CapsuleCollider::OnFieldsRead() { RequireAxis(m_direction); }

Shape CapsuleCollider::WorldShape(const Transform& transform) const {
    const Vector3 scale = glm::abs(transform.LossyScale());
    // The remainders pick the two axes across the capsule: direction 1 gives 2 and 0.
    const float radius = std::abs(m_radius) * std::max(scale[(m_direction + 1) % 3], scale[(m_direction + 2) % 3]);
    Vector3 core = kZero3;
    // The core is the half length without the round caps: height 2 and radius 0.5 leave 0.5. A
    // capsule shorter than its own width gets 0 and becomes a sphere.
    core[m_direction] = std::max(std::abs(m_height) * scale[m_direction] * 0.5f - radius, 0.0f);
    return {{transform.TransformPoint(Center()), transform.Rotation(), core, radius}, nullptr};
}

}  // namespace engine
