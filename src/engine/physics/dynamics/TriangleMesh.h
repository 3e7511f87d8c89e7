#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/physics/dynamics/Convex.h"

namespace engine::dynamics {

/// One-sided triangles in a search tree, in their own space. A scale is baked in, so a pose is all that places them.
class TriangleMesh {
public:
    /// Triangles without an area are dropped. Throws for an index out of range.
    TriangleMesh(std::span<const Vector3> positions, std::span<const uint32_t> indices, Vector3 scale);
    ~TriangleMesh();

    const Bounds& LocalBounds() const { return m_bounds; }
    /// Appends the triangles that may reach into `region`.
    void Gather(const Bounds& region, std::vector<Triangle>& triangles) const;
    /// Passes through triangles from behind.
    std::optional<Impact> Raycast(const Ray& ray, float length) const;

private:
    struct Tree;

    std::vector<Triangle> m_triangles;  // which the tree reads in place: never changed once made
    Bounds m_bounds;
    std::unique_ptr<Tree> m_tree;  // null without triangles
};

}  // namespace engine::dynamics
