/*
 * Builds, tests and fills closed polygons, whose last point joins the first without being
 * repeated. RoundCorners makes such an outline from drawn corners. Triangulate hands the whole
 * chain of points to FillSpan, which splits it in two at each triangle it picks. The fill and
 * OutwardAt both need anticlockwise order, which the fill reads through the sign of Turn.
 */
#include "engine/models/geometry/Outline.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::models {
namespace {

// Twice the signed area of the triangle, positive when `c` lies to the left of the way from `a` to
// `b`: (0, 0), (1, 0), (0, 1) gives 1.
float Turn(const Vector2& a, const Vector2& b, const Vector2& c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

float AngleAt(const Vector2& apex, const Vector2& a, const Vector2& b) {
    return std::atan2(std::abs(Turn(apex, a, b)), glm::dot(a - apex, b - apex));
}

/// Fills the part of the outline that the edge from `first` to `last` cuts off. Choosing the apex that sees the edge
/// under the widest angle yields the Delaunay triangles.
void FillSpan(const Outline& outline, size_t first, size_t last, std::vector<std::array<size_t, 3>>& triangles) {
    // A single edge encloses nothing. A span of k edges yields k - 1 triangles, so an outline of n
    // points yields n - 2.
    if (last - first < 2) return;
    auto crossesOutline = [&](size_t from, size_t to) {
        for (size_t i = first; i < last; ++i) {
            // Edges that share an end with the tested line only touch it, and rounding must not
            // turn that into a crossing.
            if (i == from || i == to || i + 1 == from || i + 1 == to) continue;
            const Vector2 &a = outline[from], &b = outline[to], &c = outline[i], &d = outline[i + 1];
            if (Turn(a, b, c) * Turn(a, b, d) < 0 && Turn(c, d, a) * Turn(c, d, b) < 0) return true;
        }
        return false;
    };
    // This apex stands if no candidate passes, so the recursion still gets two shorter spans and
    // ends.
    size_t apex = first + 1;
    float widest = -1;
    for (size_t i = first + 1; i < last; ++i) {
        // Only points to the left of the way from `first` to `last` give an anticlockwise
        // triangle; points in line with it give none.
        if (Turn(outline[first], outline[i], outline[last]) <= 0) continue;
        const float angle = AngleAt(outline[i], outline[first], outline[last]);
        if (angle <= widest || crossesOutline(first, i) || crossesOutline(i, last)) continue;
        widest = angle;
        apex = i;
    }
    triangles.push_back({first, apex, last});
    FillSpan(outline, first, apex, triangles);
    FillSpan(outline, apex, last, triangles);
}

}  // namespace

Outline RoundCorners(std::span<const Corner> corners, int steps, float maxReach) {
    constexpr float kSamePoint = 1e-5f;
    Outline outline;
    auto add = [&](const Vector2& point) {
        if (outline.empty() || glm::distance(outline.back(), point) > kSamePoint) outline.push_back(point);
    };
    for (size_t i = 0; i < corners.size(); ++i) {
        const auto& [point, roundness] = corners[i];
        auto toward = [&](size_t neighbour) {
            const Vector2 side = corners[neighbour % corners.size()].point - point;
            // The reach is a share of the side, at most half, so curves from both its ends cannot
            // overlap. With a side of 4, `maxReach` 1 and roundness 1 the share is 0.25, one unit
            // along.
            return point + side * roundness * std::min(0.5f, maxReach / std::max(glm::length(side), kSamePoint));
        };
        const Vector2 entry = toward(i + corners.size() - 1), exit = toward(i + 1);
        for (int step = 0; step <= steps; ++step) {
            const float share = static_cast<float>(step) / steps;
            // A quadratic curve with the corner as its control point. At roundness 0 all its
            // points coincide, and `add` keeps just one.
            add(glm::mix(glm::mix(entry, point, share), glm::mix(point, exit, share), share));
        }
    }
    // `add` compares neighbours in the list only, so the last point is checked against the first
    // here.
    if (outline.size() > 1 && glm::distance(outline.front(), outline.back()) <= kSamePoint) outline.pop_back();
    return outline;
}

float SignedArea(const Outline& outline) {
    float doubled = 0;
    // A fan from the first point. Triangles that fall outside a hollow outline count negative and
    // cancel out.
    for (size_t i = 2; i < outline.size(); ++i) doubled += Turn(outline[0], outline[i - 1], outline[i]);
    return doubled / 2;
}

bool Contains(const Outline& outline, const Vector2& point) {
    bool inside = false;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vector2 &a = outline[i], &b = outline[(i + 1) % outline.size()];
        // Counts the edges to the right of the point; an odd number means inside. The uneven
        // comparison counts a shared corner once and skips level edges, which would divide by
        // zero.
        if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y)) {
            inside = !inside;
        }
    }
    return inside;
}

bool CrossesItself(const Outline& outline) {
    constexpr float kInLine = 1e-4f;  // edges that lie along one line do not cross, whatever rounding says
    auto straddles = [](const Vector2& a, const Vector2& b, const Vector2& c, const Vector2& d) {
        // Turn grows with the edge's length times the distance from its line, so this slack asks
        // `c` and `d` to lie more than 0.0001 of their own distance to either side.
        const float slack = kInLine * glm::distance(a, b) * glm::distance(c, d);
        const float first = Turn(a, b, c), second = Turn(a, b, d);
        return std::min(first, second) < -slack && std::max(first, second) > slack;
    };
    for (size_t i = 0; i < outline.size(); ++i) {
        // Starting two further on skips the next edge, which shares a point, and keeps `i + 1`
        // within the outline.
        for (size_t j = i + 2; j < outline.size(); ++j) {
            const Vector2 &a = outline[i], &b = outline[i + 1], &c = outline[j], &d = outline[(j + 1) % outline.size()];
            if (straddles(a, b, c, d) && straddles(c, d, a, b)) return true;
        }
    }
    return false;
}

Vector2 OutwardAt(const Outline& outline, size_t index) {
    const size_t count = outline.size();
    // The sum of both edge directions is turned clockwise below. At (1, 0) between (0, 0) and (1,
    // 1) it is (1, 1), which gives (0.71, -0.71). Neighbouring points must differ, or there is no
    // direction to normalize.
    const Vector2 along = glm::normalize(outline[index] - outline[(index + count - 1) % count]) +
                          glm::normalize(outline[(index + 1) % count] - outline[index]);
    return Vector2(along.y, -along.x) / std::max(glm::length(along), std::numeric_limits<float>::epsilon());
}

std::vector<std::array<size_t, 3>> Triangulate(const Outline& outline) {
    std::vector<std::array<size_t, 3>> triangles;
    if (outline.size() >= 3) FillSpan(outline, 0, outline.size() - 1, triangles);
    return triangles;
}

Vector4 SampleSpline(std::span<const Vector4> points, float position) {
    const size_t last = points.size() - 1;
    // The last position belongs to the final segment: with three points, position 2 gives index 1
    // and share 1. At least two points are needed.
    const size_t index = std::min(static_cast<size_t>(position), last - 1);
    const Vector4 from = points[index], to = points[index + 1];
    // Inner points take the slope between their two neighbours, so adjoining segments meet without
    // a kink; end points take that of their only segment.
    const Vector4 leaving = index == 0 ? to - from : (to - points[index - 1]) / 2.0f;
    const Vector4 arriving = index + 1 == last ? to - from : (points[index + 2] - from) / 2.0f;
    const float share = position - index, rest = 1 - share;
    return glm::mix(from, to, share * share * (3 - 2 * share)) + (leaving * rest - arriving * share) * share * rest;
}

}  // namespace engine::models
