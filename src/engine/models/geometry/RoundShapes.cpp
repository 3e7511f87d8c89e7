/*
 * Builds closed round solids as rows of rings, most of them through a Grid that StitchRings turns
 * into triangles. Loft, Lathe and Ball place their rings about a fixed axis, while Tube carries
 * its own frame along a curved path. RoundedBox joins its rings itself, and Branches grows a tree
 * of tubes by recursion through Grow. Vertices also get a `length` and a `height` that tell where
 * on the shape they lie.
 */
#include <algorithm>
#include <cmath>

#include "engine/models/geometry/Noise.h"
#include "engine/models/geometry/Shapes.h"

namespace engine::models {
namespace {

constexpr int kSidesForDomes = 6;  // thinner tubes end in a plain cone

/// A point of the unit circle, pushed towards the square around it.
Vector2 Squircle(float angle, float squareness) {
    const Vector2 round(std::cos(angle), std::sin(angle));
    if (squareness == 0) return round;
    // Squareness 0.5 gives power 4, which moves the diagonal point from 0.71 to 0.84 on both axes.
    // The cap of 0.9 keeps the power at 20 or less and the division away from zero.
    const float power = 2 / (1 - std::min(squareness, 0.9f));
    return round / std::pow(std::pow(std::abs(round.x), power) + std::pow(std::abs(round.y), power), 1 / power);
}

/// Stations are interpolated against this angle instead of x, which rounds both ends and gives them more rings.
float AngleAlong(std::span<const Station> stations, float x) {
    // Gives 0 at the first station and pi at the last, the inverse of the ring spacing in Loft.
    // The clamp keeps rounding from pushing acos out of its range. The two end stations must
    // differ in x.
    return std::acos(
        std::clamp(1 - 2 * (stations.front().x - x) / (stations.front().x - stations.back().x), -1.f, 1.f));
}

/// A cubic through one measure of the stations that never overshoots them.
float Interpolate(std::span<const Station> stations, float Station::* measure, float angle) {
    auto angleOf = [&](size_t i) { return AngleAlong(stations, stations[i].x); };
    // Neighbouring stations need different x, or this divides by zero.
    auto slope = [&](size_t i) {
        return (stations[i + 1].*measure - stations[i].*measure) / (angleOf(i + 1) - angleOf(i));
    };
    auto tangent = [&](size_t i) {
        if (i == 0) return slope(0);
        if (i + 1 == stations.size()) return slope(i - 1);
        const float before = slope(i - 1), after = slope(i);
        // The harmonic mean stays near the gentler slope: 1 and 3 give 1.5. Where the slopes
        // change sign the station is a peak or a dip, and a level tangent keeps the curve from
        // passing it.
        return before * after > 0 ? 2 * before * after / (before + after) : 0;
    };
    size_t i = 0;
    while (i + 2 < stations.size() && angleOf(i + 1) < angle) ++i;
    // The tangents are per unit of angle, so the sum below multiplies them by the span.
    const float span = angleOf(i + 1) - angleOf(i), share = (angle - angleOf(i)) / span, rest = 1 - share;
    return glm::mix(stations[i].*measure, stations[i + 1].*measure, share * share * (3 - 2 * share)) +
           (tangent(i) * rest - tangent(i + 1) * share) * share * rest * span;
}

// Adds one limb and then, from its end, its forks. All limbs share one Dice, so the order of
// throws shapes the whole tree: length first, then side and depth for each fork, followed by that
// fork's own limbs. The `levels` must be at least 1, since only an exact match ends the recursion.
void Grow(Surface& surface, const Branching& tree, const Vector3& from, const Vector3& heading, int level, Dice& dice) {
    constexpr float kUpwardPull = 0.45f, kLengthJitter = 0.3f;
    const float scale = std::pow(tree.shrink, static_cast<float>(level));
    const float length = tree.length * scale * (1 + kLengthJitter * dice.Signed());
    const Vector3 onward = glm::normalize(heading + Vector3(0, kUpwardPull, 0));
    // The second half of the way leans upward, but the limb itself is one straight tube from
    // `from` to `to`.
    const Vector3 middle = from + heading * length / 2.0f, to = middle + onward * length / 2.0f;
    const float radius = tree.radius * scale;
    // The limb ends at the radius with which its forks begin.
    const std::array path{Vector4(from, radius), Vector4(to, radius * tree.shrink)};
    const bool isTip = level + 1 == tree.levels;
    // Tips get enough sides for Tube to round off their ends, which no further limb hides.
    Surface limb = Tube(path, 1, isTip ? std::max(tree.sides, kSidesForDomes) : tree.sides);
    // Spreads `length` over the whole tree: with 3 levels, the second level runs from 1/3 to 2/3.
    ForEachVertex(limb, [&](Vertex& vertex) { vertex.length = (level + vertex.length) / tree.levels; });
    Append(surface, limb);
    if (isTip) return;
    for (int fork = 0; fork < tree.forks; ++fork) {
        // Three forks get -1, 0 and 1 before the jitter. A single fork goes straight on, which
        // also avoids dividing by zero.
        const float side = (tree.forks == 1 ? 0 : 2.0f * fork / (tree.forks - 1) - 1) + 0.25f * dice.Signed();
        const Vector3 turned = glm::angleAxis(glm::radians(tree.spread * side), Vector3(0, 0, 1)) * onward;
        Grow(surface, tree, to, glm::normalize(turned + Vector3(0, 0, tree.depth * dice.Signed())), level + 1, dice);
    }
}

}  // namespace

Surface Loft(std::span<const Station> stations, int rings, int sides, float squareness, bool decked) {
    Grid grid;
    auto addRing = [&](const Station& at, float length) {
        std::vector<Vertex>& ring = grid.emplace_back();
        for (int side = 0; side < sides; ++side) {
            const Vector2 unit = Squircle(-2 * kPi * side / sides, squareness);
            // Here `unit.x` points up. When decked, the upper half lies flat at `top`: with top 2
            // and bottom 0, the points at the sides sit at 2 instead of 1.
            const float y = at.top - (at.top - at.bottom) * (decked ? std::max(-unit.x, 0.0f) : (1 - unit.x) / 2);
            ring.push_back({.position = {at.x, y, unit.y * at.halfWidth}, .length = length, .height = unit.x});
        }
    };
    // A ring without height or width closes the end with a flat face.
    auto addCap = [&](const Station& at, float length) {
        const float middle = (at.top + at.bottom) / 2;
        addRing({at.x, middle, middle, 0}, length);
    };
    addCap(stations.front(), 0);
    for (int ring = 0; ring <= rings; ++ring) {
        // Even steps in angle crowd the rings towards the ends: four steps give lengths 0, 0.15,
        // 0.5, 0.85 and 1.
        const float angle = kPi * ring / rings, length = (1 - std::cos(angle)) / 2;
        if (ring == 0 || ring == rings) {
            addRing(ring == 0 ? stations.front() : stations.back(), length);
            continue;
        }
        addRing({glm::mix(stations.front().x, stations.back().x, length), Interpolate(stations, &Station::top, angle),
                 Interpolate(stations, &Station::bottom, angle), Interpolate(stations, &Station::halfWidth, angle)},
                length);
    }
    addCap(stations.back(), 1);
    return StitchRings(grid);
}

Surface Lathe(const Outline& profile, int sides, int ribs, float ribDepth) {
    const auto [lowest, highest] = std::ranges::minmax(profile, {}, [](const Vector2& point) { return point.y; });
    const float tallness = std::max(highest.y - lowest.y, 1e-6f);
    Grid grid;
    for (const Vector2& point : profile) {
        // Read before the ring is added, so the first ring gets 0 and the last 1. The profile
        // needs at least two points.
        const float length = static_cast<float>(grid.size()) / (profile.size() - 1);
        std::vector<Vertex>& ring = grid.emplace_back();
        for (int side = 0; side < sides; ++side) {
            const float angle = -2 * kPi * side / sides;
            // Ribs only cut inward: with `ribDepth` 0.1 the radius swings between 0.9 and 1 times
            // the profile's, with one groove per rib.
            const float radius = point.x * (1 - ribDepth * (1 - std::abs(std::sin(angle * ribs / 2))));
            ring.push_back({.position = {radius * std::cos(angle), point.y, radius * std::sin(angle)},
                            .length = length,
                            .height = 2 * (point.y - lowest.y) / tallness - 1});
        }
    }
    return StitchRings(grid);
}

Surface Ball(const Vector3& size, int sides, float squareness) {
    // Whole-number division: 8 sides give 6 rows of faces.
    const int rings = std::max(2, (sides + 2) * 2 / 3);
    Grid grid;
    for (int row = 0; row <= rings; ++row) {
        Vector2 meridian = Squircle(kPi * row / rings, squareness);
        // The sine of a rounded pi is not quite 0, so the last row is set to the pole to close in
        // a single point.
        if (row == rings) meridian = {-1, 0};
        std::vector<Vertex>& ring = grid.emplace_back();
        for (int side = 0; side < sides; ++side) {
            const Vector2 around = Squircle(2 * kPi * side / sides, squareness) * meridian.y;
            ring.push_back({.position = Vector3(around.x, meridian.x, around.y) * size / 2.0f,
                            .length = (1 - around.x) / 2,
                            .height = meridian.x});
        }
    }
    return StitchRings(grid);
}

Surface RoundedBox(const Vector3& size, float radius, int steps) {
    // A radius of half the shortest side leaves no flat part along it; a larger one would turn the
    // core inside out.
    radius = std::min(radius, std::min({size.x, size.y, size.z}) / 2);
    const Vector3 core = size / 2.0f - radius;
    Surface surface;
    std::vector<Vertex> previous;
    for (int row = 0; row < 2 * (steps + 1); ++row) {
        const int half = row / (steps + 1);
        // The angle halfway down occurs twice, once for each half. With 2 steps the rows lie at 0,
        // 45, 90, 90, 135 and 180 degrees, and the repeated pair spans the upright sides.
        const float down = kPi / 2 * (row - half) / steps;
        std::vector<Vertex> ring;
        for (int side = 0; side < 4 * (steps + 1); ++side) {
            const int quarter = side / (steps + 1);
            // Each quarter likewise repeats the angle at which the one before it ended, and the
            // remainder brings the last back to 0.
            const float around = kPi / 2 * ((side - quarter) % (4 * steps)) / steps;
            const float reach = row == 2 * steps + 1 ? 0 : std::sin(down);
            const Vector3 normal(reach * std::cos(around), std::cos(down), reach * std::sin(around));
            const Vector3 octant(quarter == 0 || quarter == 3 ? 1 : -1, half == 0 ? 1 : -1, quarter < 2 ? 1 : -1);
            // The corner of the core moves with the octant while the normal does not, so both
            // edges of a flat face share one normal.
            const Vector3 position = core * octant + normal * radius;
            ring.push_back({.position = position,
                            .normal = normal,
                            .length = 0.5f - position.x / size.x,
                            .height = 2 * position.y / size.y});
        }
        for (size_t i = 0; i < previous.size(); ++i) {
            const size_t j = (i + 1) % ring.size();
            AddQuad(surface, previous[i], previous[j], ring[j], ring[i]);
        }
        const size_t quarter = steps + 1;
        // In the first and last row each quarter shrinks to one corner, so a single quad closes
        // the face. The bottom runs the other way round in order to face down.
        if (row == 0) AddQuad(surface, ring[3 * quarter], ring[2 * quarter], ring[quarter], ring[0]);
        if (row == 2 * steps + 1) AddQuad(surface, ring[0], ring[quarter], ring[2 * quarter], ring[3 * quarter]);
        previous = std::move(ring);
    }
    // Without a radius the arcs shrink to points but their normals still fan out, so the normals
    // are made anew.
    if (radius == 0) FacetNormals(surface);
    return surface;
}

Surface Tube(std::span<const Vector4> path, int steps, int sides) {
    const int last = static_cast<int>(path.size() - 1) * steps;
    auto sample = [&](int ring) { return SampleSpline(path, static_cast<float>(std::clamp(ring, 0, last)) / steps); };
    Grid grid;
    // Carried from ring to ring and only straightened against the new direction, which keeps the
    // tube from twisting where the path bends.
    Vector3 across(0, 0, 1);
    for (int ring = 0; ring <= last; ++ring) {
        const Vector3 centre(sample(ring));
        const float radius = std::max(sample(ring).w, 0.0f), length = static_cast<float>(ring) / last;
        const Vector3 forward = DirectionOr(Vector3(sample(ring + 1) - sample(ring - 1)), {0, 1, 0});
        // Too close to the path's direction, little would remain of `across` after the next line,
        // so another axis takes over.
        if (std::abs(glm::dot(across, forward)) > 0.99f) across = {forward.y, forward.z, -forward.x};
        across = DirectionOr(across - forward * glm::dot(across, forward), {1, 0, 0});
        auto addRing = [&](float ahead, float width) {
            std::vector<Vertex>& vertices = grid.emplace_back();
            for (int side = 0; side < sides; ++side) {
                const float angle = 2 * kPi * side / sides;
                const Vector3 outward = across * std::cos(angle) + glm::cross(forward, across) * std::sin(angle);
                vertices.push_back({.position = centre + (forward * ahead + outward * width) * radius,
                                    .length = length,
                                    .height = outward.y});
            }
        };
        // The ends reach 0.9 radii past the path. Tubes with enough sides get a ring in between at
        // 0.72 of the width, which makes a dome of the cone.
        if (ring == 0) addRing(-0.9f, 0);
        if (ring == 0 && sides >= kSidesForDomes) addRing(-0.6f, 0.72f);
        addRing(0, 1);
        if (ring == last && sides >= kSidesForDomes) addRing(0.6f, 0.72f);
        if (ring == last) addRing(0.9f, 0);
    }
    return StitchRings(grid);
}

Surface Branches(const Branching& branching) {
    Surface surface;
    Dice dice(branching.seed);
    Grow(surface, branching, Vector3(0), {0, 1, 0}, 0, dice);
    return surface;
}

void Roughen(Surface& surface, float amount, float size, uint32_t seed) {
    // Vertices that share a place must share a normal too, or the shift would tear the surface
    // open. The noise depends only on place and seed, so it is equal for them already.
    SmoothNormals(surface);
    ForEachVertex(surface, [&](Vertex& vertex) {
        vertex.position += vertex.normal * amount * Noise(vertex.position / size, seed);
    });
    // The old normals no longer fit the moved surface.
    SmoothNormals(surface);
}

}  // namespace engine::models
