/*
 * Supplies enemy bullets from two sources behind one interface: new copies of a template, or bolts
 * from a shared pool. SpawnBullet returns a body whose velocity the caller must set, while
 * FireLaser does the whole launch on top of it. A pooled bolt then looks for the shark by itself
 * each frame and deals its damage.
 */
#include "creatures/hazards/BulletSpawner.h"

#include "app/boot/App.h"
#include "creatures/ai/Encounters.h"
#include "engine/core/Register.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "foundation/physics/PhysicsOverlap.h"
#include "foundation/utilities/UtilScene.h"
#include "run/effects/MonoPooler.h"
#include "run/effects/ParticleID.h"
#include "run/effects/ParticleManager.h"
#include "run/effects/Poolers.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"

REGISTER(BulletSpawner) {}

REGISTER(DogfightBulletSpawner) { FIELD(m_bulletPrefab); }

REGISTER(SpaceshipBulletSpawner) { FIELD(m_laserBoltDamage); }

REGISTER(EnemyLaserBolt) {}

// The spawned bullet must carry an EnemyLaserBolt, as its component is used without a check. The
// damage given here overrides what SpawnBullet set. The direction isn't normalised, so its length
// scales the speed: only a unit vector gives exactly the speed asked for.
void BulletSpawner::FireLaser(Vector3 muzzle, Vector3 direction, float speed, float damage) {
    const Handle<RigidBody> bolt = SpawnBullet(muzzle, Encounters::Heading(direction), nullptr, nullptr);
    bolt->GetComponent<EnemyLaserBolt>()->SetDamage(damage);
    bolt->SetVelocity(direction * speed);
    ParticleManager::EmitBatchedParticle(ParticleID::laserFlash, muzzle);
}

// Either collider may be null, and a template without a collider is accepted too. Ignoring the
// pair at once matters because the bullet appears close to the plane that fires it.
Handle<RigidBody> DogfightBulletSpawner::SpawnBullet(Vector3 position, Quaternion rotation,
                                                     const Handle<Collider>& mainCollider,
                                                     const Handle<Collider>& propellerCollider) {
    const Handle<GameObject> bullet = Instantiate(m_bulletPrefab, position, rotation);
    if (const Handle<Collider> collider = bullet->GetComponent<Collider>()) {
        if (mainCollider) collider->IgnoreCollision(mainCollider);
        if (propellerCollider) collider->IgnoreCollision(propellerCollider);
    }
    return bullet->GetComponent<RigidBody>();
}

// The colliders to ignore have no use here, since the bolt finds the shark by an overlap query on
// the player's layer.
Handle<RigidBody> SpaceshipBulletSpawner::SpawnBullet(Vector3 position, Quaternion rotation, const Handle<Collider>&,
                                                      const Handle<Collider>&) {
    const auto bolt = Poolers::Instance()->EnemyLaserPooler()->SpawnObject(position, rotation);
    // Set on every spawn, because a reused bolt still holds the damage of its last flight.
    bolt->GetComponent<EnemyLaserBolt>()->SetDamage(m_laserBoltDamage);
    return bolt->GetComponent<RigidBody>();
}

// Hands the bolt back to its pool instead of destroying it, so it must have been spawned from
// there.
void EnemyLaserBolt::DespawnSelf() {
    Poolers::Instance()->EnemyLaserPooler()->DespawnObject(GetComponent<PooledObject>());
}

// Update doesn't despawn the bolt on a hit, so it can hit again in the next frame while the shark
// is within 2 units.
void EnemyLaserBolt::Update() {
    constexpr float kReach = 2;
    if (App::paused() || !GameLogic::player()) return;
    Tarvo::PhysicsOverlap& overlap = Tarvo::PhysicsOverlapCache::Instance();
    overlap.OverlapSphere(GetTransform()->Position(), kReach, GameLogic::layerBitsPlayerGeometry);
    for (const Handle<Collider>& collider : overlap.GetColliders()) {
        // The collider found may sit on a child, while the Player component is looked up at the
        // root.
        const Handle<Tarvo::Player> shark =
            Util::GetRootPrefab(collider->GetTransform())->GetComponent<Tarvo::Player>();
        if (!shark) continue;
        // Both returns leave after the first shark found, so several colliders of one shark count
        // as a single hit in a frame.
        if (shark->ProjectileImmunity()) return shark->FlashFireShield();
        return shark->OnAttackDamage(m_damage, nullptr, Tarvo::Player::DamageBlood::medium, true);
    }
}
