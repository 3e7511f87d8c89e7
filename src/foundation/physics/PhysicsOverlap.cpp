/*
 * Runs sphere, box and capsule overlaps into one buffer with one count, so a query of any shape
 * replaces the results of the one before.
 */
#include "foundation/physics/PhysicsOverlap.h"

namespace Tarvo {

void PhysicsOverlap::OverlapSphere(Vector3 center, float radius, int layerMask, QueryTriggers triggers) {
    m_count = Physics::OverlapSphere(center, radius, m_colliders, layerMask, triggers);
}

void PhysicsOverlap::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation, int layerMask,
                                QueryTriggers triggers) {
    m_count = Physics::OverlapBox(center, halfExtents, orientation, m_colliders, layerMask, triggers);
}

void PhysicsOverlap::OverlapCapsule(Vector3 point0, Vector3 point1, float radius, int layerMask,
                                    QueryTriggers triggers) {
    m_count = Physics::OverlapCapsule(point0, point1, radius, m_colliders, layerMask, triggers);
}

PhysicsOverlap& PhysicsOverlapCache::Instance() {
    // Shared by all callers, so code that needs its results past the next query must copy them
    // first, for example with `ToList`.
    static PhysicsOverlap instance(kSharedQuerySize);
    return instance;
}

}  // namespace Tarvo
