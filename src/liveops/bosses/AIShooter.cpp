/*
 * Times and aims shots with a small state machine: wait in Idle, look for a target in Shooting,
 * turn towards it, play the shot and wait again. Update starts only the animation; the projectile
 * leaves when LaunchProjectile is called, which fires at m_target and then forgets it. Choosing a
 * target automatically needs a BabyShark on the same object, but ShootToTarget works without one.
 * How the bullet is set moving depends on the components it carries.
 */
#include "liveops/bosses/AIShooter.h"

#include "app/boot/App.h"
#include "creatures/ai/AIAccurateProjectile.h"
#include "creatures/ai/AnimControl.h"
#include "creatures/hazards/Projectile.h"
#include "engine/core/Enum.h"
#include "engine/core/Errors.h"
#include "engine/core/Register.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "foundation/physics/PhysicsOverlap.h"
#include "foundation/utilities/TarvoUtilitiesScene.h"
#include "foundation/utilities/UtilScene.h"
#include "run/eating/Edible.h"
#include "run/player/Player.h"
#include "run/spawning/SpawnerManager.h"
#include "run/state/GameLogic.h"
#include "sharks/companions/BabyShark.h"
#include "sharks/equipment/LaserBolt.h"

REGISTER(AIShooter) {
    FIELD(m_shootCoolDown);
    FIELD(m_bulletSpeed);
    FIELD(m_findTargetCoolDown);
    FIELD(m_targetFindDistance);
    FIELD(m_spawnByPlayer);
    FIELD(m_bulletPrefab);
    FIELD(m_bulletSpawnPoint);
    OPTIONAL_FIELD(m_animControl);
    FIELD(m_roboMissileDamage);
    FIELD(m_dontShootAutomatically);
    FIELD(m_shootBlendTime);
    FIELD(m_facingAngle);
    OPTIONAL_FIELD(m_target);
}

namespace {

constexpr float kLaserStunTime = 2;  // seconds

}  // namespace

void AIShooter::Awake() {
    if (!m_animControl) m_animControl = GetComponent<AnimControl>();
    m_Baby = GetComponent<BabyShark>();
    m_cachedRigidbody = GetComponent<RigidBody>();
    m_currentState = State::Idle;
    m_stateTime = 0;
    if (m_animControl) m_animControl->PlaySwim(0);
}

void AIShooter::Update() {
    if (App::paused() || m_dontShootAutomatically) return;
    switch (m_currentState) {
        case State::Idle:
            m_stateTime += Time::Delta();
            if (m_stateTime < m_shootCoolDown) return;
            m_stateTime = 0;
            m_currentState = State::Shooting;
            // A protector doesn't search for itself. Dropping the old target means it fires only
            // at one set after this point.
            if (m_Baby && m_Baby->m_isProtector) m_target = nullptr;
            return;
        case State::Shooting: return UpdateShooting();
        // A plain projectile flies the way the shooter points, so the shot waits until the target
        // is within m_facingAngle. If the target is gone, the shot is given up.
        case State::Turning:
            m_stateTime = 0;
            if (!m_target) {
                m_currentState = State::Idle;
            } else if (Tarvo::TarvoUtilities::isFacing(GetTransform(), m_target, m_facingAngle)) {
                m_currentState = State::Shoot;
            }
            return;
        case State::Shoot:
            m_stateTime = 0;
            StartShoot();
            m_currentState = State::CoolDownShot;
            return;
        // Lasts a single update; the real pause between shots is m_shootCoolDown, counted in Idle.
        case State::CoolDownShot:
            m_stateTime = 0;
            m_currentState = State::Idle;
            return;
    }
    // Each case above returns, so only a value outside them gets here.
    throw Error("Unknown state:" + EnumName(m_currentState));
}

void AIShooter::UpdateShooting() {
    // Without a baby shark the state holds here and nothing is fired automatically.
    if (!m_Baby) {
        m_stateTime = 0;
        return;
    }
    // The clock is not reset here: once the delay is over, the check runs every frame until it succeeds.
    m_stateTime += Time::Delta();
    if (m_stateTime < m_findTargetCoolDown) return;
    if (m_Baby->m_isProtector) {
        // A protector goes straight to Shoot, with no turning step and no chase.
        if (m_Baby->CanProtectorShoot() && m_target) m_currentState = State::Shoot;
        return;
    }
    if (!m_Baby->CanShoot()) return;
    const Handle<Transform> found = FindBestTarget();
    if (!found) return;
    m_target = found;
    m_currentState = State::Turning;
    m_Baby->SetStateChase(found->GetComponent<Edible>());
}

// Returns the nearest biteable root in range, or null. Distances are compared squared, which keeps
// their order without a square root: 3 and 4 units compare as 9 and 16.
Handle<Transform> AIShooter::FindBestTarget() const {
    Tarvo::PhysicsOverlap& overlap = Tarvo::PhysicsOverlapCache::Instance();
    const Vector3 gun = GetTransform()->Position();
    overlap.OverlapSphere(gun, m_targetFindDistance, GameLogic::layerBitsEdible);
    Handle<Transform> best;
    float bestDistance = kInfinity;
    for (const Handle<Collider>& collider : overlap.GetColliders()) {
        // One creature can have several colliders. Measured from the root they share one distance,
        // so the >= below skips further colliders of the current best before the component lookup.
        const Handle<Transform> root = Util::GetRootPrefab(collider->GetTransform());
        const float distance = SqrMagnitude(root->Position() - gun);
        if (distance >= bestDistance) continue;
        const Handle<Edible> edible = root->GetComponent<Edible>();
        if (!edible || !edible->CanBeBitten()) continue;
        best = root;
        bestDistance = distance;
    }
    return best;
}

void AIShooter::StartShoot() {
    if (!m_animControl) return;
    if (m_animControl->IsAnimAvailable(AnimControl::AnimID::shoot)) return m_animControl->PlayShoot(m_shootBlendTime);
    m_animControl->PlayAttack(0);
}

// Clearing the target means a second call fires nothing until another is set. Wandering and
// swimming resume even when there was no shot.
void AIShooter::LaunchProjectile() {
    if (m_target) {
        ShootToTarget(m_target);
        m_target = nullptr;
    }
    if (m_Baby) m_Baby->SetStateWander(0);
    if (m_animControl) m_animControl->PlaySwim(0);
}

Vector3 AIShooter::GunPosition() const {
    return m_cachedRigidbody ? m_cachedRigidbody->Position() : GetTransform()->Position();
}

void AIShooter::ShootToTarget(const Handle<Transform>& target) {
    if (!target || !m_bulletPrefab) return;
    const Vector3 gun = GunPosition();
    const Vector3 aim = target->Position();
    // Angle in the x-y plane: a target 3 right and 3 up gives 45 degrees. It is measured from the
    // gun's position even when the bullet appears at a separate spawn point.
    const float angle = std::atan2(aim.y - gun.y, aim.x - gun.x) * kRadToDeg;
    const Vector3 from = m_bulletSpawnPoint ? m_bulletSpawnPoint->Position() : gun;
    const Handle<GameObject> bullet =
        SpawnerManager::Spawn(m_bulletPrefab, nullptr, {from.x, from.y, 0}, Euler(0, 0, angle));
    if (!bullet) return;
    const Handle<Tarvo::Player>& shark = GameLogic::player();
    if (const Handle<Collider> collider = bullet->GetComponent<Collider>(); collider && shark) {
        // Keeps the bullet from colliding with the player's shark on its way out.
        if (shark->CachedCollider()) collider->IgnoreCollision(shark->CachedCollider());
    }
    const Vector3 gunVelocity = m_cachedRigidbody ? m_cachedRigidbody->Velocity() : kZero3;
    if (const Handle<Projectile> projectile = bullet->GetComponent<Projectile>()) {
        if (const Handle<AIAccurateProjectile> accurate = bullet->GetComponent<AIAccurateProjectile>()) {
            // This kind is given the target itself instead of a velocity.
            return accurate->Init(gun, target, m_roboMissileDamage, m_spawnByPlayer);
        }
        // Uses the shooter's own direction, not the angle above, and adds its velocity: a bullet
        // speed of 10 from a body moving the same way at 2 gives 12.
        return projectile->Init(Normalized(GetTransform()->Right()) * m_bulletSpeed + gunVelocity, m_roboMissileDamage,
                                m_spawnByPlayer);
    }
    if (const Handle<LaserBolt> bolt = bullet->GetComponent<LaserBolt>()) {
        bolt->Init(nullptr, kLaserStunTime);
        const Vector3 toTarget = aim - gun;
        // A zero-length vector has no direction to normalise, so a target exactly at the gun
        // leaves the bolt with no velocity. Unlike a plain projectile, a bolt heads for the target
        // and doesn't inherit the shooter's velocity.
        const Vector3 direction = SqrMagnitude(toTarget) > 0 ? Normalized(toTarget) : kZero3;
        if (const Handle<RigidBody> body = bullet->GetComponent<RigidBody>())
            body->SetVelocity(direction * m_bulletSpeed);
    }
}
