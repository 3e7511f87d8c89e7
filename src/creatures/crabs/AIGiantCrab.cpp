/*
 * Sets the boss up and runs its frame. Start gathers the components, scales the tuning, reads the
 * arena and the saved health, and picks the opening phase from that health. Tick then brings
 * timers, clip, sound, tint, weak point and dust up to date before it hands over to the current
 * phase, so a change of phase reaches the weak point in the next Tick. The order matters: the clip
 * step leaves a walking speed for the sound step, and it ends finished swipes and hit reactions,
 * which the phases wait for.
 */
#include "creatures/crabs/AIGiantCrab.h"

#include "app/boot/App.h"
#include "app/sound/SoundEffect.h"
#include "creatures/ai/AnimControl.h"
#include "creatures/ai/Encounters.h"
#include "creatures/crabs/CrabControls.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Register.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "foundation/utilities/Util.h"
#include "liveops/bosses/GiantCrabSpawnerData.h"
#include "run/effects/Emitter.h"
#include "run/effects/ParticleID.h"
#include "run/effects/ParticleManager.h"
#include "run/kills/KillAccumulator.h"
#include "run/spawning/SpawnedObject.h"
#include "run/spawning/Spawner.h"

REGISTER(AIGiantCrab) {
    FIELD(m_pointsForKilling);
    FIELD(m_healthForKilling);
    FIELD(m_coinsForKilling);
    FIELD(m_gemsForKilling);
    FIELD(m_growthForKilling);
    FIELD(m_chanceOfGems);
    FIELD(m_attackDamage);
    FIELD(m_seeVictimRange);
    FIELD(m_attackVictimRange);
    FIELD(m_boneNameLeftHand);
    FIELD(m_boneNameRightHand);
    FIELD(m_damagePointRadius);
    FIELD(m_maxSlope);
    FIELD(m_damagePlayerJoltSpeed);
    FIELD(m_corpsePrefab);
    FIELD(m_muckAboutDistanceMin);
    FIELD(m_muckAboutDistanceMax);
    FIELD(m_muckAboutFastDistance);
    FIELD(m_speedMuckAboutFastMin);
    FIELD(m_speedMuckAboutFastMax);
    FIELD(m_speedMuckAboutNormalMin);
    FIELD(m_speedMuckAboutNormalMax);
    FIELD(m_muckAboutNoAttackTime);
    FIELD(m_muckAboutPauseTimeMin);
    FIELD(m_muckAboutPauseTimeMax);
    FIELD(m_muckAboutGoToRunAwayTime);
    FIELD(m_attackTimeFirst);
    FIELD(m_attackTimeAfterAttack);
    FIELD(m_attackStateMaxTime);
    FIELD(m_speedAttackChase);
    FIELD(m_speedAttackChaseFast);
    FIELD(m_speedAttackChaseLastOne);
    FIELD(m_attackChaseFastDist);
    FIELD(m_maxAttackAttempts);
    FIELD(m_runAwaySpeed);
    FIELD(m_runAwayStateMaxTime);
    FIELD(m_vulnerableStateTimeStart);
    FIELD(m_vulnerableStateTimeEnd);
    FIELD(m_damageFromPlayerMin);
    FIELD(m_damageFromPlayerMax);
    FIELD(m_weakPointRadius);
    FIELD(m_disablePlayerCollisionTime);
    FIELD(m_finalWeakPointAppearTime);
    FIELD(m_speedScaleOnLastHit);
    FIELD(m_damageScaleOnLastHit);
    MESSAGE(OnSelfDestruct);
    MESSAGE(OnAnimEvent);
}

namespace {

constexpr float kHomeArenaReach = 10;
constexpr float kWalkingSpeed = 0.01f;
// Strength lost per second: a full flash of 1 is gone after half a second.
constexpr float kFlashFadeRate = 2;
constexpr float kWibbleRate = 400;  // degrees a second

void Tint(Renderer& renderer, Color color, float intensity) {
    const Ref<Material> material = renderer.OwnMaterial();
    material->EnableKeyword("TINT_ON");
    material->SetColor("_Tint", color);
    material->SetFloat("_TintIntensity", intensity);
}

Handle<Emitter> AttachDust(const Handle<Transform>& leg) {
    return ParticleManager::SpawnAttached(ParticleID::dustSmall, leg->GetGameObject(), Emitter::InfiniteLife);
}

}  // namespace

// The order counts. The bone names must be resolved on a known transform, ScaleTuning must come
// before a phase uses a speed or distance, and m_homeX must be set before ReadSpawner builds the
// fallback arena from it.
void AIGiantCrab::Start() {
    m_transform = GetTransform();
    m_rigidbody = GetComponent<RigidBody>();
    m_animControl = GetComponent<CrabAnimControl>();
    m_movementControl = GetComponent<CrabMovementControl>();
    m_modelRenderers = Util::GetModelRenderers(GetGameObject());
    m_audioSource = GetGameObject()->AddComponent<AudioSource>();
    m_leftHand = m_transform->FindDescendant(m_boneNameLeftHand);
    m_rightHand = m_transform->FindDescendant(m_boneNameRightHand);
    m_animControl->SetCulling(false);
    // Kept once here, not in PushPlayer, so that a second push during the wait can't save the
    // temporary layer as the real one.
    m_collisionLayerIndex = GetGameObject()->Layer();
    ScaleTuning();

    m_weakPointTransform = m_transform->FindDescendant("hitpoint");
    m_weakPointRenderer = m_weakPointTransform->GetComponent<Renderer>();
    m_coll = GetComponent<SphereCollider>();
    m_homeX = m_transform->Position().x;
    ReadSpawner();
    // Slopes are compared by cosine: 20 degrees gives about 0.94, and a contact normal with a
    // smaller upright part counts as too steep in FollowContact.
    m_maxSlopeDot = std::cos(m_maxSlope * kDegToRad);
    Spawner::CheckOverrideAttackDamage(GetGameObject(), m_attackDamage);
    m_dustEmitterLeft = AttachDust(m_transform->FindDescendant("CrabLLeg3"));
    m_dustEmitterRight = AttachDust(m_transform->FindDescendant("CrabRLeg009"));

    // m_health starts at 1 and can have dropped by now only through ReadSpawner, so m_spawnerData
    // is set in this branch. The crab goes back to where it collapsed and skips the fight.
    if (m_health <= 0) {
        m_transform->SetPositionAndRotation(m_spawnerData->deathPos(), m_spawnerData->deathRot());
        StartNearlyDead();
        // StartNearlyDead begins the collapse from its first frame; this makes the first
        // UpdateNearlyDead jump to the end of it.
        m_restoreDeathFrame = true;
    } else {
        StartMuckAbout();
    }
    m_animControl->SetDisableBlending(true);
}

// Multiplies lengths and speeds in place by the x scale, so it may run only once per crab: at
// scale 2 a run-away speed of 40 becomes 80, and a second call would make it 160. The scale is
// taken from x alone.
void AIGiantCrab::ScaleTuning() {
    m_scale = m_transform->LocalScale().x;
    for (float* value :
         {&m_damagePointRadius, &m_muckAboutDistanceMin, &m_muckAboutDistanceMax, &m_speedMuckAboutFastMin,
          &m_speedMuckAboutFastMax, &m_speedMuckAboutNormalMin, &m_speedMuckAboutNormalMax, &m_speedAttackChase,
          &m_speedAttackChaseFast, &m_speedAttackChaseLastOne, &m_runAwaySpeed, &m_weakPointRadius}) {
        *value *= m_scale;
    }
}

// Without a spawner the arena reaches 10 to either side of home, the health stays 1 and
// m_spawnerData stays null, which is why later code tests it. With one, the children ArenaLeft and
// ArenaRight must exist, since both are used without a test.
void AIGiantCrab::ReadSpawner() {
    m_arenaLeft = m_homeX - kHomeArenaReach;
    m_arenaRight = m_homeX + kHomeArenaReach;
    const auto spawned = GetComponent<SpawnedObject>();
    if (!spawned || !spawned->spawner()) return;

    const Handle<Transform> spawner = spawned->spawner()->GetTransform();
    m_spawnerData = spawner->GetComponent<GiantCrabSpawnerData>();
    if (m_spawnerData) m_health = m_spawnerData->health();
    spawned->SetOffScreenCull(false);
    // The markers bound the body, while the arena limits bound its centre, so each side moves in
    // by half the width: markers at 0 and 100 with a half width of 8 give 8 to 92.
    const float halfWidth = GetComponentInChildren<SkinnedMeshRenderer>()->WorldBounds().extents.x;
    m_arenaLeft = spawner->Find("ArenaLeft")->Position().x + halfWidth;
    m_arenaRight = spawner->Find("ArenaRight")->Position().x - halfWidth;
}

void AIGiantCrab::Tick() {
    // The phase is none until Start has run, so no step below meets a handle that Start has yet to
    // fill.
    if (App::paused() || m_bossState == BossState::none || m_isDead) return;
    UpdateTimers();
    UpdateAnimation();
    UpdateSound();
    UpdateTint();
    UpdateWeakPoint();
    UpdateDust();
    switch (m_bossState) {
        case BossState::muckAbout: return UpdateMuckAbout();
        case BossState::attack: return UpdateAttack();
        case BossState::vulnerable: return UpdateVulnerable();
        case BossState::runAway: return UpdateRunAway();
        case BossState::nearlyDead: return UpdateNearlyDead();
        default: return;
    }
}

void AIGiantCrab::UpdateTimers() {
    m_stateTime += Time::Delta();
    // The test for a running timer makes the layer change back once, when the time runs out, and
    // not on every frame after it.
    if (m_tempDisablePlayerCollisionTime > 0 && Encounters::CountDown(m_tempDisablePlayerCollisionTime)) {
        GetGameObject()->SetLayer(m_collisionLayerIndex);
    }
}

// Sends a finished swipe or hit reaction back to walking. UpdateAttack and UpdateVulnerable notice
// the end of their clip by this change of state, so without it they would go on waiting.
void AIGiantCrab::UpdateAnimation() {
    const AnimControl::State clip = m_animControl->state();
    if ((clip == AnimControl::State::attack || clip == AnimControl::State::hitReact) && m_animControl->isFinished()) {
        m_animControl->PlayWalkRight();
    }
    // Stays 0 during other clips and in a fall, which also silences the steps in UpdateSound.
    m_speedForWalkAnim = 0;
    if (m_animControl->state() != AnimControl::State::swim) return;
    if (!m_movementControl->IsInFall()) m_speedForWalkAnim = m_rigidbody->Velocity().x;
    m_animControl->UpdateWalkAnim(m_speedForWalkAnim);
}

void AIGiantCrab::UpdateSound() {
    const bool walking = std::abs(m_speedForWalkAnim) > kWalkingSpeed;
    // Acts only on a mismatch, so a sound that is already playing isn't started again each frame.
    if (walking == m_audioSource->IsPlaying()) return;
    if (walking) {
        Encounters::PlayFrom(SoundEffect::sfx_crabgiant_walknormal, m_audioSource);
    } else {
        Encounters::Silence(m_audioSource);
    }
}

void AIGiantCrab::UpdateTint() {
    for (const Handle<Renderer>& renderer : m_modelRenderers) {
        // The weak point is left out because UpdateWeakPoint gives it a colour and pulse of its
        // own.
        if (renderer && renderer != m_weakPointRenderer) Tint(*renderer, Color::kWhite, m_damageFlashAlpha);
    }
    // Fades after drawing, so a fresh hit shows at full strength for one frame.
    m_damageFlashAlpha = MoveTowards(m_damageFlashAlpha, 0, kFlashFadeRate * Time::Delta());
}

void AIGiantCrab::UpdateWeakPoint() {
    const bool shown = ShouldShowWeakPoint();
    m_weakPointTransform->GetGameObject()->SetActive(shown);
    if (!shown) return;
    // Moves the sine from -1..1 to 0..1: phase 0 gives 0.5, 90 degrees gives 1 and 270 gives 0. At
    // 400 degrees a second a pulse takes 0.9 seconds.
    Tint(*m_weakPointRenderer, GetWeakPointColor(), 0.5f * std::sin(m_weakPointWibblePhase * kDegToRad) + 0.5f);
    m_weakPointWibblePhase = Util::FixAngleDegrees(m_weakPointWibblePhase + kWibbleRate * Time::Delta());
}

void AIGiantCrab::UpdateDust() {
    // Compares the squared speed, which spares a root; the limit is a speed of 1.
    const bool moving = !m_movementControl->IsInFall() && SqrMagnitude(m_rigidbody->Velocity()) >= 1;
    for (const Handle<Emitter>& dust : {m_dustEmitterLeft, m_dustEmitterRight}) {
        // An emitter needs a change when it is paused while the crab moves or running while it
        // stands, that is, when isPaused equals moving. A missing emitter is passed over.
        if (!dust || dust->isPaused() != moving) continue;
        if (moving) {
            dust->UnPause();
        } else {
            dust->Pause();
        }
    }
}

// Decides more than the look: OnCollisionEnter and OnSelfDestruct deal damage only while this
// holds. Hiding the point during the hit reaction limits a stagger to one such hit.
bool AIGiantCrab::ShouldShowWeakPoint() const {
    if (m_bossState == BossState::vulnerable) return !m_isPlayingHitReactAnim;
    return m_bossState == BossState::nearlyDead && m_waitingForDeathBlow;
}

Color AIGiantCrab::GetWeakPointColor() const {
    // Red rises over the upper half of the health and green falls over the lower: 1 gives (0, 1,
    // 0), 0.75 gives (0.5, 1, 0), 0.5 gives (1, 1, 0) and 0.25 gives (1, 0.5, 0).
    return m_health >= 0.5f ? Color(1 - (m_health - 0.5f) * 2, 1, 0, 1) : Color(1, 2 * m_health, 0, 1);
}

void AIGiantCrab::OnCollisionStay(const Collision& collision) {
    // A contact may come before Start. Start fetches the body before the movement control, so one
    // test covers both.
    if (m_movementControl) m_movementControl->FollowContact(collision, m_maxSlopeDot, m_rigidbody->Velocity().x >= 0);
}
