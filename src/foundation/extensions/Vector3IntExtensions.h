/*
 * Works on integer vectors: signs, absolute values, axis swaps, distances and conversions.
 * ManhattanDistance sums what DistanceAbs yields per axis, and Vector3Extensions uses it for float
 * points too.
 */
#pragma once

#include "foundation/extensions/IntExtensions.h"

namespace Tarvo::Vector3IntExtensions {

using engine::Vector2, engine::Vector2Int, engine::Vector3, engine::Vector3Int;

inline constexpr Vector3Int MaxValue(engine::kIntMax);
inline constexpr Vector3Int MinValue(engine::kIntMin);

inline Vector3Int Abs(Vector3Int v) {
    return {IntExtensions::Abs(v.x), IntExtensions::Abs(v.y), IntExtensions::Abs(v.z)};
}
/// Each component becomes -1, 0 or 1.
inline Vector3Int Sign(Vector3Int v) { return glm::clamp(v, -1, 1); }
inline Vector3Int SwapXZ(Vector3Int v) { return {v.z, v.y, v.x}; }
// Exchanges y and z, so a second call restores the input: (1, 2, 3) becomes (1, 3, 2).
inline Vector3 ToVector3XZY(Vector3 v) { return {v.x, v.z, v.y}; }
inline Vector3 ToVector3(Vector3Int v) { return {v.x, v.y, v.z}; }
inline Vector2 ToVector2XY(Vector3Int v) { return {v.x, v.y}; }
inline Vector2 ToVector2XZ(Vector3Int v) { return {v.x, v.z}; }
inline Vector2Int ToVector2IntXY(Vector3Int v) { return {v.x, v.y}; }
inline Vector2Int ToVector2IntXZ(Vector3Int v) { return {v.x, v.z}; }
inline Vector3Int DistanceAbs(Vector3Int a, Vector3Int b) { return Abs(b - a); }

// From (1, 2, 3) to (4, 0, 3) it is 3 + 2 + 0 = 5. The order of the points does not matter, but
// the sum must fit in an int.
inline int ManhattanDistance(Vector3Int a, Vector3Int b) {
    Vector3Int distance = DistanceAbs(a, b);
    return distance.x + distance.y + distance.z;
}

}  // namespace Tarvo::Vector3IntExtensions
