#pragma once

#include <span>

#include "engine/core/Hooks.h"
#include "engine/physics/Collision.h"
#include "engine/physics/dynamics/Proxy.h"
#include "engine/physics/dynamics/Solver.h"

namespace engine::dynamics {

/// Which colliders touch, from step to step, and the hooks that follow from that.
class Contacts {
public:
    /// Tests the candidates, and hands the solid contacts to the solver.
    void Update(std::span<const BoundsTree::Pair> candidates, Solver& solver);
    /// Handlers may change anything: nothing here points into the world.
    void SendHooks();

private:
    struct Contact {
        std::pair<uint64_t, uint64_t> ids;
        Handle<Collider> first;
        Handle<Collider> second;
        std::unique_ptr<Manifold> manifold;  // null for a trigger
        Vector3 secondsVelocity{};           // relative to the first
        bool isNew = true;
    };

    enum class Stage { Enter, Stay, Exit };

    void Test(Proxy& first, Proxy& second, Solver& solver);
    Contact& Continue(const Proxy& first, const Proxy& second);
    void Send(const Contact& contact, Stage stage);
    void SendToOneSide(const Contact& contact, Stage stage, bool toFirst);
    void Describe(const Contact& contact, Stage stage, bool toFirst);

    // All three are sorted by ids.
    std::vector<Contact> m_current;
    std::vector<Contact> m_previous;  // after an update, those that were not taken over have ended
    std::vector<BoundsTree::Pair> m_candidates;

    std::vector<Separation> m_points;
    Collision m_collision;
};

}  // namespace engine::dynamics
