/*
 * Files each spawner once, in the constructor, under the cells of a flat row-by-row array, and
 * later turns a rectangle into a range of those cells. Filling and lookup share `CellsUnder`, so
 * they agree on where a cell begins.
 */
#include "run/spawning/SpawnerGrid.h"

#include "run/spawning/Spawner.h"

namespace {
int ColumnAt(float distance) { return ToInt(distance * SpawnerGrid::m_iCellSizeX); }
int RowAt(float distance) { return ToInt(distance * SpawnerGrid::m_iCellSizeY); }
}  // namespace

// `m_cells` is built from the two sizes, so they must stay declared before it. A width of 31 gives
// 2 + 1 = 3 columns.
SpawnerGrid::SpawnerGrid(const Bounds& worldBounds, const std::vector<Handle<Spawner>>& spawners)
    : m_origin(ToVector2(worldBounds.Min())),
      m_gridSizeX(ColumnAt(worldBounds.Size().x) + 1),
      m_gridSizeY(RowAt(worldBounds.Size().y) + 1),
      m_cells(m_gridSizeX * m_gridSizeY) {
    for (const Handle<Spawner>& spawner : spawners) {
        const FastBounds2D area = spawner->insertIntoMultipleGridCells()
                                      ? spawner->bounds()
                                      : FastBounds2D(spawner->GetTransform()->Position(), kZero3);
        // A spawner outside the bounds goes into the nearest edge cell instead of past the array.
        const CellRange range = Clamped(CellsUnder(area));
        for (int y = range.y0; y <= range.y1; ++y) {
            for (int x = range.x0; x <= range.x1; ++x) m_cells[y * m_gridSizeX + x].push_back(spawner);
        }
    }
}

std::optional<SpawnerGrid::CellRange> SpawnerGrid::CellsAround(const FastBounds2D& area) const {
    const CellRange under = CellsUnder(area);
    const CellRange around{under.x0 - 1, under.y0 - 1, under.x1 + 1, under.y1 + 1};
    // Must come before clamping, which would pull a distant rectangle onto the edge. With 3
    // columns, `under.x0` = 4 yields nothing, but 3 still yields the last column.
    if (around.x0 >= m_gridSizeX || around.y0 >= m_gridSizeY || around.x1 < 0 || around.y1 < 0) return std::nullopt;
    return Clamped(around);
}

SpawnerGrid::CellRange SpawnerGrid::CellsUnder(const FastBounds2D& area) const {
    return {ColumnAt(area.x0 - m_origin.x), RowAt(area.y0 - m_origin.y), ColumnAt(area.x1 - m_origin.x),
            RowAt(area.y1 - m_origin.y)};
}

SpawnerGrid::CellRange SpawnerGrid::Clamped(CellRange range) const {
    return {Clamp(range.x0, 0, m_gridSizeX - 1), Clamp(range.y0, 0, m_gridSizeY - 1),
            Clamp(range.x1, 0, m_gridSizeX - 1), Clamp(range.y1, 0, m_gridSizeY - 1)};
}
