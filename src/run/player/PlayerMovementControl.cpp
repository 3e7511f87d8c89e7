/*
 * Turns a wanted velocity into the shark's motion in two stages. MoveTowardsVelocity works from
 * the body's present velocity, the ground, gravity and the water surface, and keeps its result in
 * m_setMovementVelocity and m_setAngularVelocity. ApplyUpdate then writes both to the rigid body
 * and clears the water current, which has to be reported again to go on pushing. Update looks
 * after the breach lock and lets the bounce fade, and OnCollisionEnter starts that bounce for a
 * shark with a donut float.
 */
#include "run/player/PlayerMovementControl.h"

#include "app/boot/App.h"
#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "foundation/utilities/UtilMotion.h"
#include "run/areas/AreaTransitionManager.h"
#include "run/player/Player.h"
#include "run/player/PlayerFeedback.h"
#include "run/state/GameLogic.h"
#include "sharks/equipment/DonutFloat.h"

using namespace Tarvo::PlayerFeedback;

namespace {

constexpr float kFastSwimFrom = 15;  // the speeds between which the fast-swim clip blends in
constexpr float kFastSwimFull = 25;
constexpr float kPlaneTolerance = 0.01f;
constexpr float kSlideSpeedFactor = 1.5f;
constexpr float kFlopSpeedFactor = 0.33f;
constexpr float kSkateJumpFactor = 0.5f;
constexpr float kGentleAcceleration = 32;
constexpr float kAcceleration = 256;
constexpr float kDampingRange = 8;
constexpr float kJetSurgeFrom = 25;  // the speeds between which firing jets double the acceleration
constexpr float kJetSurgeFull = 60;
constexpr float kMinHeadingSquared = 0.01f;
constexpr float kAirTurnFactor = 0.2f;
constexpr float kTurnDampingRange = 20;  // degrees
constexpr float kVerticalTurnPitch = 45;
constexpr Vector3 kDeathSpin{0, 2, 0};
constexpr float kDeathSpinDecay = 0.5f;
constexpr Vector3 kDonutSpin{15, 15, 15};
constexpr float kDonutBounceBlend = 0.9f;

}  // namespace

REGISTER(PlayerMovementControl) {
    FIELD(m_canWalk);
    FIELD(m_walkStandUp);
    FIELD(m_reduceBlendAmount);
    FIELD(m_turnAnimRotThreshold);
    FIELD(m_turnAnimMinSpeedThreshold);
    MESSAGE(OnWaterCurrentVelocityDetected);
}

// Bends a vector along a surface without losing speed: (3, 4, 0) on flat ground projects to (3, 0,
// 0) and is stretched back to length 5, giving (5, 0, 0).
Vector3 PlayerMovementControl::Align(Vector3 vector, Vector3 normal) {
    return Normalized(ProjectOnPlane(vector, normal)) * Magnitude(vector);
}

void PlayerMovementControl::Start() {
    m_player = GetComponent<Tarvo::Player>();
    m_animControl = GetComponent<AnimControl>();
    m_canBreach = m_aboveWaterMovement != AboveWaterMovement::disallow;
    // Set from the real position, so that the first Update doesn't take a start under water for a
    // fall back into it.
    m_wasAboveWater = m_transform->Position().y > GameLogic::WaterHeight;
}

void PlayerMovementControl::Update() {
    if (App::paused()) return;
    if (m_player->isBoosting() || m_player->IsRobo) m_breachLock = false;
    const bool aboveWater = m_transform->Position().y > GameLogic::WaterHeight;
    // Falling back into the water locks breaching until the shark boosts or is a robot. The
    // release above is tested first, so the frame of re-entry ends locked even during a boost.
    if (m_wasAboveWater && !aboveWater) m_breachLock = true;
    m_wasAboveWater = aboveWater;
    m_canBreach = m_aboveWaterMovement != AboveWaterMovement::disallow && !m_breachLock;
    m_collReactBlend = std::max(m_collReactBlend - m_collReactBlendRate * Time::FixedDelta(), 0.0f);
    if (m_animControl->state() == AnimControl::State::swim && m_animControl->hasFastSwim()) {
        // The blend follows the speed: at 20, halfway between 15 and 25, it is 0.5.
        m_animControl->SetFastSwimBlend(InverseLerp(kFastSwimFrom, kFastSwimFull, Magnitude(m_setMovementVelocity)));
    }
    canApplyUpdate = true;
}

// A kinematic body isn't moved by its velocity, so both stages leave it alone.
bool PlayerMovementControl::IsDriven() const { return m_player && m_rigidbody && !m_rigidbody->IsKinematic(); }

void PlayerMovementControl::ApplyUpdate() {
    if (!IsDriven()) return;
    // The game is played in the plane z = 0, and drift beyond the tolerance is pulled back into
    // it.
    if (const Vector3 here = m_transform->Position(); std::abs(here.z) > kPlaneTolerance) {
        m_transform->SetPosition({here.x, here.y, 0});
    }
    const bool onFoot = m_beached && m_canWalk && !m_player->isSkateBoardInUse() && !m_player->isJetPackBoosting();
    // A walking shark with no sideways speed is stopped completely, so that it neither creeps nor
    // turns on the spot.
    if (onFoot && m_setMovementVelocity.x == 0) m_setMovementVelocity = m_setAngularVelocity = kZero3;
    if (!m_alwaysFacingRight) m_rigidbody->SetAngularVelocity(m_setAngularVelocity);
    m_rigidbody->SetVelocity(m_setMovementVelocity);
    m_waterCurrentVelocity = kZero3;
}

void PlayerMovementControl::MoveTowardsVelocity(Vector3 desiredVelocity, bool snap, bool reverse) {
    if (!IsDriven()) return;
    // After a bite the float drives the shark, with a fixed spin, and the wanted velocity is
    // ignored.
    if (const auto& donut = m_player->m_donutFloat; donut && donut->m_hasBeenBitten) {
        m_setMovementVelocity = donut->CurrentSpeed();
        m_setAngularVelocity = kDonutSpin;
        return;
    }
    // Kept apart from target, which gravity and the surface check may change, because the rotation
    // still needs the direction that was asked for.
    const Vector3 heading = AdaptToGround(desiredVelocity + m_waterCurrentVelocity);
    Vector3 target = heading;
    Vector3 velocity = m_rigidbody->Velocity();
    if (IsFalling() && !m_player->isJetPackBoosting()) {
        const bool skatesInAir = m_canSlideOnLand && m_player->isSkateBoardInUse() && !m_beached;
        const float scale = (skatesInAir ? SkateboardGravityScale : NormalGravityScale) * m_player->GravityScale();
        velocity += Physics::kGravity * (scale * Time::Delta());
        // The target falls along with the body; otherwise Accelerate would pull against gravity.
        target.y = velocity.y;
    }
    const bool heldUnder = HoldUnderSurface(target, velocity);
    velocity = snap ? target : Accelerate(velocity, target);
    velocity.y = LimitClimb(velocity.y);
    // Stored before the rotation, which reads its speed from this field.
    m_setMovementVelocity = velocity;
    UpdateRotation(heldUnder || m_collReactBlend > 0, heading, velocity, reverse, snap);
    // The bounce is mixed in last, so it doesn't affect the turn rate. Its weight is twice the
    // blend: at 0.25 the result lies halfway between the two velocities.
    m_setMovementVelocity = Lerp(m_setMovementVelocity, m_collReactVel, 2 * m_collReactBlend);
}

Vector3 PlayerMovementControl::AdaptToGround(Vector3 target) const {
    const bool jets = m_player->isJetPackBoosting();
    const bool skating = m_player->isSkateBoardInUse();
    if (m_beached && m_beachedOnLand) {
        // Walkers follow the slope at full speed, while jets and the skateboard keep the wanted
        // direction.
        if (m_canWalk) return jets || skating ? target : Align(target, m_player->beachNormal());
        if (m_canSlideOnLand) return target * kSlideSpeedFactor;
        // Other sharks flop along at about a third of their speed, so 12 becomes 3.96. A mega
        // shark without jets keeps all of it.
        return m_player->IsMegaShark && !jets ? target : target * kFlopSpeedFactor;
    }
    if (m_canSlideOnLand && skating && !jets && !m_beached && target.y > 0)
        return {target.x, target.y * kSkateJumpFactor, 0};
    return target;
}

Vector3 PlayerMovementControl::Accelerate(Vector3 velocity, Vector3 target) const {
    float acceleration = (IsFalling() && !m_beached) || m_smoothVelocityChange ? kGentleAcceleration : kAcceleration;
    if (m_player->isJetPackBoosting())
        acceleration *= Util::Remap(Magnitude(target), kJetSurgeFrom, kJetSurgeFull, 1, 2);
    Util::MoveTowardsVector3WithDamping(velocity, target, acceleration * Time::FixedDelta(), kDampingRange);
    return velocity;
}

void PlayerMovementControl::UpdateRotation(bool useFixVel, Vector3 fixVel, Vector3 vel, bool reverse, bool snap) {
    if (m_player->isDead()) {
        // The spin of 2 set at death loses 0.5 a second and is gone after 4 seconds.
        m_setAngularVelocity = MoveTowards(m_setAngularVelocity, kZero3, kDeathSpinDecay * Time::FixedDelta());
        return;
    }
    if (!m_rotateToMovementDirection) return;
    // An override wins. Next comes the wanted heading, used while the shark is held under or
    // bouncing, when its real velocity says little about where it wants to go.
    const Vector3 direction = m_overrideDesiredMoveDir ? m_desiredMoveDir : useFixVel ? fixVel : vel;
    const bool robotInAir =
        m_player->IsRobo && !m_player->isJetPackBoosting() && m_transform->Position().y >= GameLogic::WaterHeight;
    RotateToPointInDirection(reverse ? -direction : direction, snap || robotInAir);
}

void PlayerMovementControl::RotateToPointInDirection(Vector3 dir, bool /*snap*/) {
    // A heading shorter than 0.1 gives no dependable angle, so the turn stops.
    if (SqrMagnitude(dir) < kMinHeadingSquared) {
        m_setAngularVelocity = kZero3;
        return m_player->CheckStruggleEscape(0, 0);
    }
    // Rolling by the pitch keeps the back up, whichever way the shark swims.
    const float pitch = Util::ToAngleDegreesXY(dir);
    Quaternion goal = Euler(0, 0, pitch) * Euler(pitch, 0, 0);
    if (m_animControl->state() == AnimControl::State::turn) goal *= m_animControl->TurnRotation();
    // On the beach the stored rotation replaces the goal altogether, swimming direction and turn
    // animation included.
    if (m_beached) goal = m_beachFixRot;

    // The body's rotation, since the transform lags behind it and would make the turn overshoot.
    float angle = 0;
    Vector3 axis{};
    ToAngleAxis(goal * Inverse(m_rigidbody->Rotation()), angle, axis);
    angle = Util::FixAnglePlusMinusDegrees(angle);
    const float speed = Magnitude(m_setMovementVelocity);
    const bool turns = speed != 0 && angle != 0;
    // The turn runs at full rate from 20 degrees off and eases out nearer the goal: 10 degrees off
    // gives half the rate. The sign of the angle picks the side.
    m_setAngularVelocity = turns ? axis * (TurnRate(speed) * Clamp(angle / kTurnDampingRange, -1, 1)) : kZero3;

    CheckRequestTurnAnim(speed, pitch, std::abs(angle));
    m_player->CheckStruggleEscape(speed, pitch);
}

/// In radians a second.
float PlayerMovementControl::TurnRate(float speed) const {
    float rate = m_rotBlendSpeed * kDegToRad;
    if (m_beached) return rate;
    if (m_reduceBlendAmount && IsFalling() && !m_player->isJetPackFlying()) rate *= kAirTurnFactor;
    // With this limit on, a speed of 1.5 gives half the rate, and at 1 or below the shark doesn't
    // turn. Beached sharks have already returned with the full rate.
    return m_rotateLimitedAtLowSpeed ? rate * Clamp01(speed - 1) : rate;
}

void PlayerMovementControl::CheckRequestTurnAnim(float linearSpeed, float desiredPitch, float deltaAng) {
    const auto areas = AreaTransitionManager::Instance();
    if (areas && areas->currentArea() == Area::Hyperspace) return;
    m_requestStartTurn = m_turnAnimEnabled && m_animControl->hasTurn() && linearSpeed >= m_turnAnimMinSpeedThreshold &&
                         m_animControl->state() == AnimControl::State::swim && deltaAng > m_turnAnimRotThreshold;
    if (!m_requestStartTurn) return;
    // Measures the slope from the horizontal on either side: a pitch of 150 is 30 off and not
    // steep, while 100 is 80 off and steep.
    const bool steep = std::min(std::abs(desiredPitch), 180 - std::abs(desiredPitch)) > kVerticalTurnPitch;
    const bool vertical = steep && m_animControl->hasVerticalTurn() && !m_player->isSkateBoardInUse();
    m_requestTurnType = vertical ? AnimControl::TurnType::vertical : AnimControl::TurnType::horizontal;
}

// Die sets this spin once, and UpdateRotation then lets it run down.
void PlayerMovementControl::SetInitialDeathRot() { m_setAngularVelocity = kDeathSpin; }

void PlayerMovementControl::CheckJoltCollision(const Collision& collision) {
    if (m_player && !m_canSlideOnLand && !m_canWalk && !m_player->isDead())
        MovementControl::CheckJoltCollision(collision);
}

void PlayerMovementControl::OnWaterCurrentVelocityDetected(Vector3 velocity) {
    if (!m_player || m_player->isInCinematic()) return;
    MovementControl::OnWaterCurrentVelocityDetected(velocity);
    ShowLocalized(Style::Info, Tone::Water, "IG_TEXTPULSE_UNDERWATER");
}

void PlayerMovementControl::OnCollisionEnter(const Collision& collision) {
    const auto donut = m_player ? m_player->m_donutFloat : nullptr;
    if (!donut || m_canWalk || collision.gameObject->Layer() != GameLogic::layerIndexDefault) return;
    const ContactPoint& contact = collision.GetContact(0);
    // The sea floor means contact at least 1 below the surface, on ground less than 60 degrees
    // steep. The shark may rest there without bouncing; walls and shallower spots throw it back.
    const bool onSeaFloor = contact.point.y <= GameLogic::WaterHeight - 1 && contact.normal.y > 0.5f;
    if (onSeaFloor) return;
    if (Random::Value() < donut->m_bounceQuipChance)
        ShowLocalized(Style::Info, Tone::Default, "IG_TEXTPULSE_DONUT_FLOAT");
    m_collReactVel = -Reflect(collision.relativeVelocity, contact.normal) * donut->m_bounciness;
    // While this blend lasts, MoveTowardsVelocity mixes in the bounce and turns the shark by its
    // wanted heading.
    m_collReactBlend = kDonutBounceBlend;
}
