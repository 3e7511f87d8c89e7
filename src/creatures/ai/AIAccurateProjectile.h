#pragma once

#include "creatures/hazards/Projectile.h"

/// A shot that cannot miss. It is not thrown but placed, step by step, on the line from its origin to its target.
class AIAccurateProjectile : public Projectile {
public:
    using ShowTextDelegate = Action<Vector3>;

    void Init(Vector3 origin, const Handle<Transform>& target, float damage, bool spawnedByPlayer);
    /// A free shot, which ends in the play plane.
    void Init(Vector3 origin, Vector3 targetPoint, float damage, bool spawnedByPlayer);
    using Projectile::Init;
    /// Calls `OnShowText` the first time only.
    void ShowText(Vector3 position) override;

    ShowTextDelegate OnShowText;
    float m_projectileSpeed = 20;

private:
    void FixedUpdate() override;
    void Launch(Vector3 origin, Vector3 end, float damage, bool spawnedByPlayer);
    void Fly();
    void Arrive();

    Handle<Transform> m_target;
    Vector3 m_origin{};
    Vector3 m_targetPos{};
    float m_currentSticktime = 0;
    float m_timeToArrive = 0;
    float m_timeIncrement = 0;
    bool m_freeShot = false;
    bool m_wasTarget = false;

    REGISTERED(AIAccurateProjectile, Projectile);
};
