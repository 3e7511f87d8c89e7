/*
 * Holds the states of a beach figure: a SetState method enters each one, and UpdateState runs the
 * one that is current on each tick. Wandering is the hub, from which the figure idles, throws or
 * flees, and to which timed stuns, lures and flights return. Enter restarts m_stateTime, and the
 * timeouts compare against it, so a state has to be entered through it for its time limit to hold.
 * Stuns also change the clip rate, which StaysStunned or SetStateDie puts back to normal.
 */
#include "creatures/ai/CreatureActions.h"
#include "creatures/people/AISwimmer.h"
#include "creatures/people/SwimmerControls.h"
#include "engine/core/Random.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Renderer.h"
#include "foundation/utilities/UtilMotion.h"
#include "run/kills/KillFeedback.h"
#include "run/state/GameLogic.h"

using namespace CreatureActions;
using enum SoundEffect;

namespace {

constexpr float kTurnaroundDistance = 0.1f;
// The goal is put this far ahead of the figure on each tick, so it keeps running and does not
// arrive.
constexpr float kFleeDistance = 10;
constexpr float kFacingViewer = 90;
constexpr float kShortPanic = 1;
constexpr float kThrowBlendTime = 0.05f;
// Drawn on each idle tick, so the number of calls grows with the tick rate: at 60 ticks a second
// it comes to roughly one call in 1.7 seconds.
constexpr float kPenguinCallChance = 0.01f;
constexpr float kStunArrivalDistance = 0.5f;
constexpr float kStunDriftRange = 2;
constexpr float kLaserArrivalDistance = 0.25f;
constexpr float kLaserDriftRange = 1;
constexpr float kLaserAnimationRate = 2;

}  // namespace

void AISwimmer::Enter(State state) {
    m_state = state;
    m_stateTime = 0;
}

void AISwimmer::UpdateState() {
    switch (m_state) {
        case State::idle: UpdateIdle(); break;
        case State::wander: UpdateWander(); break;
        case State::evade: UpdateEvade(); break;
        case State::shoot: UpdateShoot(); break;
        case State::lure: UpdateLure(); break;
        case State::stunned:
            // This stun has no time limit of its own; it lasts until something else changes the
            // state, such as OnStunEscape or a bite.
            UpdateMode();
            Drift(kStunArrivalDistance, kStunDriftRange);
            Splash();
            break;
        case State::laserStunned:
            // On false the figure is already wandering again, so it must not be given a drift
            // goal.
            if (!StaysStunned(m_laserStunTime)) break;
            Drift(kLaserArrivalDistance, kLaserDriftRange);
            Splash();
            break;
        case State::hitStunned:
            // The position is written back on each tick, which undoes any movement since the hit.
            if (StaysStunned(m_hitStunTime)) m_transform->SetPosition(m_hitStunPosition);
            break;
        case State::frozen: StaysStunned(m_frozenTime); break;
        case State::medusaStunned:
            if (StaysStunned(m_medusaStunTime)) Drift(kLaserArrivalDistance, kLaserDriftRange);
            break;
        case State::vortexStunned: SteerIntoVortex(*m_movementControl, m_stateTime, m_randomizer); break;
        default: break;
    }
}

void AISwimmer::SetStateWander() {
    // This has to come before Enter, which overwrites the state it asks about. Only a flight that
    // ends here starts the lock; coming from an idle or a stun does not.
    if (m_state == State::evade) m_evadeDisableTimer = m_evadeLockTime;
    Enter(State::wander);
    m_targetObject = nullptr;
    m_animControl->SetPanic(false);
    m_walkTimer = 0;
    if (m_isBeachBystander) m_idleWaitTime = Random::Range(m_idleOffTimeMin, m_idleOffTimeMax);
    UpdateMode();
}

void AISwimmer::UpdateWander() {
    UpdateMode();
    const float end = m_homePos.x + (m_wanderDirRight ? m_wanderRangeX : -m_wanderRangeX);
    m_movementControl->MoveTowardsXPos(end);
    // The flag is cleared as it is read, and the two reasons to turn are joined into one test, so
    // the direction flips once even if both hold.
    if (std::exchange(m_hasToTurn, false) || std::abs(end - Position().x) < kTurnaroundDistance) {
        m_wanderDirRight = !m_wanderDirRight;
    }
    CheckIdle();
    // CheckThrow and CheckFlee answer to different values of m_playerReaction, so at most one of
    // them acts.
    CheckThrow();
    CheckFlee();
}

// The clip has to be in State::swim as well as the mode in walk, so a figure in the middle of a
// turn does not count as strolling.
bool AISwimmer::IsStrolling() const {
    return m_isBeachBystander && m_state == State::wander && m_mode == Mode::walk &&
           m_animControl->state() == AnimControl::State::swim;
}

void AISwimmer::CheckIdle() {
    if (Dances() && m_mode == Mode::walk) {
        m_currentIdleTimer += Time::Delta();
        if (m_currentIdleTimer < m_maxIdleTimer) return;
        // The timer restarts before the draw, so a failed draw costs a full wait and is not
        // repeated on the next tick.
        m_currentIdleTimer = 0;
        if (Random::Value() > m_idleProbability) return;
        SetStateIdle(false);
        SetMode(Mode::dance);
    } else if (IsStrolling()) {
        m_walkTimer += Time::Delta();
        if (m_walkTimer > m_idleWaitTime) SetStateIdle(false);
    }
}

void AISwimmer::CheckThrow() {
    const Handle<Transform> shark = SharkTransform();
    if (!shark || m_playerReaction != PlayerReaction::attack || m_attackTime > 0 || !IsStrolling()) return;
    const Vector3 way = shark->Position() - Position();
    // A shark at or above the surface is seen at any height. Under water it has to be within
    // m_seeAttackerDistanceY: by default, one 3 units below is missed even when it is close in x.
    const bool inSight = shark->Position().y >= GameLogic::WaterHeight || std::abs(way.y) <= m_seeAttackerDistanceY;
    if (inSight && std::abs(way.x) <= m_seeAttackerDistanceX) SetStateShoot(shark);
}

void AISwimmer::CheckFlee() {
    const Handle<Transform> shark = SharkTransform();
    const AnimControl::State clip = m_animControl->state();
    if (!shark || m_evadeDisableTimer > 0 || SharkIsCloaked() || m_playerReaction != PlayerReaction::avoid) return;
    // Only a figure that is moving or turning takes fright; during other clips the shark is
    // ignored.
    if (clip != AnimControl::State::swim && clip != AnimControl::State::turn) return;

    const Vector3 way = shark->Position() - Position();
    const bool submerged = shark->Position().y < GameLogic::WaterHeight;
    if (std::abs(way.x) > m_seeAttackerDistanceX) return;
    if (submerged && !m_isTukka && std::abs(way.y) > m_seeAttackerDistanceY) return;

    if (m_isTukka && !submerged) {
        SetStateIdle(true);
        // This follows SetStateIdle because both start a clip, and the praying one has to be the
        // last.
        SetMode(Mode::pray);
    } else if (m_isBeachBystander && m_mode == Mode::walk && !m_isTukka && !m_isSharkMan && !m_isElf) {
        // An ordinary bystander on land panics on the spot first; UpdateIdle turns that into
        // flight when the time is up.
        SetStateIdle(true);
    } else {
        SetStateEvade(shark);
    }
}

void AISwimmer::SetStateIdle(bool panicIdle) {
    m_movementControl->SnapStop();
    Enter(State::idle);
    // Dancers turn towards the viewer, the others to a random angle.
    m_idleRot = Dances() ? kFacingViewer : Util::RandAngleDegrees();
    if (m_canSwim) {
        m_animControl->PlayBeachIdle(panicIdle ? SwimmerAnimControl::kPanicIdle : Util::RandRange(0, 1));
    } else {
        m_animControl->PlayIdle();
    }
    const bool brief = panicIdle && (m_isSharkMan || m_isElf);
    m_idleWaitTime = brief ? kShortPanic : Random::Range(m_idleOnTimeMin, m_idleOnTimeMax);
    if (panicIdle) return;
    if (m_isSharkMan) KillFeedback::PlayAt(sfx_SharkManLaugh, Position());
    if (m_isElf) PlayFromOwnSource(*this, sfx_SharkManLaugh);
}

void AISwimmer::UpdateIdle() {
    m_movementControl->SnapStop();
    m_movementControl->RotateToYawAngle(m_idleRot);
    // Only the height is refreshed. UpdateMode would choose a mode by depth and so end a dance or
    // a prayer.
    UpdateFixedY();
    if (m_isElf) PlayFromOwnSource(*this, sfx_SharkManLaugh);
    if (m_isPenguin && Random::Value() < kPenguinCallChance) {
        PlayOneOf(*this, {sfx_penguinIdle1, sfx_penguinIdle2, sfx_penguinIdle3, sfx_penguinIdle4});
    }
    if (m_stateTime <= m_idleWaitTime) return;

    // Forgetting the mode makes UpdateMode start a moving clip even if the depth is the same as
    // before the idle. SetStateWander calls UpdateMode itself; SetStateEvade does not, hence the
    // call below.
    m_mode = Mode::none;
    if (m_animControl->playingPanicIdle()) {
        SetStateEvade(SharkTransform());
        UpdateMode();
    } else {
        SetStateWander();
    }
}

void AISwimmer::OnStunEscape(Handle<Eater>) { SetStateEvade(SharkTransform()); }

void AISwimmer::SetStateEvade(Handle<Transform> target) {
    m_targetObject = std::move(target);
    Enter(State::evade);
    m_animControl->SetPanic(true);
    if (m_isElf) PlayFromOwnSource(*this, sfx_beachbystander_male_aarrgh);
}

// Each tick moves the goal: at x 3 with the shark at 5 it makes for -7. With both at the same x it
// goes left. Losing the target or a cloaked shark ends the flight early, and the evade lock starts
// then too.
void AISwimmer::UpdateEvade() {
    UpdateMode();
    if (!m_targetObject || SharkIsCloaked()) {
        SetStateWander();
        return;
    }
    const float x = Position().x;
    m_movementControl->MoveTowardsXPos(x > m_targetObject->Position().x ? x + kFleeDistance : x - kFleeDistance);
    if (m_stateTime > m_evadeTimeout) SetStateWander();
}

void AISwimmer::SetStateShoot(Handle<Transform> target) {
    m_targetObject = std::move(target);
    Enter(State::shoot);
    m_animControl->SetPanic(false);
    m_animControl->PlayShoot(kThrowBlendTime);
    // The cooldown starts with the clip and not with the release, so the clip's own length counts
    // towards it.
    m_attackTime = m_attackCoolDownTime;
}

void AISwimmer::UpdateShoot() {
    m_movementControl->SnapStop();
    if (m_targetObject) m_movementControl->RotateToLeftRightDir(m_targetObject->Position().x >= Position().x);
    // The clip's state is tested as well, since isFinished alone could refer to a clip other than
    // the throw.
    if (m_animControl->state() != AnimControl::State::shoot || !m_animControl->isFinished()) return;
    SetStateWander();
    // SetStateWander changes the clip only if the mode changes. The mode usually stays walk during
    // a throw, so it is set again to replace the finished clip.
    SetMode(m_mode);
}

void AISwimmer::OnAnimEvent(const AnimControl::AnimEventData& event) {
    if (event.animEvent == AnimControl::AnimEvent::shoot) ThrowProjectile();
}

void AISwimmer::ShowAttackDummy(bool show) {
    if (const Handle<Renderer> renderer = m_attackDummy ? m_attackDummy->GetComponent<Renderer>() : nullptr) {
        renderer->SetEnabled(show);
    }
}

void AISwimmer::ThrowProjectile() {
    // The dummy goes as the projectile takes its place, and Tick shows it again after the
    // cooldown. It is hidden even if the checks below then stop the throw.
    ShowAttackDummy(false);
    const Handle<Transform> shark = SharkTransform();
    if (!m_attackTransform || !m_attackProjectilePrefab || !shark) return;
    const Vector3 from = m_attackTransform->Position();
    Shoot(m_attackProjectilePrefab, {from.x, from.y, 0}, shark->Position() - from,
          LobVelocity(from, shark->Position(), m_attackProjectileSpeed), m_attackDamage);
    KillFeedback::PlayAt(sfx_lobSnowball, Position());
}

void AISwimmer::SetStateStunned() {
    Enter(State::stunned);
    m_targetObject = nullptr;
    m_evadeDisableTimer = 0;
    m_animControl->SetPanic(true);
    m_walkTimer = 0;
    // Centre and goal both start at the current place, so the first Drift counts as arrived and
    // picks a new goal at once.
    m_stunPosX = m_stunDestPosX = Position().x;
    m_stunSplashTimer = 0;
    UpdateMode();
}

void AISwimmer::SetStateLaserStunned(float stunTime) {
    Enter(State::laserStunned);
    m_laserStunTime = stunTime;
    if (m_HACKFirstTime) return;
    m_stunPosX = m_stunDestPosX = Position().x;
    // The clips run at double speed until StaysStunned sets the rate back to 1.
    m_animControl->SetGlobalRateScale(kLaserAnimationRate);
}

void AISwimmer::SetStateHitStunned(float stunTime) {
    Enter(State::hitStunned);
    m_hitStunTime = stunTime;
    if (m_HACKFirstTime) return;
    m_hitStunPosition = Position();
    m_animControl->SetGlobalRateScale(0);
}

void AISwimmer::Petrify(State state) {
    // An effect can arrive before the first tick. The set-up ends by entering the wander state, so
    // it has to run before Enter, or it would wipe out the stun.
    HACKStart();
    Enter(state);
    m_stunPosX = m_stunDestPosX = Position().x;
    m_movementControl->MoveTowardsVelocity(kZero3, true);
    // A rate of 0 holds the figure in its present pose.
    m_animControl->SetGlobalRateScale(0);
}

void AISwimmer::SetStateFrozen(float freezeTime) {
    m_frozenTime = freezeTime;
    Petrify(State::frozen);
}

void AISwimmer::SetStateMedusaStunned(float stunTime) {
    m_medusaStunTime = stunTime;
    Petrify(State::medusaStunned);
}

// The current state's time is compared with the given limit, and a time equal to the limit still
// counts as stunned. Until it is over, UpdateMode keeps mode and height up to date.
bool AISwimmer::StaysStunned(float stunTime) {
    if (m_stateTime <= stunTime) {
        UpdateMode();
        return true;
    }
    m_animControl->SetGlobalRateScale(1);
    // EndStunLook needs the stun's own state, so it comes before SetStateWander replaces it. A hit
    // stun is left out.
    if (m_state != State::hitStunned) EndStunLook(*this, m_state);
    SetStateWander();
    return false;
}

// New goals are drawn around the place where the stun began, not around the last goal, so the
// figure does not stray: from x 10 with a range of 2, each goal lies between 8 and 12.
void AISwimmer::Drift(float arrivalDistance, float range) {
    if (std::abs(m_stunDestPosX - Position().x) < arrivalDistance) {
        m_stunDestPosX = m_stunPosX + Random::Range(-range, range);
    }
    m_movementControl->MoveTowardsXPos(m_stunDestPosX);
}

void AISwimmer::Splash() {
    // Figures that are walking or dancing are out of the water and make no splash.
    if (m_mode == Mode::swim || m_mode == Mode::wade) SplashAbout(m_stunSplashTimer, Position());
}

// UpdateState sets no time limit for this state; its running time goes to SteerIntoVortex instead.
void AISwimmer::SetStateVortexStunned() {
    Enter(State::vortexStunned);
    Encounters::FreeDepth(*GetComponent<RigidBody>());
    m_movementControl->SetMovementSpeed(kSuctionStartSpeed);
    m_movementControl->OnVortexStun();
    m_animControl->PlayDie(false);
}

void AISwimmer::OnLured(Handle<Transform> target, bool on) {
    if (on) {
        SetStateLured(std::move(target));
    } else {
        SetStateWander();
    }
}

void AISwimmer::SetStateLured(Handle<Transform> target) {
    m_targetObject = std::move(target);
    Enter(State::lure);
    m_movementControl->SetMovementSpeed(LureSpeed());
}

void AISwimmer::UpdateLure() {
    UpdateMode();
    // If the target is gone the figure gets no new goal, but it stays lured until OnLured is
    // called with false.
    if (m_targetObject) m_movementControl->MoveTowardsPoint(m_targetObject->Position(), true);
}

void AISwimmer::SetStateVevararaPortalStuned(bool value) {
    m_isVevararaPortalStuned = value;
    if (value) {
        // UpdateState does nothing for State::none, so the figure takes no action of its own until
        // this is called again with false.
        Enter(State::none);
    } else {
        SetStateWander();
    }
}

void AISwimmer::SetStateDie() {
    m_state = State::die;
    m_targetObject = nullptr;
    // The figure may die while petrified at rate 0; without this reset its later clips would stand
    // still.
    m_animControl->SetGlobalRateScale(1);
}

void AISwimmer::OnBitten(Handle<Eater>, Ref<KillAccumulator>) {
    SetStateDie();
    // The flags are tested one by one, so a figure that has several of them plays a sound for
    // each.
    if (m_isPenguin) PlayOneOf(*this, {sfx_penguinDie1, sfx_penguinDie2});
    if (m_isEskimoMan) PlayOneOf(*this, {sfx_MaleScream1, sfx_MaleScream2});
    if (m_isMarlo) PlayFromOwnSource(*this, sfx_marlo_yeah);
}
