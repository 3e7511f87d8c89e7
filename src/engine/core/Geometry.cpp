/*
 * Tests, combines and casts rays at rectangles, boxes and planes. Rect tests treat the maximum
 * edges as outside, while Bounds tests are inclusive on both sides. Most of the box methods go
 * through Min and Max, and the box-building ones return to centre and extents through FromMinMax.
 */
#include "engine/core/Geometry.h"

#include <algorithm>

namespace engine {

bool Rect::Contains(Vector2 point) const {
    return point.x >= x && point.x < XMax() && point.y >= y && point.y < YMax();
}

bool Rect::Overlaps(const Rect& other) const {
    return other.XMax() > x && other.x < XMax() && other.YMax() > y && other.y < YMax();
}

Rect Rect::Intersection(const Rect& other) const {
    Vector2 min = glm::max(Min(), other.Min());
    // The inner max keeps the size from going negative: spans 0..2 and 5..6 give min 5 and max 5,
    // so width 0.
    return FromMinMax(min, glm::max(min, glm::min(Max(), other.Max())));
}

Bounds Bounds::FromMinMax(Vector3 min, Vector3 max) { return {(min + max) * 0.5f, max - min}; }

void Bounds::Encapsulate(Vector3 point) { *this = FromMinMax(glm::min(Min(), point), glm::max(Max(), point)); }

// A default Bounds is a point at the origin, so growing one keeps the origin inside.
void Bounds::Encapsulate(const Bounds& other) {
    *this = FromMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

void Bounds::Expand(float amount) { extents += amount * 0.5f; }
bool Bounds::Contains(Vector3 point) const { return Intersects({point, kZero3}); }

bool Bounds::Intersects(const Bounds& other) const {
    return glm::all(glm::lessThanEqual(Min(), other.Max())) && glm::all(glm::lessThanEqual(other.Min(), Max()));
}

Vector3 Bounds::ClosestPoint(Vector3 point) const { return glm::clamp(point, Min(), Max()); }
float Bounds::SqrDistance(Vector3 point) const { return SqrMagnitude(point - ClosestPoint(point)); }

std::optional<float> Bounds::Raycast(const Ray& ray) const {
    Vector3 toMin = Min() - ray.origin;
    Vector3 toMax = Max() - ray.origin;
    float enter = 0;
    float leave = kInfinity;
    // Each axis narrows the stretch of the ray inside the box. Since enter starts at 0, a box
    // behind the ray ends with leave below enter.
    for (int axis = 0; axis < 3; ++axis) {
        float speed = ray.direction[axis];
        // A ray parallel to these faces can't be divided by its speed; it misses unless its origin
        // lies between them.
        if (speed == 0) {
            if (toMin[axis] > 0 || toMax[axis] < 0) return std::nullopt;
            continue;
        }
        enter = std::max(enter, (speed > 0 ? toMin : toMax)[axis] / speed);
        leave = std::min(leave, (speed > 0 ? toMax : toMin)[axis] / speed);
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

Bounds Bounds::Transformed(const Matrix4& matrix) const {
    Bounds result(MultiplyPoint(matrix, center), kZero3);
    for (int axis = 0; axis < 3; ++axis) result.extents += glm::abs(Vector3(matrix[axis]) * extents[axis]);
    return result;
}

// The distance needs the normalised member, not the parameter that shadows it, so normal must stay
// declared before distance.
Plane::Plane(Vector3 normal, Vector3 point) : normal(Normalized(normal)), distance(-Dot(this->normal, point)) {}

Vector3 Plane::ClosestPoint(Vector3 point) const { return point - normal * GetDistanceToPoint(point); }

std::optional<float> Plane::Raycast(const Ray& ray) const {
    float approach = Dot(ray.direction, normal);
    if (approach == 0) return std::nullopt;
    float along = -GetDistanceToPoint(ray.origin) / approach;
    return along >= 0 ? std::optional(along) : std::nullopt;
}

}  // namespace engine
