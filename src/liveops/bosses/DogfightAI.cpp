/*
 * Steers a plane that lines up behind the shark, dives at it, shoots and strikes with its
 * propeller. Each Tick picks a point behind the shark, lets ChangeState choose between lining up
 * and attacking by the distance to that point, softens the turn in Turn, and hands the result to
 * the movement control before Fire may shoot. The order matters, because Turn rewrites
 * m_desiredDirection, which the velocity, the rotation and the firing test read afterwards. A
 * propeller hit leads back to PrepareChase through BitTarget. AIStarDestroyer is a simpler ship
 * that flies straight ahead and is likewise held at z = 0.
 */
#include "liveops/bosses/DogfightAI.h"

#include "app/boot/App.h"
#include "creatures/ai/AnimControl.h"
#include "creatures/ai/MovementControl.h"
#include "creatures/hazards/BulletSpawner.h"
#include "engine/core/Enum.h"
#include "engine/core/Errors.h"
#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"

REGISTER(DogfightAI) {
    FIELD(m_currentState);
    FIELD(m_chaseDistance);
    FIELD(m_turnResistance);
    FIELD(m_minAltitude);
    FIELD(m_maxAltitude);
    FIELD(m_speed);
    FIELD(m_emergencyTurnResistance);
    FIELD(m_emergencyAltitude);
    FIELD(m_bulletsPerSecond);
    FIELD(m_bulletSpeed);
    FIELD(m_bulletFireConeAngle);
    FIELD(m_endChaseDistance);
    FIELD(m_endPrepareChaseDistance);
    FIELD(m_fireAlignmentFactor);
    FIELD(m_propellerDamage);
    FIELD(m_prepareChaseExtraDistance);
    FIELD(m_prepareChaseExtraHeight);
    FIELD(m_movementControl);
    FIELD(m_bulletSpawnPoint);
    OPTIONAL_FIELD(m_propellerDamageCollider);
    FIELD(m_propellerBlood);
    FIELD(m_forwardDirection);
    FIELD(m_rotateToVelocity);
    OPTIONAL_FIELD(m_animControl);
    OPTIONAL_FIELD(m_bulletSpawner);
    // OnCollisionEnter sends this message by its name as a string, so a rename has to change both
    // places.
    MESSAGE(BitTarget);
}

REGISTER(AIStarDestroyer) {
    FIELD(m_speed);
    FIELD(m_movementControl);
}

namespace {

constexpr Vector3 kGhostOffset{-5, 0, 0};  // where the plane looks for a shark that it cannot see
constexpr Vector3 kGhostVelocity{-5, 0, 0};
constexpr float kTargetHeadingRate = 5;  // a second
constexpr float kShotAnimationSeconds = 1;
constexpr float kPullAwayDelay = 0.25f;

Vector3 Flat(Vector3 v) { return {v.x, v.y, 0}; }

void PinToThePlayPlane(const Handle<RigidBody>& body) {
    if (!body) return;
    const Vector3 position = body->Position();
    body->SetPosition({position.x, position.y, 0});
}

}  // namespace

void DogfightAI::Start() {
    AICollisionBasedEntity::Start();
    // Worked out once, so a later change to m_bulletsPerSecond has no effect. Three bullets a
    // second give about 0.33 seconds between shots.
    m_bulletFireCooldownDuration = 1 / m_bulletsPerSecond;
    m_bulletFireCooldownTime = Time::Now();
    m_movementControl->m_aboveWaterMovement = AboveWaterMovement::free;
    m_prepareChaseOffset = {0, m_prepareChaseExtraHeight, 0};
    if (m_animControl) m_animControl->PlaySwim(0);
}

void DogfightAI::FixedUpdate() { PinToThePlayPlane(m_cachedRigidbody); }

void DogfightAI::Tick() {
    const Handle<Tarvo::Player> shark = GameLogic::player();
    if (App::paused() || !shark || !m_cachedRigidbody || isDestroyed) return;
    const float dt = Time::Delta();
    const Vector3 own = m_cachedRigidbody->Position();
    const bool sees = shark->CanBeAttacked();
    // The ghost is placed from the plane's own position each frame, so a cloaked shark's real
    // place does not steer the plane.
    const Vector3 target = sees ? shark->position() : own + kGhostOffset;
    const Vector3 targetVelocity = sees ? shark->velocity() : kGhostVelocity;
    const float targetSpeed = Magnitude(targetVelocity);
    // A shark at rest has no heading, and dividing by its speed would fail. The damped heading
    // then keeps its last value, so the plane still knows which side is behind.
    const Vector3 targetHeading = targetSpeed > 0 ? targetVelocity / targetSpeed : kZero3;

    // Behind the shark is against its damped heading, here as the previous frame left it. That
    // heading starts at zero, so at first the point is not shifted behind the shark at all.
    m_chaseDelta = -m_dampedTargetMoveDirection;
    m_targetDelta = Normalized(target - own);
    const Vector3 heading = Normalized(m_cachedRigidbody->Velocity());

    const bool preparing = m_currentState == EState::PrepareChase;
    // For a shark at x = 100 swimming right, the defaults aim at x = 95 in a chase and at x = 75,
    // 20 higher, while preparing.
    m_desiredPos = target + m_chaseDelta * (m_chaseDistance + (preparing ? m_prepareChaseExtraDistance : 0));
    if (preparing) m_desiredPos += m_prepareChaseOffset;
    // Only the point steered for is clamped, not the plane. A shark below the least altitude is
    // thus followed from above.
    m_desiredPos.y = Clamp(m_desiredPos.y, m_minAltitude, m_maxAltitude);
    m_desiredDirection = Normalized(m_desiredPos - own);
    // The distance is to the clamped point, not to the shark, so both end distances measure how
    // well the plane has reached its place.
    ChangeState(Distance(m_desiredPos, own), !shark->isDead());

    Turn(heading);
    m_desiredVelocity = m_desiredDirection * m_speed;
    if (targetSpeed > 0) {
        // A frame of 0.02 seconds covers a tenth of the way to the new heading. The clamp stops
        // frames longer than 0.2 seconds from overshooting it.
        m_dampedTargetMoveDirection =
            Lerp(m_dampedTargetMoveDirection, targetHeading, Clamp01(dt * kTargetHeadingRate));
    }
    m_movementControl->MoveTowardsVelocity(Flat(m_desiredVelocity), true, false);
    if (m_rotateToVelocity) m_cachedRigidbody->SetRotation(FromToRotation(m_forwardDirection, m_desiredDirection));
    if (sees && m_bulletSpawner) Fire();
}

void DogfightAI::ChangeState(float distance, bool sharkAlive) {
    switch (m_currentState) {
        case EState::Chase:
            // A dead shark ends the chase, and the case below keeps a new one from starting until
            // the shark is alive again.
            if (!sharkAlive || distance < m_endChaseDistance) m_currentState = EState::PrepareChase;
            break;
        case EState::PrepareChase:
            if (sharkAlive && distance < m_endPrepareChaseDistance) m_currentState = EState::Chase;
            break;
        default: throw Error("Unknown state:" + EnumName(m_currentState));
    }
}

void DogfightAI::Turn(Vector3 heading) {
    const float y = m_cachedRigidbody->Position().y;
    const float band = m_emergencyAltitude - m_minAltitude;
    // The share grows from 0 at m_minAltitude to 1 at m_emergencyAltitude, which by default lies
    // lower: at a height of 7.5 it is -2.5 / -5 = 0.5.
    float t = band == 0 ? 0 : Clamp01((y - m_minAltitude) / band);
    // Only a dive counts: level or climbing flight brings the share to 0, and a steeper descent
    // keeps more of it.
    t = Clamp01(t * Dot(heading, -kUp));
    const float resistance = m_turnResistance + (m_emergencyTurnResistance - m_turnResistance) * t;
    // Resistance is the share of the present heading that is kept, so a lower value turns harder.
    // Diving straight down at 7.5, the defaults give 0.75 - 0.5 * 0.5 = 0.5.
    m_desiredDirection = Slerp(m_desiredDirection, heading, resistance);
}

void DogfightAI::Fire() {
    const float now = Time::Now();
    // The default factor of 0.9 lets the plane fire within about 26 degrees of the line to the
    // target.
    if (Dot(m_desiredDirection, m_targetDelta) <= m_fireAlignmentFactor || now <= m_bulletFireCooldownTime) return;
    m_bulletFireCooldownTime = now + m_bulletFireCooldownDuration;
    // The spread is taken round the line to the target, not round the plane's nose.
    const Vector3 shot =
        AngleAxis(Random::Range(-m_bulletFireConeAngle, m_bulletFireConeAngle), kForward) * m_targetDelta;
    const Handle<RigidBody> bullet = m_bulletSpawner->SpawnBullet(
        m_bulletSpawnPoint->Position(), FromToRotation(kRight, shot), m_mainCollider, m_propellerDamageCollider);
    // The plane's speed is added so that it cannot catch up with its own bullets: 10 + 10 makes 20
    // by default.
    if (bullet) bullet->SetVelocity(shot * (m_speed + m_bulletSpeed));
    if (m_animControl) StartRoutine(PlayShot());
}

Routine DogfightAI::PlayShot() {
    m_animControl->PlayAttack(0);
    co_await Seconds(kShotAnimationSeconds);
    // The control is tested again because it may have gone during the wait.
    if (m_animControl) m_animControl->PlaySwim(0);
}

void DogfightAI::BitTarget() { StartRoutine(PullAway()); }

Routine DogfightAI::PullAway() {
    co_await Seconds(kPullAwayDelay);
    if (m_currentState == EState::Chase) m_currentState = EState::PrepareChase;
}

void DogfightAI::OnCollisionEnter(const Collision& collision) {
    if (!collision.gameObject || !collision.gameObject->CompareTag("Player") || !m_propellerDamageCollider) return;
    // The plane has other colliders as well, and touching those does no damage here.
    if (collision.thisCollider != m_propellerDamageCollider) return;
    GameLogic::player()->OnAttackDamage(m_propellerDamage, GetGameObject(), m_propellerBlood, true);
    // The propeller is the plane's bite.
    SendMessage("BitTarget");
}

void AIStarDestroyer::Tick() {
    if (App::paused() || !m_movementControl) return;
    m_desiredVelocity = GetTransform()->Right() * m_speed;
    m_movementControl->MoveTowardsVelocity(m_desiredVelocity, true, false);
    PinToThePlayPlane(GetComponent<RigidBody>());
}
