#pragma once

#include "creatures/ai/AI.h"

namespace engine {
class RigidBody;
}

/// A figure without states. A stun does not stop it; it only keeps the time, and tells its edible when that is up.
class AISimpleFigure : public AI {
public:
    void Tick() final;
    void OnLaserStun(float stunTime) override;
    void OnFreeze(float freezeTime) override;
    void OnVortexStun() override;
    bool CanBeLaserStunned() override { return IsFit(); }
    bool CanBeLured() override { return false; }

protected:
    bool HasOwnTick() const override { return true; }
    void Awake() override;
    virtual void Act() = 0;
    bool IsFit() const { return !m_dying && !m_laserStunned && !m_frozen && !m_vortexStunned; }
    void Die();

    Handle<Transform> m_transform;

private:
    Handle<RigidBody> m_cachedRigidbody;
    bool m_dying = false;
    bool m_laserStunned = false;
    bool m_frozen = false;
    bool m_vortexStunned = false;
    float m_laserStunTime = 0;
    float m_frozenTime = 0;
    float m_vortexStunTime = 0;  // counts up

    REGISTERED(AISimpleFigure, AI);
};
