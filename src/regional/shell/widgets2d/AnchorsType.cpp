/*
 * Turns an anchors value into the lower left and upper right anchors of a rectangle, as fractions
 * of its parent, and applies them when the table has a row for the value.
 */
#include "regional/shell/widgets2d/AnchorsType.h"

#include <optional>
#include <utility>

#include "engine/ui/RectTransform.h"

namespace {

// Equal fractions on an axis pin the rectangle to a point there, and 0 to 1 stretches it. Value
// 11, left with top and bottom, gives x 0 to 0 and y 0 to 1. A lone edge is centred on the other
// axis, which is why 1 and 33 share a row.
std::optional<std::pair<Vector2, Vector2>> AnchorsOf(int type) {
    using Pair = std::pair<Vector2, Vector2>;
    switch (type) {
        case 1:
        case 33: return Pair{{0, 0.5f}, {0, 0.5f}};
        case 2:
        case 18: return Pair{{0.5f, 1}, {0.5f, 1}};
        case 3: return Pair{{0, 1}, {0, 1}};
        case 4:
        case 36: return Pair{{1, 0.5f}, {1, 0.5f}};
        case 5: return Pair{{0, 0.5f}, {1, 0.5f}};
        case 6: return Pair{{1, 1}, {1, 1}};
        case 7:
        case 999: return Pair{{0, 1}, {1, 1}};
        case 8:
        case 24: return Pair{{0.5f, 0}, {0.5f, 0}};
        case 9: return Pair{{0, 0}, {0, 0}};
        case 10:
        case 26: return Pair{{0.5f, 0}, {0.5f, 1}};
        case 11: return Pair{{0, 0}, {0, 1}};
        case 12: return Pair{{1, 0}, {1, 0}};
        case 13: return Pair{{0, 0}, {1, 0}};
        case 14: return Pair{{1, 0}, {1, 1}};
        case 15: return Pair{{0, 0}, {1, 1}};
        case 48: return Pair{{0.5f, 0.5f}, {0.5f, 0.5f}};
        default: return std::nullopt;
    }
}

}  // namespace

void AnchorsTypeClass::setAnchorsType(const Handle<engine::RectTransform>& rect, int type) {
    if (const auto anchors = AnchorsOf(type)) rect->SetAnchors(anchors->first, anchors->second);
}
