#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace engine {

/// An upright rectangle, given by its minimum corner and its size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float width, float height) : x(x), y(y), width(width), height(height) {}
    constexpr Rect(Vector2 position, Vector2 size) : Rect(position.x, position.y, size.x, size.y) {}
    static Rect FromMinMax(Vector2 min, Vector2 max) { return {min, max - min}; }

    float XMin() const { return x; }
    float YMin() const { return y; }
    float XMax() const { return x + width; }
    float YMax() const { return y + height; }
    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {XMax(), YMax()}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return {x + width / 2, y + height / 2}; }

    /// The minimum edges are inside, the maximum edges outside.
    bool Contains(Vector2 point) const;
    /// Rectangles that only touch do not overlap.
    bool Overlaps(const Rect& other) const;
    /// The shared area; its width or height is 0 when there is none.
    Rect Intersection(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

/// A half-line. The constructor normalises the direction.
struct Ray {
    Vector3 origin{0, 0, 0};
    Vector3 direction{0, 0, 0};

    Ray() = default;
    Ray(Vector3 origin, Vector3 direction) : origin(origin), direction(Normalized(direction)) {}

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

/// A box along the axes. Its faces count as inside.
struct Bounds {
    Vector3 center{0, 0, 0};
    Vector3 extents{0, 0, 0};  // half the size

    Bounds() = default;
    Bounds(Vector3 center, Vector3 size) : center(center), extents(size * 0.5f) {}
    static Bounds FromMinMax(Vector3 min, Vector3 max);

    Vector3 Min() const { return center - extents; }
    Vector3 Max() const { return center + extents; }
    Vector3 Size() const { return extents * 2.0f; }

    void Encapsulate(Vector3 point);
    void Encapsulate(const Bounds& other);
    /// Grows the size, not the extents, by `amount`.
    void Expand(float amount);
    bool Contains(Vector3 point) const;
    bool Intersects(const Bounds& other) const;
    Vector3 ClosestPoint(Vector3 point) const;
    float SqrDistance(Vector3 point) const;
    /// The distance at which the ray enters; 0 when it starts inside.
    std::optional<float> Raycast(const Ray& ray) const;
    /// The smallest box along the axes that holds this one after an affine transformation.
    Bounds Transformed(const Matrix4& matrix) const;
    bool operator==(const Bounds&) const = default;
};

/// The points p for which Dot(normal, p) + distance is 0.
struct Plane {
    Vector3 normal{0, 1, 0};
    float distance = 0;

    Plane() = default;
    Plane(Vector3 normal, float distance) : normal(Normalized(normal)), distance(distance) {}
    Plane(Vector3 normal, Vector3 point);

    /// Positive on the side that the normal points to.
    float GetDistanceToPoint(Vector3 point) const { return Dot(normal, point) + distance; }
    Vector3 ClosestPoint(Vector3 point) const;
    /// The distance along the ray; nothing when it is parallel or points away.
    std::optional<float> Raycast(const Ray& ray) const;
};

}  // namespace engine
