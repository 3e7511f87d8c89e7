/*
 * Drives a fish through conditions imposed on it from outside: stuns, frost, a vortex's pull, fire
 * and a portal. A handler calls a setter, which in most cases enters the state through EnterStun
 * or EnterStatus, and the matching update then moves the fish. Timed states store their length and
 * compare it with m_stateTime, so that clock has to start from zero, which EnterStun sees to. When
 * time is up, the laser, frozen and medusa updates tell m_edible first and then return to
 * wandering through Recover.
 */
#include "creatures/ai/AIGenericFish.h"
#include "creatures/ai/Encounters.h"
#include "creatures/ai/MovementControl.h"
#include "engine/core/Random.h"
#include "engine/physics/RigidBody.h"
#include "foundation/utilities/UtilMotion.h"
#include "run/eating/Edible.h"
#include "run/state/GameLogic.h"
#include "sharks/equipment/Vortex.h"

namespace {

constexpr float kStruggleAnimationRate = 3;
constexpr float kStunArrivalDistance = 0.5f;
constexpr float kStunWobbleRadius = 2;
constexpr float kLaserStunSpeed = 8;
constexpr float kLaserStunArrivalDistance = 0.25f;
constexpr float kLaserStunWobbleRadius = 0.5f;
constexpr float kFlipSeconds = 0.5f;
constexpr float kSinkSpeed = 5;
constexpr float kIceRiseSpeed = 2;
constexpr float kIceFloatHeight = 2;
constexpr float kBurningArrivalDistance = 1;
constexpr float kBurningDashRadius = 4;
constexpr float kBurningDashSeconds = 0.2f;

}  // namespace

void AIGenericFish::EnterStatus(State state, float speed) {
    m_state = state;
    DropTarget();
    SetSpeed(speed);
}

// Both wobble points start at the fish's own position, so the first Wobble finds that it has
// already arrived and picks a destination at once.
void AIGenericFish::EnterStun(State state, float speed) {
    EnterStatus(state, speed);
    m_stateTime = 0;
    m_evadeDisableTimer = 0;
    m_stunPos = m_stunDestPos = Position();
}

void AIGenericFish::SetAnimationRate(float rate) {
    if (m_animControl) m_animControl->SetLocalRateScale(rate);
}

void AIGenericFish::Recover() {
    SetAnimationRate(1);
    SetStateWander();
}

// New points are scattered round m_stunPos, not round the current position, so the fish jitters
// about one spot instead of straying.
void AIGenericFish::Wobble(float arrivalDistance, float radius) {
    if (Distance(m_stunDestPos, Position()) < arrivalDistance) {
        m_stunDestPos = m_stunPos + Util::RandInsideUnitCircle() * radius;
    }
    MoveTowardsPoint(m_stunDestPos);
}

void AIGenericFish::OnStun(Handle<Eater>) { SetStateStunned(); }

void AIGenericFish::SetStateStunned() {
    EnterStun(State::stunned, m_stunMoveSpeed);
    SetAnimationRate(kStruggleAnimationRate);
}

// Has no time limit: the state lasts until OnStunEscape or another state change ends it.
void AIGenericFish::UpdateStunned() { Wobble(kStunArrivalDistance, kStunWobbleRadius); }

void AIGenericFish::OnStunEscape(Handle<Eater>) {
    SetAnimationRate(1);
    SetStateEvade(GameLogic::player() ? GameLogic::player()->GetTransform() : nullptr, false);
}

void AIGenericFish::OnLaserStun(float stunTime) { SetStateLaserStunned(stunTime); }

void AIGenericFish::SetStateLaserStunned(float stunTime) {
    m_laserStunTime = stunTime;
    EnterStun(State::laserStunned, kLaserStunSpeed);
    DisableAbilities();
    SetAnimationRate(kStruggleAnimationRate);
}

void AIGenericFish::UpdateLaserStunned() {
    Wobble(kLaserStunArrivalDistance, kLaserStunWobbleRadius);
    if (m_stateTime <= m_laserStunTime) return;
    if (m_edible) m_edible->OnLaserStunTimeOut();
    Recover();
}

void AIGenericFish::OnStunByHit(float stunTime) { SetStateHitStunned(stunTime); }

void AIGenericFish::SetStateHitStunned(float stunTime) {
    m_hitStunTime = stunTime;
    EnterStun(State::hitStunned, 0);
    DisableAbilities();
    // Must be read before SetRotation overwrites it, because UpdateHitStunned blends from it.
    m_stunStartRotation = m_transform->Rotation();
    m_stunRotation = Euler(180, 0, 0);
    m_transform->SetRotation(m_stunRotation);
}

void AIGenericFish::UpdateHitStunned() {
    if (m_movementControl) m_movementControl->MoveTowardsVelocity(kZero3, true);
    // Pins the fish to the place where it was hit. After 0.25 s the blend factor is 0.25 / 0.5, so
    // the fish is half way over.
    m_transform->SetPositionAndRotation(m_stunPos,
                                        Lerp(m_stunStartRotation, m_stunRotation, m_stateTime / kFlipSeconds));
    if (m_stateTime > m_hitStunTime) SetStateWander();
}

void AIGenericFish::OnFreeze(float freezeTime) {
    if (!m_isEnemyIceShark) SetStateFrozen(freezeTime);
}

void AIGenericFish::SetStateFrozen(float freezeTime) {
    m_frozenTime = freezeTime;
    EnterStun(State::frozen, 0);
    DisableAbilities();
    SetAnimationRate(0);
}

void AIGenericFish::UpdateFrozen() {
    const float height = Position().y;
    Vector3 drift = kZero3;
    // From height 2 upwards the ice sinks, below 0 it rises, and in between the drift stays zero,
    // so the fish comes to rest in that band.
    if (height >= kIceFloatHeight) drift.y = -kSinkSpeed;
    if (height < 0) drift.y = kIceRiseSpeed;
    if (m_movementControl) m_movementControl->MoveTowardsVelocity(drift);

    if (m_stateTime <= m_frozenTime) return;
    if (m_edible) m_edible->OnFrozenTimeOut();
    Recover();
}

void AIGenericFish::OnMedusaStun(float stunTime) { SetStateMedusaStunned(stunTime); }

void AIGenericFish::SetStateMedusaStunned(float stunTime) {
    m_medusaStunTime = stunTime;
    EnterStun(State::medusaStunned, 0);
    DisableAbilities();
    SetAnimationRate(0);
}

void AIGenericFish::UpdateMedusaStunned() {
    if (m_movementControl) m_movementControl->MoveTowardsVelocity(kDown * kSinkSpeed);
    if (m_stateTime <= m_medusaStunTime) return;
    if (m_edible) m_edible->OnMedusaStunTimeOut();
    // Comes before Recover, since AnimControl gives a newly started clip its slot's own speed,
    // which would replace the rate that Recover sets.
    if (m_animControl) m_animControl->PlaySwim(0);
    Recover();
}

void AIGenericFish::OnVortexStun() { SetStateVortexStunned(); }

void AIGenericFish::SetStateVortexStunned() {
    if (!m_movementControl) return;
    EnterStatus(State::vortexStunned, Encounters::VortexSpeed(0));
    m_stateTime = 0;
    if (m_animControl) m_animControl->PlaySwim(0);
    if (m_rigidbody) {
        // Clears the depth lock alone and keeps the other constraints, so the pull can draw the
        // fish out of its plane.
        const int held = static_cast<int>(m_rigidbody->Constraints());
        m_rigidbody->SetConstraints(
            static_cast<RigidBodyConstraints>(held & ~static_cast<int>(RigidBodyConstraints::FreezePositionZ)));
    }
    // Drawn once per stun, so GetSuctionPos is given the same value on every update of it.
    m_vortexRandomizer = Random::Value();
}

void AIGenericFish::UpdateVortexStunned() {
    const Handle<Vortex> vortex = GameLogic::player() ? GameLogic::player()->vortex() : nullptr;
    if (!vortex) return;
    SetSpeed(Encounters::VortexSpeed(m_stateTime));
    MoveTowardsPoint(vortex->GetSuctionPos(m_stateTime, m_vortexRandomizer, 1, 1), true);
}

void AIGenericFish::OnIgnite(float, Ref<KillAccumulator>) { SetStateIgnited(); }

// The state time runs on, so the fish changes course every frame until `m_igniteChangeTime` has caught up with it.
void AIGenericFish::SetStateIgnited() {
    EnterStatus(State::ignited, m_lungeAttackSpeed);
    m_evadeDisableTimer = 0;
    m_igniteChangeTime = 0;
    DisableAbilities();
    SetAnimationRate(0);
}

void AIGenericFish::UpdateIgnited() {
    // If m_stateTime stands at 1 on ignition, the change time needs about five steps of 0.2 to
    // catch up.
    if (m_stateTime > m_igniteChangeTime || Distance(m_igniteDestPos, Position()) < kBurningArrivalDistance) {
        m_igniteChangeTime += kBurningDashSeconds;
        // Measured from where the fish is now, so a burning fish can stray far, unlike one in
        // Wobble.
        m_igniteDestPos = Position() + Util::RandInsideUnitCircle() * kBurningDashRadius;
    }
    MoveTowardsPoint(m_igniteDestPos);
}

// Bypasses EnterStatus when switched on, so target and speed are left alone. The clock is reset
// last, after SetStateWander, and so reads zero either way.
void AIGenericFish::SetStateVevararaPortalStuned(bool value) {
    m_isVevararaPortalStuned = value;
    if (value) {
        m_state = State::none;
    } else {
        SetStateWander();
    }
    m_stateTime = 0;
}
