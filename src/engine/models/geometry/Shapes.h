#pragma once

#include "engine/models/geometry/Outline.h"
#include "engine/models/geometry/Surface.h"

namespace engine::models {

/// One cross-section of a lofted body.
struct Station {
    float x = 0, top = 0, bottom = 0, halfWidth = 0;
};

/// A smooth body through stations in falling x, closed at both ends. Squareness 0 gives elliptical sections.
/// A `decked` body is a hull: widest at its top, and flat there.
Surface Loft(std::span<const Station> stations, int rings, int sides, float squareness, bool decked = false);

/// An ellipsoid of these full sizes; with squareness near 1, a pebble-like block.
Surface Ball(const Vector3& size, int sides, float squareness);

/// A box whose edges are rounded with `radius`.
Surface RoundedBox(const Vector3& size, float radius, int steps);

/// Spins (radius, y) points, listed from the bottom up, round the y axis. `ribs` grooves cut `ribDepth` of the radius.
Surface Lathe(const Outline& profile, int sides, int ribs = 0, float ribDepth = 0);

/// A limb along a smooth path of (x, y, z, radius), with rounded ends and `steps` rings from one point to the next.
Surface Tube(std::span<const Vector4> path, int steps, int sides);

/// An outline in the xy plane, inflated so that it is `thickness` thick where it is widest and sharp at its edge.
Surface Pillow(Outline outline, float thickness);

/// An outline in the xy plane, extruded along z with bevelled edges.
Surface Slab(Outline outline, float thickness, float bevel);

/// A trunk that grows up the y axis and forks again and again.
struct Branching {
    int levels = 3, forks = 2, sides = 5;
    float length = 1, radius = 0.1f;
    float spread = 35;    // degrees between a branch and its parent
    float shrink = 0.8f;  // of each level against the one before
    float depth = 0.5f;   // 0 keeps the branches in the xy plane
    uint32_t seed = 1;
};
Surface Branches(const Branching& branching);

/// Lifts and dents a surface by noise with features `size` apart.
void Roughen(Surface& surface, float amount, float size, uint32_t seed);

}  // namespace engine::models
