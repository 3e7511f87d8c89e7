#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace engine::models {

/// A closed polygon.
using Outline = std::vector<Vector2>;

/// A corner of a drawn outline. Roundness 1 curves it from the middle of one edge to the middle of the next.
struct Corner {
    Vector2 point{0};
    float roundness = 1;
};

/// Replaces each corner by a curve of `steps` edges that reaches at most `maxReach` along its sides.
Outline RoundCorners(std::span<const Corner> corners, int steps, float maxReach = 1e9f);

/// Positive when the outline runs anticlockwise.
float SignedArea(const Outline& outline);
bool Contains(const Outline& outline, const Vector2& point);
bool CrossesItself(const Outline& outline);

/// The unit direction out of an anticlockwise outline at one of its points.
Vector2 OutwardAt(const Outline& outline, size_t index);

/// Fills an anticlockwise outline that does not cross itself with well-shaped triangles.
std::vector<std::array<size_t, 3>> Triangulate(const Outline& outline);

/// A smooth curve through evenly numbered points, at `position` from 0 to the last point's number.
Vector4 SampleSpline(std::span<const Vector4> points, float position);

}  // namespace engine::models
