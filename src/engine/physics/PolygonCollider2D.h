#pragma once

#include <array>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace engine {

/// A polygon in its object's x-y plane: a zone that code tests points against, and can fill with a flat mesh. Its
/// points run either way round and may make it concave; they must not cross. It does not take part in the physics.
class PolygonCollider2D : public Component {
public:
    /// The points in the object's space, offset included.
    std::vector<Vector2> Points() const;
    /// Whether a point of the world, seen along z, lies inside.
    bool OverlapPoint(Vector2 worldPoint) const;
    /// Triangles over `Points()`, by index, each anticlockwise.
    std::vector<std::array<uint32_t, 3>> Triangulate() const;
    /// A flat mesh of the polygon in the object's space, at z 0, facing -z.
    Ref<Mesh> CreateMesh() const;

    std::vector<Vector2> points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    Vector2 offset{0, 0};

    REGISTERED(PolygonCollider2D, Component);
};

}  // namespace engine
