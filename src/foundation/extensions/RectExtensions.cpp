/*
 * Plain arithmetic on rectangles with y growing upwards. The two offset functions return how far a
 * rectangle has to move and leave the moving to the caller.
 */
#include "foundation/extensions/RectExtensions.h"

#include "engine/core/Errors.h"

namespace Tarvo::RectExtensions {

Rect FromCenterAndSize(Vector2 center, Vector2 size) { return {center - size * 0.5f, size}; }

void SetSizeKeepingCenterPosition(Rect& rect, Vector2 size) { rect = FromCenterAndSize(rect.Center(), size); }

Rect CombineRect(const Rect& a, const Rect& b) {
    return Rect::FromMinMax(glm::min(a.Min(), b.Min()), glm::max(a.Max(), b.Max()));
}

Vector2 GetUpperLeft(const Rect& rect) { return {rect.XMin(), rect.YMax()}; }

Vector2 GetUpperRight(const Rect& rect) { return rect.Max(); }

Vector2 GetLowerLeft(const Rect& rect) { return rect.Min(); }

Vector2 GetLowerRight(const Rect& rect) { return {rect.XMax(), rect.YMin()}; }

Vector2 GetOffsetToBeContainedInsideContainer(const Rect& container, const Rect& contained) {
    // Worked out per axis: in a container from 0 to 10, a span from 8 to 12 gives -2. A span that
    // sticks out at both ends gets the sum of both corrections, so -1 to 13 gives 1 - 3 = -2.
    return glm::max(container.Min() - contained.Min(), 0.0f) - glm::max(contained.Max() - container.Max(), 0.0f);
}

Vector2 GetOffsetToBePlacedOutsideRect(const Rect& reference, const Rect& toMove, CardinalDirection direction,
                                       float distance) {
    switch (direction) {
        // With a reference top of 10, a bottom of 4 and a distance of 2, the offset is 8 and the
        // bottom lands on 12.
        case CardinalDirection::Up: return {0, reference.YMax() - toMove.YMin() + distance};
        case CardinalDirection::Right: return {reference.XMax() - toMove.XMin() + distance, 0};
        case CardinalDirection::Down: return {0, reference.YMin() - toMove.YMax() - distance};
        case CardinalDirection::Left: return {reference.XMin() - toMove.XMax() - distance, 0};
    }
    throw engine::RangeError("direction is out of range: " + engine::EnumName(direction));
}

}  // namespace Tarvo::RectExtensions
