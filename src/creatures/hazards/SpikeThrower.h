#pragma once

#include "foundation/Prelude.h"

namespace engine {
class CapsuleCollider;
class ParticleSystem;
}  // namespace engine
class Projectile;

/// Worn by the shark: a row of spikes, fired one after the other at whatever comes into its capsule.
class SpikeThrower : public Component {
public:
    CLASS_ENUM(EState, CoolDown, Active);

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void CreateProjectiles();
    void Shoot();

    std::vector<float> m_coolDownTimes;  // after each spike
    Handle<Projectile> m_projectilePrefab;
    std::vector<Handle<Transform>> m_projectilePosition;
    Handle<ParticleSystem> m_shootParticle;
    bool m_createProjectileAtShotMoment = false;

    std::vector<Handle<Projectile>> m_currentProjectile;
    std::vector<Handle<Collider>> m_projectileCollider;
    Handle<Transform> m_target;
    Handle<CapsuleCollider> m_capsule;
    float m_coolDownTime = 0;
    int m_projectileIndex = 0;
    int m_totalProjectiles = 0;
    EState m_state = EState::Active;
    float m_stateTime = 0;

    REGISTERED(SpikeThrower, Component);
};
