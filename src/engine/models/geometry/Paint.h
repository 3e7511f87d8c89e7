#pragma once

#include "engine/models/geometry/Surface.h"

namespace engine::models {

/// What a painted place looks like.
struct Ink {
    Vector4 color{1};
    float glow = 0;
    Vector3 dye{0};
};

void Paint(Vertex& vertex, const Ink& ink, float strength = 1);
void Paint(Surface& surface, const Ink& ink);

/// Paints where all `edges` are positive. Triangles are split along the edges, so a pattern is crisp at any size and
/// needs no texture.
void PaintWithin(Surface& surface, const Ink& ink, std::span<const Field> edges);

/// Paints each vertex as strongly as `strength` says (0 to 1), which costs no triangles.
void PaintSoftly(Surface& surface, const Ink& ink, const Field& strength);

/// A thin patch that lies on `host`: each point of the flat `patch` is cast outward along `direction`. Points that
/// miss the host take their triangles with them.
Surface Drape(const Surface& patch, const Surface& host, const Vector3& direction, float lift);

/// Round patches at repeatable random places of `host` where `allowed` is positive. None overlaps another.
Surface Spots(const Surface& host, int count, const Vector2& radii, const Field& allowed, uint32_t seed);

/// A flat disc of radius 1 that faces +z, and a flat stroke along (x, y, half width) points.
Surface Disc(int sides);
Surface Stroke(std::span<const Vector4> path, int steps);

/// The rotation that turns +z to `normal` and keeps +y as upright as it can.
Matrix4 FaceToward(const Vector3& normal);

}  // namespace engine::models
