/*
 * Picks a swimmer's clips and moves the body along x while holding its height on a level. The
 * animation side passes through transition clips between neighbouring gaits and adapts clip and
 * rate to panic. The movement side collects a velocity and a height, and ApplyUpdate puts the
 * height in place after the base class has done its part. MoveTowardsYPos works out the fall speed
 * that MoveTowardsXVel and SnapStop build into the velocity, so a new fall speed takes effect with
 * their next call.
 */
#include "creatures/people/SwimmerControls.h"

#include "app/boot/App.h"
#include "engine/animation/Animation.h"
#include "engine/core/Register.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "foundation/utilities/UtilMotion.h"
#include "foundation/utilities/UtilScene.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"

REGISTER(SwimmerAnimControl) {}
REGISTER(SwimmerMovementControl) {}

namespace {

constexpr float kWalkRate = 1.5f;
constexpr float kPanicRateFactor = 2;
constexpr float kAcceleration = 256;
constexpr float kDampingRange = 8;
constexpr float kFallHeight = 0.1f;
constexpr float kSnapDegrees = 2.5f;
constexpr float kTurnRate = 5;

float Approach(float from, float to) {
    return Util::MoveTowardsWithDamping(from, to, Time::Delta() * kAcceleration, kDampingRange);
}

}  // namespace

void SwimmerAnimControl::PlayGait(AnimID gait, AnimID from, AnimID transition) {
    // A transition fits only one predecessor. Walking after wading gets one, for example, while
    // walking straight after swimming starts its loop at once.
    if (m_startedAnim0 == from) {
        PlayTransitionToLoop(State::swim, transition, gait);
    } else {
        PlaySimpleLoop(State::swim, gait);
    }
}

void SwimmerAnimControl::PlaySwim(float) {
    PlayGait(m_panic ? AnimID::panicSwim : AnimID::swim, AnimID::wade, AnimID::transitionWadeToSwim);
}

void SwimmerAnimControl::PlayWade() { PlayGait(AnimID::wade, AnimID::swim, AnimID::transitionSwimToWade); }

void SwimmerAnimControl::PlayWalk() { PlayGait(AnimID::walk, AnimID::wade, AnimID::transitionWadeToWalk); }

void SwimmerAnimControl::PlayBeachIdle(int index) {
    // The index must lie within m_idleAnims, or `at` throws. A clip already started is left alone,
    // so repeated calls do not restart it.
    const AnimID clip = m_idleAnims.at(index);
    if (clip != m_startedAnim0) PlaySimpleLoop(State::idle, clip);
}

float SwimmerAnimControl::GetGroundOrWaterHeightBlend() const {
    const AnimationState* clip = ClipState(m_startedAnim0);
    // With no clip state the progress counts as 0, the start of a transition. A quarter of the way
    // from swimming to wading the result is 0.75.
    const float progress = clip ? clip->NormalizedTime() : 0;
    switch (m_startedAnim0) {
        case AnimID::swim:
        case AnimID::panicSwim: return 1;
        case AnimID::transitionSwimToWade: return 1 - progress;
        case AnimID::transitionWadeToSwim: return progress;
        default: return 0;
    }
}

void SwimmerAnimControl::UpdatePanic() {
    if (m_state != State::swim) return;
    // Swaps the swim clip only when it contradicts the present mood; the rate below is then chosen
    // for the new clip.
    if (m_startedAnim0 == (m_panic ? AnimID::swim : AnimID::panicSwim)) {
        PlaySimpleLoop(State::swim, m_panic ? AnimID::panicSwim : AnimID::swim);
    }

    const float haste = m_panic ? kPanicRateFactor : 1;
    float rate = 1;
    if (m_startedAnim0 == AnimID::wade) rate = haste;
    // Walking runs at 1.5, or at 3 in panic when there is no run clip to change to.
    if (m_startedAnim0 == AnimID::walk) rate = kWalkRate * haste;
    if (m_panic && m_startedAnim0 == AnimID::walk && IsAnimAvailable(AnimID::run)) {
        PlaySimpleLoop(State::swim, AnimID::run);
        rate = kWalkRate;
    }
    SetLocalRateScale(rate);
}

void SwimmerMovementControl::MoveTowardsXPos(float px) {
    float speed = m_movementSpeed * m_movementSpeedScaleModifier;
    if (GameLogic::player() && GameLogic::player()->PlayerIsWolf()) speed *= m_movementSpeedScalerWolf;
    const float way = px - m_transform->Position().x;
    // Slows in proportion to the way left: with a slow distance of 2 and 0.5 to go, a quarter of
    // the speed remains. A slow distance of 0 never gets here, so nothing is divided by zero.
    if (std::abs(way) < m_slowDistance) speed *= std::abs(way) / m_slowDistance;
    MoveTowardsXVel(Sign(way) * speed);
}

void SwimmerMovementControl::MoveTowardsXVel(float vx) {
    const float speed = Approach(m_rigidbody->Velocity().x, vx);
    m_setMovementVelocity = {speed, m_fallSpeed, 0};
    RotateToLeftRightDir(speed >= 0);
}

void SwimmerMovementControl::MoveTowardsYPos(float py) {
    const float y = m_transform->Position().y;
    // For a level of 3, a body at 4 falls with growing speed, while one at 3.05, or anywhere below
    // 3, is eased onto the level and loses its fall speed.
    m_snapY = y <= py + kFallHeight;
    m_fallSpeed = m_snapY ? 0 : m_fallSpeed + Time::Delta() * Physics::kGravity.y;
    if (m_snapY) m_fixedY = Approach(y, py);
}

void SwimmerMovementControl::RotateToYawAngle(float yaw) {
    const Quaternion wanted = AngleAxis(yaw, kUp);
    const Quaternion now = m_rigidbody->Rotation();
    if (now == wanted) return;
    // Slerp covers just a share of the remaining angle each time, a twelfth at 60 frames a second,
    // so the last 2.5 degrees are closed in one step.
    m_rigidbody->SetRotation(Angle(now, wanted) < kSnapDegrees ? wanted
                                                               : Slerp(now, wanted, Time::Delta() * kTurnRate));
}

void SwimmerMovementControl::Update() {
    if (!App::paused()) canApplyUpdate = true;
}

void SwimmerMovementControl::ApplyUpdate() {
    MovementControl::ApplyUpdate();
    const Vector3 position = m_rigidbody->Position();
    // Comes after the base update so that the held height has the last word. While falling, or
    // after OnVortexStun, m_snapY is false and the height is left alone.
    if (m_snapY && position.y != m_fixedY) m_rigidbody->SetPosition({position.x, m_fixedY, position.z});
}
