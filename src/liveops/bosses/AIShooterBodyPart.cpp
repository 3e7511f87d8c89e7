/*
 * Two clocks drive the gun: FixedUpdate advances the reload timer, and Update reads it to scale
 * the loaded shot or, once the reload is over, to look for a target. A found target starts the
 * Shoot routine, which waits for the animation, launches the shot and resets the timer, so the
 * cycle begins again. m_target doubles as the mark of a shot in progress, and m_projectileInstance
 * as the mark of a loaded muzzle. Both must be cleared together with the timer after a launch.
 */
#include "liveops/bosses/AIShooterBodyPart.h"

#include "app/boot/App.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/flow/FlowManager.h"
#include "creatures/ai/AIAccurateProjectile.h"
#include "creatures/ai/AnimControl.h"
#include "creatures/hazards/Projectile.h"
#include "engine/core/Register.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "foundation/physics/PhysicsOverlap.h"
#include "foundation/utilities/TarvoUtilitiesScene.h"
#include "foundation/utilities/UtilScene.h"
#include "run/eating/Edible.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"

REGISTER(AIShooterBodyPart) {
    FIELD(m_projectilePrefab);
    FIELD(m_projectileParentTransform);
    FIELD(m_shotSpeed);
    FIELD(m_cooldownTime);
    FIELD(m_findDistance);
    FIELD(m_findRadius);
    FIELD(m_animShotTime);
    FIELD(m_spawnByPlayer);
    FIELD(m_angleFacing);
}

namespace {

constexpr float kBodyPartShotBlend = 0.05f;

bool BodyPartFlowIs(FlowManager::EState state) { return Rozu::_FlowManager && Rozu::_FlowManager->State == state; }

}  // namespace

void AIShooterBodyPart::Awake() {
    m_animControl = GetComponent<AnimControl>();
    m_rigidBody = GetComponent<RigidBody>();
    InstantiateProjectile();
    // The timer starts full, because the shot loaded just above is already at full size and may be
    // fired at once.
    m_currentCooldownTime = m_cooldownTime;
}

void AIShooterBodyPart::InstantiateProjectile() {
    // A loaded muzzle is left alone, which lets Update call this on each frame of the reload.
    if (m_projectileInstance || !m_projectilePrefab) return;
    const Handle<GameObject> shot = Instantiate(m_projectilePrefab, m_projectileParentTransform);
    const Handle<Transform> transform = shot->GetTransform();
    transform->SetLocalPosition(kZero3);
    transform->SetLocalRotation(kIdentity);
    transform->SetLocalScale(kOne3);
    m_projectileInstance = shot->GetComponent<Projectile>();
    m_projectileCollider = shot->GetComponent<Collider>();
    // The collider stays off while the shot sits in the muzzle, so it can't hit anything before
    // ShootToTarget turns it on.
    if (m_projectileCollider) m_projectileCollider->SetEnabled(false);
    if (BodyPartFlowIs(FlowManager::EState::InFrontEnd)) {
        Tarvo::TarvoUtilities::SetLayerRecursive(transform, GameLogic::layerIndexPlayer);
    }
}

void AIShooterBodyPart::FixedUpdate() {
    if (m_currentCooldownTime < m_cooldownTime) m_currentCooldownTime += Time::FixedDelta();
}

void AIShooterBodyPart::Update() {
    if (App::paused()) return;
    if (m_currentCooldownTime < m_cooldownTime) {
        InstantiateProjectile();
        // With a reload of 0.25 seconds, a timer at 0.1 gives a scale of 0.4. The division is
        // reached only when m_cooldownTime is above the timer.
        const float grown = std::clamp(m_currentCooldownTime / m_cooldownTime, 0.0f, 1.0f);
        if (m_projectileInstance) m_projectileInstance->GetTransform()->SetLocalScale(kOne3 * grown);
        return;
    }
    // While m_target is set, a Shoot routine owns the gun, and a second one must not start over
    // the same projectile.
    if (!BodyPartFlowIs(FlowManager::EState::InGame) || m_target) return;
    m_target = FindBestTarget();
    if (m_target) StartRoutine(Shoot());
}

Handle<Transform> AIShooterBodyPart::FindBestTarget() const {
    Tarvo::PhysicsOverlap& overlap = Tarvo::PhysicsOverlapCache::Instance();
    const Handle<Transform> gun = GetTransform();
    overlap.OverlapSphere(gun->Position(), m_findDistance, GameLogic::layerBitsEdible);
    const SharkType shark = App::sharkStats()->currentGameplaySharkType;
    Handle<Transform> best;
    float bestDistance = kInfinity;
    for (const Handle<Collider>& collider : overlap.GetColliders()) {
        const Handle<Edible> edible = collider->GetComponent<Edible>();
        if (!edible || !edible->CanBeBitten() || shark < edible->m_minSharkType) continue;
        if (!Tarvo::TarvoUtilities::isFacing(gun, collider->GetTransform(), m_angleFacing)) continue;
        const Handle<Transform> root = Util::GetRootPrefab(collider->GetTransform());
        // Squared distances order the candidates just as real ones would, without a square root: 3
        // and 4 units compare as 9 and 16. On a tie the first one found stays.
        const float distance = SqrMagnitude(root->Position() - gun->Position());
        if (distance >= bestDistance) continue;
        best = root;
        bestDistance = distance;
    }
    return best;
}

void AIShooterBodyPart::PlayShoot() {
    if (!m_animControl) return;
    // A model without a shoot animation plays its attack instead.
    if (m_animControl->IsAnimAvailable(AnimControl::AnimID::shoot)) return m_animControl->PlayShoot(kBodyPartShotBlend);
    m_animControl->PlayAttack(0);
}

Routine AIShooterBodyPart::Shoot() {
    PlayShoot();
    co_await Seconds(m_animShotTime);
    // A target kept after a shot that did not leave holds the gun until that target is gone.
    const Handle<Tarvo::Player>& shark = GameLogic::player();
    // The target can vanish or the shark can cloak during the wait, so both are checked again
    // before the launch.
    if (!m_target || (shark && shark->IsCloaking())) co_return;
    ShootToTarget(m_target);
    if (m_animControl) m_animControl->PlaySwim(0);
    m_target = nullptr;
    // Letting go of the launched shot is what allows InstantiateProjectile to load the next one.
    m_projectileInstance = nullptr;
    m_projectileCollider = nullptr;
    m_currentCooldownTime = 0;
}

void AIShooterBodyPart::ShootToTarget(const Handle<Transform>& target) {
    if (!m_projectileInstance) return;
    if (const Handle<AIAccurateProjectile> accurate =
            m_projectileInstance->GetGameObject()->GetComponent<AIAccurateProjectile>()) {
        accurate->Init(GetTransform()->Position(), target, 0, m_spawnByPlayer);
    } else {
        // A plain projectile flies along the gun's right axis and inherits the body's motion: 40
        // units a second from a body moving 5 the same way makes 45.
        const Vector3 carried = m_rigidBody ? m_rigidBody->Velocity() : kZero3;
        m_projectileInstance->Init(Normalized(GetTransform()->Right()) * m_shotSpeed + carried, 0, m_spawnByPlayer);
    }
    if (m_projectileCollider) m_projectileCollider->SetEnabled(true);
    // Once detached, the shot no longer moves, turns or scales with the muzzle.
    m_projectileInstance->GetTransform()->SetParent(nullptr);
}
