#pragma once

#include <span>

#include "engine/core/Geometry.h"
#include "foundation/Prelude.h"
#include "foundation/utilities/FastBounds2D.h"

class Spawner;

/// Spawners sorted into square cells, so that those near the camera are found without looking at the rest. A wide
/// spawner is in every cell that it covers. A grid never changes: a destroyed spawner stays as an expired handle.
class SpawnerGrid : public Object {
public:
    static constexpr float m_cellSize = 15;
    static constexpr float m_iCellSizeX = 0.06666667f;  // the inverse of the cell size
    static constexpr float m_iCellSizeY = 0.06666667f;

    /// Both ends are included.
    struct CellRange {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    };

    SpawnerGrid(const Bounds& worldBounds, const std::vector<Handle<Spawner>>& spawners);

    int SizeX() const { return m_gridSizeX; }
    int SizeY() const { return m_gridSizeY; }
    /// In the order in which they were given.
    std::span<const Handle<Spawner>> At(int x, int y) const { return m_cells[y * m_gridSizeX + x]; }
    /// The cells under a rectangle and one more on every side; nothing when all of them lie outside the grid.
    std::optional<CellRange> CellsAround(const FastBounds2D& area) const;

private:
    CellRange CellsUnder(const FastBounds2D& area) const;
    CellRange Clamped(CellRange range) const;

    Vector2 m_origin;
    int m_gridSizeX;
    int m_gridSizeY;
    std::vector<std::vector<Handle<Spawner>>> m_cells;
};
