/*
 * Runs the state machine of a person in the water, along with the animation and movement controls
 * it drives. Events such as a stun, a freeze or a lure go through a setter that stores the new
 * state and prepares speed, clip or target for it; UpdateState then carries out whichever state is
 * current. A timed stun that runs out and a lure that is switched off both pass through Recover,
 * which by default starts a flight from the shark. Awake has to run before SetUp, because SetUp
 * ends by entering the idle state through the controls cached there.
 */
#include "creatures/people/AITreadingWater.h"

#include "app/boot/App.h"
#include "creatures/ai/CreatureActions.h"
#include "creatures/ai/TypeAttributes.h"
#include "creatures/people/AICageDiver.h"
#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "engine/physics/RigidBody.h"
#include "foundation/utilities/UtilMotion.h"
#include "foundation/utilities/UtilScene.h"
#include "run/effects/Emitter.h"
#include "run/effects/ParticleManager.h"
#include "run/kills/KillFeedback.h"
#include "run/spawning/SpawnedObject.h"
#include "run/state/GameLogic.h"

REGISTER(CageDiverAnimControl) {}
REGISTER(CageDiverMovementControl) {}
REGISTER(AITreadingWater) {}

using namespace CreatureActions;

namespace {

constexpr float kTurnDampingDegrees = 20;
constexpr float kCreepSpeed = 0.001f;
constexpr float kHoldingSpeed = 2;
constexpr float kHoldingSlowDistance = 0.1f;
constexpr float kSurfaceSpread = 5;
constexpr float kSurfaceTolerance = 0.1f;
constexpr float kCowerDistance = 1.5f;
constexpr float kStruggleAnimationRate = 3;

}  // namespace

// While locked on, the aim replaces the direction asked for, so a caller that turns the body along
// its path cannot pull it off its aim.
void CageDiverMovementControl::RotateToPointInDirection(Vector3 direction, bool snap) {
    // A body at rest does not turn, so one that aims creeps along its aim.
    if (m_lockedOn && m_setMovementVelocity == kZero3) m_setMovementVelocity = m_aimingDirection * kCreepSpeed;
    MovementControl::RotateToPointInDirection(m_lockedOn ? m_aimingDirection : direction, snap);
}

void CageDiverMovementControl::RotateToPointInDirection3D(Vector3 direction) {
    // Sets an angular velocity, not the rotation itself. The wanted rotation carries kRight onto
    // `direction`, so the body's local right counts as its front.
    m_setAngularVelocity = Util::GetAngularVelocityForRotationBlend(
        m_transform->Rotation(), FromToRotation(kRight, direction), m_rotBlendSpeed, kTurnDampingDegrees);
}

void AITreadingWater::Awake() {
    m_transform = GetTransform();
    m_animControl = GetComponent<CageDiverAnimControl>();
    m_movementControl = GetComponent<CageDiverMovementControl>();
}

void AITreadingWater::SetUp(Vector3 safePosition) {
    m_safePosition = safePosition;
    // Has to be known before SetStateIdle below, which uses it to decide whether the body may
    // still turn along its movement.
    m_hasSpearGun = static_cast<bool>(GetComponent<AICageDiverSpearGun>());
    m_spawnedObject = GetGameObject()->AddComponent<SpawnedObject>();
    m_spawnedObject->SetEnabled(false);
    // Low devices get no emitter, and ShowBubbles then does nothing. Elsewhere the stream hangs on
    // the head, or on the whole figure if that bone is not found, and stays paused until
    // ShowBubbles(true).
    if (!App::LowDevice()) {
        const Handle<GameObject> head = Util::FindSubObject(GetGameObject(), "Bip002 Head");
        m_bubbleEmitter = ParticleManager::SpawnAttached(ParticleID::bubbleStream, head ? head : GetGameObject(),
                                                         Emitter::InfiniteLife);
        if (m_bubbleEmitter) m_bubbleEmitter->Pause();
    }
    const Handle<TypeAttributes> attributes = GetComponent<TypeAttributes>();
    m_isFemale = attributes && attributes->m_ID == "sharkCageWoman";
    SetStateIdle();
}

void AITreadingWater::ShowBubbles(bool wanted) {
    if (!m_bubbleEmitter) return;
    if (wanted && m_bubbleEmitter->isPaused()) m_bubbleEmitter->UnPause();
    if (!wanted && m_bubbleEmitter->isPlaying()) m_bubbleEmitter->Pause();
}

void AITreadingWater::UpdateState() {
    switch (m_state) {
        case State::idle: UpdateIdle(); break;
        case State::evade: UpdateEvade(); break;
        case State::stunned:
        case State::laserStunned: UpdateStun(m_laserStunTime); break;
        case State::frozen: UpdateStun(m_freezeTime); break;
        case State::medusaStunned: UpdateStun(m_medusaStunTime); break;
        // No time exceeds infinity, so this state does not run out by itself; another event has to
        // end it.
        case State::ignited: UpdateStun(kInfinity); break;
        case State::vortexStunned: SteerIntoVortex(*m_movementControl, m_stateTime, 0); break;
        case State::lure:
            if (m_targetObject) m_movementControl->MoveTowardsPoint(m_targetObject->Position());
            break;
        default: break;
    }
    if (m_animControl->state() == AnimControl::State::attack && m_animControl->isFinished()) m_animControl->PlaySwim(0);
}

void AITreadingWater::SetMovementControlForFacingForwards(bool on) {
    m_movementControl->SetMovementSpeed(on ? kHoldingSpeed : MovementControl::m_defaultMovementSpeed);
    m_movementControl->SetSlowDistance(on ? kHoldingSlowDistance : MovementControl::m_defaultSlowDistance);
    // Without a spear gun the body stops turning along its path while it faces forwards, or that
    // would compete with FaceViewer in HoldPlace. With one, the flag is left as it is.
    if (!m_hasSpearGun) m_movementControl->m_rotateToMovementDirection = !on;
}

void AITreadingWater::SetStateIdle() {
    m_state = State::idle;
    m_stateTime = 0;
    SetMovementControlForFacingForwards(true);
}

void AITreadingWater::HoldPlace(Vector3 place) {
    m_movementControl->MoveTowardsPoint(place, true);
    if (!m_hasSpearGun) FaceViewer();
}

void AITreadingWater::SetStateEvade(Handle<Transform> target) {
    m_state = State::evade;
    m_targetObject = std::move(target);
    m_stateTime = 0;
    // Also undoes the speed that a stun, a vortex or a lure has set, since both branches of the
    // call assign speed and slow distance anew.
    SetMovementControlForFacingForwards(IsCaged());
    if (IsCaged()) {
        m_animControl->PlayCagePanic();
    } else {
        m_animControl->PlaySwim(0);
        // Picks a spot on the surface up to 5 units to either side: from x = 12 it lies between 7
        // and 17, at the same depth z.
        m_desiredSurfacePos = {Position().x + Random::Range(-kSurfaceSpread, kSurfaceSpread), GameLogic::WaterHeight,
                               Position().z};
        m_atSurface = false;
    }
    if (!Util::RandBool()) return;
    KillFeedback::PlayAt(m_isFemale ? SoundEffect::sfx_UnderwaterFemaleScream1 : SoundEffect::sfx_UnderwaterMaleScream1,
                         Position());
}

void AITreadingWater::CowerAt(Vector3 place) {
    // Needs a target. With `place` at x = 0 and the target at x = 4, the direction away is -1 and
    // the goal is x = -1.5.
    m_movementControl->MoveTowardsPoint(place + Normalized(place - m_targetObject->Position()) * kCowerDistance);
}

bool AITreadingWater::ReachesSurface() {
    // With the water at 10, a height of 9.95 counts as arrival and 9.8 does not. m_atSurface then
    // blocks further reports until SetStateEvade clears it for the next flight.
    if (m_atSurface || std::abs(Position().y - GameLogic::WaterHeight) >= kSurfaceTolerance) return false;
    m_atSurface = true;
    m_panicSplashTimer = 0;
    return true;
}

void AITreadingWater::Recover() { SetStateEvade(SharkTransform()); }

void AITreadingWater::OnStunEscape(Handle<Eater>) {
    // Stuns change the clip rate, and SetStateEvade does not restore it, so it has to be reset
    // here.
    m_animControl->SetLocalRateScale(1);
    Recover();
}

// Shared entry to the stuns, freezing and burning. It drops the target and remembers the present
// place, to which UpdateStun steers a body without a cage. Without `halt` the former speed stays
// in force.
void AITreadingWater::EnterStatus(State state, bool halt, float animationRate) {
    m_state = state;
    m_targetObject = nullptr;
    m_stateTime = 0;
    m_stunPos = Position();
    if (halt) m_movementControl->SetMovementSpeed(0);
    m_animControl->SetLocalRateScale(animationRate);
}

// OnStun passes 0, which keeps the speed and lets UpdateStun end the state as soon as m_stateTime
// is above zero. A hit with a positive time halts the body.
void AITreadingWater::SetStateStunned(float stunTime) {
    m_laserStunTime = stunTime;
    EnterStatus(State::stunned, stunTime > 0, kStruggleAnimationRate);
}

void AITreadingWater::SetStateLaserStunned(float stunTime) {
    m_laserStunTime = stunTime;
    EnterStatus(State::laserStunned, IsCaged(), kStruggleAnimationRate);
}

void AITreadingWater::SetStateFrozen(float freezeTime) {
    m_freezeTime = freezeTime;
    EnterStatus(State::frozen, true, 0);
}

void AITreadingWater::SetStateMedusaStunned(float stunTime) {
    m_medusaStunTime = stunTime;
    EnterStatus(State::medusaStunned, true, 0);
}

void AITreadingWater::SetStateIgnited() { EnterStatus(State::ignited, IsCaged(), 0); }

void AITreadingWater::UpdateStun(float stunTime) {
    if (!IsCaged()) m_movementControl->MoveTowardsPoint(m_stunPos);
    if (m_stateTime <= stunTime) return;
    // Has to come before Recover, which replaces m_state and with it the knowledge of which stun
    // is ending.
    EndStunLook(*this, m_state);
    m_animControl->SetLocalRateScale(1);
    Recover();
}

void AITreadingWater::SetStateVortexStunned() {
    // Does not use EnterStatus: the target and the clip rate stay as they were, and
    // SteerIntoVortex takes over the movement from UpdateState.
    m_state = State::vortexStunned;
    m_stateTime = 0;
    m_movementControl->SetMovementSpeed(kSuctionStartSpeed);
    Encounters::FreeDepth(*GetComponent<RigidBody>());
    m_animControl->PlayDie(false);
}

void AITreadingWater::OnLured(Handle<Transform> target, bool on) {
    if (on) {
        SetStateLured(std::move(target));
    } else {
        Recover();
    }
}

void AITreadingWater::SetStateLured(Handle<Transform> target) {
    // UpdateState follows the target for as long as the handle is set; OnLured with `on` false
    // ends this through Recover.
    m_state = State::lure;
    m_stateTime = 0;
    m_movementControl->SetMovementSpeed(LureSpeed());
    m_targetObject = std::move(target);
}

void AITreadingWater::SetStateDie() {
    m_targetObject = nullptr;
    // UpdateState has no movement for this state, and nothing here leads out of it by time.
    m_state = State::die;
}
