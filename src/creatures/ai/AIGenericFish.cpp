/*
 * Runs the core of a fish's state machine: set-up, the dispatch on each tick, wandering, luring,
 * being bitten and the upkeep of animation. Awake caches components, Start derives working values
 * from the tuned fields and enters wander, and Tick then ages the timers, runs the update of the
 * current state and lets the animation follow. The states share m_stateTime, which the entry
 * methods here set to zero, along with the target and the movement speed. Wandering ends its
 * update by looking for something to flee or chase.
 */
#include "creatures/ai/AIGenericFish.h"

#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/App.h"
#include "app/catalog/SharkStats.h"
#include "creatures/ai/Hyperspace.h"
#include "creatures/ai/MovementControl.h"
#include "creatures/ai/TypeAttributes.h"
#include "engine/animation/Animation.h"
#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "foundation/logging/Debug.h"
#include "foundation/utilities/UtilMotion.h"
#include "foundation/utilities/UtilScene.h"
#include "run/abilities/AbilityControl.h"
#include "run/abilities/AbilityControlAI.h"
#include "run/eating/Eater.h"
#include "run/eating/Edible.h"
#include "run/spawning/Shoal.h"
#include "run/spawning/Spawner.h"
#include "run/state/GameCamera.h"
#include "run/state/GameLogic.h"

REGISTER(AIGenericFish) {
    FIELD(m_wanderRangeX);
    FIELD(m_wanderRangeY);
    FIELD(m_moveSpeedMin);
    FIELD(m_moveSpeedMax);
    FIELD(m_moveSpeedEvade);
    FIELD(m_playerReaction);
    FIELD(m_foodChainPosition);
    FIELD(m_seeAttackerDistance);
    FIELD(m_seeVictimDistance);
    FIELD(m_attackDistance);
    FIELD(m_attackClampDistanceFraction);
    FIELD(m_attackAngleToTarget);
    FIELD(m_lungeAttack);
    FIELD(m_lungeAttackSpeed);
    FIELD(m_lungeAttackDistance);
    FIELD(m_evadeTimeout);
    FIELD(m_evadeLockTime);
    FIELD(m_damagePointName);
    FIELD(m_damagePointRadius);
    FIELD(m_playerAttackDamage);
    FIELD(m_attackBackwards);
    FIELD(m_damageOnAnimEvents);
    FIELD(m_damageBlood);
    FIELD(m_damagePlayerJoltSpeed);
    FIELD(m_isEnemyAlienShark);
    FIELD(m_isEnemyIceShark);
    OPTIONAL_FIELD(m_ability);
    FIELD(m_disableMovement);
    MESSAGE(OnAnimEvent);
}

REGISTER(AIGenericFishData) {
    FIELD(m_moveRangeX);
    FIELD(m_moveRangeY);
}

namespace {

// A home deeper than this makes Start turn the fish into a background one.
constexpr float kBackgroundZ = 1;
constexpr float kBackgroundScale = 1.5f;
constexpr float kWaterLineDepth = 2;
constexpr float kBackgroundWaterLineDepth = 15;
constexpr float kHomeRadius = 10;
// Blend lost per second: a full homeward pull of 1 takes 5 seconds to fade.
constexpr float kRunningHomeFadeRate = 0.2f;
constexpr float kAbilityDowntime = 10;
constexpr float kShakingSpeedScale = 0.5f;

}  // namespace

// Start relies on the handles cached here, so none of this can move after it.
void AIGenericFish::Awake() {
    m_transform = GetTransform();
    m_rigidbody = GetComponent<RigidBody>();
    m_animControl = GetComponent<AnimControl>();
    m_movementControl = GetComponent<MovementControl>();
    m_edible = GetComponent<Edible>();
    GatherShoalObject();
}

// Until this finds a shoal object, UpdateWander circles the home position instead of following a
// shoal.
void AIGenericFish::GatherShoalObject() { m_shoalObject = GetComponent<ShoalObject>(); }

void AIGenericFish::Start() {
    const Handle<GameObject> object = GetGameObject();
    if (m_movementControl) m_movementControl->SetVeryCloseDist(m_veryCloseDisntance);
    SetUpMouths();
    if (!m_damagePointName.empty()) m_damagePoint = Util::FindSubObjectTransform(object, m_damagePointName);

    m_homePos = Position();
    // Separate random phases keep fish that share a home from swimming the same path in step.
    m_wanderPhaseX = Util::RandAngleRadians();
    m_wanderPhaseY = Util::RandAngleRadians();
    m_wanderSpeed = Random::Range(m_moveSpeedMin, m_moveSpeedMax);
    // Stored as a cosine so that sight checks can compare it with a dot product: a half cone of 60
    // degrees gives 0.5. A wider angle gives a smaller threshold.
    m_minAttackDot = std::cos(m_attackAngleToTarget * kDegToRad);
    // Without shark stats the distance stays 0 for now; UpdateChase works it out again while it
    // has a target.
    if (App::sharkStats()) m_attackClampDistance = App::sharkStats()->sharkSize * m_attackClampDistanceFraction;
    Spawner::CheckOverrideAttackDamage(object, m_playerAttackDamage);
    Spawner::CheckOverrideSeeAttackerDistance(object, m_seeAttackerDistance);
    Spawner::CheckOverrideWanderRangeX(object, m_wanderRangeX);

    // Must follow the choice of m_wanderSpeed, because entering wander passes that speed to the
    // movement control.
    SetStateWander();
    if (m_homePos.z > kBackgroundZ) BecomeBackgroundFish();
    // Comes after the state is set, so a fish switched off here is already in wander with its
    // player reaction set to ignore.
    if (IsInHyperspace()) {
        if (m_movementControl) m_movementControl->SetEnabled(false);
        SetEnabled(false);
    }
    const Handle<TypeAttributes> attributes = GetComponent<TypeAttributes>();
    // SetStateChase reads this flag to decide whether a chase counts as an encounter.
    m_isEnemyAbysshark = attributes && attributes->m_ID == "enemySharkAbysshark";
}

void AIGenericFish::SetUpMouths() {
    m_eater = GetComponent<Eater>();
    if (m_eater) {
        const Handle<Transform> mouth = Util::FindSubObjectTransform(m_transform, "MouthPoint");
        m_eater->Init(mouth, m_transform->Find("SwallowPoint"), mouth, false, false);
    }
    if (!m_isEnemyAlienShark) return;
    // Hanging the inner jaws on a bone makes them move with the body. Their animation is kept for
    // TryToStrike, which tests the handle because the jaws may not be found.
    if (const Handle<Transform> innerJaws = m_transform->Find("alien-shark-mouth")) {
        innerJaws->SetParent(Util::FindSubObjectTransform(m_transform, "CATRigHub002Bone002"));
        m_alienMouthAnim = innerJaws->GetComponentInChildren<Animation>();
    }
}

void AIGenericFish::BecomeBackgroundFish() {
    m_isBG = true;
    const Handle<Renderer> renderer = GetComponentInChildren<Renderer>();
    if (renderer) {
        // With these two components gone, strikes that look for a collider or an edible on this
        // object find none.
        DestroyImmediate(GetComponent<Edible>());
        DestroyImmediate(GetComponent<Collider>());
        renderer->SetSharedMaterial(GameCamera::BackgroundFishMaterial());
    }
    // Only meshes that are not skinned are enlarged; a skinned one keeps its scale.
    if (!renderer.As<SkinnedMeshRenderer>()) Util::SetLocalScale(m_transform, kBackgroundScale);
}

void AIGenericFish::Tick() {
    // A paused frame leaves the timers, the state and the animation as they are.
    if (App::paused()) return;
    const float delta = Time::Delta();
    // Aged before the dispatch, so a state entered during an update keeps a time of 0 until the
    // next tick.
    m_stateTime += delta;
    // Stops at 0, which IsAlert reads as fully rested.
    m_evadeDisableTimer = std::max(0.0f, m_evadeDisableTimer - delta);

    // clang-format off
    switch (m_state) {
        case State::idle: UpdateIdle(); break;
        case State::wander: UpdateWander(); break;
        case State::chase: UpdateChase(); break;
        case State::evade: UpdateEvade(); break;
        case State::lure: UpdateLure(); break;
        case State::medusaStunned: UpdateMedusaStunned(); break;
        case State::stunned: UpdateStunned(); break;
        case State::laserStunned: UpdateLaserStunned(); break;
        case State::hitStunned: UpdateHitStunned(); break;
        case State::frozen: UpdateFrozen(); break;
        case State::vortexStunned: UpdateVortexStunned(); break;
        case State::ignited: UpdateIgnited(); break;
        case State::goOutOftheScreen: UpdateGoOutOfScreen(); break;
        // State::die has no case, so a bitten fish no longer steers, although its animation is
        // still updated.
        default: break;
    }
    // clang-format on
    UpdateAnimation();
}

void AIGenericFish::SetStateWander() {
    // The old state has to be read before it is overwritten below. Leaving a chase or a flight
    // starts the rest period: with a lock time of 2, IsAlert stays false for 2 seconds.
    if (m_state == State::chase || m_state == State::evade) m_evadeDisableTimer = m_evadeLockTime;
    if (m_state == State::chase) ReportEscapedEncounter();
    m_stateTime = 0;
    m_state = State::wander;
    DropTarget();
    SetSpeed(m_wanderSpeed);
    UpdateAbility(false);
    if (IsInHyperspace()) m_playerReaction = PlayerReaction::ignore;
}

void AIGenericFish::UpdateWander() {
    // Compares squares to avoid a root: 10 units from home is a limit of 100.
    if (m_runningHome && SqrMagnitude(m_homePos - Position()) <= kHomeRadius * kHomeRadius) m_runningHome = false;

    Vector3 point{};
    if (m_shoalObject) {
        point = m_shoalObject->shoalPos();
    } else {
        // With ranges 20 and 10, phases of 0 put the point 20 to the side of home, and moving the
        // Y phase to a quarter turn raises it by 10.
        point = m_homePos +
                Vector3(m_wanderRangeX * std::cos(m_wanderPhaseX), m_wanderRangeY * std::sin(m_wanderPhaseY), 0);
        AdvanceWanderPhases();
    }
    if (m_runningHomeBlend > 0) {
        // A blend of 1 aims at home itself and 0.5 halfway there. It holds its value until the
        // fish is within the home radius and only then fades, so the wander path returns
        // gradually.
        point = Lerp(point, m_homePos, m_runningHomeBlend);
        if (!m_runningHome)
            m_runningHomeBlend = MoveTowards(m_runningHomeBlend, 0, kRunningHomeFadeRate * Time::Delta());
    }
    // Comes after the blend, so the water line is applied to the point that is really steered for.
    if (m_movementControl && m_movementControl->m_aboveWaterMovement != AboveWaterMovement::free) {
        ClampToWaterLine(point);
    }
    MoveTowardsPoint(point);
    // Last, because it may switch to a chase or a flight, whose own update then begins on the next
    // tick.
    CheckEvadeOrAttack();
}

// Distance divided by range gives radians: at speed 5 and range 20 the phase grows by 0.25 a
// second, so a wider path is not swum faster. A range of 0 is skipped, which avoids dividing by
// it.
void AIGenericFish::AdvanceWanderPhases() {
    const float step = Time::Delta() * m_wanderSpeed;
    if (m_wanderRangeX > 0) m_wanderPhaseX = Util::FixAngleRadians(m_wanderPhaseX + step / m_wanderRangeX);
    if (m_wanderRangeY > 0) m_wanderPhaseY = Util::FixAngleRadians(m_wanderPhaseY + step / m_wanderRangeY);
}

// Any bounce breaks off a chase or a flight, but one that comes while the fish is already running
// home does not restart the blend.
void AIGenericFish::OnCollReactBounce() {
    if (m_state == State::chase || m_state == State::evade) SetStateWander();
    if (m_runningHome) return;
    m_runningHome = true;
    m_runningHomeBlend = 1;
}

// Unlike wander, idle leaves the target and the speed as they were.
void AIGenericFish::SetStateIdle() {
    m_state = State::idle;
    m_stateTime = 0;
    DisableAbilities();
}

void AIGenericFish::OnLured(Handle<Transform> target, bool on) {
    if (on) {
        SetStateLure(target);
    } else {
        SetStateWander();
    }
}

void AIGenericFish::SetStateLure(Handle<Transform> lure) {
    m_stateTime = 0;
    m_state = State::lure;
    m_targetObject = lure;
    SetSpeed(App::sharkStats()->sharkSpeed * m_eatingSpeedModifier);
}

void AIGenericFish::UpdateLure() {
    // A lure that is gone sends the fish back to wandering without waiting for OnLured to switch
    // it off.
    if (m_targetObject) {
        MoveTowardsPoint(m_targetObject->Position());
    } else {
        SetStateWander();
    }
}

// Sets the state directly, so the speed and m_stateTime keep their values. Other fish recognise
// State::die and pass over this one.
void AIGenericFish::OnBitten(Handle<Eater>, Ref<KillAccumulator>) {
    m_state = State::die;
    m_targetObject = nullptr;
    const Handle<TypeAttributes> attributes = m_edible ? m_edible->GetComponent<TypeAttributes>() : nullptr;
    if (attributes && attributes->m_bossType != TarvoAnalytics::Boss::None) {
        TarvoAnalytics::ReportBossKilled(attributes->m_bossType);
    }
}

bool AIGenericFish::CanBeBitten() {
    if (m_isVevararaPortalStuned || !m_movementControl) return false;
    // A lunge has no flag of its own and is recognised by its exact speed, so whatever sets the
    // lunge speed must use m_lungeAttackSpeed unchanged.
    const bool lunging = m_lungeAttack && m_movementControl->movementSpeed() == m_lungeAttackSpeed;
    return !lunging && AI::CanBeBitten();
}

void AIGenericFish::UpdateAnimation() {
    if (!m_animControl) {
        Debug::LogError("Null Anim Controller for " + Name());
        return;
    }
    if (!m_movementControl) return;
    AnimControl& animation = *m_animControl;
    // Reset on every update, so the slowdown of a shake ends by itself once another clip takes
    // over.
    m_movementControl->m_movementSpeedScaleModifier = 1;

    switch (animation.state()) {
        case AnimControl::State::swim:
            // Turn requests are taken up only from the swim clip; an attack, hit or shake is never
            // cut short by one.
            if (m_movementControl->requestStartTurn()) animation.PlayTurn(m_movementControl->requestTurnType());
            break;
        case AnimControl::State::attack:
            if (animation.isFinished()) FinishAttack();
            break;
        case AnimControl::State::hitReact:
            if (animation.isFinished()) animation.PlaySwim(0);
            break;
        case AnimControl::State::shake:
            m_movementControl->m_movementSpeedScaleModifier = kShakingSpeedScale;
            if (!m_eater || !m_eater->isShaking()) animation.PlaySwim(0);
            break;
        case AnimControl::State::turn:
            if (!animation.isFinished()) break;
            // The rotation is taken over while the turn clip is still current, before the swim
            // clip replaces it.
            m_movementControl->FixRotAtEndOfTurnAnim(animation.KeepTurnRotation());
            animation.PlaySwim(0);
            break;
        default: break;
    }
}

void AIGenericFish::MoveTowardsPoint(Vector3 point, bool snapVelocity, bool reverse) {
    if (!m_disableMovement && m_movementControl) m_movementControl->MoveTowardsPoint(point, snapVelocity, reverse);
}

void AIGenericFish::ClampToWaterLine(Vector3& point) const {
    const float limit = GameLogic::WaterHeight - (m_isBG ? kBackgroundWaterLineDepth : kWaterLineDepth);
    // Mirrors instead of cutting off: with the surface at 100 and a depth of 2 the limit is 98,
    // and a point at 101 becomes 95. A wander path that rises too high therefore bends back down
    // rather than flattening out.
    if (point.y > limit) point.y = 2 * limit - point.y;
}

void AIGenericFish::SetSpeed(float speed) {
    if (m_movementControl) m_movementControl->SetMovementSpeed(speed);
}

// Also undoes what SetStateEvade told the shoal; otherwise the shoal would keep avoiding a threat
// that this fish has forgotten.
void AIGenericFish::DropTarget() {
    m_targetObject = nullptr;
    m_beingChased = false;
    if (m_shoalObject) m_shoalObject->SetAvoidObject(nullptr);
}

void AIGenericFish::DisableAbilities() {
    // An ability that runs in cycles has its cycle restarted; only without one is the ability
    // switched off directly.
    if (const auto cycle = GetComponentInChildren<Tarvo::AbilityControlAI>()) {
        cycle->RestartCycle(kAbilityDowntime);
    } else {
        UpdateAbility(false);
    }
}

void AIGenericFish::UpdateAbility(bool turnOn) {
    if (m_ability) m_ability->SetAbility(turnOn);
}

// Call it before changing the three values. Calling it again while they are overridden would store
// the overrides as the originals, and resetting without it would write the defaults: ignore, 0 and
// 0.
void AIGenericFish::SaveEnemyData() { m_enemyOriginalData = {m_playerReaction, m_seeVictimDistance, m_evadeLockTime}; }

void AIGenericFish::ResetEnemyData() {
    m_playerReaction = m_enemyOriginalData.playerReaction;
    m_seeVictimDistance = m_enemyOriginalData.seeVictimDistance;
    m_evadeLockTime = m_enemyOriginalData.evadeLockTime;
}
