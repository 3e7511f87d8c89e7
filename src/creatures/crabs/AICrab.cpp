/*
 * Walks a crab to and fro about its starting x and lets it claw at the player's shark on the way.
 * Tick brings the animation up to date, then runs the handler of the current state, which gives
 * the movement control its target. Messages such as freezing, luring or burning switch the state
 * between ticks, and contacts can flip the walking direction. An attack is merely begun by the
 * wandering code: its damage is dealt when the clip sends a damage event.
 */
#include "creatures/crabs/AICrab.h"

#include "app/boot/App.h"
#include "creatures/ai/AI.h"
#include "creatures/ai/AnimControl.h"
#include "creatures/ai/Encounters.h"
#include "creatures/crabs/CrabControls.h"
#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"
#include "foundation/utilities/Util.h"
#include "run/eating/Edible.h"
#include "run/kills/KillAccumulator.h"
#include "run/player/Player.h"
#include "run/spawning/Spawner.h"
#include "run/state/GameLogic.h"
#include "sharks/equipment/Vortex.h"

REGISTER(AICrab) {
    FIELD(m_wanderRangeX);
    FIELD(m_speedMin);
    FIELD(m_speedMax);
    FIELD(m_canAttack);
    FIELD(m_attackDamage);
    FIELD(m_seeVictimRange);
    FIELD(m_boneNameLeftHand);
    FIELD(m_boneNameRightHand);
    FIELD(m_damagePointRadius);
    FIELD(m_maxSlope);
    FIELD(m_damagePlayerJoltSpeed);
    MESSAGE(OnAnimEvent);
}

namespace {
constexpr float kBurningSpeedScale = 2;
// At 60 frames a second this makes an extra turn about every 17 seconds on average; it comes more
// often at a higher frame rate.
constexpr float kBurningTurnChance = 0.001f;  // each frame
}  // namespace

void AICrab::Awake() {
    AI::Awake();
    m_transform = GetTransform();
    m_rigidbody = GetComponent<RigidBody>();
    m_animControl = GetComponent<CrabAnimControl>();
    m_movementControl = GetComponent<CrabMovementControl>();
}

void AICrab::Start() {
    if (m_canAttack) {
        m_leftHand = m_transform->FindDescendant(m_boneNameLeftHand);
        m_rightHand = m_transform->FindDescendant(m_boneNameRightHand);
    }
    m_homeX = m_transform->Position().x;
    m_wanderLeft = m_homeX - m_wanderRangeX;
    m_wanderRight = m_homeX + m_wanderRangeX;
    m_wanderDirRight = Util::RandBool();
    m_movementControl->SetMovementSpeed(Random::Range(m_speedMin, m_speedMax));
    // Worked out once, so a later change to m_maxSlope has no effect. 60 degrees gives 0.5, and a
    // steeper limit gives a smaller number.
    m_maxSlopeDot = std::cos(m_maxSlope * kDegToRad);
    Spawner::CheckOverrideAttackDamage(GetGameObject(), m_attackDamage);
    m_state = State::wander;
}

void AICrab::Tick() {
    if (App::paused() || m_state == State::none) return;
    m_stateTime += Time::Delta();
    UpdateAnimation();
    switch (m_state) {
        case State::ignited:
            if (Random::Value() < kBurningTurnChance) m_wanderDirRight = !m_wanderDirRight;
            return UpdateWander();
        case State::wander: return UpdateWander();
        case State::laserStunned: return UpdateHalt(m_laserStunPosX, m_laserStunTime, &Edible::OnLaserStunTimeOut);
        case State::frozen: return UpdateHalt(m_frozenPosX, m_frozenTime, &Edible::OnFrozenTimeOut);
        case State::medusaStunned: return UpdateHalt(m_frozenPosX, m_medusaStunTime, &Edible::OnMedusaStunTimeOut);
        case State::vortexStunned: return UpdateVortex();
        case State::lure: return UpdateLure();
        default: return;
    }
}

// Restarts the state clock, from which UpdateHalt and UpdateVortex measure. OnIgnite sets m_state
// without it, as the burning state reads no time.
void AICrab::Enter(State state) {
    m_state = state;
    m_stateTime = 0;
}

void AICrab::UpdateAnimation() {
    // Taken before the walk resumes below, so it stays true for the tick in which the attack ends,
    // and UpdateWander cannot begin another until the next one.
    m_playingAttackAnim = m_animControl->state() == AnimControl::State::attack;
    if (m_playingAttackAnim && m_animControl->isFinished()) m_animControl->PlayWalkRight();
    if (m_animControl->state() == AnimControl::State::swim) {
        m_animControl->UpdateWalkAnim(m_movementControl->IsInFall() ? 0 : m_rigidbody->Velocity().x);
    }
}

void AICrab::UpdateWander() {
    m_movementControl->MoveTowardsPointX(m_wanderDirRight ? m_wanderRight : m_wanderLeft);
    const Vector3 position = m_transform->Position();
    const bool atEdge = m_wanderDirRight ? position.x >= m_wanderRight : position.x <= m_wanderLeft;
    if (atEdge || m_movementControl->atTargetPoint()) m_wanderDirRight = !m_wanderDirRight;

    // The target has already been set above, so the crab keeps walking while its attack plays.
    if (m_playingAttackAnim || !m_canAttack) return;
    if (Encounters::IsSharkWithin(position, m_movementControl->radius() + m_seeVictimRange) &&
        GameLogic::player()->CanBeAttacked()) {
        m_animControl->PlayAttack();
    }
}

void AICrab::UpdateLure() {
    m_movementControl->MoveTowardsPointX(m_wanderDirRight ? m_wanderRight : m_wanderLeft);
    // Positive when the crab is to the right of the lure. Walking right at x 12 with the lure at
    // 10 gives 2, so it turns back, and in this way it paces across the lure. With the target gone
    // this is 0, and the turns come from atTargetPoint alone.
    const float beyondLure = m_targetObj ? m_transform->Position().x - m_targetObj->Position().x : 0;
    const bool passed = m_wanderDirRight ? beyondLure > 0 : beyondLure < 0;
    if (passed || m_movementControl->atTargetPoint()) m_wanderDirRight = !m_wanderDirRight;
}

void AICrab::UpdateVortex() {
    const Handle<Vortex> vortex = GameLogic::player()->vortex();
    if (!vortex) return;
    m_movementControl->SetMovementSpeed(Encounters::VortexSpeed(m_stateTime));
    m_movementControl->MoveTowardsPoint(vortex->GetSuctionPos(m_stateTime, 0, 0, Encounters::kVortexTimeScale), true);
}

// Holds the crab by naming the same x every tick, so one that is pushed away heads back. The
// member pointer lets three stuns share this code while each reports its own end to Edible.
void AICrab::UpdateHalt(float x, float duration, void (Edible::*timeOut)()) {
    m_movementControl->MoveTowardsPointX(x);
    if (m_stateTime <= duration) return;
    Enter(State::wander);  // first, since the time-out may kill the crab
    if (const auto edible = GetComponent<Edible>()) (*edible.*timeOut)();
}

// Returns the x to hold. Going back to the walk drops an attack that was running at the last tick,
// so that a halted crab does not finish its blow.
float AICrab::Halt(State state) {
    Enter(state);
    if (m_playingAttackAnim) m_animControl->PlayWalkRight();
    return m_transform->Position().x;
}

void AICrab::OnLaserStun(float stunTime) {
    m_laserStunTime = stunTime;
    m_laserStunPosX = Halt(State::laserStunned);
}

void AICrab::OnFreeze(float freezeTime) {
    m_frozenTime = freezeTime;
    m_frozenPosX = Halt(State::frozen);
}

void AICrab::OnMedusaStun(float stunTime) {
    m_medusaStunTime = stunTime;
    // Freezing uses the same field. The crab is in one state at a time and each halt writes the
    // position anew, so the two do not clash.
    m_frozenPosX = Halt(State::medusaStunned);
}

void AICrab::OnIgnite(float, Ref<KillAccumulator>) {
    m_state = State::ignited;
    m_movementControl->SetMovementSpeed(kBurningSpeedScale * Random::Range(m_speedMin, m_speedMax));
}

void AICrab::OnVortexStun() {
    m_movementControl->OnVortexStun();
    Enter(State::vortexStunned);
    m_movementControl->SetMovementSpeed(Encounters::VortexSpeed(0));
    Encounters::FreeDepth(*m_rigidbody);
    m_animControl->PlayDie(false);
}

void AICrab::OnLured(Handle<Transform> target, bool on) {
    if (on) m_targetObj = target;
    Enter(on ? State::lure : State::wander);
}

void AICrab::OnAnimEvent(const AnimControl::AnimEventData& event) {
    if (event.animEvent != AnimControl::AnimEvent::damage) return;
    // Any userData other than 1 means the left hand. Start looks the hands up just for a crab that
    // can attack, hence the null check. Reach is tested now, at the event, so a shark that has
    // moved away since the clip began is not hurt.
    const Handle<Transform>& claw = event.userData == 1 ? m_rightHand : m_leftHand;
    if (!claw || !Encounters::TouchesShark(claw->Position(), m_damagePointRadius)) return;
    Tarvo::Player& shark = *GameLogic::player();
    shark.OnAttackDamage(m_attackDamage, GetGameObject(), Tarvo::Player::DamageBlood::small, false);
    // Normalizing makes the push equally strong at any distance: an offset of (3, 4) becomes (0.6,
    // 0.8), which at a jolt speed of 10 gives (6, 8).
    shark.ApplyJolt(Normalized(shark.position() - m_transform->Position()) * m_damagePlayerJoltSpeed, 1);
}

void AICrab::OnCollisionStay(const Collision& collision) {
    // While the vortex pulls the crab in, contacts must not steer it or turn it round.
    if (m_state == State::vortexStunned) return;
    if (m_movementControl->FollowContact(collision, m_maxSlopeDot, m_wanderDirRight))
        m_wanderDirRight = !m_wanderDirRight;
}
