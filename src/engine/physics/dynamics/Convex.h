#pragma once

#include <optional>

#include "engine/core/Geometry.h"

namespace engine::dynamics {

/// Every point within `radius` of a box. A core of no size makes a sphere, and a core with one length a capsule.
struct Convex {
    Vector3 center{};
    Quaternion rotation = kIdentity;
    Vector3 core{};  // half extents
    float radius = 0;

    static Convex Sphere(Vector3 center, float radius);
    static Convex Capsule(Vector3 end0, Vector3 end1, float radius);
    static Convex Box(Vector3 center, Vector3 halfExtents, Quaternion rotation);

    bool IsSphere() const { return core == kZero3; }
    bool IsFinite() const;
    /// The radius of the largest sphere that fits inside.
    float InnerRadius() const;
    Bounds WorldBounds() const;
    Convex Shrunk(float amount) const;
    Vector3 NearestCorePoint(Vector3 point) const;
};

/// Faces the way of Cross(b - a, c - a).
struct Triangle {
    Vector3 a, b, c;
    Vector3 normal;
};

/// How a first shape stands to a second.
struct Separation {
    float distance = 0;  // negative when they overlap
    Vector3 normal{};    // towards the first
    Vector3 point{};     // on the second
};

/// Where a ray or a moving shape meets a surface.
struct Impact {
    float distance = 0;
    Vector3 normal{};
    Vector3 point{};
    bool startedInside = false;
};

/// Nothing when they are more than `within` apart.
std::optional<Separation> Separate(const Convex& first, const Convex& second, float within);
/// Nothing, too, when the shape's centre is behind the triangle.
std::optional<Separation> Separate(const Convex& first, const Triangle& second, float within);

bool Overlaps(const Convex& first, const Convex& second);
bool Overlaps(const Convex& first, const Triangle& second);

/// Nothing when the ray starts inside.
std::optional<Impact> Raycast(const Convex& target, const Ray& ray, float length);
/// `direction` has length 1.
std::optional<Impact> Sweep(const Convex& mover, Vector3 direction, float length, const Convex& target);
std::optional<Impact> Sweep(const Convex& mover, Vector3 direction, float length, const Triangle& target);

bool IsFinite(Vector3 vector);
bool IsFinite(Quaternion rotation);

}  // namespace engine::dynamics
