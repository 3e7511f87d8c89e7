#pragma once

#include "engine/core/Geometry.h"

namespace engine {

class Data;

/// Distances inwards from the four edges of a rectangle. Content gives one number, `[sides, topAndBottom]` or
/// `[left, right, top, bottom]`.
struct Insets {
    float left = 0, right = 0, top = 0, bottom = 0;

    Vector2 Total() const { return {left + right, top + bottom}; }
    Rect Shrink(const Rect& rect) const { return {rect.Min() + Vector2(left, bottom), rect.Size() - Total()}; }
    bool operator==(const Insets&) const = default;
};

void ReadData(const Data& data, Insets& insets);

}  // namespace engine
