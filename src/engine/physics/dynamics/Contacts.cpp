/*
 * Turns candidate pairs into contacts, hands the solid ones to the solver, and tells game objects
 * what began, goes on or ended. Update filters and sorts the pairs, then moves contacts that still
 * hold from the previous list to the current one, so what stays behind has ended. SendHooks
 * reports exits from the first list and enters and stays from the second. Contacts are matched by
 * proxy ids, which is why the lists must stay sorted.
 */
#include "engine/physics/dynamics/Contacts.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/dynamics/Body.h"
#include "engine/physics/dynamics/ColliderSet.h"
#include "engine/scene/GameObject.h"

namespace engine::dynamics {
namespace {

constexpr std::array kCollisionHooks{Hook::OnCollisionEnter, Hook::OnCollisionStay, Hook::OnCollisionExit};
constexpr std::array kTriggerHooks{Hook::OnTriggerEnter, Hook::OnTriggerStay, Hook::OnTriggerExit};

// Hooks may sit on the collider's own object or on that of its body. A trigger pair that nobody
// listens to is not tested at all.
bool HearsTriggers(const Proxy& proxy) {
    return std::ranges::any_of(kTriggerHooks, [&](Hook hook) {
        return proxy.object->HasHook(hook) || (proxy.body && proxy.body->OwnerObject().HasHook(hook));
    });
}

bool IsDynamic(const Proxy& proxy) { return proxy.body && proxy.body->IsDynamic(); }

Vector3 VelocityOf(const Proxy& proxy) { return proxy.body ? proxy.body->Owner().Velocity() : kZero3; }

int SolverIndex(const Proxy& proxy, Solver& solver) {
    return proxy.body ? proxy.body->SolverIndex(solver) : Solver::kImmovable;
}

bool IsWorthTesting(const Proxy& first, const Proxy& second) {
    // Colliders of one body never meet. Two without a body share a null one, which must not count
    // as the same, since one of them may be a trigger.
    if (first.body && first.body == second.body) return false;
    Bounds reach = first.bounds;
    // Widened so that contacts are found shortly before the shapes touch.
    reach.extents += kContactGap;
    if (!reach.Intersects(second.bounds) || first.collider->IsIgnoring(*second.collider)) return false;
    if (first.isTrigger || second.isTrigger) return HearsTriggers(first) || HearsTriggers(second);
    // Something must be able to give way, and Test needs a convex shape on the first side, so two
    // meshes are left out.
    return (IsDynamic(first) || IsDynamic(second)) && !(first.shape.mesh && second.shape.mesh);
}

/// A mesh goes second; otherwise the older collider goes first.
BoundsTree::Pair Ordered(BoundsTree::Pair pair) {
    // The mesh flag outweighs the id: a convex collider with id 9 still goes before a mesh with id
    // 2. A fixed order gives a pair the same ids in each step.
    const auto rank = [](const Proxy* proxy) { return std::pair(proxy->shape.mesh != nullptr, proxy->id); };
    if (rank(pair.first) > rank(pair.second)) std::swap(pair.first, pair.second);
    return pair;
}

}  // namespace

void Contacts::Update(std::span<const BoundsTree::Pair> candidates, Solver& solver) {
    m_candidates.clear();
    for (const BoundsTree::Pair& pair : candidates) {
        if (IsWorthTesting(*pair.first, *pair.second)) m_candidates.push_back(Ordered(pair));
    }
    // Test appends in this order, which keeps m_current sorted for the binary search in the next
    // update. It also makes the solver's order independent of the trees'.
    std::ranges::sort(m_candidates, {}, [](const auto& pair) { return std::pair(pair.first->id, pair.second->id); });

    // SendHooks must run between two updates: ended contacts that still wait in the old list are
    // cleared here and would get no exit.
    m_previous.swap(m_current);
    m_current.clear();
    for (const auto& [first, second] : m_candidates) Test(*first, *second, solver);
}

void Contacts::Test(Proxy& first, Proxy& second, Solver& solver) {
    // A trigger contact never gets a manifold, and the sending methods tell the two kinds apart by
    // that.
    if (first.isTrigger || second.isTrigger) {
        if (second.shape.Overlaps(first.shape)) Continue(first, second);
        return;
    }
    second.shape.FindContacts(first.shape.convex, m_points);
    if (m_points.empty()) return;

    Contact& contact = Continue(first, second);
    // A continued contact brings its manifold along from the last step, and only a new one needs
    // to be given one.
    if (!contact.manifold) contact.manifold = std::make_unique<Manifold>();
    contact.manifold->Update(first.shape.convex, second.shape.convex, m_points);
    // Taken before the solver's outcome reaches the bodies, so handlers learn the speed of the
    // impact, not what is left after it.
    contact.secondsVelocity = VelocityOf(second) - VelocityOf(first);

    // Asking for the index is what enters a body into the solver.
    const int firstBody = SolverIndex(first, solver);
    const int secondBody = SolverIndex(second, solver);
    // The geometric mean: 0.4 and 0.9 give 0.6, and a frictionless side makes the whole contact
    // frictionless. The floor keeps the root from a negative product. For bounciness the livelier
    // side decides.
    const float friction = std::sqrt(std::max(first.collider->Friction() * second.collider->Friction(), 0.0f));
    const float bounciness = std::max(first.collider->Bounciness(), second.collider->Bounciness());
    solver.AddContact(*contact.manifold, firstBody, secondBody, friction, bounciness);
}

Contacts::Contact& Contacts::Continue(const Proxy& first, const Proxy& second) {
    const std::pair ids(first.id, second.id);
    const auto known = std::ranges::lower_bound(m_previous, ids, {}, &Contact::ids);
    if (known == m_previous.end() || known->ids != ids) {
        return m_current.emplace_back(Contact{ids, first.collider, second.collider, nullptr});
    }
    // The ids are plain numbers and survive the move, so m_previous stays sorted for the searches
    // that follow.
    known->isNew = false;
    return m_current.emplace_back(std::move(*known));  // leaves its handles empty, so it gets no exit
}

void Contacts::SendHooks() {
    for (const Contact& contact : m_previous) Send(contact, Stage::Exit);
    m_previous.clear();
    for (const Contact& contact : m_current) Send(contact, contact.isNew ? Stage::Enter : Stage::Stay);
}

void Contacts::Send(const Contact& contact, Stage stage) {
    if (!contact.first || !contact.second) return;
    // A collider that was switched off has id 0, and one switched on again has a new id. Either
    // way the contact is dropped without a hook, even an exit.
    if (std::pair(ColliderSet::IdOf(*contact.first), ColliderSet::IdOf(*contact.second)) != contact.ids) return;
    SendToOneSide(contact, stage, true);
    SendToOneSide(contact, stage, false);
}

void Contacts::SendToOneSide(const Contact& contact, Stage stage, bool toFirst) {
    const Handle<Collider>& own = toFirst ? contact.first : contact.second;
    const Handle<Collider>& other = toFirst ? contact.second : contact.first;
    // Checked again, since handlers on the first side may have destroyed this collider.
    if (!own) return;
    const Hook hook = (contact.manifold ? kCollisionHooks : kTriggerHooks)[static_cast<size_t>(stage)];
    const Handle<RigidBody> body = own->AttachedRigidBody();
    const Handle<GameObject> object = own->GetGameObject();
    // Left null when the collider sits on the body's own object, which would otherwise hear the
    // same hook twice.
    const Handle<GameObject> bodyObject = body && body->GetGameObject() != object ? body->GetGameObject() : nullptr;

    for (const Handle<GameObject>& receiver : {object, bodyObject}) {
        // Tested anew for each receiver, as the handler before it may have destroyed or switched
        // off anything.
        if (!receiver || !own || !other || !receiver->HasHook(hook) || !receiver->ActiveInHierarchy()) continue;
        if (contact.manifold) {
            Describe(contact, stage, toFirst);
            receiver->SendCollision(hook, m_collision);
        } else {
            receiver->SendTrigger(hook, other);
        }
    }
}

void Contacts::Describe(const Contact& contact, Stage stage, bool toFirst) {
    // Normals and velocity are stored as the first side sees them, so the second gets them
    // negated: (0, -3, 0) becomes (0, 3, 0).
    const float side = toFirst ? 1 : -1;
    m_collision.thisCollider = toFirst ? contact.first : contact.second;
    m_collision.collider = toFirst ? contact.second : contact.first;
    m_collision.rigidBody = m_collision.collider->AttachedRigidBody();
    m_collision.gameObject =
        m_collision.rigidBody ? m_collision.rigidBody->GetGameObject() : m_collision.collider->GetGameObject();
    m_collision.transform = m_collision.gameObject->GetTransform();
    m_collision.relativeVelocity = contact.secondsVelocity * side;
    m_collision.contacts.clear();
    // An exit carries no points, because the shapes no longer touch.
    for (int i = 0; stage != Stage::Exit && i < contact.manifold->Count(); ++i) {
        const Separation point = contact.manifold->At(i);
        m_collision.contacts.push_back({point.point, point.normal * side, point.distance});
    }
}

}  // namespace engine::dynamics
