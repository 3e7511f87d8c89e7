#include "engine/render/Frustum.h"

namespace engine {

Frustum::Frustum(const Matrix4& worldToClip) {
    const Matrix4 rows = glm::transpose(worldToClip);
    for (int side = 0; side < static_cast<int>(planes.size()); ++side) {
        const Vector4 plane = side % 2 == 0 ? rows[3] + rows[side / 2] : rows[3] - rows[side / 2];
        planes[side] = plane / Magnitude(Vector3(plane));
    }
}

bool Frustum::Intersects(const Bounds& box) const {
    // A plain loop: this runs for every piece of scenery under every camera, each frame.
    for (const Vector4& plane : planes) {
        const float centre = plane.x * box.center.x + plane.y * box.center.y + plane.z * box.center.z;
        const float reach =
            std::abs(plane.x) * box.extents.x + std::abs(plane.y) * box.extents.y + std::abs(plane.z) * box.extents.z;
        if (centre + plane.w + reach < 0) return false;
    }
    return true;
}

}  // namespace engine
