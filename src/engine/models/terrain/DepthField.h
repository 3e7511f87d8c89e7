#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/models/geometry/Outline.h"

namespace engine::models {

/// One outline of a terrain: rock, or a hollow in the rock that came before it.
struct GroundShape {
    Outline outline;
    bool carves = false;
    float grow = 0;
    float top = kInfinity;  // it is cut off at about this height
    Vector2 rough{0, 1};    // the height and the size of its bumps
};

/// How deep inside the rock each point of a plane lies (negative outside), on a grid. Outlines may overlap freely. The
/// drawn ground, its collider and the tests of what is solid all follow this field's zero, so they agree.
class DepthField {
public:
    /// Depths are exact to this many cells from the surface, and level beyond.
    static constexpr float kReachInCells = 6;

    /// A piece of the surface inside one cell, with the rock on its left.
    struct Edge {
        Vector2 from, to;
    };

    DepthField() = default;
    /// Reads the depths back from the work cache when an earlier process measured the same shapes.
    DepthField(const std::vector<GroundShape>& shapes, float cell, uint32_t seed);

    /// The area that a field of these shapes spans.
    static Rect Extent(const std::vector<GroundShape>& shapes, float cell);

    Vector2Int Cells() const { return m_nodes - 1; }
    float CellSize() const { return m_cell; }
    float Reach() const { return kReachInCells * m_cell; }
    Vector2 NodePosition(const Vector2Int& node) const { return m_origin + Vector2(node) * m_cell; }
    float AtNode(const Vector2Int& node) const {
        if (m_packed) return m_packed->At(node);
        return (*m_depths)[static_cast<size_t>(node.y) * m_nodes.x + node.x];
    }
    /// The depths at all the nodes, row by row.
    std::vector<float> Nodes() const;

    /// Keeps the same depths in less room: most of a large field lies level, deeper than `Reach` in the rock or
    /// beyond it in the open. Copies made before go on holding them as they were.
    void Pack();

    float Depth(const Vector2& point) const;
    /// The unit direction in which the rock ends soonest.
    Vector2 Outward(const Vector2& point) const;

    /// A corner of the solid part of a cell.
    struct CellCorner {
        Vector2 point;
        float depth = 0;  // 0 on the surface
    };
    /// The solid part of a cell as an anticlockwise convex polygon, and the surface edges among its sides.
    void TraceCell(const Vector2Int& cell, std::vector<CellCorner>& polygon, std::vector<Edge>& edges) const;

private:
    /// A shape's depths over the nodes that it may change, which are laid over the grid in the shapes' order.
    struct Stamp {
        Vector2Int low{0}, high{-1};
        bool carves = false;
        std::vector<float> depths;
    };
    Stamp Measure(const GroundShape& shape, uint32_t seed) const;
    /// The key of this field's depths in the work cache, once its grid is laid out; empty when it is off.
    std::string CacheKey(const std::vector<GroundShape>& shapes, uint32_t seed) const;
    void Apply(const Stamp& stamp);

    /// Squares of nodes, each of which keeps a single depth when all its nodes lie at it.
    struct Packed {
        static constexpr int kSide = 8;
        static constexpr uint32_t kLevel = 1u << 31;  // marks a square that keeps one depth
        int across = 0;                               // squares in a row
        std::vector<uint32_t> starts;                 // of each square's depths in `depths`
        std::vector<float> depths;

        float At(const Vector2Int& node) const {
            const uint32_t start = starts[static_cast<size_t>(node.y / kSide) * across + node.x / kSide];
            if (start & kLevel) return depths[start & ~kLevel];
            return depths[start + static_cast<uint32_t>(node.y % kSide * kSide + node.x % kSide)];
        }
    };

    Vector2 m_origin{0};
    Vector2Int m_nodes{0};
    float m_cell = 1;
    // Copies share the grid, which is never changed once built: a large terrain keeps one for its map and its chunks.
    std::shared_ptr<std::vector<float>> m_depths = std::make_shared<std::vector<float>>();  // empty once packed
    std::shared_ptr<const Packed> m_packed;
};

}  // namespace engine::models
