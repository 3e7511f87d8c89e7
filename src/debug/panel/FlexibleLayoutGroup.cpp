/*
 * Lays out children in rows and starts a new row when the next child does not fit the width.
 * SetLayout does the wrapping for both measuring and placing, so the two agree on where rows
 * break; LayoutRow then places a finished row on one axis. The height depends on the current width
 * of the rect, so the width must be settled before the vertical measure. That measured height is
 * kept for middle alignment.
 */
#include "debug/panel/FlexibleLayoutGroup.h"

#include <algorithm>
#include <ranges>

#include "engine/core/Register.h"
#include "engine/ui/layout/Layout.h"

using engine::Alignment;
using engine::LayoutSizes;

namespace MorvaneDebugPanel {

REGISTER(FlexibleLayoutGroup) {
    FIELD(ChildForceExpandHeight);
    FIELD(ChildForceExpandWidth);
    FIELD(Spacing);
}

namespace {

int AlignmentIndex(Alignment alignment) { return static_cast<int>(alignment); }

/// The children in order, or last first.
std::vector<Handle<RectTransform>> InOrder(std::vector<Handle<RectTransform>> children, bool reversed) {
    if (reversed) std::ranges::reverse(children);
    return children;
}

}  // namespace

// These four rely on the alignment values running row by row, three to a row from the left. Value
// 5 gives 5 % 3 = 2, right, and 5 / 3 = 1, middle.
bool FlexibleLayoutGroup::IsCenterAlign() const { return AlignmentIndex(ChildAlignment()) % 3 == 1; }
bool FlexibleLayoutGroup::IsRightAlign() const { return AlignmentIndex(ChildAlignment()) % 3 == 2; }
bool FlexibleLayoutGroup::IsMiddleAlign() const { return AlignmentIndex(ChildAlignment()) / 3 == 1; }
bool FlexibleLayoutGroup::IsLowerAlign() const { return AlignmentIndex(ChildAlignment()) / 3 == 2; }

LayoutSizes FlexibleLayoutGroup::Measure(Axis axis) const {
    if (axis == kVertical) {
        m_measuredVertically = true;
        _layoutHeight = SetLayout(kVertical, true);
        return {_layoutHeight, _layoutHeight, -1};
    }
    // The minimum is the widest single child plus padding, because children can wrap until each
    // has a row to itself.
    float widest = 0;
    for (const Handle<RectTransform>& child : LayoutChildren()) {
        widest = std::max(widest, engine::Layout::Measure(*child, kHorizontal).minimum);
    }
    return {widest + Padding().left + Padding().right, -1, -1};
}

void FlexibleLayoutGroup::ArrangeChildren(Axis axis) {
    if (axis == kVertical) {
        // Middle alignment needs the height that the measure finds; measure here when no parent group asked for it.
        if (!m_measuredVertically) _layoutHeight = SetLayout(kVertical, true);
        // Resetting the flag makes the next vertical pass measure again unless Measure has run
        // before it.
        m_measuredVertically = false;
    }
    SetLayout(axis, false);
}

float FlexibleLayoutGroup::SetLayout(Axis axis, bool measuring) const {
    const engine::Insets& padding = Padding();
    const float workingWidth = GetRectTransform()->Size().x - padding.left - padding.right;
    float offset = IsLowerAlign() ? padding.bottom : padding.top;
    float rowWidth = 0;
    float rowHeight = 0;
    _rowList.clear();
    for (const Handle<RectTransform>& child : InOrder(LayoutChildren(), IsLowerAlign())) {
        // Capping the width at the working width means that the first child of a row always fits,
        // so an empty row is never wrapped.
        const float childWidth = std::min(engine::Layout::Measure(*child, kHorizontal).preferred, workingWidth);
        const float childHeight = engine::Layout::Measure(*child, kVertical).preferred;
        if (!_rowList.empty()) rowWidth += Spacing;
        if (rowWidth + childWidth > workingWidth) {
            // The row width already includes the spacing before the child that did not fit, so it
            // is taken off. With width 100, spacing 10 and children of 40, the third child finds
            // 100 + 40 > 100, and the row is laid out as 90.
            if (!measuring)
                LayoutRow(rowWidth - Spacing, rowHeight, workingWidth, padding.left, RowTop(offset, rowHeight), axis);
            _rowList.clear();
            offset += rowHeight + Spacing;
            rowWidth = 0;
            rowHeight = 0;
        }
        _rowList.push_back(child);
        rowWidth += childWidth;
        rowHeight = std::max(rowHeight, childHeight);
    }
    // The loop places a row only when a later child overflows it, so the last one is still pending
    // here.
    if (!measuring) LayoutRow(rowWidth, rowHeight, workingWidth, padding.left, RowTop(offset, rowHeight), axis);
    _rowList.clear();
    return offset + rowHeight + (IsLowerAlign() ? padding.top : padding.bottom);
}

float FlexibleLayoutGroup::RowTop(float offset, float rowHeight) const {
    const float groupHeight = GetRectTransform()->Size().y;
    // For lower alignment the offset counts up from the bottom edge: height 100, offset 5 and a
    // row of 20 give a top of 75.
    if (IsLowerAlign()) return groupHeight - offset - rowHeight;
    if (IsMiddleAlign()) return offset + groupHeight / 2 - _layoutHeight / 2;
    return offset;
}

void FlexibleLayoutGroup::LayoutRow(float rowWidth, float rowHeight, float maxWidth, float xOffset, float yOffset,
                                    Axis axis) const {
    const float extraSpace = maxWidth - rowWidth;
    float extraPerFlexible = 0;
    if (ChildForceExpandWidth) {
        const auto flexible = std::ranges::count_if(_rowList, [](const Handle<RectTransform>& child) {
            return engine::Layout::Measure(*child, kHorizontal).flexible > 0;
        });
        // Flexible children share the free space equally: 30 left over and two of them gives 15
        // each. The count is tested first to avoid dividing by zero.
        if (flexible > 0) extraPerFlexible = extraSpace / static_cast<float>(flexible);
    } else if (IsCenterAlign()) {
        xOffset += extraSpace / 2;
    } else if (IsRightAlign()) {
        xOffset += extraSpace;
    }
    float x = xOffset;
    // Lower alignment filled the row from the last child backwards; reversing it again restores
    // the left-to-right order.
    for (const Handle<RectTransform>& child : InOrder(_rowList, IsLowerAlign())) {
        const LayoutSizes widths = engine::Layout::Measure(*child, kHorizontal);
        float width = widths.preferred + (widths.flexible > 0 ? extraPerFlexible : 0);
        width = std::min(width, maxWidth);
        const float height = ChildForceExpandHeight ? rowHeight : engine::Layout::Measure(*child, kVertical).preferred;
        float y = yOffset;
        if (IsLowerAlign()) {
            y = yOffset + (rowHeight - height);
        } else if (IsMiddleAlign()) {
            y = yOffset + (rowHeight - height) / 2;
        }
        // Both positions are computed in either pass, but just the one for the requested axis is
        // applied.
        if (axis == kHorizontal) {
            Place(*child, kHorizontal, x, width);
        } else {
            Place(*child, kVertical, y, height);
        }
        x += width + Spacing;
    }
}

}  // namespace MorvaneDebugPanel
