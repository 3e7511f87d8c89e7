/*
 * Holds the boss's phases, each as a Start method that sets up clip, speed and flags and an Update
 * method that Tick calls until it starts another phase. Every Start goes through Enter, so the
 * time limits count from the beginning of the phase. Walking phases must call for movement each
 * frame, while the standing ones set the speed to 0 and leave the body alone. Swipes and hit
 * reactions are timed by their clips: the phase waits until the animation control has left that
 * state.
 */
#include "app/sound/SoundEffect.h"
#include "creatures/ai/AnimControl.h"
#include "creatures/ai/Encounters.h"
#include "creatures/crabs/AIGiantCrab.h"
#include "creatures/crabs/CrabControls.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "foundation/utilities/Util.h"
#include "liveops/bosses/GiantCrabSpawnerData.h"
#include "run/kills/KillFeedback.h"
#include "run/player/Player.h"
#include "run/player/PlayerFeedback.h"
#include "run/state/GameLogic.h"

namespace {

void PointOutWeakPoint() {
    using namespace Tarvo::PlayerFeedback;
    ShowLocalized(Style::InfoBlink, Tone::Default, "IG_TEXTPULSE_ATTACK_WEAK");
}

}  // namespace

// Restarts the clock along with the phase; changing m_bossState alone would leave the old time
// running and could end the new phase at once.
void AIGiantCrab::Enter(BossState state) {
    m_bossState = state;
    m_stateTime = 0;
}

void AIGiantCrab::StartMuckAbout() {
    Enter(BossState::muckAbout);
    m_pauseTimer = 0;
    m_animControl->PlayWalkRight();
    PickStep();
}

void AIGiantCrab::PickStep() {
    // A coin decides between a short, fast dash of 10 to 14 and a longer, slower walk of 14 to 40,
    // before scaling.
    const bool dash = Util::RandBool();
    const float length = dash ? Random::Range(m_muckAboutDistanceMin, m_muckAboutFastDistance)
                              : Random::Range(m_muckAboutFastDistance, m_muckAboutDistanceMax);
    const float speed = dash ? Random::Range(m_speedMuckAboutFastMin, m_speedMuckAboutFastMax)
                             : Random::Range(m_speedMuckAboutNormalMin, m_speedMuckAboutNormalMax);
    const float x = m_transform->Position().x;
    // A second coin proposes a side, which is kept if the step fits the arena there; otherwise the
    // crab goes the other way. In an arena from 0 to 50, a step of 25 right from 30 would end at
    // 55, so it goes left to 5.
    const bool right = Util::RandBool() ? x + length <= m_arenaRight : x - length < m_arenaLeft;
    m_targetX = right ? x + length : x - length;
    m_movementControl->SetMovementSpeed(speed * SpeedScale());
}

void AIGiantCrab::UpdateMuckAbout() {
    const Vector3 position = m_transform->Position();
    if (m_pauseTimer > 0) {
        // Its own x as the target gives distance 0 and so velocity 0, which holds the crab in
        // place. Nothing below runs during a pause, so attacks and runs begin only while it walks.
        m_movementControl->MoveTowardsPointX(position.x);
        if (Encounters::CountDown(m_pauseTimer)) PickStep();
        return;
    }
    m_movementControl->MoveTowardsPointX(m_targetX);
    if (m_movementControl->atTargetPoint()) {
        m_pauseTimer = Random::Range(m_muckAboutPauseTimeMin, m_muckAboutPauseTimeMax);
    } else if (m_stateTime >= m_muckAboutGoToRunAwayTime) {
        StartRunAway();
    } else if (m_stateTime >= m_muckAboutNoAttackTime &&
               Encounters::IsSharkWithin(position, m_movementControl->radius() + m_seeVictimRange)) {
        StartAttack();
    }
}

void AIGiantCrab::StartAttack() {
    Enter(BossState::attack);
    m_hitPlayer = false;
    m_numAttacksAttempted = 0;
    m_attackWaitTimer = m_attackTimeFirst;
    m_isPlayingAttackAnim = false;
}

// Stands still during a swipe. With three attempts allowed, two finished ones mean the last is
// under way, which gets its own speed; before that, a shark more than 10 away is chased at the
// fast one.
float AIGiantCrab::ChaseSpeed(float distance) const {
    if (m_isPlayingAttackAnim) return 0;
    if (m_numAttacksAttempted == m_maxAttackAttempts - 1) return m_speedAttackChaseLastOne;
    return distance > m_attackChaseFastDist ? m_speedAttackChaseFast : m_speedAttackChase;
}

void AIGiantCrab::UpdateAttack() {
    // Counts down on every frame, swiping or not, so the call must stay outside the condition
    // below.
    const bool rested = Encounters::CountDown(m_attackWaitTimer);
    const Vector3 position = m_transform->Position();
    // The shark may leave the arena, but the crab follows it only to the edge.
    m_targetX = Clamp(GameLogic::player()->position().x, m_arenaLeft, m_arenaRight);
    m_movementControl->SetMovementSpeed(ChaseSpeed(std::abs(m_targetX - position.x)) * SpeedScale());
    m_movementControl->MoveTowardsPointX(m_targetX);

    if (rested && !m_isPlayingAttackAnim &&
        Encounters::IsSharkWithin(position, m_movementControl->radius() + m_attackVictimRange)) {
        Swipe();
    }
    if (m_isPlayingAttackAnim) {
        // Returning here lets a swipe finish even when the time for the round is over. The attempt
        // is counted when its clip ends, not when it starts.
        if (m_animControl->state() == AnimControl::State::attack) return;
        m_isPlayingAttackAnim = false;
        m_attackWaitTimer = m_attackTimeAfterAttack;
        ++m_numAttacksAttempted;
    }

    const bool spent = m_numAttacksAttempted >= m_maxAttackAttempts;
    // Three swipes without a hit lead to the stagger. A round with a hit, or one that ran out of
    // time before its last swipe, leads back to wandering.
    if (spent && !m_hitPlayer) {
        StartVulnerable();
    } else if (spent || m_stateTime > m_attackStateMaxTime) {
        StartMuckAbout();
    }
}

void AIGiantCrab::Swipe() {
    if (Util::RandBool()) {
        m_animControl->PlayAttackOneTwo();
    } else if (m_transform->Position().x >= GameLogic::player()->position().x) {
        m_animControl->PlayAttackLeftSlow();
    } else {
        m_animControl->PlayAttackRightFast();
    }
    m_isPlayingAttackAnim = true;
    KillFeedback::PlayAt(SoundEffect::sfx_GiantCrabAttackSwipe, m_transform->Position());
}

void AIGiantCrab::StartVulnerable() {
    Enter(BossState::vulnerable);
    m_animControl->PlayVulnerable();
    m_movementControl->SetMovementSpeed(0);
    // UpdateVulnerable gives no movement orders, so the speed left over from the chase must be
    // cleared here or the crab would slide on.
    m_rigidbody->SetVelocity(kZero3);
    m_isPlayingHitReactAnim = false;
    m_weakPointWibblePhase = 0;
    PointOutWeakPoint();
}

void AIGiantCrab::UpdateVulnerable() {
    if (!m_isPlayingHitReactAnim) {
        // Less health means less time to strike: 3 seconds at full health, 2.25 at half. The limit
        // doesn't cut off a hit reaction.
        if (m_stateTime > Lerp(m_vulnerableStateTimeEnd, m_vulnerableStateTimeStart, m_health)) StartMuckAbout();
        return;
    }
    if (m_animControl->state() == AnimControl::State::hitReact) return;
    m_isPlayingHitReactAnim = false;
    if (!m_isAboutToDie) return StartRunAway();
    StartNearlyDead();
    // Saved at once, so the spawner has a pose to go with the zero health even if the crab is
    // culled before its next Tick.
    SaveDeathTransform();
}

void AIGiantCrab::StartRunAway() {
    Enter(BossState::runAway);
    m_targetX = Util::RandBool() ? m_arenaLeft : m_arenaRight;
    m_animControl->PlayWalkRight();
    m_movementControl->SetMovementSpeed(m_runAwaySpeed);
}

void AIGiantCrab::UpdateRunAway() {
    m_movementControl->MoveTowardsPointX(m_targetX);
    // Runs back and forth between the ends until the time is up. The exact comparison holds
    // because the target is a plain copy of one of the limits.
    if (m_movementControl->atTargetPoint()) m_targetX = m_targetX == m_arenaLeft ? m_arenaRight : m_arenaLeft;
    if (m_stateTime > m_runAwayStateMaxTime) StartMuckAbout();
}

// Shrinks the collider from its current size, so it may run only once per crab: either from Start
// for a crab that comes back collapsed or at the end of the last hit reaction.
void AIGiantCrab::StartNearlyDead() {
    Enter(BossState::nearlyDead);
    m_animControl->PlayDie(false);
    m_isPlayingAttackAnim = false;
    m_isPlayingHitReactAnim = false;
    m_movementControl->SetMovementSpeed(0);
    m_weakPointWibblePhase = 0;
    m_waitingForDeathBlow = false;
    KillFeedback::PlayAt(SoundEffect::sfx_crabgiant_death, m_transform->Position());

    const float radius = m_coll->Radius();
    m_coll->SetRadius(radius * m_deadCollScale);
    // Lowers the centre by what the radius lost, so the sphere's lowest point stays put: radius 10
    // becomes 7 with the centre at -3, and the bottom is still at -10.
    m_coll->SetCenter({0, radius * m_deadCollScale - radius, 0});
    // The movement control keeps its own copy of the radius, which would otherwise be the old one.
    m_movementControl->RefreshCollisionRadius();
}

void AIGiantCrab::UpdateNearlyDead() {
    if (std::exchange(m_restoreDeathFrame, false)) m_animControl->PlayDieLastFrame();
    // Repeated each frame, since the collapsed crab may still fall or settle.
    SaveDeathTransform();
    // The weak point shows after a delay and the hint appears once. A crab that comes back
    // collapsed waits again, as its clock starts anew.
    if (m_waitingForDeathBlow || m_stateTime <= m_finalWeakPointAppearTime) return;
    m_waitingForDeathBlow = true;
    PointOutWeakPoint();
}

void AIGiantCrab::SaveDeathTransform() {
    if (!m_spawnerData) return;
    m_spawnerData->m_deathPos = m_transform->Position();
    m_spawnerData->m_deathRot = m_transform->Rotation();
}
