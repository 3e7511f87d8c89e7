#pragma once

#include "foundation/Prelude.h"

namespace engine {
class RectTransform;
}

/// Where a rectangle is pinned in its parent. A value's bits are the edges it keeps to: left 1, top 2, right 4,
/// bottom 8, the horizontal centre 16 and the vertical centre 32.
ENUM(AnchorsType, LEFT = 1, TOP = 2, LEFT_TOP = 3, RIGHT = 4, LEFT_RIGHT = 5, RIGHT_TOP = 6, LEFT_RIGHT_TOP = 7,
     BOTTOM = 8, LEFT_BOTTOM = 9, TOP_BOTTOM = 10, LEFT_TOP_BOTTOM = 11, RIGHT_BOTTOM = 12, LEFT_RIGHT_BOTTOM = 13,
     RIGHT_TOP_BOTTOM = 14, LEFT_RIGHT_TOP_BOTTOM = 15, CENTER_TOP = 18, CENTER_BOTTOM = 24, TOP_BOTTOM_CENTER = 26,
     LEFT_CENTER = 33, RIGHT_CENTER = 36, CENTER = 48, RIGHT_STRETCH = 998, TOP_STRETCH = 999);

class AnchorsTypeClass {
public:
    /// A value without a row of its own, `RIGHT_STRETCH` among them, leaves the anchors as they are.
    static void setAnchorsType(const Handle<engine::RectTransform>& rect, int type);
    static void setAnchorsType(const Handle<engine::RectTransform>& rect, AnchorsType type) {
        setAnchorsType(rect, static_cast<int>(type));
    }
};
