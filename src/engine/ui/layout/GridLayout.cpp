/*
 * Measures and places cells of equal size, using `Extent` to turn a number of cells into units in
 * both passes. When the columns are not fixed and rows fill first, the shape depends on the grid's
 * width, so the width must be settled before the height is measured.
 */
#include "engine/ui/layout/GridLayout.h"

#include <algorithm>
#include "engine/core/Register.h"

namespace engine {

namespace {

constexpr float kTolerance = 0.001f;

// Counts a part-filled line as a whole one: 7 children in 3 columns give 9 / 3 = 3 rows.
int DivideRoundingUp(int count, int divisor) { return (count + divisor - 1) / divisor; }

}  // namespace

REGISTER(GridLayout) {
    FIELD_AS(m_cellSize, "cell");
    FIELD_AS(m_spacing, "spacing");
    FIELD_AS(m_columns, "columns");
    FIELD_AS(m_rows, "rows");
}

LayoutSizes GridLayout::Measure(Axis axis) const {
    const int count = static_cast<int>(LayoutChildren().size());
    const auto withPadding = [&](int cells) { return Extent(axis, cells) + Padding().Total()[axis]; };
    if (axis == kHorizontal && m_columns > 0) return {withPadding(m_columns), withPadding(m_columns)};
    // The width is still being asked for, so it cannot decide the columns. One column is the
    // least, and a nearly square grid is preferred: 4 columns for 10 children.
    if (axis == kHorizontal && !FillsByColumn()) return {withPadding(1), withPadding(CeilToInt(std::sqrt(count)))};
    const float size = withPadding(Shape(count)[axis]);
    return {size, size};
}

void GridLayout::ArrangeChildren(Axis axis) {
    const std::vector<Handle<RectTransform>> children = LayoutChildren();
    const Vector2Int shape = Shape(static_cast<int>(children.size()));
    const float start = StartOffset(axis, Extent(axis, shape[axis]));
    for (int index = 0; index < std::ssize(children); ++index) {
        const Vector2Int cell = FillsByColumn() ? Vector2Int(index / shape.y, index % shape.y)
                                                : Vector2Int(index % shape.x, index / shape.x);
        Place(*children[index], axis, start + cell[axis] * (m_cellSize[axis] + m_spacing[axis]), m_cellSize[axis]);
    }
}

Vector2Int GridLayout::Shape(int count) const {
    if (count == 0) return {0, 0};
    if (FillsByColumn()) {
        const int rows = std::min(m_rows, count);
        return {DivideRoundingUp(count, rows), rows};
    }
    // Cells have one gap fewer than their number, so one spacing is added first: a width of 320
    // with cells of 100 and gaps of 10 gives 330 / 110 = 3. The tolerance keeps a rounding error
    // from losing a column.
    const int fitting = FloorToInt((InnerSize(kHorizontal) + m_spacing.x + kTolerance) / (m_cellSize.x + m_spacing.x));
    const int columns = std::clamp(m_columns > 0 ? m_columns : fitting, 1, count);
    return {columns, DivideRoundingUp(count, columns)};
}

float GridLayout::Extent(Axis axis, int cells) const {
    return cells > 0 ? cells * (m_cellSize[axis] + m_spacing[axis]) - m_spacing[axis] : 0;
}

}  // namespace engine
