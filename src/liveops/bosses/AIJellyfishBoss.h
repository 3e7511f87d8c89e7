#pragma once

#include "creatures/ai/AI.h"
#include "foundation/Prelude.h"

namespace engine {
class ParticleSystem;
}
class Edible;
class Projectile;
class UIHudHealthBar;

/// A great jellyfish that fires a ring of bolts every few seconds. A boosted ram, or any weapon, takes one of its
/// points; each hit stuns it behind an electric aura that hurts the shark on contact. Its last point makes it burst.
class AIJellyfishBoss : public AI {
public:
    void Tick() override;
    bool CanBeBitten() override { return m_healthPoints <= 0; }
    bool OnHitDone() override;
    int HealthPoints() const { return m_healthPoints; }
    bool AuraShown() const;

    Handle<ParticleSystem> m_vfxElectricAura;
    Handle<Projectile> m_projectile;
    Handle<UIHudHealthBar> m_healthBar;
    int m_healthPointsMax = 5;
    float m_shieldDamage = 10;
    float m_boltDamage = 20;
    float m_boltSpeed = 30;
    float m_stunnedTime = 3;
    int m_numProjectiles = 4;
    float m_shootTime = 3;  // seconds between bursts
    Handle<Transform> m_spawnPoint;

private:
    bool HasOwnTick() const override { return true; }
    void Awake() override;
    void Start() override;
    void OnCollisionEnter(const Collision& collision) override;
    void Shoot();
    void Die();

    int m_healthPoints = 0;
    float m_stateTime = 0;
    float m_currentShootTime = 0;
    float m_shotAngleDelta = 0;  // degrees

    REGISTERED(AIJellyfishBoss, AI);
};
