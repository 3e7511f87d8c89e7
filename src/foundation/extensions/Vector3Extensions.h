/*
 * Adds limits, conversions, quarter turns in the three axis planes, box clamping and zero-tolerant
 * division for float vectors. Integer distances are handed to Vector3IntExtensions after
 * conversion.
 */
#pragma once

#include "foundation/extensions/ComponentWise.h"
#include "foundation/extensions/MathExtensions.h"
#include "foundation/extensions/Vector3IntExtensions.h"

namespace Tarvo::Vector3Extensions {

using namespace ComponentWise;
using engine::Vector2, engine::Vector3, engine::Vector3Int;

inline constexpr Vector3 MaxValue(engine::kFloatMax);
inline constexpr Vector3 MinValue(-engine::kFloatMax);
inline constexpr Vector3 HalfOne(0.5f);

inline Vector3 WithZ(Vector3 v, float z) { return {v.x, v.y, z}; }
inline Vector3Int ToVector3Int(Vector3 v) { return {engine::ToInt(v.x), engine::ToInt(v.y), engine::ToInt(v.z)}; }
inline Vector3Int ToVector3IntRounded(Vector3 v) {
    return {engine::RoundToInt(v.x), engine::RoundToInt(v.y), engine::RoundToInt(v.z)};
}
inline Vector2 ToVector2XY(Vector3 v) { return {v.x, v.y}; }
// The z component becomes y of the result, and the height is dropped.
inline Vector2 ToVector2XZ(Vector3 v) { return {v.x, v.z}; }
inline engine::Quaternion ToEulerQuaternion(Vector3 v) { return engine::Euler(v); }

inline float AbsDistance(Vector3 a, Vector3 b) { return engine::Distance(a, b); }
// The points are converted before they are subtracted, so the result is the distance between two
// integer cells and not a converted float distance.
inline int ManhattanDistanceInt(Vector3 a, Vector3 b) {
    return Vector3IntExtensions::ManhattanDistance(ToVector3Int(a), ToVector3Int(b));
}

// In these six turns the axis outside the plane keeps its value. The result is therefore at a
// right angle to the input only where that component is 0: (1, 0, 5) turned in XY gives (0, -1,
// 5).
inline Vector3 PerpendicularClockwiseXY(Vector3 v) { return {v.y, -v.x, v.z}; }
inline Vector3 PerpendicularCounterClockwiseXY(Vector3 v) { return {-v.y, v.x, v.z}; }
inline Vector3 PerpendicularClockwiseXZ(Vector3 v) { return {v.z, v.y, -v.x}; }
inline Vector3 PerpendicularCounterClockwiseXZ(Vector3 v) { return {-v.z, v.y, v.x}; }
inline Vector3 PerpendicularClockwiseYZ(Vector3 v) { return {v.x, v.z, -v.y}; }
inline Vector3 PerpendicularCounterClockwiseYZ(Vector3 v) { return {v.x, -v.z, v.y}; }

/// Moves the anchor `value` of a box so that the box lies within the limits. `pivot` runs from 0 to 1 on each axis.
inline Vector3 ClampSizePivot(Vector3 value, Vector3 size, Vector3 pivot, Vector3 minValue, Vector3 maxValue) {
    // The anchor splits the size: `pivot` of it lies below the anchor and the rest above. Pivot 0
    // puts the anchor at the lower corner.
    Vector3 lower = value - size * pivot;
    Vector3 upper = value + size * (1.0f - pivot);
    // On one axis, value 9, size 4 and pivot 0.5 span 7 to 11. Within limits 0 to 10 the first
    // correction is 0 and the second -1, which gives 8. The box must be no larger than the limits,
    // or both corrections apply at once.
    return value + glm::max(minValue - lower, 0.0f) + glm::min(maxValue - upper, 0.0f);
}

/// A component is 0 where its divisor is.
inline Vector3 Divide(Vector3 numerator, Vector3 denominator) {
    using MathExtensions::SafeDivide;
    return {SafeDivide(numerator.x, denominator.x), SafeDivide(numerator.y, denominator.y),
            SafeDivide(numerator.z, denominator.z)};
}

}  // namespace Tarvo::Vector3Extensions
