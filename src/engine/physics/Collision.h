#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {

class Collider;
class GameObject;
class RigidBody;
class Transform;

struct ContactPoint {
    Vector3 point{};
    Vector3 normal{};      ///< points at the receiver
    float separation = 0;  ///< negative when the two overlap
};

/// A contact as one of its two sides sees it.
struct Collision {
    Handle<Collider> collider;  ///< the other side's
    Handle<Collider> thisCollider;
    Handle<RigidBody> rigidBody;         ///< the other side's; empty for a static collider
    Handle<GameObject> gameObject;       ///< of the other side's body, or of its collider when it has none
    Handle<Transform> transform;         ///< of `gameObject`
    Vector3 relativeVelocity{};          ///< the other side's velocity less the receiver's, before the contact acted
    std::vector<ContactPoint> contacts;  ///< at least one; none when the contact has ended

    int ContactCount() const { return static_cast<int>(contacts.size()); }
    /// Throws `RangeError` when there is no such point.
    const ContactPoint& GetContact(int index) const;
};

}  // namespace engine
