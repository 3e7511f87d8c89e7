/*
 * Wraps Bullet's dynamic bounding volume tree behind proxies, boxes and opaque leaves. Insert
 * stores a padded box with the proxy as its data and returns the leaf, which Move and Remove need
 * later. Searches walk the tree and append the proxies they meet through small callback structs.
 */
#include "engine/physics/dynamics/BoundsTree.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/physics/dynamics/BulletMath.inc"

namespace engine::dynamics {
namespace {

constexpr float kSlack = 1;
constexpr int kLeavesPerRebalancePass = 100;

btDbvtVolume ToVolume(const Bounds& bounds, float slack = 0) {
    return btDbvtVolume::FromCE(ToBullet(bounds.center), ToBullet(bounds.extents + slack));
}

// A Leaf is Bullet's node under another name, so only pointers that came from Insert may be passed
// here.
btDbvtNode* ToNode(BoundsTree::Leaf* leaf) { return reinterpret_cast<btDbvtNode*>(leaf); }

Proxy* ProxyOf(const btDbvtNode* node) { return static_cast<Proxy*>(node->data); }

struct Collector final : btDbvt::ICollide {
    explicit Collector(std::vector<Proxy*>& found) : found(found) {}
    using ICollide::Process;
    void Process(const btDbvtNode* leaf) override { found.push_back(ProxyOf(leaf)); }

    std::vector<Proxy*>& found;
};

struct PairCollector final : btDbvt::ICollide {
    explicit PairCollector(std::vector<BoundsTree::Pair>& found) : found(found) {}
    using ICollide::Process;
    void Process(const btDbvtNode* first, const btDbvtNode* second) override {
        found.emplace_back(ProxyOf(first), ProxyOf(second));
    }

    std::vector<BoundsTree::Pair>& found;
};

}  // namespace

struct BoundsTree::Nodes {
    btDbvt tree;
    // Scratch space that the const searches write to, so two of them must not run on one tree at
    // the same time.
    btNodeStack stack;
};

BoundsTree::BoundsTree() : m_nodes(std::make_unique<Nodes>()) {}

BoundsTree::~BoundsTree() = default;

BoundsTree::Leaf* BoundsTree::Insert(Proxy& proxy, const Bounds& bounds) {
    ++m_count;
    return reinterpret_cast<Leaf*>(m_nodes->tree.insert(ToVolume(bounds, kSlack), &proxy));
}

void BoundsTree::Move(Leaf* leaf, const Bounds& bounds) {
    // A box of half extent 0.5 inserted at x = 0 is kept as -1.5 to 1.5. At x = 0.9 it ends at 1.4
    // and the tree stays untouched; at 1.1 it ends at 1.6 and gets a new padded box.
    if (ToNode(leaf)->volume.Contain(ToVolume(bounds))) return;
    btDbvtVolume volume = ToVolume(bounds, kSlack);
    m_nodes->tree.update(ToNode(leaf), volume);
}

void BoundsTree::Remove(Leaf* leaf) {
    --m_count;
    m_nodes->tree.remove(ToNode(leaf));
}

// At least one pass, and one more for each full hundred leaves: 250 leaves get 3.
void BoundsTree::Rebalance() { m_nodes->tree.optimizeIncremental(1 + m_count / kLeavesPerRebalancePass); }

void BoundsTree::Find(const Bounds& region, std::vector<Proxy*>& found) const {
    Collector collector(found);
    m_nodes->tree.collideTVNoStackAlloc(m_nodes->tree.m_root, ToVolume(region), m_nodes->stack, collector);
}

void BoundsTree::Find(const Ray& ray, float length, std::vector<Proxy*>& found) const {
    btVector3 inverse;
    unsigned signs[3];
    for (int axis = 0; axis < 3; ++axis) {
        // A large number stands in for infinity, which would give NaN when multiplied by zero.
        inverse[axis] = ray.direction[axis] == 0 ? BT_LARGE_FLOAT : 1 / ray.direction[axis];
        signs[axis] = inverse[axis] < 0;
    }
    const btVector3 thin(0, 0, 0);
    Collector collector(found);
    m_nodes->tree.rayTestInternal(m_nodes->tree.m_root, ToBullet(ray.origin), ToBullet(ray.GetPoint(length)), inverse,
                                  signs, length, thin, thin, m_nodes->stack, collector);
}

void BoundsTree::FindPairs(const BoundsTree& other, std::vector<Pair>& found) const {
    PairCollector collector(found);
    // Given the same root twice, Bullet reports each pair once and no leaf with itself.
    m_nodes->tree.collideTTpersistentStack(m_nodes->tree.m_root, other.m_nodes->tree.m_root, collector);
}

}  // namespace engine::dynamics
