/*
 * Lays out a line of children one axis at a time: along the line they share the room, across it
 * each is fitted to the whole of it. Measuring and arranging both start from Slots, which gathers
 * the children's sizes, and ContentSizes, which joins them by sum along the line and by maximum
 * across it. Arranging then works out a cell for each child, and PlaceInCell sets the child within
 * it.
 */
#include "engine/ui/layout/LineLayout.h"

#include <algorithm>
#include "engine/core/Register.h"
#include "engine/ui/layout/Layout.h"

namespace engine {

REGISTER(LineLayout) {
    FIELD_AS(m_spacing, "spacing");
    FIELD_AS(m_controlWidth, "controlWidth");
    FIELD_AS(m_controlHeight, "controlHeight");
    FIELD_AS(m_expandWidth, "expandWidth");
    FIELD_AS(m_expandHeight, "expandHeight");
    FIELD_AS(m_reversed, "reversed");
}

REGISTER(RowLayout) {}
REGISTER(ColumnLayout) {}

LayoutSizes LineLayout::Measure(Axis axis) const {
    const LayoutSizes content = ContentSizes(Slots(axis), axis);
    const float padding = Padding().Total()[axis];
    return {content.minimum + padding, content.preferred + padding, content.flexible};
}

void LineLayout::ArrangeChildren(Axis axis) {
    if (axis == m_direction) {
        ArrangeAlong(Slots(axis), axis);
    } else {
        ArrangeAcross(Slots(axis), axis);
    }
}

std::vector<LineLayout::Slot> LineLayout::Slots(Axis axis) const {
    std::vector<Slot> slots;
    for (const Handle<RectTransform>& child : LayoutChildren()) {
        const float own = child->SizeDelta()[axis];
        // A child that keeps its own size has it as minimum and preferred alike, so its cell is at
        // least that large.
        LayoutSizes sizes = ControlsSize(axis) ? Layout::Measure(*child, axis) : LayoutSizes{own, own, 0};
        if (Expands(axis)) sizes.flexible = std::max(sizes.flexible, 1.0f);
        slots.push_back({child, sizes});
    }
    if (m_reversed) std::ranges::reverse(slots);
    return slots;
}

LayoutSizes LineLayout::ContentSizes(const std::vector<Slot>& slots, Axis axis) const {
    const bool along = axis == m_direction;
    const auto join = [along](float total, float size) { return along ? total + size : std::max(total, size); };
    // Three children with a spacing of 10 add 20 to both sizes. Without the check for an empty
    // line, size() - 1 would wrap round.
    const float gaps = along && !slots.empty() ? m_spacing * static_cast<float>(slots.size() - 1) : 0;
    LayoutSizes total{gaps, gaps, 0};
    for (const Slot& slot : slots) {
        total = {join(total.minimum, slot.sizes.minimum), join(total.preferred, slot.sizes.preferred),
                 join(total.flexible, slot.sizes.flexible)};
    }
    return total;
}

void LineLayout::ArrangeAlong(const std::vector<Slot>& slots, Axis axis) const {
    const LayoutSizes total = ContentSizes(slots, axis);
    const float room = InnerSize(axis);
    const float spare = std::max(room - total.preferred, 0.0f);
    // A spare room of 60 with weights 1 and 2 is shared as 20 and 40. With no weight at all it
    // stays unshared, and the alignment decides where it goes.
    const float sparePerWeight = total.flexible > 0 ? spare / total.flexible : 0;
    // Two children of minimum 50 and preferred 100, without spacing, in a room of 150 give 0.5,
    // and so cells of 75.
    const float towardsPreferred = InverseLerp(total.minimum, total.preferred, room);

    // Content that overflows starts at the near edge, whatever the alignment.
    float offset = StartOffset(axis, total.flexible > 0 ? room : room - spare);
    for (const Slot& slot : slots) {
        const float cellSize =
            Lerp(slot.sizes.minimum, slot.sizes.preferred, towardsPreferred) + slot.sizes.flexible * sparePerWeight;
        PlaceInCell(slot, axis, offset, cellSize);
        offset += cellSize + m_spacing;
    }
}

void LineLayout::ArrangeAcross(const std::vector<Slot>& slots, Axis axis) const {
    const float room = InnerSize(axis);
    for (const Slot& slot : slots) {
        // With a minimum of 20 and a preferred size of 80, a room of 100 gives a cell of 80, or of
        // 100 if the child has a weight.
        const float cellSize =
            Clamp(room, slot.sizes.minimum, slot.sizes.flexible > 0 ? kInfinity : slot.sizes.preferred);
        PlaceInCell(slot, axis, StartOffset(axis, cellSize), cellSize);
    }
}

void LineLayout::PlaceInCell(const Slot& slot, Axis axis, float offset, float cellSize) const {
    // Expanding can make the cell larger than a child that keeps its own size; the alignment then
    // places the child within the cell.
    const float size = ControlsSize(axis) ? cellSize : slot.child->SizeDelta()[axis];
    Place(*slot.child, axis, offset + (cellSize - size) * SpareRoomBefore(ChildAlignment())[axis], size);
}

}  // namespace engine
