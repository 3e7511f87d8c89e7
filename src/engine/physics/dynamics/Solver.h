#pragma once

#include <memory>
#include <span>

#include "engine/physics/dynamics/Convex.h"

class btPersistentManifold;

namespace engine::dynamics {

/// Up to four points at which two shapes touch. It is kept from step to step, which is how a flat side gathers its
/// corners and comes to rest.
class Manifold {
public:
    Manifold();
    ~Manifold();

    /// Forgets the points that the shapes have left, and adds this step's.
    void Update(const Convex& first, const Convex& second, std::span<const Separation> contacts);
    int Count() const;
    Separation At(int index) const;

private:
    friend class Solver;

    std::unique_ptr<btPersistentManifold> m_points;
};

/// A body as the solver sees it.
struct Motion {
    Vector3 center{};  // of mass
    Quaternion rotation = kIdentity;
    Vector3 velocity{};
    Vector3 angularVelocity{};
    float mass = 1;
    Vector3 inertia = kOne3;
    Vector3 freeToMove = kOne3;  // 0 on a frozen axis
    Vector3 freeToTurn = kOne3;
};

/// One end of a hinge, in world space.
struct HingeEnd {
    int body;
    Vector3 pivot;
    Vector3 axis;
};

/// Changes velocities so that contacts and hinges hold, and pushes overlapping bodies apart. It is filled anew on each
/// step, with only the bodies that touch something; the others never reach it.
class Solver {
public:
    /// The body that stands for everything that contacts cannot move.
    static constexpr int kImmovable = 0;

    Solver();
    ~Solver();

    void Clear();
    int AddBody(const Motion& motion);
    void AddContact(Manifold& manifold, int first, int second, float friction, float bounciness);
    void AddHinge(const HingeEnd& first, const HingeEnd& second);
    void Solve(float step);
    /// Fills in the body's centre and velocities.
    void ReadBack(int body, Motion& motion) const;

private:
    struct Parts;

    std::unique_ptr<Parts> m_parts;
};

}  // namespace engine::dynamics
