#pragma once

#include <array>

#include "engine/core/Geometry.h"
#include "engine/core/Math.h"

namespace engine {

/// The six planes round what a camera sees. The default one holds everything.
struct Frustum {
    Frustum() = default;
    explicit Frustum(const Matrix4& worldToClip);

    /// Whether the box lies at least partly inside.
    bool Intersects(const Bounds& box) const;

    std::array<Vector4, 6> planes{};  // left, right, bottom, top, near, far: the inward normal, then the distance
};

}  // namespace engine
