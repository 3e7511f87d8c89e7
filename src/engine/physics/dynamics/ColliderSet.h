#pragma once

#include <array>
#include <span>

#include "engine/physics/Layers.h"
#include "engine/physics/dynamics/Proxy.h"

namespace engine::dynamics {

/// Every collider that is switched on. Each layer has trees of its own, so a query never looks at layers outside its
/// mask, nor the pair search at layers that do not meet. A change only marks the collider, and the next search catches
/// up: moving something many times in a frame costs no more than moving it once.
class ColliderSet {
public:
    std::unique_ptr<Proxy> Add(Collider& collider);
    void Remove(Proxy& proxy);
    void MarkStale(Proxy& proxy);
    void FindBodyAgain(Collider& collider);
    /// For the colliders of a body that is going.
    void Orphan(Proxy& proxy);
    void Refresh();
    /// Starts the work ahead of the colliders that went stale on the worker threads, and returns at once.
    void ReadyInBackground();

    /// Candidates, in no particular order; valid until the next search.
    std::span<Proxy* const> Find(const Bounds& region, int layerMask);
    std::span<Proxy* const> Find(const Ray& ray, float length, int layerMask);
    /// Once a step: the candidates on layers that meet, of which at least one can move.
    std::span<const BoundsTree::Pair> FindPairs();

    /// The id of the collider's proxy; 0 while it is switched off.
    static uint64_t IdOf(const Collider& collider);

private:
    struct Layer {
        BoundsTree fixed;
        BoundsTree moving;
    };

    void Refresh(Proxy& proxy);
    void Attach(Proxy& proxy, Body* body);
    void Place(Proxy& proxy);
    template <class Search>
    std::span<Proxy* const> SearchLayers(int layerMask, Search search);

    std::array<Layer, Layers::kCount> m_layers;
    std::vector<Proxy*> m_stale;
    std::vector<Proxy*> m_found;
    std::vector<BoundsTree::Pair> m_pairs;
    uint32_t m_usedLayers = 0;
    uint64_t m_lastId = 0;
    uint64_t m_step = 0;
};

}  // namespace engine::dynamics
