/*
 * Builds rounded convex shapes and casts rays and other shapes against them. A shape is a core box
 * swelled by a radius: the core is zero for a sphere, a line for a capsule, and nearly the full
 * size for a box. Rays and sweeps share one loop, Advance, which measures the gap to the target
 * and moves on by what that gap allows; they differ in how they measure it.
 */
#include "engine/physics/dynamics/Convex.h"

#include <algorithm>

namespace engine::dynamics {
namespace {

/// A box's edges are rounded this much, so that resting boxes are measured by their gap, which is quick and steady.
constexpr float kBoxRounding = 0.03f;
constexpr float kLargestRoundedShare = 0.2f;
constexpr float kArrived = 1e-3f;
constexpr float kParallel = 1e-5f;
constexpr int kMostAdvances = 32;

float Smallest(Vector3 vector) { return std::min({vector.x, vector.y, vector.z}); }

/// Steps forward to the plane that separates the two, which a convex target never lets it overshoot.
/// `measure(travelled)` gives the separation after travelling that far.
template <class Measure>
std::optional<Impact> Advance(Vector3 direction, float length, Measure measure) {
    float travelled = 0;
    for (int advance = 0; advance < kMostAdvances; ++advance) {
        const std::optional<Separation> gap = measure(travelled);
        if (!gap) return std::nullopt;
        // Only an overlap at the very start counts as inside. It gives distance 0 and a normal
        // that points back along the way.
        if (advance == 0 && gap->distance < 0) return Impact{0, -direction, gap->point, true};
        // How much of the gap each unit of travel closes. At 0.5, a gap of 2 takes 4 units. Near
        // zero or below, the motion runs along the plane or away from it and cannot hit.
        const float closing = -Dot(direction, gap->normal);
        if (closing < kParallel) return std::nullopt;
        travelled += gap->distance / closing;
        if (travelled > length) return std::nullopt;
        // Tested after the step is added, so the distance includes the last sliver. A cast that
        // has not arrived after the last advance counts as a miss.
        if (gap->distance < kArrived) return Impact{travelled, gap->normal, gap->point};
    }
    return std::nullopt;
}

template <class Target>
std::optional<Impact> SweepAgainst(const Convex& mover, Vector3 direction, float length, const Target& target) {
    return Advance(direction, length, [&](float travelled) {
        Convex moved = mover;
        moved.center += direction * travelled;
        // A target further off than the way that is left cannot be hit, so the search range
        // shrinks as the mover travels.
        return Separate(moved, target, length - travelled + kArrived);
    });
}

}  // namespace

// A NaN or infinity in any part survives the sum, and opposite infinities give NaN, so one test
// covers all. Finite numbers whose sum overflows are refused too.
bool IsFinite(Vector3 vector) { return std::isfinite(vector.x + vector.y + vector.z); }

bool IsFinite(Quaternion rotation) { return std::isfinite(rotation.x + rotation.y + rotation.z + rotation.w); }

Convex Convex::Sphere(Vector3 center, float radius) { return {center, kIdentity, kZero3, std::max(radius, 0.0f)}; }

Convex Convex::Capsule(Vector3 end0, Vector3 end1, float radius) {
    Convex capsule = Sphere((end0 + end1) * 0.5f, radius);
    // Ends that coincide give no direction to turn to, and the capsule is then just a sphere.
    if (Approximately(end0, end1)) return capsule;
    capsule.rotation = FromToRotation(kRight, end1 - end0);
    capsule.core.x = Distance(end0, end1) * 0.5f;
    return capsule;
}

Convex Convex::Box(Vector3 center, Vector3 halfExtents, Quaternion rotation) {
    halfExtents = glm::abs(halfExtents);
    // Thin boxes get less rounding: half extents of (1, 1, 0.05) are rounded by 0.01, not 0.03.
    // The core shrinks by the same amount, so the outer size stays as asked.
    const float rounding = std::min(kBoxRounding, Smallest(halfExtents) * kLargestRoundedShare);
    return {center, rotation, halfExtents - rounding, rounding};
}

bool Convex::IsFinite() const { return dynamics::IsFinite(center + core + radius) && dynamics::IsFinite(rotation); }

float Convex::InnerRadius() const { return Smallest(core) + radius; }

Bounds Convex::WorldBounds() const {
    Bounds bounds;
    bounds.center = center;
    bounds.extents = Vector3(radius);
    if (IsSphere()) return bounds;
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Each column is a local axis in world space and adds its reach on every world axis. A core of
    // (2, 0, 0) turned by 45 degrees about z adds about 1.41 on both x and y.
    for (int axis = 0; axis < 3; ++axis) bounds.extents += glm::abs(axes[axis]) * core[axis];
    return bounds;
}

Convex Convex::Shrunk(float amount) const {
    // The radius gives up at most half of itself and the core the rest. Shrinking by 0.1 with a
    // radius of 0.06 takes 0.03 off the radius and 0.07 off the core, which stops at zero.
    const float offRadius = std::min(amount, radius * 0.5f);
    return {center, rotation, glm::max(core - (amount - offRadius), kZero3), radius - offRadius};
}

Vector3 Convex::NearestCorePoint(Vector3 point) const {
    if (IsSphere()) return center;
    // Clamping in the shape's own space returns a point inside the core unchanged.
    return center + rotation * glm::clamp(glm::conjugate(rotation) * (point - center), -core, core);
}

std::optional<Impact> Raycast(const Convex& target, const Ray& ray, float length) {
    // The target's own space keeps the numbers small, and a point inside the core exactly inside.
    const Quaternion toLocal = glm::conjugate(target.rotation);
    const Vector3 origin = toLocal * (ray.origin - target.center);
    const Vector3 direction = toLocal * ray.direction;
    Vector3 normal = -direction;
    const std::optional<Impact> impact = Advance(direction, length, [&](float travelled) {
        const Vector3 point = origin + direction * travelled;
        const Vector3 offset = point - glm::clamp(point, -target.core, target.core);
        // Inside the core the offset vanishes and has no direction, so the last good normal is
        // kept.
        if (Magnitude(offset) > kParallel) normal = Normalized(offset);
        return std::optional(Separation{Magnitude(offset) - target.radius, normal, point});
    });
    // A ray that starts inside the shape does not hit it.
    if (!impact || impact->startedInside) return std::nullopt;
    return Impact{impact->distance, target.rotation * impact->normal, ray.GetPoint(impact->distance)};
}

std::optional<Impact> Sweep(const Convex& mover, Vector3 direction, float length, const Convex& target) {
    return SweepAgainst(mover, direction, length, target);
}

std::optional<Impact> Sweep(const Convex& mover, Vector3 direction, float length, const Triangle& target) {
    return SweepAgainst(mover, direction, length, target);
}

}  // namespace engine::dynamics
