#pragma once

#include "foundation/Prelude.h"

namespace QRV {

/// The reel of gem amounts that a random shark pack's draw rolls down to the amount drawn. Its rows lie 240 units
/// apart: the smallest amount, the amounts from largest to smallest twice, and the largest again, so that it seems to
/// repeat. The reel's root moves, and the row that shows the drawn amount in the second pass comes to rest where the
/// first row was.
namespace GemReel {

inline constexpr int wideGachaGemsItem = 240;      // between two rows
inline constexpr int wideGachaGemsItemAmount = 2;  // passes over the amounts
inline constexpr float moveSpeed = 1200;           // units per second

/// The amounts from largest to smallest.
std::vector<int32_t> Sorted(std::vector<int32_t> amounts);
/// Fills the reel from its first child, the row that the others copy. Nothing without one.
void Build(const Handle<Transform>& root, const std::vector<int32_t>& sorted, int moveDirection);
/// Puts a row in its place, and writes "X" and the amount into its first label.
void Place(const Handle<Transform>& root, const Handle<Transform>& row, int index, int32_t amount, int moveDirection);
/// Where the root stops for that amount.
int32_t Target(const std::vector<int32_t>& sorted, int32_t drawn, int moveDirection);
/// Moves the root one frame towards the target; true in the frame in which it arrives.
bool Step(const Handle<Transform>& root, int32_t target, int moveDirection);

}  // namespace GemReel

}  // namespace QRV
