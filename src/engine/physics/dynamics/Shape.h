#pragma once

#include <memory>
#include <vector>

#include "engine/physics/dynamics/Convex.h"

namespace engine::dynamics {

class TriangleMesh;

/// Surfaces this close count as touching.
inline constexpr float kContactGap = 0.04f;

/// A collider's form and place in the world: a convex shape, or a mesh at that shape's centre and rotation.
struct Shape {
    Convex convex;
    std::shared_ptr<const TriangleMesh> mesh;

    Bounds WorldBounds() const;
    bool Overlaps(const Convex& other) const;
    /// Two meshes never meet.
    bool Overlaps(const Shape& other) const;
    /// Replaces `contacts` by where the two touch, with normals towards `other`.
    void FindContacts(const Convex& other, std::vector<Separation>& contacts) const;
    std::optional<Impact> Raycast(const Ray& ray, float length) const;

    enum class Start { Report, Ignore };
    /// Where `mover` first meets this shape. `start` says what becomes of a surface that it begins in.
    std::optional<Impact> Sweep(const Convex& mover, Vector3 direction, float length, Start start) const;
};

/// The room that a box passes through.
Bounds SweptBounds(const Bounds& bounds, Vector3 motion);

}  // namespace engine::dynamics
