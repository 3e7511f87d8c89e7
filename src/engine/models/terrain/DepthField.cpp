/*
 * Builds a grid of signed depths, positive in rock, from overlapping outlines, and answers
 * questions about the surface where the depth is zero. The constructor lays out the grid, then
 * either takes its depths from the work cache or has workers measure one stamp per shape, which
 * are laid on in the shapes' order. Packing later swaps the plain grid for squares of nodes. Point
 * lookups and cell tracing read through `AtNode`, so they work the same before and after.
 */
#include "engine/models/terrain/DepthField.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <mutex>
#include <optional>

#include "engine/core/Workers.h"
#include "engine/models/geometry/Noise.h"
#include "engine/platform/WorkCache.h"

namespace engine::models {
namespace {

/// How far from its outline a shape can still change the field.
float Influence(const GroundShape& shape, float cell) {
    // Both `grow` and the bumps move the surface away from the outline, so they widen the reach.
    // With cells of 0.5, a grow of 1 and bumps of 0.4 it is 3 + 1 + 0.6 = 4.6.
    return DepthField::kReachInCells * cell + std::abs(shape.grow) + 1.5f * std::abs(shape.rough.x);
}

Rect BoundsOf(const GroundShape& shape, float cell) {
    Vector2 low(kInfinity), high(-kInfinity);
    for (const Vector2& point : shape.outline) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return Rect::FromMinMax(low - Influence(shape, cell), high + Influence(shape, cell));
}

/// The signed distance from one outline, in cells, over the part of the grid that it influences.
struct Patch {
    Vector2Int size;
    float limit;
    // Starts at the squared limit, so a node that no edge comes near ends up exactly `limit` away.
    std::vector<float> values = std::vector<float>(static_cast<size_t>(size.x) * size.y, limit* limit);

    float& At(int x, int y) { return values[static_cast<size_t>(y) * size.x + x]; }

    /// Leaves squared distances.
    void StampEdge(const Vector2& from, const Vector2& to) {
        const Vector2 along = to - from;
        // The floor keeps an edge of no length from dividing by zero; it then counts as a point.
        const float lengthSquared = std::max(glm::dot(along, along), 1e-12f);
        const Vector2Int low = glm::max(Vector2Int(glm::min(from, to) - limit), 0);
        const Vector2Int high = glm::min(Vector2Int(glm::max(from, to) + limit) + 1, size - 1);
        for (int y = low.y; y <= high.y; ++y) {
            for (int x = low.x; x <= high.x; ++x) {
                const Vector2 offset = Vector2(x, y) - from;
                const Vector2 away = offset - along * Clamp01(glm::dot(offset, along) / lengthSquared);
                // Squares compare like the distances themselves, so the root is taken just once
                // per node, in `Measure`.
                At(x, y) = std::min(At(x, y), glm::dot(away, away));
            }
        }
    }

    // Expects the outline in cells, counted from the patch's first node, so that nodes lie at
    // whole numbers. Edges give the distance; the sign comes from counting how many of them each
    // row crosses to the left of a node.
    void Measure(const Outline& outline) {
        std::vector<std::vector<float>> crossings(size.y);
        for (size_t i = 0; i < outline.size(); ++i) {
            const Vector2 &from = outline[i], &to = outline[(i + 1) % outline.size()];
            // With a limit of 6, an edge 30 long is stamped as ceil(30 / 12) = 3 pieces of 10.
            const float pieces = std::ceil(glm::distance(from, to) / (2 * limit));  // keeps a slanted edge's box small
            for (int piece = 0; piece < pieces; ++piece) {
                StampEdge(glm::mix(from, to, piece / pieces), glm::mix(from, to, (piece + 1) / pieces));
            }
            // A row counts from the lower end up to, but not including, the upper one: an edge
            // from y 2 to y 5 crosses rows 2, 3 and 4. A corner where the outline passes through a
            // row thus counts once, and a level edge never does, which also keeps the division
            // below from zero.
            const int firstRow = std::max(static_cast<int>(std::ceil(std::min(from.y, to.y))), 0);
            for (int y = firstRow; y < size.y && y < std::max(from.y, to.y); ++y) {
                crossings[y].push_back(from.x + (to.x - from.x) * (y - from.y) / (to.y - from.y));
            }
        }
        for (int y = 0; y < size.y; ++y) {
            std::ranges::sort(crossings[y]);
            size_t passed = 0;
            for (int x = 0; x < size.x; ++x) {
                while (passed < crossings[y].size() && crossings[y][passed] <= x) ++passed;
                // An odd number of crossings to the left means inside. Where an outline overlaps
                // itself twice, the count is even and the node lies outside.
                At(x, y) = std::sqrt(At(x, y)) * (passed % 2 == 1 ? 1 : -1);
            }
        }
    }
};

}  // namespace

Rect DepthField::Extent(const std::vector<GroundShape>& shapes, float cell) {
    Vector2 low(kInfinity), high(-kInfinity);
    for (const GroundShape& shape : shapes) {
        // A hollow can only take rock away, so it never widens the field.
        if (shape.carves) continue;
        const Rect bounds = BoundsOf(shape, cell);
        low = glm::min(low, bounds.Min());
        high = glm::max(high, bounds.Max());
    }
    // The corner is rounded down to a whole multiple of the cell, so fields with equal cells have
    // their nodes on one lattice. Without any rock, `low` stays infinite and the extent is a
    // single cell.
    return low.x > high.x ? Rect(0, 0, cell, cell) : Rect::FromMinMax(glm::floor(low / cell) * cell, high);
}

DepthField::DepthField(const std::vector<GroundShape>& shapes, float cell, uint32_t seed) : m_cell(cell) {
    const Rect extent = Extent(shapes, cell);
    m_origin = extent.Min();
    // Nodes bound the cells on both sides: 3.2 cells of extent need 4 cells and 5 nodes.
    m_nodes = Vector2Int(glm::ceil(extent.Size() / cell)) + 1;
    const size_t count = static_cast<size_t>(m_nodes.x) * m_nodes.y;
    const std::string key = CacheKey(shapes, seed);
    if (const std::optional<Bytes> kept = WorkCache::Find(key)) {
        WorkCache::Reader reader(*kept);
        std::vector<float> depths = reader.TakeAll<float>();
        // An entry that is cut short or does not fit the grid is passed over, and the shapes are
        // measured again.
        if (reader.IsWhole() && depths.size() == count) {
            m_depths = std::make_shared<std::vector<float>>(std::move(depths));
            return;
        }
    }
    // All is open at first, at the same depth that `Depth` gives beyond the grid.
    m_depths = std::make_shared<std::vector<float>>(count, -Reach());
    // The shapes are laid on in their order, each as soon as those before it are, and let go of then: a large
    // terrain's stamps, held all at once, would take as much room again as its grid.
    std::vector<std::optional<Stamp>> stamps(shapes.size());
    std::mutex laying;
    size_t laid = 0;
    Workers::ForEach(shapes.size(), [&](size_t index) {
        Stamp stamp = Measure(shapes[index], seed);
        // Measuring runs outside the lock, which guards `stamps`, `laid` and the grid.
        const std::scoped_lock lock(laying);
        stamps[index] = std::move(stamp);
        // If shapes finish in the order 1, 2, 0, the first two wait and the worker that brings 0
        // lays all three. The order matters because a hollow cuts only the rock laid before it.
        for (; laid < stamps.size() && stamps[laid]; ++laid) {
            Apply(*stamps[laid]);
            stamps[laid].reset();
        }
    });
    if (!key.empty()) {
        WorkCache::Writer result;
        result.PutAll(*m_depths);
        WorkCache::Keep(key, result.Written());
    }
}

// Everything that the depths depend on has to go into the key. A new member of `GroundShape` that
// `Measure` uses must be added here, or depths of other shapes would be read back.
std::string DepthField::CacheKey(const std::vector<GroundShape>& shapes, uint32_t seed) const {
    if (!WorkCache::IsOn()) return {};
    WorkCache::Writer input;
    input.Put(m_origin);
    input.Put(m_nodes);
    input.Put(m_cell);
    input.Put(seed);
    input.Put(shapes.size());
    for (const GroundShape& shape : shapes) {
        input.PutAll(shape.outline);
        input.Put(shape.carves);
        input.Put(shape.grow);
        input.Put(shape.top);
        input.Put(shape.rough);
    }
    return WorkCache::Key("depths", input.Written());
}

DepthField::Stamp DepthField::Measure(const GroundShape& shape, uint32_t seed) const {
    const Rect bounds = BoundsOf(shape, m_cell);
    Stamp stamp{.low = glm::max(Vector2Int((bounds.Min() - m_origin) / m_cell), 0),
                .high = glm::min(Vector2Int((bounds.Max() - m_origin) / m_cell) + 1, m_nodes - 1),
                .carves = shape.carves};
    // A hollow may lie wholly off the grid; its empty range makes `Apply` do nothing.
    if (stamp.low.x > stamp.high.x || stamp.low.y > stamp.high.y) return stamp;

    Outline inCells;
    for (const Vector2& point : shape.outline) inCells.push_back((point - NodePosition(stamp.low)) / m_cell);
    Patch patch{stamp.high - stamp.low + 1, Influence(shape, m_cell) / m_cell};
    patch.Measure(inCells);

    // Each node's depth takes the place of its distance, which nothing reads again: the stamp of a large shape is as
    // large as the whole grid.
    for (int y = stamp.low.y; y <= stamp.high.y; ++y) {
        for (int x = stamp.low.x; x <= stamp.high.x; ++x) {
            float& depth = patch.At(x - stamp.low.x, y - stamp.low.y);
            // The lesser depth keeps what is inside both the grown outline and the cut at the top.
            // A node 3 inside, with a grow of 0.5 and a top 1 above it, gets min(3.5, 1) = 1.
            depth = std::min(depth * m_cell + shape.grow, shape.top - NodePosition({x, y}).y);
            // Farther off, the bumps could not bring the depth back within reach and the clamp
            // would undo them, so the noise is spared.
            if (std::abs(depth) < Reach() + 1.4f * std::abs(shape.rough.x)) {
                // Noise is taken at the place in the world, so the bumps do not shift when the
                // stamp's corner does.
                const Vector2 place = NodePosition({x, y}) / shape.rough.y;
                depth += shape.rough.x * (Noise(place, seed) + 0.35f * Noise(place * 2.7f, seed + 1));
            }
            // Clamping makes everything far from the surface exactly level, which is what lets
            // `Pack` save room.
            depth = std::clamp(depth, -Reach(), Reach());
        }
    }
    stamp.depths = std::move(patch.values);
    return stamp;
}

void DepthField::Apply(const Stamp& stamp) {
    auto depth = stamp.depths.begin();
    for (int y = stamp.low.y; y <= stamp.high.y; ++y) {
        for (int x = stamp.low.x; x <= stamp.high.x; ++x, ++depth) {
            float& stored = (*m_depths)[static_cast<size_t>(y) * m_nodes.x + x];
            // Rock joins by the greater depth, and a hollow cuts by the lesser of the stored depth
            // and its own negated. Where 3 is stored, a node 2 inside a hollow becomes -2, and one
            // 1 outside it becomes 1.
            stored = stamp.carves ? std::min(stored, -*depth) : std::max(stored, *depth);
        }
    }
}

std::vector<float> DepthField::Nodes() const {
    if (!m_packed) return *m_depths;
    std::vector<float> nodes;
    nodes.reserve(static_cast<size_t>(m_nodes.x) * m_nodes.y);
    for (int y = 0; y < m_nodes.y; ++y) {
        for (int x = 0; x < m_nodes.x; ++x) nodes.push_back(AtNode({x, y}));
    }
    return nodes;
}

void DepthField::Pack() {
    if (m_packed) return;
    constexpr int kSide = Packed::kSide;
    auto packed = std::make_shared<Packed>();
    // Rounds up, so 20 nodes take 3 squares of 8, the last one partly filled.
    const Vector2Int squares = (m_nodes + kSide - 1) / kSide;
    packed->across = squares.x;
    packed->starts.reserve(static_cast<size_t>(squares.x) * squares.y);
    for (int top = 0; top < m_nodes.y; top += kSide) {
        for (int left = 0; left < m_nodes.x; left += kSide) {
            const Vector2Int end = glm::min(Vector2Int(left, top) + kSide, m_nodes);
            const float first = AtNode({left, top});
            // Depths are compared bit by bit, so that even 0 and -0 stay apart and unpacking gives
            // back exactly what was there.
            bool isLevel = true;
            for (int y = top; y < end.y && isLevel; ++y) {
                for (int x = left; x < end.x && isLevel; ++x)
                    isLevel = std::bit_cast<uint32_t>(AtNode({x, y})) == std::bit_cast<uint32_t>(first);
            }
            const auto start = static_cast<uint32_t>(packed->depths.size());
            if (isLevel) {
                packed->starts.push_back(start | Packed::kLevel);
                packed->depths.push_back(first);
                continue;
            }
            packed->starts.push_back(start);
            for (int y = top; y < top + kSide; ++y) {
                for (int x = left; x < left + kSide; ++x) {
                    // Squares at the border are filled up to full size, because `Packed::At`
                    // counts on rows of `kSide` everywhere.
                    packed->depths.push_back(x < end.x && y < end.y ? AtNode({x, y}) : 0.0f);
                }
            }
        }
    }
    packed->depths.shrink_to_fit();
    // A new empty grid takes the old one's place instead of clearing it, since copies may share
    // it. `m_packed` is set last: until then `AtNode` reads the plain grid.
    m_depths = std::make_shared<std::vector<float>>();
    m_packed = std::move(packed);
}

float DepthField::Depth(const Vector2& point) const {
    const Vector2 place = (point - m_origin) / m_cell;
    // Written as a negation so that a point that is not a number also counts as outside. The upper
    // bounds are strict because the next node is read too.
    if (!(place.x >= 0 && place.y >= 0 && place.x < Cells().x && place.y < Cells().y)) return -Reach();
    const Vector2Int node(place);
    const Vector2 share = place - Vector2(node);
    auto row = [&](int y) { return glm::mix(AtNode({node.x, y}), AtNode({node.x + 1, y}), share.x); };
    return glm::mix(row(node.y), row(node.y + 1), share.y);
}

Vector2 DepthField::Outward(const Vector2& point) const {
    const Vector2 across(m_cell, 0), up(0, m_cell);
    // Depth falls towards the open, so the lower side wins: 1 on the left and 3 on the right give
    // -2, to the left. Where the field is level there is no slope, and a fixed direction stands
    // in.
    const Vector2 slope(Depth(point - across) - Depth(point + across), Depth(point - up) - Depth(point + up));
    return slope == kZero2 ? kDown2 : glm::normalize(slope);
}

void DepthField::TraceCell(const Vector2Int& cell, std::vector<CellCorner>& polygon, std::vector<Edge>& edges) const {
    constexpr std::array<Vector2Int, 4> kCorners{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
    // The polygon is replaced, but edges are added to, so one list can gather the surface of many
    // cells.
    polygon.clear();
    for (size_t i = 0; i < kCorners.size(); ++i) {
        Vector2Int here = cell + kCorners[i], next = cell + kCorners[(i + 1) % kCorners.size()];
        // A depth of exactly 0 counts as open, which leaves 0 free to mark the surface points of
        // the polygon.
        const bool solid = AtNode(here) > 0;
        if (solid) polygon.push_back({NodePosition(here), AtNode(here)});
        if (solid == (AtNode(next) > 0)) continue;
        if (!solid) std::swap(here, next);  // measured from the solid end, both cells find the very same point
        // The crossing lies where the depth, taken as a straight line, reaches zero: from 3 to -1
        // it is 3 / 4 of the way.
        polygon.push_back(
            {glm::mix(NodePosition(here), NodePosition(next), AtNode(here) / (AtNode(here) - AtNode(next)))});
    }
    for (size_t i = 0; i < polygon.size(); ++i) {
        const CellCorner &from = polygon[i], &to = polygon[(i + 1) % polygon.size()];
        // Two surface points in a row bound the rock. They coincide when the only open corner has
        // a depth of exactly 0, and such an edge is dropped.
        if (from.depth == 0 && to.depth == 0 && from.point != to.point) edges.push_back({from.point, to.point});
    }
}

}  // namespace engine::models
