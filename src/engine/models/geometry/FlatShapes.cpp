/*
 * Turns a flat outline into a two-sided shape, either swollen like a cushion or with straight
 * sides and a bevel. Both ways put the outline in anticlockwise order first, since edge tests and
 * outward directions rest on it. They then build only the half towards +z, mirror it, and set the
 * paint coordinates last, so that both halves get them.
 */
#include <algorithm>
#include <cmath>

#include "engine/models/geometry/Shapes.h"

namespace engine::models {
namespace {

constexpr float kRimSteepness = 5;  // an inflated shape is lit as if its edge were this much rounder

void MakeAnticlockwise(Outline& outline) {
    if (SignedArea(outline) < 0) std::ranges::reverse(outline);
}

/// Adds the mirror image behind a surface that faces +z.
void AddBack(Surface& front) {
    Surface back = front;
    // Points at z = 0 are their own mirror images, so the two halves meet along the outline
    // without a gap.
    ApplyMatrix(back, glm::scale(Matrix4(1), Vector3(1, 1, -1)));
    Append(front, back);
}

/// `length` runs outward from the origin, where a fin has its root; `height` runs up the outline.
void SetPaintCoordinates(Surface& surface, const Outline& outline) {
    float reach = 0, bottom = outline[0].y, top = bottom;
    for (const Vector2& point : outline) {
        reach = std::max(reach, glm::length(point));
        bottom = std::min(bottom, point.y);
        top = std::max(top, point.y);
    }
    ForEachVertex(surface, [&](Vertex& vertex) {
        vertex.length = glm::length(Vector2(vertex.position)) / reach;
        // Runs from -1 at the outline's lowest point to 1 at its highest: between 2 and 6, a y of
        // 5 gives 0.5. The outline must therefore have some height.
        vertex.height = 2 * (vertex.position.y - bottom) / (top - bottom) - 1;
    });
}

Vertex Facing(const Vector2& point, float z) { return {.position = {point, z}, .normal = {0, 0, 1}}; }

Surface Fill(const Outline& outline, float z) {
    Surface surface;
    for (const auto& [a, b, c] : Triangulate(outline)) {
        surface.push_back({Facing(outline[a], z), Facing(outline[b], z), Facing(outline[c], z)});
    }
    return surface;
}

/// Raises a ridge through the middles of the edges that cross the outline: the longer the edge, the higher.
Surface Inflate(const Outline& outline, float height) {
    const auto triangles = Triangulate(outline);
    // An edge lies on the outline when its second point follows its first, the last point being
    // followed by the first. Any other edge crosses the inside.
    auto isInner = [&](size_t a, size_t b) { return (a + 1) % outline.size() != b; };
    float widest = 0;
    for (const auto& corners : triangles) {
        for (size_t i = 0; i < 3; ++i) {
            const size_t a = corners[i], b = corners[(i + 1) % 3];
            if (isInner(a, b)) widest = std::max(widest, glm::distance(outline[a], outline[b]));
        }
    }
    // A height of 0.2 with a widest edge of 2 gives 0.5. A lone triangle has no inner edge, so it
    // gets 0 and stays flat.
    const float slope = widest > 0 ? kRimSteepness * height / widest : 0;
    Surface surface;
    for (const auto& corners : triangles) {
        std::vector<Vertex> rim;
        size_t ridge = 0;
        // Walks round the triangle, adding the raised middle of each inner edge after its first
        // corner, which makes three to six points.
        for (size_t i = 0; i < 3; ++i) {
            const size_t a = corners[i], b = corners[(i + 1) % 3];
            rim.push_back(
                {.position = {outline[a], 0}, .normal = glm::normalize(Vector3(OutwardAt(outline, a) * slope, 1))});
            if (!isInner(a, b)) continue;
            ridge = rim.size();
            // The widest edge's middle reaches the full height, one half as long half of it.
            // Triangles on both sides of an edge work out the same point, so the surface stays
            // closed.
            rim.push_back(
                Facing((outline[a] + outline[b]) / 2.0f, height * glm::distance(outline[a], outline[b]) / widest));
        }
        // All three edges are inner: corners lie at even places and middles at odd ones, giving
        // three corner triangles and one between the middles.
        if (rim.size() == 6) {
            for (size_t i : {0, 2, 4}) surface.push_back({rim[(i + 5) % 6], rim[i], rim[i + 1]});
            surface.push_back({rim[1], rim[3], rim[5]});
            continue;
        }
        // Otherwise a fan spreads from the last raised middle, two triangles for four points and
        // three for five.
        for (size_t i = 1; i + 1 < rim.size(); ++i) {
            surface.push_back({rim[ridge], rim[(ridge + i) % rim.size()], rim[(ridge + i + 1) % rim.size()]});
        }
    }
    return surface;
}

}  // namespace

Surface Pillow(Outline outline, float thickness) {
    MakeAnticlockwise(outline);
    // Half the thickness, as the mirrored back adds the other half.
    Surface surface = thickness > 0 ? Inflate(outline, thickness / 2) : Fill(outline, 0);
    AddBack(surface);
    SetPaintCoordinates(surface, outline);
    return surface;
}

Surface Slab(Outline outline, float thickness, float bevel) {
    MakeAnticlockwise(outline);
    const float half = thickness / 2;
    // A larger bevel would take the side's upper edge below z = 0, into the mirrored half.
    bevel = std::min(bevel, half);
    Outline face;
    for (size_t i = 0; i < outline.size(); ++i) face.push_back(outline[i] - OutwardAt(outline, i) * bevel);

    Surface surface = Fill(face, half);
    for (size_t i = 0; i < outline.size(); ++i) {
        constexpr float kSmoothCosine = 0.85f;  // sharper corners keep a crease
        const size_t j = (i + 1) % outline.size();
        // `flat` is the edge's direction turned a quarter clockwise, which points outward on an
        // anticlockwise outline: (1, 0) along the bottom gives (0, -1).
        const Vector2 along = glm::normalize(outline[j] - outline[i]), flat(along.y, -along.x);
        auto side = [&](size_t at, float z) {
            const Vector2 smooth = OutwardAt(outline, at);
            return Vertex{.position = {outline[at], z},
                          .normal = {glm::dot(smooth, flat) > kSmoothCosine ? smooth : flat, 0}};
        };
        AddQuad(surface, side(i, 0), side(j, 0), side(j, half - bevel), side(i, half - bevel));
        // The bevel's lower corners keep the side's normals and its upper ones face +z, so the
        // light blends across it as if it were round.
        AddQuad(surface, side(i, half - bevel), side(j, half - bevel), Facing(face[j], half), Facing(face[i], half));
    }
    AddBack(surface);
    SetPaintCoordinates(surface, outline);
    return surface;
}

}  // namespace engine::models
