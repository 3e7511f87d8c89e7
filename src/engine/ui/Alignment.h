#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Math.h"

namespace engine {

/// Where something sits in a larger box, row by row from the top.
ENUM(Alignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

/// The share of the spare room that goes to the left (x) and above (y).
inline Vector2 SpareRoomBefore(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    return Vector2(index % 3, index / 3) * 0.5f;
}

}  // namespace engine
