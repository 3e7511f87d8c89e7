#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine::dynamics {

struct Proxy;

/// Finds proxies by their boxes. Boxes are kept with some slack, so that small moves cost nothing; what a search
/// returns may therefore lie a little outside it, and comes in no particular order.
class BoundsTree {
public:
    struct Leaf;
    using Pair = std::pair<Proxy*, Proxy*>;

    BoundsTree();
    ~BoundsTree();

    bool IsEmpty() const { return m_count == 0; }
    Leaf* Insert(Proxy& proxy, const Bounds& bounds);
    void Move(Leaf* leaf, const Bounds& bounds);
    void Remove(Leaf* leaf);
    /// A little upkeep, to be done on every step.
    void Rebalance();

    /// These append what they find.
    void Find(const Bounds& region, std::vector<Proxy*>& found) const;
    void Find(const Ray& ray, float length, std::vector<Proxy*>& found) const;
    /// `other` may be this tree.
    void FindPairs(const BoundsTree& other, std::vector<Pair>& found) const;

private:
    struct Nodes;

    std::unique_ptr<Nodes> m_nodes;
    int m_count = 0;
};

}  // namespace engine::dynamics
