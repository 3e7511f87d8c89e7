/*
 * Colours the vertices of surfaces and makes flat patches to lay on them. PaintWithin splits
 * triangles to get sharp borders, while PaintSoftly only blends at existing vertices. Disc and
 * Stroke build patches in the xy plane, and Drape casts such a patch onto a host. Spots joins
 * these steps: it picks places by seeded chance, turns a disc to each with FaceToward and drapes
 * it over the nearby triangles.
 */
#include "engine/models/geometry/Paint.h"

#include <algorithm>
#include <cmath>

#include "engine/models/geometry/Noise.h"
#include "engine/models/geometry/Outline.h"

namespace engine::models {
namespace {

Vertex Flat(const Vector2& point) { return {.position = {point, 0}, .normal = {0, 0, 1}}; }

/// The triangles of `host` that may lie within `radius` of `centre`.
Surface Near(const Surface& host, const Vector3& centre, float radius) {
    // Measures from the centre to each triangle's bounding box, so a triangle a little too far
    // away may stay in, but none within the radius is lost.
    Surface near;
    for (const Triangle& triangle : host) {
        const auto& [a, b, c] = triangle;
        const Vector3 low = glm::min(a.position, glm::min(b.position, c.position));
        const Vector3 high = glm::max(a.position, glm::max(b.position, c.position));
        if (glm::distance(glm::clamp(centre, low, high), centre) <= radius) near.push_back(triangle);
    }
    return near;
}

}  // namespace

// Blends towards the ink: strength 0 leaves the vertex as it is, and 1 replaces colour, dye and
// glow outright.
void Paint(Vertex& vertex, const Ink& ink, float strength) {
    vertex.color = glm::mix(vertex.color, ink.color, strength);
    vertex.dye = glm::mix(vertex.dye, ink.dye, strength);
    vertex.glow = glm::mix(vertex.glow, ink.glow, strength);
}

void Paint(Surface& surface, const Ink& ink) {
    ForEachVertex(surface, [&](Vertex& vertex) { Paint(vertex, ink); });
}

void PaintWithin(Surface& surface, const Ink& ink, std::span<const Field> edges) {
    if (edges.empty()) return Paint(surface, ink);

    // Triangles that some edge rules out altogether are set aside, so that the other edges do not split them.
    const auto untouched = std::ranges::partition(surface, [&](const Triangle& triangle) {
        return std::ranges::any_of(edges, [&](const Field& edge) {
            return edge(triangle[0]) <= 0 && edge(triangle[1]) <= 0 && edge(triangle[2]) <= 0;
        });
    });
    // The partition returns its second group, so `untouched` spans the triangles that no edge
    // rules out. They must be copied before they are erased.
    Surface inside(untouched.begin(), untouched.end());
    surface.erase(untouched.begin(), untouched.end());
    for (const Field& edge : edges) {
        // CutAway returns the part where the edge is positive and leaves the rest in `inside`.
        // That rest goes back unpainted, so only what passes every edge reaches the ink. The order
        // of the triangles changes on the way.
        Surface remaining = CutAway(inside, edge);
        Append(surface, inside);
        inside = std::move(remaining);
    }
    Paint(inside, ink);
    Append(surface, inside);
}

void PaintSoftly(Surface& surface, const Ink& ink, const Field& strength) {
    ForEachVertex(surface, [&](Vertex& vertex) { Paint(vertex, ink, std::clamp(strength(vertex), 0.0f, 1.0f)); });
}

Surface Drape(const Surface& patch, const Surface& host, const Vector3& direction, float lift) {
    std::vector<std::pair<Vector3, std::optional<Vertex>>> cast;  // triangles share most of their corners
    auto land = [&](const Vector3& point) {
        // The point is looked up by its place in the patch, before it is moved, so corners have to
        // match exactly to share a cast.
        const auto known = std::ranges::find(cast, point, &decltype(cast)::value_type::first);
        return known != cast.end() ? known->second
                                   : cast.emplace_back(point, CastOutward(host, point, direction)).second;
    };
    Surface draped;
    for (Triangle triangle : patch) {
        // Works on a copy of the triangle, so one that misses after some corners have moved is
        // simply dropped. Only position, normal and skin come from the host; the rest stays the
        // patch's own.
        const bool landed = std::ranges::all_of(triangle, [&](Vertex& vertex) {
            const std::optional<Vertex> hit = land(vertex.position);
            if (!hit) return false;
            vertex.position = hit->position + hit->normal * lift;
            vertex.normal = hit->normal;
            vertex.skin = hit->skin;
            return true;
        });
        if (landed) draped.push_back(triangle);
    }
    return draped;
}

Surface Spots(const Surface& host, int count, const Vector2& radii, const Field& allowed, uint32_t seed) {
    constexpr int kTriesPerSpot = 30, kSides = 8;
    constexpr float kLiftPerRadius = 0.12f, kSpacing = 1.35f;
    std::vector<float> areas;  // running total, so that large triangles get more spots
    for (const auto& [a, b, c] : host) {
        // This is twice the area, which does no harm since only the proportions count.
        const float area = glm::length(glm::cross(b.position - a.position, c.position - a.position));
        areas.push_back(area + (areas.empty() ? 0 : areas.back()));
    }
    Dice dice(seed);
    Surface spots;
    std::vector<Vector4> placed;
    // The limit on tries ends the search when the allowed places are full, so fewer than `count`
    // spots may come back.
    for (int tries = count * kTriesPerSpot; !host.empty() && tries > 0 && std::ssize(placed) < count; --tries) {
        // With running totals 1 and 4, a throw of 0.5 looks for 2 and finds the second triangle,
        // which owns three quarters of the range.
        const auto& [a, b, c] = host[std::ranges::lower_bound(areas, dice.Unit() * areas.back()) - areas.begin()];
        const Vertex onEdge = Blend(b, c, dice.Unit());
        // A triangle widens away from `a`, and the root evens that out: half the centres fall
        // beyond 0.71 of the way. Without it they would crowd round `a`.
        const Vertex centre = Blend(a, onEdge, std::sqrt(dice.Unit()));
        // Thrown before the spot can be refused, so each try uses four throws. Another order would
        // give other spots for the same seed.
        const float radius = dice.Between(radii);
        const bool crowded = std::ranges::any_of(placed, [&](const Vector4& other) {
            // Radii 1 and 2 need centres at least 4.05 apart.
            return glm::distance(Vector3(other), centre.position) < (other.w + radius) * kSpacing;
        });
        if (crowded || allowed(centre) <= 0) continue;
        placed.emplace_back(centre.position, radius);
        Surface disc = Disc(kSides);
        // The disc starts one radius beneath the surface and is cast outward from there. Its rim
        // then lies 1.41 radii from the centre, within the 2 that Near is given.
        ApplyMatrix(disc, glm::translate(Matrix4(1), centre.position - centre.normal * radius) *
                              glm::scale(FaceToward(centre.normal), Vector3(radius)));
        Append(spots, Drape(disc, Near(host, centre.position, 2 * radius), centre.normal, radius * kLiftPerRadius));
    }
    return spots;
}

Surface Disc(int sides) {
    auto rim = [sides](int side) {
        // The remainder brings the last side back to angle 0 exactly, so the disc closes without a
        // gap and Drape recognises the shared point.
        const float angle = 2 * kPi * (side % sides) / sides;
        Vertex vertex = Flat({std::cos(angle), std::sin(angle)});
        vertex.length = 1;
        vertex.height = vertex.position.y;
        return vertex;
    };
    Surface disc;
    for (int side = 0; side < sides; ++side) disc.push_back({Flat({0, 0}), rim(side), rim(side + 1)});
    return disc;
}

Surface Stroke(std::span<const Vector4> path, int steps) {
    const int last = static_cast<int>(path.size() - 1) * steps;
    // Clamping lets the direction at either end be taken from a neighbour on one side only.
    auto sample = [&](int at) { return SampleSpline(path, static_cast<float>(std::clamp(at, 0, last)) / steps); };
    auto edge = [&](int at, float side) {
        const Vector3 along = DirectionOr(Vector3(Vector2(sample(at + 1) - sample(at - 1)), 0), {1, 0, 0});
        // The third coordinate is the half width, held at 0 because the spline may dip below its
        // points.
        Vertex vertex = Flat(Vector2(sample(at)) + Vector2(-along.y, along.x) * side * std::max(sample(at).z, 0.0f));
        vertex.length = static_cast<float>(at) / last;
        return vertex;
    };
    Surface stroke;
    for (int at = 0; at < last; ++at) AddQuad(stroke, edge(at, -1), edge(at + 1, -1), edge(at + 1, 1), edge(at, 1));
    return stroke;
}

Matrix4 FaceToward(const Vector3& normal) {
    // A normal straight up or down leaves no sideways direction, so +x stands in. The normal must
    // have length 1 for the result to be a pure rotation.
    const Vector3 right = DirectionOr(glm::cross(Vector3(0, 1, 0), normal), {1, 0, 0});
    return Matrix4(glm::mat3(right, glm::cross(normal, right), normal));
}

}  // namespace engine::models
