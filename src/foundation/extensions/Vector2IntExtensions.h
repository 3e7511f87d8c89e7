/*
 * Handles integer vectors as grid cells and steps: listing the cells of a grid, bounds, quarter
 * turns, distances and conversions. Work on single components goes through IntExtensions where it
 * has a matching function.
 */
#pragma once

#include "foundation/collections/LazySequence.h"
#include "foundation/extensions/IntExtensions.h"

namespace Tarvo::Vector2IntExtensions {

using engine::Vector2, engine::Vector2Int, engine::Vector3, engine::Vector3Int;

inline constexpr Vector2Int MaxValue(engine::kIntMax);
inline constexpr Vector2Int MinValue(engine::kIntMin);

/// The cells of a grid, row by row.
inline LazySequence<Vector2Int> EnumerateMatrixPositions(Vector2Int size) {
    // Both sides are tested, since two negative ones would have a positive product. The product is
    // taken in 64 bits because a grid of 65536 by 65536 cells already exceeds an int. An empty
    // grid has no cells, so the divisions by size.x below are not reached with zero.
    int64_t cells = size.x > 0 && size.y > 0 ? int64_t{size.x} * size.y : 0;
    // In a grid of size (3, 2), cell 4 is at x = 4 % 3 = 1 and y = 4 / 3 = 1. The size is copied
    // because the sequence is walked after this function has returned.
    auto position = [size](int64_t cell) { return Vector2Int(cell % size.x, cell / size.x); };
    return Lazily(std::views::iota(int64_t{0}, cells) | std::views::transform(position));
}

inline bool IsInBounds(Vector2Int value, Vector2Int min, Vector2Int max) {
    return IntExtensions::IsBetween(value.x, min.x, max.x) && IntExtensions::IsBetween(value.y, min.y, max.y);
}
inline Vector2Int PerpendicularClockwise(Vector2Int v) { return {v.y, -v.x}; }
inline Vector2Int PerpendicularCounterClockwise(Vector2Int v) { return {-v.y, v.x}; }
/// Each component becomes -1, 0 or 1.
inline Vector2Int Normalized(Vector2Int v) { return glm::clamp(v, -1, 1); }
inline Vector2Int SwapAxis(Vector2Int v) { return {v.y, v.x}; }
inline Vector2Int Abs(Vector2Int v) { return {IntExtensions::Abs(v.x), IntExtensions::Abs(v.y)}; }
// From (1, 2) to (4, -2) it is 3 + 4 = 7. The differences and their sum must fit in an int.
inline int ManhattanDistance(Vector2Int a, Vector2Int b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y); }
// A float holds whole numbers exactly up to 16777216 in size, and larger ones may be rounded.
inline Vector2 ToVector2(Vector2Int v) { return {v.x, v.y}; }
inline Vector3 ToVector3XY(Vector2Int v, float z) { return {v.x, v.y, z}; }
inline Vector3 ToVector3XZ(Vector2Int v, float y) { return {v.x, y, v.y}; }
inline Vector3 ToVector3YZ(Vector2Int v, float x) { return {x, v.x, v.y}; }
inline Vector3Int ToVector3IntXY(Vector2Int v, int z) { return {v.x, v.y, z}; }
inline Vector3Int ToVector3IntXZ(Vector2Int v, int y) { return {v.x, y, v.y}; }
inline Vector3Int ToVector3IntYZ(Vector2Int v, int x) { return {x, v.x, v.y}; }

}  // namespace Tarvo::Vector2IntExtensions
