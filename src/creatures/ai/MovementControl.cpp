/*
 * Steers a creature's rigid body towards a point or velocity. The move calls work out a linear and
 * an angular velocity and store them; Update then allows one write, which the next FixedUpdate
 * makes to the body. Water currents and collision jolts arrive between these steps and are mixed
 * into the next move. Falling, a lock after re-entering the water and a ceiling for baby sharks
 * limit the vertical speed. Subclasses can use the remaining angle to ask for a turn clip.
 */
#include "creatures/ai/MovementControl.h"

#include "app/boot/App.h"
#include "creatures/ai/AI.h"
#include "engine/core/Register.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "foundation/utilities/UtilMotion.h"
#include "run/player/Player.h"
#include "run/spawning/SpawnedObject.h"
#include "run/state/GameLogic.h"
#include "sharks/companions/BabyShark.h"

REGISTER(MovementControl) {
    FIELD(m_rotateToMovementDirection);
    FIELD(m_alwaysFacingRight);
    FIELD(m_rotateFlat);
    FIELD(m_rotateLimitedAtLowSpeed);
    FIELD(m_rotBlendSpeed);
    FIELD(m_aboveWaterMovement);
    FIELD(m_waterCurrentInfluence);
    FIELD(m_bounceOffCollision);
    FIELD(m_collReactAffectRotation);
    FIELD(m_breachSpeedClampMargin);
    FIELD(m_breachSpeedClampTop);
    FIELD(m_breachSpeedClampSurface);
    FIELD(m_cheapMovementOffScreen);
    FIELD(m_noPhysicsOffScreen);
    FIELD(m_eatThroughObstructions);
    FIELD(m_movementSpeed);
    FIELD(m_movementSpeedScalerWolf);
    FIELD(m_slowDistance);
    FIELD(m_smoothVelocityChange);
    MESSAGE(OnWaterCurrentVelocityDetected);
}

namespace {

constexpr float kArrivalsPerSecond = 30;  // a point that is nearer than one such step counts as reached
constexpr float kAcceleration = 256;
constexpr float kGentleAcceleration = 32;
constexpr float kAccelerationDampingRange = 8;
constexpr float kBreachLockDepth = 1.5f;
constexpr float kCeilingMargin = 10;
constexpr float kMinSquaredHeading = 0.01f;
constexpr float kTurnShareWhenFalling = 0.2f;
constexpr float kTurnDampingDegrees = 20;
constexpr float kShoreDepth = 2;
constexpr float kMinFloorNormalY = 0.5f;

bool WolfSlowsTheWorld() {
    const Handle<Tarvo::Player>& player = GameLogic::player();
    return player && player->IsGoldRush && player->PlayerIsWolf();
}

float GravityScaleOfCompanions() { return GameLogic::player() ? GameLogic::player()->GravityScale() : 1; }

}  // namespace

void MovementControl::Awake() {
    m_transform = GetTransform();
    // The body may sit on a child object, so it can be missing; the move and apply steps check for
    // that.
    m_rigidbody = GetComponentInChildren<RigidBody>();
}

void MovementControl::Start() {
    m_animControl = GetComponent<AnimControl>();
    m_isBabyShark = static_cast<bool>(GetComponent<BabyShark>());
    m_ai = GetComponent<AI>();
    m_spawnedObject = GetComponent<SpawnedObject>();
    m_canBreach = m_aboveWaterMovement != AboveWaterMovement::disallow;
    // Starting from the real position keeps the first Update from seeing a fall into the water
    // that never happened.
    m_wasAboveWater = m_transform->Position().y > GameLogic::WaterHeight;
    if (m_noPhysicsOffScreen && m_spawnedObject) m_spawnedObject->SetPhysicsCull(true);
}

void MovementControl::Update() {
    if (App::paused()) return;
    const bool aboveWater = m_transform->Position().y > GameLogic::WaterHeight;
    // Crossing the surface downwards sets the lock; HoldUnderSurface releases it.
    if (m_wasAboveWater && !aboveWater) m_breachLock = true;
    m_wasAboveWater = aboveWater;
    m_canBreach = m_aboveWaterMovement != AboveWaterMovement::disallow && !m_breachLock;
    m_collReactBlend = std::max(0.0f, m_collReactBlend - m_collReactBlendRate * Time::FixedDelta());
    canApplyUpdate = true;
}

void MovementControl::FixedUpdate() {
    // Several physics steps may fall within one frame, but only the first writes the velocities,
    // so later ones do not undo what physics has done to the body since.
    if (!canApplyUpdate) return;
    ApplyUpdate();
    canApplyUpdate = false;
}

void MovementControl::ApplyUpdate() {
    if (!m_rigidbody || m_rigidbody->IsKinematic()) return;
    m_rigidbody->SetVelocity(m_setMovementVelocity);
    if (!m_alwaysFacingRight) m_rigidbody->SetAngularVelocity(m_setAngularVelocity);
    // A current lasts for one applied update and must be reported again to keep pushing.
    m_waterCurrentVelocity = kZero3;
}

// True means that the caller must skip its own steering. With m_noPhysicsOffScreen nothing is
// computed at all; with cheap movement the body heads straight for the point at full speed,
// without slowing, turning or a check for arrival.
bool MovementControl::MovesCheaply(Vector3 targetPoint) {
    if (!m_spawnedObject || m_spawnedObject->isOnScreen()) return false;
    if (m_noPhysicsOffScreen) return true;
    if (!m_cheapMovementOffScreen) return false;
    m_setMovementVelocity = Normalized(targetPoint - m_transform->Position()) * m_movementSpeed;
    m_setAngularVelocity = kZero3;
    return true;
}

void MovementControl::MoveTowardsPoint(Vector3 targetPoint, bool snapVelocity, bool reverse) {
    if (MovesCheaply(targetPoint)) return;

    const float worldRate = WolfSlowsTheWorld() ? m_movementSpeedScalerWolf : 1;
    // Set on each move, so the animation returns to its normal rate once the wolf's slowdown ends.
    if (m_animControl) m_animControl->SetGlobalRateScale(worldRate);
    float speed = m_movementSpeed * m_movementSpeedScaleModifier * worldRate;

    Vector3 velocity = targetPoint - m_transform->Position();
    const float distance = Magnitude(velocity);
    m_atTargetPoint = distance <= m_veryCloseDist;
    if (!m_atTargetPoint) {
        // Inside the slow distance the speed falls in proportion: at 5 units of 10, a speed of 20
        // becomes 10.
        if (distance < m_slowDistance) speed *= distance / m_slowDistance;
        // At speed 60 a point nearer than 60 / 30 = 2 units counts as reached. From 1.5 units away
        // the velocity becomes 45, which covers the gap in a thirtieth of a second instead of
        // shooting past.
        m_atTargetPoint = distance < speed / kArrivalsPerSecond;
        velocity *= m_atTargetPoint ? kArrivalsPerSecond : speed / distance;
    }
    MoveTowardsVelocity(velocity, snapVelocity, reverse);
}

void MovementControl::MoveTowardsVelocity(Vector3 desiredVelocity, bool snap, bool reverse) {
    if (!m_rigidbody || m_rigidbody->IsKinematic()) return;

    // Kept apart from `target`, whose vertical part may be changed below, so that the body can
    // still face where it wants to go.
    const Vector3 wanted = desiredVelocity + m_waterCurrentVelocity;
    Vector3 target = wanted;
    Vector3 velocity = m_rigidbody->Velocity();
    const bool falling = IsFalling();
    if (falling) {
        const float gravityScale = NormalGravityScale * (m_isBabyShark ? GravityScaleOfCompanions() : 1);
        velocity += Physics::kGravity * gravityScale * Time::Delta();
        // Using the falling speed as the target leaves the fall to gravity; steering in the air
        // works only sideways.
        target.y = velocity.y;
    }
    const bool heldUnder = HoldUnderSurface(target, velocity);
    const bool useFixVel = heldUnder || (m_collReactBlend > 0 && !m_collReactAffectRotation);

    if (snap) {
        velocity = target;
    } else {
        // With a fixed step of 0.02 seconds the change per call is limited to 5.12 units a second,
        // or 0.64 when gentle, before damping.
        const float acceleration = falling || m_smoothVelocityChange ? kGentleAcceleration : kAcceleration;
        Util::MoveTowardsVector3WithDamping(velocity, target, acceleration * Time::FixedDelta(),
                                            kAccelerationDampingRange);
    }

    // The jolt keeps its full strength while the blend is at least 0.5 and then fades: a blend of
    // 0.25 gives a share of 0.5.
    const float bounce = Clamp01(2 * m_collReactBlend);
    // Mixed in before the rotation, the jolt also turns the body. Otherwise it is added after
    // UpdateRotation, and the body is thrown while facing its wanted way.
    if (bounce > 0 && m_collReactAffectRotation) velocity = Lerp(m_setMovementVelocity, m_collReactVel, bounce);
    if (m_isBabyShark) velocity.y = LimitClimb(velocity.y);

    // Stored before the rotation step, which reads its length to limit turning.
    m_setMovementVelocity = velocity;
    UpdateRotation(useFixVel, wanted, velocity, reverse, snap);
    if (bounce > 0 && !m_collReactAffectRotation) m_setMovementVelocity = Lerp(velocity, m_collReactVel, bounce);
}

bool MovementControl::IsFalling() const {
    return m_aboveWaterMovement == AboveWaterMovement::fall && m_transform->Position().y > GameLogic::WaterHeight;
}

// Lets an upward push die out at the surface, so that a body that has just fallen in does not leap again.
bool MovementControl::HoldUnderSurface(Vector3& target, Vector3 velocity) {
    if (!m_breachLock) return false;
    const float depth = GameLogic::WaterHeight - m_transform->Position().y;
    // The lock ends as soon as the creature stops pushing upwards or is deeper than 1.5 units.
    m_breachLock = target.y > 0 && depth <= kBreachLockDepth;
    // A sinking body gains its upward speed with depth: at 0.5 deep, -4 and a target of 6 give 1.
    // One that is not sinking may rise no faster than its depth, so 0.3 deep allows 0.3.
    if (m_breachLock) target.y = velocity.y < 0 ? Lerp(velocity.y, target.y, depth) : Clamp01(depth);
    return m_breachLock;
}

float MovementControl::LimitClimb(float upwardSpeed) const {
    const float headroom = FlightCeiling - m_transform->Position().y;
    if (upwardSpeed <= 0 || headroom >= kCeilingMargin) return upwardSpeed;
    // Within 10 units of the ceiling the permitted climb shrinks to zero: with 5 units left and a
    // clamp of 8 it is 4. Downward speeds pass unchanged.
    return std::min(upwardSpeed, m_breachSpeedClampSurface * Clamp01(headroom / kCeilingMargin));
}

void MovementControl::UpdateRotation(bool useFixVel, Vector3 fixVelocity, Vector3 velocity, bool reverse, bool snap) {
    if (!m_rotateToMovementDirection) return;
    const Vector3 heading = useFixVel ? fixVelocity : velocity;
    RotateToPointInDirection(reverse ? -heading : heading, snap);
}

void MovementControl::RotateToPointInDirection(Vector3 direction, bool /*snap*/) {
    m_setAngularVelocity = kZero3;
    // A direction shorter than 0.1 has no dependable angle, so the body stops turning instead of
    // following noise.
    if (SqrMagnitude(direction) < kMinSquaredHeading) return;

    // Rolling as far as it pitches keeps the back up whichever way the body swims.
    const float pitch = std::atan2(direction.y, direction.x) * kRadToDeg;
    // With m_rotateFlat the roll jumps between two values: a pitch of 60 gives 0 and one of 120
    // gives 180, which again keeps the back up.
    const float flatRoll = std::abs(pitch) > 90 ? 180 : 0;
    Quaternion wanted = AngleAxis(pitch, kForward) * AngleAxis(m_rotateFlat ? flatRoll : pitch, kRight);
    // Multiplied on the right, the turn clip's rotation applies in the body's own frame.
    if (m_animControl && m_animControl->state() == AnimControl::State::turn) wanted *= m_animControl->TurnRotation();

    const float speed = Magnitude(m_setMovementVelocity);
    float turnRate = m_rotBlendSpeed * kDegToRad;
    if (IsFalling()) turnRate *= kTurnShareWhenFalling;
    // There is no turning up to a speed of 1, half the rate at 1.5 and the full rate from 2.
    if (m_rotateLimitedAtLowSpeed) turnRate *= Clamp01(speed - 1);

    float angle = 0;
    Vector3 axis{};
    ToAngleAxis(wanted * Inverse(m_transform->Rotation()), angle, axis);
    // Folding the angle takes the shorter way round: 350 degrees becomes -10.
    angle = DeltaAngle(0, angle);
    // The last 20 degrees are damped, so 10 left means half the rate and the body does not swing
    // past. A body at rest does not turn.
    if (speed != 0 && angle != 0) m_setAngularVelocity = axis * turnRate * Clamp(angle / kTurnDampingDegrees, -1, 1);
    CheckRequestTurnAnim(speed, pitch, std::abs(angle));
}

// The basic control does not ask for turn clips; a subclass overrides this to do so.
void MovementControl::CheckRequestTurnAnim(float, float, float) { m_requestStartTurn = false; }

void MovementControl::FixRotAtEndOfTurnAnim(Quaternion) { m_requestStartTurn = false; }

void MovementControl::ApplyJolt(Vector3 velocity, float time) {
    m_collReactVel = velocity;
    // `time` is the starting blend, not a length in seconds; Update lowers it at
    // m_collReactBlendRate. A new jolt replaces the one before.
    m_collReactBlend = time;
}

void MovementControl::OnWaterCurrentVelocityDetected(Vector3 velocity) {
    m_waterCurrentVelocity = velocity * m_waterCurrentInfluence;
}

void MovementControl::OnCollisionStay(const Collision& collision) {
    if (!m_bounceOffCollision || !collision.gameObject) return;
    const int layer = collision.gameObject->Layer();
    // Contacts with other layers do not throw the creature back.
    if (layer == GameLogic::layerIndexDefault || layer == GameLogic::layerIndexSolidEnemy)
        CheckJoltCollision(collision);
}

void MovementControl::CheckJoltCollision(const Collision& collision) {
    Vector3 normal = kZero3;
    for (const ContactPoint& contact : collision.contacts) {
        const bool onShore =
            contact.point.y >= GameLogic::WaterHeight - kShoreDepth && contact.normal.y > kMinFloorNormalY;
        // Fairly level ground within 2 units below the surface, or above it, is left out, so a
        // creature that slides onto a shore is not bounced off it.
        if (!onShore) normal += contact.normal;
    }
    normal = Util::NormalizedXY(normal);
    const Vector3 rebound = -Reflect(collision.relativeVelocity, normal);
    // Only a rebound that leads away from the surface counts. A relative velocity of (3, 5) and a
    // normal of (0, 1) give (-3, 5), which passes; a body that is already parting fails the test.
    if (Dot(rebound, normal) <= 0) return;

    ApplyJolt(rebound * m_defaultBounceScale, 1);
    if (m_ai) m_ai->OnCollReactBounce();
}
