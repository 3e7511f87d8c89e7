#pragma once

#include "engine/core/Geometry.h"
#include "foundation/extensions/CardinalDirection.h"

/// Corners of rectangles, and how far one must move to lie inside or beside another.
namespace Tarvo::RectExtensions {

using engine::kFloatMax, engine::Rect, engine::Vector2;

/// Centred on the origin, with the largest and the smallest size that a float can hold.
inline constexpr Rect OriginMaxSize{-kFloatMax / 2, -kFloatMax / 2, kFloatMax, kFloatMax};
inline constexpr Rect OriginMinSize{kFloatMax / 2, kFloatMax / 2, -kFloatMax, -kFloatMax};

Rect FromCenterAndSize(Vector2 center, Vector2 size);
void SetSizeKeepingCenterPosition(Rect& rect, Vector2 size);
/// The smallest rectangle that holds both.
Rect CombineRect(const Rect& a, const Rect& b);

Vector2 GetUpperLeft(const Rect& rect);
Vector2 GetUpperRight(const Rect& rect);
Vector2 GetLowerLeft(const Rect& rect);
Vector2 GetLowerRight(const Rect& rect);

Vector2 GetOffsetToBeContainedInsideContainer(const Rect& container, const Rect& contained);
/// Throws `RangeError` for a direction that is none of the four.
Vector2 GetOffsetToBePlacedOutsideRect(const Rect& reference, const Rect& toMove, CardinalDirection direction,
                                       float distance);

}  // namespace Tarvo::RectExtensions
