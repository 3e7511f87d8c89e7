/*
 * Passes contacts and hinges to Bullet's sequential impulse solver and hands back the changed
 * motion. A step runs in order: Clear, AddBody for each body, AddContact and AddHinge with the
 * indices that AddBody returned, Solve, then ReadBack. Manifolds belong to the caller and carry
 * their points from step to step, whereas the solver keeps only pointers to them, so they must
 * live until Solve is done.
 */
#include "engine/physics/dynamics/Solver.h"

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <BulletDynamics/ConstraintSolver/btHingeConstraint.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <vector>

#include "engine/physics/dynamics/BulletMath.inc"
#include "engine/physics/dynamics/Shape.h"

namespace engine::dynamics {
namespace {

constexpr int kIterations = 8;
constexpr float kOverlapUndonePerStep = 0.6f;
/// Resting shapes stay this deep in each other, which keeps their contact from flickering.
constexpr float kRestingOverlap = 0.005f;
// Shapes that meet more slowly than this do not bounce, so they can settle. With bounciness 0.5,
// an approach at 4 leaves at 2, and one at 1.5 just stops.
constexpr float kSlowestBounce = 2;

btContactSolverInfo Settings(float step) {
    btContactSolverInfo settings;
    settings.m_timeStep = step;
    settings.m_numIterations = kIterations;
    settings.m_splitImpulsePenetrationThreshold = 0;  // undoing an overlap never adds speed
    settings.m_erp2 = kOverlapUndonePerStep;
    settings.m_linearSlop = kRestingOverlap;
    settings.m_restitutionVelocityThreshold = kSlowestBounce;
    return settings;
}

// Bullet turns a hinge about its frame's z axis, hence the rotation from kForward. The frame is
// stored relative to the body, whose pose must therefore be set already.
btTransform HingeFrame(const btRigidBody& body, const HingeEnd& end) {
    const Quaternion alongAxis = FromToRotation(kForward, end.axis);
    return body.getWorldTransform().inverseTimes(ToBullet(end.pivot, alongAxis));
}

}  // namespace

// Points that part or slide by more than kContactGap are dropped on refresh. The bodies stay null
// until AddContact sets them.
Manifold::Manifold()
    : m_points(std::make_unique<btPersistentManifold>(nullptr, nullptr, 0, kContactGap, BT_LARGE_FLOAT)) {}

Manifold::~Manifold() = default;

// `first` and `second` must keep their order between steps, since the stored points are relative
// to each shape. Old points are refreshed before the new ones are matched against them.
void Manifold::Update(const Convex& first, const Convex& second, std::span<const Separation> contacts) {
    const btTransform firstPose = ToBullet(first.center, first.rotation);
    const btTransform secondPose = ToBullet(second.center, second.rotation);
    m_points->refreshContactPoints(firstPose, secondPose);
    for (const Separation& contact : contacts) {
        // With a distance of -0.02, this point lies 0.02 behind the second's surface, against the
        // normal.
        const btVector3 onFirst = ToBullet(contact.point + contact.normal * contact.distance);
        const btVector3 onSecond = ToBullet(contact.point);
        btManifoldPoint point(firstPose.invXform(onFirst), secondPose.invXform(onSecond), ToBullet(contact.normal),
                              contact.distance);
        point.m_positionWorldOnA = onFirst;
        point.m_positionWorldOnB = onSecond;
        // Replacing a known point keeps its accumulated impulse, which gives the solver a warm
        // start. Adding to a full manifold of four pushes one out.
        if (const int known = m_points->getCacheEntry(point); known >= 0) {
            m_points->replaceContactPoint(point, known);
        } else {
            m_points->addManifoldPoint(point);
        }
    }
}

int Manifold::Count() const { return m_points->getNumContacts(); }

Separation Manifold::At(int index) const {
    const btManifoldPoint& point = m_points->getContactPoint(index);
    return {point.getDistance(), FromBullet(point.m_normalWorldOnB), FromBullet(point.m_positionWorldOnB)};
}

struct Solver::Parts {
    btSequentialImpulseConstraintSolver solver;
    std::vector<std::unique_ptr<btRigidBody>> pool;
    std::vector<btCollisionObject*> bodies;  // the start of the pool
    std::vector<btPersistentManifold*> manifolds;
    std::vector<std::unique_ptr<btHingeConstraint>> hinges;
};

Solver::Solver() : m_parts(std::make_unique<Parts>()) { Clear(); }

Solver::~Solver() = default;

// The pool survives, so its bodies are reused on the next step. The massless body goes in first,
// which is what makes index 0 kImmovable.
void Solver::Clear() {
    m_parts->hinges.clear();
    m_parts->manifolds.clear();
    m_parts->bodies.clear();
    AddBody({.mass = 0, .inertia = kZero3});
}

int Solver::AddBody(const Motion& motion) {
    const size_t index = m_parts->bodies.size();
    if (index == m_parts->pool.size()) m_parts->pool.push_back(std::make_unique<btRigidBody>(0.0f, nullptr, nullptr));
    btRigidBody& body = *m_parts->pool[index];
    body.setFlags(0);  // no gyroscopic forces: the game sets its spins itself
    // A reused body still holds its previous values, so each property is set again. The mass comes
    // before the pose because setting the pose works out the inertia in world space.
    body.setMassProps(motion.mass, ToBullet(motion.inertia));
    body.setLinearFactor(ToBullet(motion.freeToMove));
    body.setAngularFactor(ToBullet(motion.freeToTurn));
    body.setCenterOfMassTransform(ToBullet(motion.center, motion.rotation));
    body.setLinearVelocity(ToBullet(motion.velocity));
    body.setAngularVelocity(ToBullet(motion.angularVelocity));
    m_parts->bodies.push_back(&body);
    return static_cast<int>(index);
}

// Call it after Manifold::Update, or new points miss their friction and bounciness. `first` must
// be the body of Update's first shape, as the normals point towards it.
void Solver::AddContact(Manifold& manifold, int first, int second, float friction, float bounciness) {
    btPersistentManifold& points = *manifold.m_points;
    points.setBodies(m_parts->bodies[first], m_parts->bodies[second]);
    for (int i = 0; i < points.getNumContacts(); ++i) {
        points.getContactPoint(i).m_combinedFriction = friction;
        points.getContactPoint(i).m_combinedRestitution = bounciness;
    }
    m_parts->manifolds.push_back(&points);
}

void Solver::AddHinge(const HingeEnd& first, const HingeEnd& second) {
    btRigidBody& firstBody = *m_parts->pool[first.body];
    btRigidBody& secondBody = *m_parts->pool[second.body];
    auto hinge = std::make_unique<btHingeConstraint>(firstBody, secondBody, HingeFrame(firstBody, first),
                                                     HingeFrame(secondBody, second));
    hinge->setUseFrameOffset(false);
    m_parts->hinges.push_back(std::move(hinge));
}

// With no contact or hinge, the bodies keep exactly what AddBody gave them. Otherwise `step` must
// be above zero, because the solver divides by it.
void Solver::Solve(float step) {
    if (m_parts->manifolds.empty() && m_parts->hinges.empty()) return;
    std::vector<btTypedConstraint*> hinges;
    for (const auto& hinge : m_parts->hinges) hinges.push_back(hinge.get());
    const auto count = [](const auto& list) { return static_cast<int>(list.size()); };
    m_parts->solver.solveGroup(m_parts->bodies.data(), count(m_parts->bodies), m_parts->manifolds.data(),
                               count(m_parts->manifolds), hinges.data(), count(hinges), Settings(step), nullptr,
                               nullptr);
}

// The centre differs only by the push that undoes overlaps: solving does not move bodies along
// their velocities, so that is left to the caller. The rotation in `motion` stays untouched.
void Solver::ReadBack(int body, Motion& motion) const {
    const btRigidBody& solved = *m_parts->pool[body];
    motion.center = FromBullet(solved.getWorldTransform().getOrigin());
    motion.velocity = FromBullet(solved.getLinearVelocity());
    motion.angularVelocity = FromBullet(solved.getAngularVelocity());
}

}  // namespace engine::dynamics
