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
    return std::ranges::all_of(planes, [&](const Vector4& plane) {
        const Vector3 normal(plane);
        return Dot(normal, box.center) + plane.w + Dot(glm::abs(normal), box.extents) >= 0;
    });
}

}  // namespace engine
