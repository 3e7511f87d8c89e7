#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.h"

/// The model generator's workings. Games use only what is declared outside this namespace (see Model.h).
namespace engine::models {

/// The bones that move a vertex, strongest first. Weights sum to one, or to zero while the vertex is unbound.
struct Skin {
    static constexpr size_t kMaxBones = 4;

    std::array<uint8_t, kMaxBones> bones{};
    std::array<float, kMaxBones> weights{};

    static Skin Rigid(int bone) { return {{static_cast<uint8_t>(bone)}, {1}}; }
    bool IsBound() const { return weights[0] > 0; }
    bool operator==(const Skin&) const = default;
};

struct Vertex {
    Vector3 position{0};
    Vector3 normal{0};
    Vector4 color{1};
    Vector3 dye{0};    // the shares of the three colours that a material may replace
    float glow = 0;    // the share of the colour that ignores light
    float sway = 0;    // how far the current moves it, 0 to 1
    float length = 0;  // for painting: 0 at the shape's start, 1 at its end
    float height = 0;  // for painting: -1 on the shape's underside, 1 on its top
    Skin skin;

    bool operator==(const Vertex&) const = default;
};

/// Corners run so that cross(b - a, c - a) points outward.
using Triangle = std::array<Vertex, 3>;

/// Loose triangles, which are easy to cut and repaint. They are welded into an IndexedMesh when finished.
using Surface = std::vector<Triangle>;

/// Rows of equally many vertices, to be stitched into a Surface.
using Grid = std::vector<std::vector<Vertex>>;

/// A value for each vertex whose zero marks a line on a surface.
using Field = std::function<float(const Vertex&)>;

struct IndexedMesh {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;

    size_t TriangleCount() const { return indices.size() / 3; }
};

Skin Blend(const Skin& from, const Skin& to, float share);
Vertex Blend(const Vertex& from, const Vertex& to, float share);

/// The unit vector along `vector`, or `fallback` when it has no length.
Vector3 DirectionOr(const Vector3& vector, const Vector3& fallback);
Vector3 FaceNormal(const Triangle& triangle);

template <class Visit>
void ForEachVertex(Surface& surface, Visit visit) {
    for (Triangle& triangle : surface) {
        for (Vertex& vertex : triangle) visit(vertex);
    }
}

void Append(Surface& surface, const Surface& more);

/// Adds the two triangles of a quad, leaving out one that has no area.
void AddQuad(Surface& surface, const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);

/// Joins closed rings into a skin with smooth normals. Outward is cross(along a ring, towards the next ring).
Surface StitchRings(const Grid& rings);

/// Moves a surface. A mirroring matrix leaves it facing outward.
void ApplyMatrix(Surface& surface, const Matrix4& matrix);
void TurnInsideOut(Surface& surface);
void SmoothNormals(Surface& surface);
void FacetNormals(Surface& surface);
/// Whether every edge, by the positions of its ends, is met as often in one direction as in the other: each side of
/// the surface is then covered, wherever it is seen from, by triangles that face the eye, and those that face away
/// are hidden behind them. Two sheets back to back, such as a flat fin's, count as closed.
bool IsClosed(std::span<const Triangle> surface);

/// Removes and returns the part where `field` is positive, splitting the triangles that straddle its zero.
Surface CutAway(Surface& surface, const Field& field);
/// The same into `positive`, which it empties first, with `slivers` as room to work in: lists kept from one call to the
/// next keep their room, which spares taking it anew for each piece of a large model.
void CutAway(Surface& surface, const Field& field, Surface& positive, Surface& slivers);

/// The last point at which a ray from inside the surface leaves it.
std::optional<Vertex> CastOutward(const Surface& surface, const Vector3& origin, const Vector3& direction);

IndexedMesh Weld(const Surface& surface);

}  // namespace engine::models
