#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace engine {

/// Gives every child a cell of one size, from the top left. With a fixed number of rows it fills column by column;
/// otherwise row by row, with a fixed number of columns or as many as fit.
class GridLayout : public LayoutGroup {
public:
    Vector2 CellSize() const { return m_cellSize; }
    void SetCellSize(Vector2 size) { SetLayoutField(m_cellSize, size); }
    Vector2 Spacing() const { return m_spacing; }
    void SetSpacing(Vector2 spacing) { SetLayoutField(m_spacing, spacing); }
    /// 0 for no fixed number. Fixed columns win over fixed rows.
    int FixedColumns() const { return m_columns; }
    void SetFixedColumns(int columns) { SetLayoutField(m_columns, columns); }
    int FixedRows() const { return m_rows; }
    void SetFixedRows(int rows) { SetLayoutField(m_rows, rows); }

    LayoutSizes Measure(Axis axis) const override;
    void ArrangeChildren(Axis axis) override;

private:
    bool FillsByColumn() const { return m_columns <= 0 && m_rows > 0; }
    /// The columns and rows that so many children use.
    Vector2Int Shape(int count) const;
    float Extent(Axis axis, int cells) const;

    Vector2 m_cellSize{100, 100};
    Vector2 m_spacing{0, 0};
    int m_columns = 0;
    int m_rows = 0;

    REGISTERED(GridLayout, LayoutGroup);
};

}  // namespace engine
