#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "foundation/Prelude.h"
#include "foundation/physics/QueryResults.h"

namespace Tarvo {

/// Overlap queries into a buffer that is allocated once. Each query replaces the results of the last.
class PhysicsOverlap {
public:
    explicit PhysicsOverlap(int maxSize) : m_colliders(maxSize) {}

    void OverlapSphere(Vector3 center, float radius, int layerMask, QueryTriggers triggers = QueryTriggers::UseGlobal);
    void OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation, int layerMask,
                    QueryTriggers triggers = QueryTriggers::UseGlobal);
    void OverlapCapsule(Vector3 point0, Vector3 point1, float radius, int layerMask,
                        QueryTriggers triggers = QueryTriggers::UseGlobal);

    int CollidersCount() const { return m_count; }
    QueryResults<Handle<Collider>> GetColliders() const { return {m_colliders, m_count}; }
    Handle<Collider> GetCollider(int index) const { return GetColliders().At(index); }

private:
    std::vector<Handle<Collider>> m_colliders;
    int m_count = 0;
};

namespace PhysicsOverlapCache {

/// The buffer that the whole game shares.
PhysicsOverlap& Instance();

}  // namespace PhysicsOverlapCache
}  // namespace Tarvo
