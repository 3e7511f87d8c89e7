#pragma once

#include "engine/physics/dynamics/Body.h"
#include "engine/physics/dynamics/ColliderSet.h"
#include "engine/physics/dynamics/Contacts.h"

namespace engine {
class HingeJoint;
}

namespace engine::dynamics {

/// All bodies, colliders and hinges of every loaded scene, and the step that moves them. Nothing sleeps: a resting
/// contact is reported on every step.
class World {
public:
    static World& Get();

    ColliderSet& Colliders() { return m_colliders; }
    void AddBody(Body& body);
    void RemoveBody(Body& body) { std::erase(m_bodies, &body); }
    void AddHinge(const Handle<HingeJoint>& hinge) { m_hinges.push_back(hinge); }
    void RemoveHinge(const Handle<HingeJoint>& hinge) { std::erase(m_hinges, hinge); }

    void Step(float step);
    /// Shows every body at `blend` between its last two poses.
    void Interpolate(float blend);

private:
    void Show(float blend);
    void AddHingesToSolver();
    bool AreHinged(const Proxy& first, const Proxy& second) const;
    void FindContacts();
    float FreeShare(const Body& body, float step);
    float FreeShare(const Proxy& mover, const Proxy& obstacle, float step) const;
    void KeepInFrontOfMeshes(Body& body);
    bool CanBlock(const Proxy& mover, const Proxy& obstacle) const;

    ColliderSet m_colliders;
    Contacts m_contacts;
    Solver m_solver;
    std::vector<Body*> m_bodies;  // parents before their children
    std::vector<Handle<HingeJoint>> m_hinges;

    std::vector<std::pair<const Body*, const Body*>> m_hinged;
    std::vector<BoundsTree::Pair> m_pairs;
};

}  // namespace engine::dynamics
