#include "engine/physics/dynamics/World.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/GameObject.h"

namespace engine::dynamics {
namespace {

// All are shares of a collider's inner radius.
/// A shorter step cannot carry a collider's centre through a surface, so it needs no sweep.
constexpr float kSafeStep = 0.5f;
/// How deep a sweep lets a collider sink in: enough for the next step to find the contact, and to slide over seams.
constexpr float kSweepDepth = 0.2f;
/// How far short of a mesh a collider's centre is stopped.
constexpr float kCenterClearance = 0.5f;

}  // namespace

World& World::Get() {
    static World& world = *new World();  // never destroyed: components may outlive any static
    return world;
}

void World::AddBody(Body& body) {
    m_bodies.insert(std::ranges::upper_bound(m_bodies, body.Depth(), {}, &Body::Depth), &body);
}

void World::Step(float step) {
    Interpolate(1);
    for (Body* body : m_bodies) body->Accelerate(step);
    m_colliders.Refresh();

    m_solver.Clear();
    AddHingesToSolver();
    FindContacts();
    m_solver.Solve(step);
    for (Body* body : m_bodies) body->TakeSolution(m_solver, step);

    for (Body* body : m_bodies) {
        body->Advance(step, FreeShare(*body, step));
        KeepInFrontOfMeshes(*body);
    }
    Show(1);
    m_contacts.SendHooks();
}

void World::Interpolate(float blend) {
    for (Body* body : m_bodies) body->FollowTransform();
    Show(blend);
}

void World::Show(float blend) {
    for (Body* body : m_bodies) body->Show(blend);
}

void World::AddHingesToSolver() {
    m_hinged.clear();
    for (const Handle<HingeJoint>& hinge : m_hinges) {
        Body* own = hinge ? Body::Of(hinge->GetComponent<RigidBody>().Get()) : nullptr;
        if (!own) continue;
        Body* other = Body::Of(hinge->ConnectedBody().Get());
        const bool lostItsBody = !other && hinge->ConnectedBody().Id() != 0;
        if (lostItsBody || own == other) continue;
        if (other) m_hinged.emplace_back(own, other);

        const int ownIndex = own->SolverIndex(m_solver);
        const int otherIndex = other ? other->SolverIndex(m_solver) : Solver::kImmovable;
        const HingeJoint::End ownEnd = hinge->OwnEnd(), otherEnd = hinge->ConnectedEnd();
        if (ownIndex == otherIndex || !IsFinite(ownEnd.pivot + otherEnd.pivot)) continue;
        m_solver.AddHinge({ownIndex, ownEnd.pivot, ownEnd.axis}, {otherIndex, otherEnd.pivot, otherEnd.axis});
    }
}

bool World::AreHinged(const Proxy& first, const Proxy& second) const {
    return first.body && second.body && std::ranges::any_of(m_hinged, [&](const auto& pair) {
               return (pair.first == first.body && pair.second == second.body) ||
                      (pair.first == second.body && pair.second == first.body);
           });
}

void World::FindContacts() {
    m_pairs.clear();
    for (const BoundsTree::Pair& pair : m_colliders.FindPairs()) {
        if (!AreHinged(*pair.first, *pair.second)) m_pairs.push_back(pair);
    }
    m_contacts.Update(m_pairs, m_solver);
}

float World::FreeShare(const Body& body, float step) {
    if (!body.IsDynamic() || !body.Owner().IsContinuous()) return 1;
    const Vector3 motion = body.Owner().Velocity() * step;
    float share = 1;
    for (const Proxy* mover : body.proxies) {
        if (mover->isTrigger || mover->shape.mesh || !mover->tree) continue;
        if (Magnitude(motion) <= mover->shape.convex.InnerRadius() * kSafeStep) continue;
        const Bounds room = SweptBounds(mover->bounds, motion + body.Push());
        for (const Proxy* obstacle : m_colliders.Find(room, Layers::CollisionMask(mover->layer))) {
            if (obstacle->bounds.Intersects(room)) share = std::min(share, FreeShare(*mover, *obstacle, step));
        }
    }
    return share;
}

float World::FreeShare(const Proxy& mover, const Proxy& obstacle, float step) const {
    if (!CanBlock(mover, obstacle)) return 1;
    Vector3 motion = mover.body->Owner().Velocity() * step;
    if (obstacle.body) motion -= obstacle.body->Owner().Velocity() * step;
    const float length = Magnitude(motion);
    const float innerRadius = mover.shape.convex.InnerRadius();
    if (length <= innerRadius * kSafeStep) return 1;

    Convex probe = mover.shape.convex.Shrunk(innerRadius * kSweepDepth);
    probe.center += mover.body->Push();
    const std::optional<Impact> impact = obstacle.shape.Sweep(probe, motion / length, length, Shape::Start::Ignore);
    return impact ? impact->distance / length : 1;
}

/// A mesh has no inside to be pushed out of: once a collider's centre is through, it is lost. Sweeps leave out what a
/// body already overlaps, so one that is wedged in or spinning against the ground needs this last guard, also on a step
/// where it found no contact: a spin after a sweep that stopped it can sink it into a ridge where none is found.
void World::KeepInFrontOfMeshes(Body& body) {
    if (!body.Owner().IsContinuous()) return;
    for (const Proxy* mover : body.proxies) {
        if (mover->isTrigger || mover->shape.mesh || !mover->tree) continue;
        const Vector3 from = mover->shape.convex.center;
        const Vector3 motion = body.Carried(from) - from;
        const float clearance = mover->shape.convex.InnerRadius() * kCenterClearance;
        const Ray ray(from, motion);
        if (ray.direction == kZero3) continue;
        const float length = Magnitude(motion) + clearance;
        float free = length;
        for (const Proxy* obstacle : m_colliders.Find(ray, length, Layers::CollisionMask(mover->layer))) {
            if (!obstacle->shape.mesh || !CanBlock(*mover, *obstacle)) continue;
            if (const std::optional<Impact> impact = obstacle->shape.Raycast(ray, free)) free = impact->distance;
        }
        body.Shift(ray.direction * -std::min(length - free, Magnitude(motion)));
    }
}

bool World::CanBlock(const Proxy& mover, const Proxy& obstacle) const {
    return !obstacle.isTrigger && obstacle.body != mover.body && !mover.collider->IsIgnoring(*obstacle.collider) &&
           !AreHinged(mover, obstacle);
}

}  // namespace engine::dynamics
