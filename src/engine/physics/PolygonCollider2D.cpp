/*
 * Tests points against a polygon in the object's x-y plane and cuts it into triangles or a flat
 * mesh. The work is done on what `Points()` returns, offset included, so triangle indices refer to
 * that order. With fewer than three points, nothing is inside and there are no triangles.
 */
#include "engine/physics/PolygonCollider2D.h"

#include "engine/core/Register.h"
#include "engine/models/geometry/Outline.h"
#include "engine/scene/Transform.h"

namespace engine {

REGISTER(PolygonCollider2D) {
    FIELD(points);
    FIELD(offset);
}

std::vector<Vector2> PolygonCollider2D::Points() const {
    std::vector<Vector2> placed;
    placed.reserve(points.size());
    for (const Vector2& point : points) placed.push_back(point + offset);
    return placed;
}

bool PolygonCollider2D::OverlapPoint(Vector2 worldPoint) const {
    if (points.size() < 3) return false;
    // The point enters at world z 0 and its local z is dropped afterwards.
    const Vector3 local = GetTransform()->InverseTransformPoint(Vector3(worldPoint, 0));
    return models::Contains(Points(), Vector2(local));
}

std::vector<std::array<uint32_t, 3>> PolygonCollider2D::Triangulate() const {
    if (points.size() < 3) return {};
    models::Outline outline = Points();
    const bool clockwise = models::SignedArea(outline) < 0;
    const size_t last = outline.size() - 1;
    // Clockwise points are reversed for the triangulation, and `last - corner` then maps each
    // index back to the caller's order: of four points, corner 0 becomes 3.
    if (clockwise) std::reverse(outline.begin(), outline.end());
    std::vector<std::array<uint32_t, 3>> triangles;
    for (const std::array<size_t, 3>& corner : models::Triangulate(outline)) {
        std::array<uint32_t, 3> triangle{};
        for (size_t k = 0; k < 3; ++k) triangle[k] = static_cast<uint32_t>(clockwise ? last - corner[k] : corner[k]);
        triangles.push_back(triangle);
    }
    return triangles;
}

Ref<Mesh> PolygonCollider2D::CreateMesh() const {
    MeshData data;
    for (const Vector2& point : Points()) data.positions.emplace_back(point, 0);
    // An anticlockwise triangle seen from -z is clockwise, the front side of a mesh triangle.
    for (const std::array<uint32_t, 3>& triangle : Triangulate())
        data.indices.insert(data.indices.end(), {triangle[0], triangle[2], triangle[1]});
    data.RecalculateNormals();
    return New<Mesh>(std::move(data));
}

}  // namespace engine
