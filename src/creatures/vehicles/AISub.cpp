/*
 * Runs a submarine that patrols round its home point, chases the shark on sight and fires bursts
 * at it. Tick counts down the timers, flickers the lights and then updates either the wander or
 * the chase; a chase ends after one full burst or a timeout and locks out the next for a while.
 * Collisions decide whether the shark's ram destroys the sub, and every such path ends in BlowUp,
 * which pays out once. The alien sub reuses all this but fires lasers and bursts at the shark's
 * touch.
 */
#include "creatures/vehicles/AISub.h"

#include "app/boot/App.h"
#include "app/sound/SoundEffect.h"
#include "creatures/ai/Encounters.h"
#include "creatures/hazards/BulletSpawner.h"
#include "creatures/hazards/Projectile.h"
#include "creatures/hazards/ShotStats.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/materials/RendererMaterialAccessor.h"
#include "foundation/utilities/Util.h"
#include "liveops/gameevents/GameEventsManagersController.h"
#include "run/kills/KillAccumulator.h"
#include "run/kills/KillFeedback.h"
#include "run/player/Player.h"
#include "run/spawning/Spawner.h"
#include "run/spawning/SpawnerManager.h"
#include "run/state/GameCamera.h"
#include "run/state/GameLogic.h"
#include "sharks/players/PlayerAlien.h"

REGISTER(SubMovementControl) {}

REGISTER(AISub) {
    FIELD(m_pointsForKilling);
    FIELD(m_deathCause);
    FIELD(m_torpedoSpeed);
    OPTIONAL_FIELD(m_destroyedPrefab);
    OPTIONAL_FIELD(m_torpedoPrefab);
    FIELD(m_healthForKilling);
    FIELD(m_dazGarbageAmount);
    FIELD(m_movementSpeed);
    FIELD(m_wanderRange);
    FIELD(m_seePlayerFarRange);
    FIELD(m_seePlayerFarAngle);
    FIELD(m_seePlayerNearRange);
    FIELD(m_playerFollowDistance);
    FIELD(m_chaseTimeout);
    FIELD(m_chaseLockTime);
    FIELD(m_rateOfFire);
    FIELD(m_shotBurstSize);
    FIELD(m_shootPlayerAngle);
    FIELD(m_torpedoDamage);
    FIELD(m_veryCloseDisntance);
    MESSAGE(OnSelfDestruct);
}

REGISTER(AIAlienSub) {
    FIELD(m_bulletSpawner);
    FIELD(m_shotStatsReef);
    FIELD(m_shotStatsMako);
    FIELD(m_shotStatsHammerhead);
    FIELD(m_shotStatsTiger);
    FIELD(m_shotStatsGreatWhite);
    FIELD(m_shotStatsMegalodon);
}

namespace {

constexpr const char* TintColor = "_TintColor";
constexpr float kMinDepth = 4;
constexpr float kMaxTurnOutOfPlane = 0.1f;
constexpr float kRamSpeedShare = 0.25f;  // of the shark's base speed
constexpr float kDamagePointReach = 5;

Vector3 SharkCentre() { return GameLogic::player()->CachedCollider()->WorldBounds().center; }

float RandomBrightness() { return Random::Range(AISub::m_lightMinBrightness, 1.0f); }

}  // namespace

void AISub::Start() {
    m_transform = GetTransform();
    m_movementControl = GetComponent<SubMovementControl>();
    m_muzzlePoint = m_transform->FindDescendant("muzzle_point");
    m_damagePoint = m_transform->FindDescendant("damage_point");
    m_movementControl->SetVeryCloseDist(m_veryCloseDisntance);
    FindLights();
    // Angles are stored as cosines so that they can be compared with dot products: 60 degrees
    // becomes 0.5, and a larger dot means closer to dead ahead. The angle is measured to either
    // side, so the cone is twice as wide.
    m_seePlayerFarDot = std::cos(m_seePlayerFarAngle * kDegToRad);
    m_shootPlayerDot = std::cos(m_shootPlayerAngle * kDegToRad);
    // A rate of 2 shots a second gives a wait of 0.5; the rate must not be zero.
    m_fireWaitTime = 1 / m_rateOfFire;
    // Home must be stored before StartWander, which picks its first patrol point round it.
    m_homePos = m_transform->Position();
    m_movementControl->SetMovementSpeed(m_movementSpeed);
    StartWander();
    Spawner::CheckOverrideAttackDamage(GetGameObject(), m_torpedoDamage);
}

void AISub::FindLights() {
    for (const Handle<Transform>& child : m_transform->Find("sub")->Children()) {
        const auto renderer = child->GetComponent<MeshRenderer>();
        if (!renderer || !renderer->SharedMaterial()->HasProperty(TintColor)) continue;
        // Each light starts at full brightness and fades towards its own random one, so the lights
        // do not flicker together.
        m_lights.push_back({New<Tarvo::RendererMaterialAccessor>(renderer),
                            renderer->SharedMaterial()->GetColor(TintColor), 1, RandomBrightness()});
    }
}

void AISub::OnDestroy() {
    for (const Light& light : m_lights) light.material->Dispose();
}

void AISub::Tick() {
    // The sight test and the chase both use the player without checking, so nothing runs while
    // there is none.
    if (App::paused() || !m_transform || !GameLogic::player()) return;
    m_stateTime += Time::Delta();
    Encounters::CountDown(m_fireWaitTimer);
    Encounters::CountDown(m_noChaseTimer);
    UpdateLights();
    if (m_state == State::chase) return UpdateChase();
    UpdateWander();
}

void AISub::UpdateLights() {
    for (Light& light : m_lights) {
        light.brightness =
            MoveTowards(light.brightness, light.destBrightness, m_lightBrightnessBlendRate * Time::Delta());
        // MoveTowards lands exactly on its target, so the equality test is reliable and picks the
        // next brightness.
        if (light.brightness == light.destBrightness) light.destBrightness = RandomBrightness();
        // Scales the stored base colour rather than the current one, or the light would darken a
        // little more on each tick. Alpha is left as it was.
        const Color base = light.baseColor;
        light.material->GetMaterial()->SetColor(
            TintColor, {base.r * light.brightness, base.g * light.brightness, base.b * light.brightness, base.a});
    }
}

void AISub::Play(SoundEffect sound) const { Encounters::PlayFrom(sound, GetComponent<AudioSource>()); }

void AISub::ClampToWaterLine(Vector3& pos) { pos.y = std::min(pos.y, GameLogic::WaterHeight - kMinDepth); }

void AISub::StartWander() {
    // Reads the old state before it is overwritten: only a finished chase starts the lock, so the
    // first wander can lead straight to a chase.
    if (m_state == State::chase) m_noChaseTimer = m_chaseLockTime;
    m_state = State::wander;
    m_targetObj = nullptr;
    m_stateTime = 0;
    m_movementControl->m_useAimingDirection = false;
    PickPatrolPoint();
    Play(SoundEffect::sfx_sub_loop);
}

void AISub::PickPatrolPoint() {
    // Measured from home, not from the sub, so a long chase does not shift the patrol area.
    m_targetPos = m_homePos + Util::RandInsideUnitCircle() * m_wanderRange;
    ClampToWaterLine(m_targetPos);
}

void AISub::UpdateWander() {
    m_movementControl->MoveTowardsPoint(m_targetPos);
    if (m_movementControl->atTargetPoint()) PickPatrolPoint();
    if (m_noChaseTimer == 0 && SeesPlayer() && GameLogic::player()->CanBeAttacked()) StartChase();
}

bool AISub::SeesPlayer() const {
    const Vector3 offset = GameLogic::player()->position() - m_transform->Position();
    const float distance = Magnitude(offset);
    // Within the near range the shark is noticed in any direction; beyond it, only inside the cone
    // ahead, where Right() is the way the bow points.
    return distance < m_seePlayerNearRange ||
           (distance < m_seePlayerFarRange && Dot(Normalized(offset), m_transform->Right()) > m_seePlayerFarDot);
}

void AISub::StartChase() {
    m_state = State::chase;
    m_targetObj = GameLogic::player()->GetGameObject();
    m_stateTime = 0;
    // Each chase gets a fresh burst, since a full count is what ends it.
    m_numBurstShotsFired = 0;
    m_movementControl->m_useAimingDirection = true;
    m_movementControl->m_aimingDirection = Normalized(GameLogic::player()->position() - m_transform->Position());
    m_cachedTargetRigidbody = m_targetObj->GetComponent<RigidBody>();
    Play(SoundEffect::sfx_SubAlarm);
}

void AISub::UpdateChase() {
    const Vector3 towards = Normalized(SharkCentre() - m_transform->Position());
    // Aims for a point short of the shark. With the shark 30 away and a follow distance of 10 the
    // sub moves up 20; with it 5 away the point lies 5 behind, so the sub backs off.
    m_targetPos = SharkCentre() - towards * m_playerFollowDistance;
    ClampToWaterLine(m_targetPos);
    m_movementControl->m_aimingDirection = towards;
    m_movementControl->MoveTowardsPoint(m_targetPos);
    CheckFireTorpedo();
    if (m_numBurstShotsFired >= m_shotBurstSize || m_stateTime >= m_chaseTimeout) StartWander();
}

void AISub::CheckFireTorpedo() {
    const Vector3 position = m_transform->Position();
    if (m_fireWaitTimer > 0 || !m_targetObj || !GameLogic::gameCamera()->IsOnScreen2D(position)) return;
    // Holds fire until the hull lies almost in the play plane, within about 6 degrees, so no shot
    // leaves in mid-turn.
    if (std::abs(m_transform->Right().z) > kMaxTurnOutOfPlane) return;
    const Vector3 velocity = m_cachedTargetRigidbody ? m_cachedTargetRigidbody->Velocity() : kZero3;
    // Leads the shark by its velocity; without a rigid body it is treated as standing still.
    const Vector3 aim =
        Util::GetInterceptDirectionXY(m_muzzlePoint->Position(), m_torpedoSpeed, SharkCentre(), velocity);
    // Compares the lead with the straight line to the shark, not with the hull's heading. A fast
    // crossing shark needs a wide lead, and the sub then waits.
    if (Dot(Util::NormalizedXY(SharkCentre() - position), aim) > m_shootPlayerDot) FireTorpedo(aim);
}

void AISub::FireTorpedo(Vector3 pointDir) {
    const auto torpedo =
        SpawnerManager::Spawn(m_torpedoPrefab, nullptr, m_muzzlePoint->Position(), Encounters::Heading(pointDir));
    // The torpedo starts at the sub's own muzzle and would otherwise strike the hull that fired
    // it.
    torpedo->GetComponent<Collider>()->IgnoreCollision(GetComponent<Collider>());
    torpedo->GetComponent<Projectile>()->Init(pointDir * m_torpedoSpeed, m_torpedoDamage, false);
    CountShot();
}

// Every version of FireTorpedo must call this, or the wait between shots never starts and the
// burst never fills.
void AISub::CountShot() {
    m_fireWaitTimer = m_fireWaitTime;
    ++m_numBurstShotsFired;
    Play(SoundEffect::sfx_SubShot);
}

void AISub::OnCollisionEnter(const Collision& collision) {
    if (Encounters::IsShark(collision.gameObject) && !GameLogic::player()->isDead()) return OnRammed(collision);
    // A bump into anything but a living shark sends a wandering sub elsewhere, so it does not keep
    // pushing at an obstacle.
    if (m_state == State::wander) PickPatrolPoint();
}

void AISub::OnRammed(const Collision& collision) {
    const Tarvo::Player& shark = *GameLogic::player();
    if (!shark.isBoosting() && !shark.IsRobo) return;
    // An unstoppable shark skips both the speed test and the damage point test.
    if (shark.m_unstoppable) return BlowUp(true);

    // By now the hull has stopped the shark, so it is the speed before the contact that counts.
    const float speed = std::max(Magnitude(shark.velocity()), Magnitude(shark.preCollisionVelocity()));
    const bool impales = shark.CompareTag("Impaler") && !shark.cachedRigidbody()->IsKinematic();
    // With a base speed of 20 the shark must be going faster than 5. An impaler is let off the
    // speed but must still hit near the damage point.
    if (speed <= kRamSpeedShare * shark.baseSpeed() && !impales) return;
    // Plays before the contacts are checked, so a hard hit in the wrong place is heard but does no
    // harm.
    Play(Encounters::Clang());
    for (const ContactPoint& contact : collision.contacts) {
        if (Distance(contact.point, m_damagePoint->Position()) < kDamagePointReach) return BlowUp(true);
    }
}

void AISub::OnCollisionStay(const Collision& collision) {
    const auto alien = GameLogic::player().As<PlayerAlien>();
    // The cast gives null for other sharks, and the alien has to touch with its mouth, not just
    // its body.
    if (!alien || collision.collider->GetGameObject() != alien->alienMouthObject()) return;
    Play(Encounters::Clang());
    BlowUp(true);
}

void AISub::BlowUp(bool showGib) {
    // Several contacts can arrive before the object is gone; the exchange keeps the reward and the
    // wreck from being given twice.
    if (std::exchange(m_isBlowingUp, true)) return;
    const Handle<Transform> transform = GetTransform();
    KillFeedback::PlayAt(SoundEffect::sfx_sub_smash, transform->Position());
    if (showGib)
        SpawnerManager::Spawn(m_destroyedPrefab, nullptr, transform->Position(), transform->Rotation(),
                              transform->LocalScale().x);

    Tarvo::Player& shark = *GameLogic::player();
    if (m_pointsForKilling > 0 || m_healthForKilling > 0)
        shark.AwardPointsHealthBoostCoinsGemsGrowth(m_pointsForKilling, m_healthForKilling, 0, 0, 0, 0);
    AwardEventPoints();
    Encounters::TallyKill(GetGameObject(), m_pointsForKilling, shark.position());
    // Comes last because the wreck, the event points and the tally all still use this object.
    SpawnerManager::KillObject(GetGameObject());
}

void AISub::AwardEventPoints() const {
    const auto events = GameEventsManagersController::Instance();
    if (events->IsPlayingGameEvent) KillFeedback::AwardEventPoints(m_dazGarbageAmount, GetTransform()->Position());
}

void AIAlienSub::Start() {
    // The base Start comes first; it finds the muzzle that FireTorpedo fires from.
    AISub::Start();
    m_shotStats = ShotStats::ForGameplayShark({m_shotStatsReef, m_shotStatsMako, m_shotStatsHammerhead,
                                               m_shotStatsTiger, m_shotStatsGreatWhite, m_shotStatsMegalodon});
}

void AIAlienSub::FireTorpedo(Vector3 pointDir) {
    // Damage comes from the stats picked for the current shark in Start, not from m_torpedoDamage.
    m_bulletSpawner->FireLaser(m_muzzlePoint->Position(), pointDir, m_torpedoSpeed, m_shotStats.m_damage);
    CountShot();
}

// Replaces the base rules: a shark needs no boost, speed or particular spot, and other bumps leave
// the patrol point as it is.
void AIAlienSub::OnCollisionEnter(const Collision& collision) {
    if (!Encounters::IsShark(collision.gameObject)) return;
    Play(Encounters::Clang());
    BlowUp(true);
}
