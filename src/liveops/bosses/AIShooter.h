#pragma once

#include "foundation/Prelude.h"

namespace engine {
class RigidBody;
}
class AnimControl;
class BabyShark;

/// The gun of a baby shark that shoots instead of biting. It rests, looks for the nearest creature it may hit, turns
/// the baby toward it and plays the shot; the bullet leaves when the baby's animation ends. A protector baby picks its
/// own targets, which the gun then fires at.
class AIShooter : public Component {
public:
    CLASS_ENUM(State, Idle, Shoot, Shooting, CoolDownShot, Turning);

    void SetTarget(const Handle<Transform>& target) { m_target = target; }
    const Handle<Transform>& GetTarget() const { return m_target; }
    /// Nothing raises the flag that this reads.
    bool IsShooting() const { return false; }
    /// Shoots at the remembered target, forgets it, and sends the baby back to wandering.
    void LaunchProjectile();
    void ShootToTarget(const Handle<Transform>& target);
    State state() const { return m_currentState; }

    State m_currentState = State::Idle;
    float m_shootCoolDown = 5;  // seconds at rest before a search starts
    float m_bulletSpeed = 40;
    float m_findTargetCoolDown = 1.5f;  // seconds into a search before the first look
    float m_targetFindDistance = 50;
    bool m_spawnByPlayer = false;
    Handle<GameObject> m_bulletPrefab;
    Handle<Transform> m_bulletSpawnPoint;
    Handle<AnimControl> m_animControl;
    float m_roboMissileDamage = 0;
    bool m_dontShootAutomatically = false;
    float m_shootBlendTime = 0.05f;
    float m_facingAngle = 0.52532196f;  // the least cosine toward the target, about 58 degrees
    float m_stateTime = 0;
    Handle<BabyShark> m_Baby;
    Handle<Transform> m_target;
    Handle<RigidBody> m_cachedRigidbody;

private:
    void Awake() override;
    void Update() override;
    void UpdateShooting();
    void StartShoot();
    Handle<Transform> FindBestTarget() const;
    Vector3 GunPosition() const;

    REGISTERED(AIShooter, Component);
};
