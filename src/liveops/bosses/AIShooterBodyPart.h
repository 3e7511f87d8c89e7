#pragma once

#include "foundation/Prelude.h"

namespace engine {
class RigidBody;
}
class AnimControl;
class Projectile;

/// A gun built into a model with a muzzle. It keeps one shot loaded in the muzzle, grows it to full size while it
/// reloads, and fires it at the nearest creature in front that the shark may eat. In the menus it only shows the shot.
class AIShooterBodyPart : public Component {
public:
    const Handle<Projectile>& LoadedProjectile() const { return m_projectileInstance; }
    bool IsReady() const { return m_currentCooldownTime >= m_cooldownTime; }

    Handle<GameObject> m_projectilePrefab;          // carries a Projectile
    Handle<Transform> m_projectileParentTransform;  // the muzzle
    float m_shotSpeed = 40;
    float m_cooldownTime = 0.25f;  // seconds to reload
    float m_findDistance = 15;
    float m_findRadius = 4;  // not read
    float m_animShotTime = 0;
    bool m_spawnByPlayer = false;
    float m_angleFacing = -4.371139e-8f;  // the cosine of 90 degrees: anything in the front half

private:
    void Awake() override;
    void FixedUpdate() override;
    void Update() override;
    void InstantiateProjectile();
    Handle<Transform> FindBestTarget() const;
    Routine Shoot();
    void ShootToTarget(const Handle<Transform>& target);
    void PlayShoot();

    Handle<Projectile> m_projectileInstance;
    Handle<Collider> m_projectileCollider;
    float m_currentCooldownTime = 0;
    Handle<Transform> m_target;
    Handle<AnimControl> m_animControl;
    Handle<RigidBody> m_rigidBody;

    REGISTERED(AIShooterBodyPart, Component);
};
