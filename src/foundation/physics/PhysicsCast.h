#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "foundation/Prelude.h"
#include "foundation/physics/QueryResults.h"

namespace Tarvo {

/// Capsule sweeps into a buffer that is allocated once. Each sweep replaces the hits of the last.
class PhysicsCast {
public:
    explicit PhysicsCast(int maxSize) : m_hits(maxSize) {}

    void CapsuleCastAll(Vector3 point0, Vector3 point1, float radius, Vector3 direction, float maxDistance,
                        int layerMask, QueryTriggers triggers = QueryTriggers::UseGlobal);

    int RaycastHitsCount() const { return m_count; }
    QueryResults<RaycastHit> GetRaycastHits() const { return {m_hits, m_count}; }
    RaycastHit GetRaycastHit(int index) const { return GetRaycastHits().At(index); }

private:
    std::vector<RaycastHit> m_hits;
    int m_count = 0;
};

namespace PhysicsCastCache {

/// The buffer that the whole game shares.
PhysicsCast& Instance();

}  // namespace PhysicsCastCache
}  // namespace Tarvo
