/*
 * Sets up a beach figure, picks its way of moving from the water depth, and reacts to what it
 * bumps into. The first tick that finds the clips ready runs HACKStart, which settles speeds,
 * height and home and starts the wandering. Each tick then runs the timers, the current state, the
 * panic look and the speed, and last moves the figure towards m_fixedY. UpdateMode and
 * UpdateFixedY supply that height, and the state methods call them as needed.
 */
#include "creatures/people/AISwimmer.h"

#include "app/boot/App.h"
#include "creatures/ai/CreatureActions.h"
#include "creatures/people/SwimmerControls.h"
#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "foundation/utilities/UtilMotion.h"
#include "foundation/utilities/UtilScene.h"
#include "run/effects/Emitter.h"
#include "run/effects/ParticleManager.h"
#include "run/spawning/Spawner.h"
#include "run/spawning/SpawnerManager.h"
#include "run/state/GameLogic.h"

REGISTER(AISwimmer) {
    FIELD(m_isBeachBystander);
    FIELD(m_isSharkMan);
    FIELD(m_isElf);
    FIELD(m_isPenguin);
    FIELD(m_isEskimoMan);
    FIELD(m_isTukka);
    FIELD(m_isMarlo);
    FIELD(m_wanderRangeX);
    FIELD(m_swimSpeedMin);
    FIELD(m_swimSpeedMax);
    FIELD(m_swimEvadeSpeed);
    FIELD(m_wadeSpeedMin);
    FIELD(m_wadeSpeedMax);
    FIELD(m_wadeEvadeSpeed);
    FIELD(m_walkSpeedMin);
    FIELD(m_walkSpeedMax);
    FIELD(m_walkEvadeSpeed);
    FIELD(m_playerReaction);
    FIELD(m_seeAttackerDistanceX);
    FIELD(m_seeAttackerDistanceY);
    FIELD(m_evadeTimeout);
    FIELD(m_evadeLockTime);
    // The optional handles may stay unset, as ShowAttackDummy and ThrowProjectile check them
    // before use.
    OPTIONAL_FIELD(m_attackTransform);
    OPTIONAL_FIELD(m_attackDummy);
    FIELD(m_attackCoolDownTime);
    OPTIONAL_FIELD(m_attackProjectilePrefab);
    FIELD(m_attackProjectileSpeed);
    FIELD(m_attackDamage);
    FIELD(m_canSwim);
    FIELD(m_maxIdleTimer);
    FIELD(m_idleProbability);
    MESSAGE(OnAnimEvent);
}

using namespace CreatureActions;

namespace {

constexpr Vector3 kAboveSoles{0, 0.3f, 0};  // a ray from the soles themselves may start inside the ground
constexpr float kMinWallNormalX = 0.7f;

}  // namespace

void AISwimmer::Awake() {
    m_transform = GetTransform();
    m_animControl = GetComponent<SwimmerAnimControl>();
    m_movementControl = GetComponent<SwimmerMovementControl>();
    m_mainRenderer = GetComponentInChildren<SkinnedMeshRenderer>();
}

void AISwimmer::HACKStart() {
    // The flag is cleared as it is read, so the set-up runs once although both Tick and Petrify
    // call this.
    if (!std::exchange(m_HACKFirstTime, false)) return;
    // One random number sets all three speeds, so a fast swimmer is also a fast walker. With the
    // default ranges, 0.5 gives 3 for swimming, 2.25 for wading and 4 for walking.
    m_randomizer = Random::Value();
    m_swimSpeed = Lerp(m_swimSpeedMin, m_swimSpeedMax, m_randomizer);
    m_wadeSpeed = Lerp(m_wadeSpeedMin, m_wadeSpeedMax, m_randomizer);
    m_walkSpeed = Lerp(m_walkSpeedMin, m_walkSpeedMax, m_randomizer);
    m_splashEmitter = ParticleManager::SpawnAttached(ParticleID::swimmerSplash, GetGameObject(), Emitter::InfiniteLife);
    Spawner::CheckOverrideWanderRangeX(GetGameObject(), m_wanderRangeX);
    Spawner::CheckOverrideSeeAttackerDistance(GetGameObject(), m_seeAttackerDistanceX);

    // A figure placed under water is lifted first, so that the ground scan in UpdateMode starts
    // from the surface.
    if (Position().y < GameLogic::WaterHeight) Util::SetPosY(m_transform, GameLogic::WaterHeight);
    UpdateMode();
    Util::SetPosY(m_transform, m_fixedY);

    m_homePos = Position();
    m_wanderDirRight = Util::RandBool();
    SetStateWander();
}

void AISwimmer::Tick() {
    // The first mode cannot be chosen before the animation control has found its clips.
    if (App::paused() || !m_animControl->Anim()) return;
    HACKStart();

    m_stateTime += Time::Delta();
    CountDown(m_evadeDisableTimer);
    // The test for a positive time makes the dummy reappear once, when the cooldown runs out, and
    // not on each tick after that.
    if (m_attackTime > 0 && CountDown(m_attackTime)) ShowAttackDummy(true);

    UpdateState();
    m_animControl->UpdatePanic();
    UpdateMovementSpeed();
    // The dead and those in a vortex are not held at their height, so other forces can move them
    // up or down.
    if (m_state != State::die && m_state != State::vortexStunned) m_movementControl->MoveTowardsYPos(m_fixedY);
}

void AISwimmer::UpdateMode() {
    // A clip that is blending or turning is left to finish; the new mode is then taken up by a
    // later call. The height is updated either way.
    const bool mayChange = !m_animControl->isInTransition() && m_animControl->state() != AnimControl::State::turn;
    const Mode mode =
        ModeForDepth(GameLogic::WaterHeight - GameLogic::GetGroundHeight(Position() + kAboveSoles, m_groundScanDepth));
    if (mode != m_mode && mayChange) SetMode(mode);
    UpdateFixedY();
}

// With the default limits, a depth of 1 swims, 0.5 wades and 0.2 walks. A figure without a wading
// clip walks at 0.5 too, and ground above the water gives a negative depth, which also walks.
AISwimmer::Mode AISwimmer::ModeForDepth(float depth) const {
    if (depth >= m_wadeDepth) return Mode::swim;
    const bool wades = depth >= m_walkDepth && m_animControl->IsAnimAvailable(AnimControl::AnimID::wade);
    return wades ? Mode::wade : Mode::walk;
}

// Depth never yields dance or pray, so the next UpdateMode that may change the mode replaces them.
// They last through an idle because UpdateIdle does not call it.
void AISwimmer::SetMode(Mode mode) {
    switch (mode) {
        case Mode::swim: m_animControl->PlaySwim(0); break;
        case Mode::wade: m_animControl->PlayWade(); break;
        case Mode::walk: m_animControl->PlayWalk(); break;
        case Mode::dance: m_animControl->PlayIdle(); break;
        case Mode::pray: m_animControl->PlayShake(); break;
        case Mode::none: break;
    }
    if (m_splashEmitter && mode == Mode::swim) {
        m_splashEmitter->UnPause();
    } else if (m_splashEmitter && mode != Mode::none) {
        m_splashEmitter->Pause();
    }
    m_mode = mode;
    UpdateMovementSpeed();
}

void AISwimmer::UpdateFixedY() {
    const float blend = m_animControl->GetGroundOrWaterHeightBlend();
    if (blend > 0) {
        // While the clips blend, the height moves towards the water at one unit a second; at a
        // full blend it snaps there.
        m_fixedY = blend >= 1 ? GameLogic::WaterHeight : MoveTowards(m_fixedY, GameLogic::WaterHeight, Time::Delta());
        return;
    }
    const float ground = GameLogic::GetGroundHeight(Position() + kAboveSoles, m_groundScanDepth);
    // This is how far the pivot sits above the lowest point of the mesh. With the pivot at 2, the
    // mesh bottom at 1.1 and the ground at 1, the new height is 1.9.
    const float aboveSoles = Position().y - m_mainRenderer->WorldBounds().Min().y;
    m_fixedY = ground == GameLogic::InvalidGroundHeight ? GameLogic::WaterHeight : ground + aboveSoles;
}

void AISwimmer::UpdateMovementSpeed() {
    const bool evading = m_state == State::evade;
    // Modes without a speed of their own, such as dance, pray and none, leave this at 0.
    float speed = 0;
    if (m_mode == Mode::swim) speed = evading ? m_swimEvadeSpeed : m_swimSpeed;
    if (m_mode == Mode::wade) speed = evading ? m_wadeEvadeSpeed : m_wadeSpeed;
    if (m_mode == Mode::walk) speed = evading ? m_walkEvadeSpeed : m_walkSpeed;
    if (m_state == State::stunned || m_state == State::laserStunned) speed = m_stunMoveSpeed;
    m_movementControl->SetMovementSpeed(speed);
}

void AISwimmer::OnCollisionEnter(const Collision& collision) {
    // A figure that touches something before it has been set up is removed instead of being pushed
    // about.
    if (m_HACKFirstTime) {
        SpawnerManager::KillObject(GetGameObject(), true);
        return;
    }
    if (m_state == State::die || !collision.gameObject) return;
    const int layer = collision.gameObject->Layer();
    const bool wall = layer == GameLogic::layerIndexDefault &&
                      std::ranges::any_of(collision.contacts, [](const ContactPoint& contact) {
                          // Floors have normals that point mostly up, so a limit of 0.7 on x lets
                          // through only surfaces steeper than about 45 degrees.
                          return std::abs(contact.normal.x) > kMinWallNormalX;
                      });
    if (!wall && layer != GameLogic::layerIndexSolidEnemy) return;
    // It heads away from the contact: touched at x 4 while standing at 5, it goes right.
    m_wanderDirRight = collision.GetContact(0).point.x < Position().x;
    SetStateWander();
}

void AISwimmer::OnTriggerEnter(Handle<Collider> other) {
    const bool shore = !m_canSwim && other->CompareTag("Shore");
    if (shore && m_state == State::evade && m_mode == Mode::walk) {
        SetStateIdle(false);
        SetMode(Mode::dance);
        // UpdateWander uses this up after the idle, so that it walks back from the shore and not
        // on into it.
        m_hasToTurn = true;
    } else if (m_state == State::wander && (shore || (m_isTukka && other->CompareTag("TukkaTrigger")))) {
        m_wanderDirRight = !m_wanderDirRight;
    }
}
