/*
 * Runs a capsule sweep into the object's own buffer and stores the hit count, which tells readers
 * where the valid entries end.
 */
#include "foundation/physics/PhysicsCast.h"

namespace Tarvo {

void PhysicsCast::CapsuleCastAll(Vector3 point0, Vector3 point1, float radius, Vector3 direction, float maxDistance,
                                 int layerMask, QueryTriggers triggers) {
    m_count = Physics::CapsuleCastAll(point0, point1, radius, direction, maxDistance, m_hits, layerMask, triggers);
}

PhysicsCast& PhysicsCastCache::Instance() {
    static PhysicsCast instance(kSharedQuerySize);
    return instance;
}

}  // namespace Tarvo
