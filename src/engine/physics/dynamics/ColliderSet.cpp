/*
 * Keeps the proxies of colliders in bounding trees, a fixed and a moving one for each layer, and
 * brings them up to date only when a search needs it. Changes put a proxy on the stale list;
 * Refresh works through that list, finding the body, then the world shape, then the tree. Searches
 * return views of shared buffers, so a result must be used up before the next search of its kind.
 */
#include "engine/physics/dynamics/ColliderSet.h"

#include <fmt/format.h>

#include <bit>

#include "engine/core/Log.h"
#include "engine/core/Workers.h"
#include "engine/physics/Collider.h"
#include "engine/physics/dynamics/Body.h"
#include "engine/scene/GameObject.h"

namespace engine::dynamics {
namespace {

template <class Visit>
void ForEachLayer(uint32_t mask, Visit visit) {
    // Clearing the lowest set bit each time visits just the set ones: mask 10 visits layers 1 and
    // 3.
    for (; mask != 0; mask &= mask - 1) visit(std::countr_zero(mask));
}

}  // namespace

std::unique_ptr<Proxy> ColliderSet::Add(Collider& collider) {
    auto proxy = std::make_unique<Proxy>();
    proxy->collider = &collider;
    proxy->object = collider.GetGameObject().Get();
    proxy->transform = collider.GetTransform().Get();
    // Ids start at 1, as IdOf uses 0 for a collider without a proxy. They are not handed out
    // again, so a collider that is added anew cannot be mistaken for its earlier self.
    proxy->id = ++m_lastId;
    proxy->isTrigger = collider.IsTrigger();
    proxy->firstStep = m_step;
    MarkStale(*proxy);
    return proxy;
}

void ColliderSet::Remove(Proxy& proxy) {
    // A pointer left in the list would dangle at the next refresh.
    if (proxy.isStale) std::erase(m_stale, &proxy);
    if (proxy.tree) proxy.tree->Remove(proxy.leaf);
    Attach(proxy, nullptr);
}

void ColliderSet::MarkStale(Proxy& proxy) {
    // The flag mirrors membership of the list, so a proxy is listed once however often it changes.
    if (!std::exchange(proxy.isStale, true)) m_stale.push_back(&proxy);
}

void ColliderSet::FindBodyAgain(Collider& collider) {
    if (!collider.m_proxy) return;
    collider.m_proxy->needsBody = true;
    MarkStale(*collider.m_proxy);
}

void ColliderSet::Orphan(Proxy& proxy) {
    Attach(proxy, nullptr);
    FindBodyAgain(*proxy.collider);
}

uint64_t ColliderSet::IdOf(const Collider& collider) { return collider.m_proxy ? collider.m_proxy->id : 0; }

void ColliderSet::Refresh() {
    std::vector<std::function<void()>> ahead;
    for (Proxy* proxy : m_stale) {
        if (auto work = proxy->collider->ReadyAhead(*proxy->transform)) ahead.push_back(std::move(work));
    }
    // Work ahead is shared out among threads, but the placing below stays in one loop, because it
    // changes the trees and lists that the proxies share.
    if (ahead.size() > 1) Workers::ForEach(ahead.size(), [&](size_t index) { ahead[index](); });
    for (Proxy* proxy : m_stale) {
        // Cleared before the guarded call: if placing fails, a flag left set would keep MarkStale
        // from ever listing the proxy again.
        proxy->isStale = false;
        proxy->isReadiedAhead = false;
        Guarded("placing a collider", [&] { Refresh(*proxy); });
    }
    m_stale.clear();
}

void ColliderSet::ReadyInBackground() {
    std::vector<std::function<void()>> jobs;
    for (Proxy* proxy : m_stale) {
        // Work is started once for each time a proxy goes stale, however often this is called
        // before the next refresh.
        if (std::exchange(proxy->isReadiedAhead, true)) continue;
        if (auto work = proxy->collider->ReadyAhead(*proxy->transform)) jobs.push_back(std::move(work));
    }
    if (!jobs.empty()) Workers::InBackground(std::move(jobs), {}, Workers::Priority::Normal);
}

void ColliderSet::Refresh(Proxy& proxy) {
    // Body and layer must be settled before Place, which picks the tree by them.
    if (std::exchange(proxy.needsBody, false)) Attach(proxy, Body::Above(*proxy.transform));
    proxy.layer = proxy.object->Layer();

    Shape shape = proxy.collider->WorldShape(*proxy.transform);
    if (shape.convex.IsFinite()) {
        const Bounds bounds = shape.WorldBounds();
        // A trigger without a body counts as moving once its bounds change, and stays so. Changes
        // in the step it was added do not count, so setting up a new trigger leaves it fixed.
        if (proxy.isTrigger && proxy.firstStep != m_step && bounds != proxy.bounds) proxy.isMovedTrigger = true;
        proxy.shape = std::move(shape);
        proxy.bounds = bounds;
    } else {
        Log::Error(fmt::format("The collider of '{}' refused a pose that is not a number", proxy.object->Name()));
        // Without an earlier good shape the proxy stays out of the trees. Otherwise it keeps the
        // old shape, but is still placed, as its body or layer may have changed.
        if (!proxy.tree) return;
    }
    Place(proxy);
}

void ColliderSet::Attach(Proxy& proxy, Body* body) {
    if (proxy.body == body) return;
    if (proxy.body) std::erase(proxy.body->proxies, &proxy);
    proxy.body = body;
    if (body) body->proxies.push_back(&proxy);
}

void ColliderSet::Place(Proxy& proxy) {
    Layer& layer = m_layers[proxy.layer];
    BoundsTree& tree = proxy.body || proxy.isMovedTrigger ? layer.moving : layer.fixed;
    if (proxy.tree == &tree) return tree.Move(proxy.leaf, proxy.bounds);
    if (proxy.tree) proxy.tree->Remove(proxy.leaf);
    proxy.tree = &tree;
    proxy.leaf = tree.Insert(proxy, proxy.bounds);
    // Bits are only ever set here; layers that have emptied are skipped by IsEmpty instead.
    m_usedLayers |= Layers::Bit(proxy.layer);
}

template <class Search>
std::span<Proxy* const> ColliderSet::SearchLayers(int layerMask, Search search) {
    Refresh();
    m_found.clear();
    ForEachLayer(m_usedLayers & layerMask, [&](int layer) {
        for (const BoundsTree* tree : {&m_layers[layer].fixed, &m_layers[layer].moving}) {
            if (!tree->IsEmpty()) search(*tree);
        }
    });
    return m_found;
}

std::span<Proxy* const> ColliderSet::Find(const Bounds& region, int layerMask) {
    return SearchLayers(layerMask, [&](const BoundsTree& tree) { tree.Find(region, m_found); });
}

std::span<Proxy* const> ColliderSet::Find(const Ray& ray, float length, int layerMask) {
    return SearchLayers(layerMask, [&](const BoundsTree& tree) { tree.Find(ray, length, m_found); });
}

std::span<const BoundsTree::Pair> ColliderSet::FindPairs() {
    Refresh();
    // Counted after the refresh, so that triggers added since the last call still pass as new in
    // it.
    ++m_step;
    m_pairs.clear();
    ForEachLayer(m_usedLayers, [&](int layer) {
        BoundsTree& moving = m_layers[layer].moving;
        m_layers[layer].fixed.Rebalance();
        moving.Rebalance();
        if (moving.IsEmpty()) return;
        ForEachLayer(m_usedLayers & Layers::CollisionMask(layer), [&](int other) {
            moving.FindPairs(m_layers[other].fixed, m_pairs);
            // Two moving trees would otherwise be searched from both sides: layers 2 and 5 are
            // paired at 2 and skipped at 5. This needs a collision mask that holds both ways.
            if (other >= layer) moving.FindPairs(m_layers[other].moving, m_pairs);
        });
    });
    return m_pairs;
}

}  // namespace engine::dynamics
