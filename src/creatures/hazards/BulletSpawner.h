#pragma once

#include "foundation/Prelude.h"

namespace engine {
class RigidBody;
}

/// Makes an enemy's bullets.
class BulletSpawner : public Component {
public:
    /// The caller gives the body its velocity.
    virtual Handle<RigidBody> SpawnBullet(Vector3 position, Quaternion rotation, const Handle<Collider>& mainCollider,
                                          const Handle<Collider>& propellerCollider) = 0;
    /// Sends a laser bolt on its way, with a flash.
    void FireLaser(Vector3 muzzle, Vector3 direction, float speed, float damage);

    REGISTERED(BulletSpawner, Component);
};

/// Makes plain bullets from a template, which never hit the plane that fired them.
class DogfightBulletSpawner : public BulletSpawner {
public:
    Handle<RigidBody> SpawnBullet(Vector3 position, Quaternion rotation, const Handle<Collider>& mainCollider,
                                  const Handle<Collider>& propellerCollider) override;

private:
    Handle<GameObject> m_bulletPrefab;

    REGISTERED(DogfightBulletSpawner, BulletSpawner);
};

/// Takes its bullets from the pool of enemy laser bolts.
class SpaceshipBulletSpawner : public BulletSpawner {
public:
    Handle<RigidBody> SpawnBullet(Vector3 position, Quaternion rotation, const Handle<Collider>&,
                                  const Handle<Collider>&) override;

private:
    float m_laserBoltDamage = 10;

    REGISTERED(SpaceshipBulletSpawner, BulletSpawner);
};

/// A pooled bolt that hurts the shark for as long as it is near it.
class EnemyLaserBolt : public Component {
public:
    void SetDamage(float damage) { m_damage = damage; }
    void DespawnSelf();

private:
    void Update() override;

    float m_damage = 0;

    REGISTERED(EnemyLaserBolt, Component);
};
