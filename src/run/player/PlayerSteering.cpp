/*
 * Turns the player's input into the velocity handed to the movement control each frame, and keeps
 * the travel records, speed and struggle meter that depend on motion. SteerAsStandard runs the
 * frame: BeginSteering decides whether to steer at all, then mDesiredVel is built in stages, each
 * working on what the last one left, and is passed on once at the end. The order of the stages
 * therefore decides which rule wins. Beaching and jet pack state reach the movement control
 * through its public fields, which must be set before that final call.
 */
#include "app/boot/App.h"
#include "app/catalog/SharkStats.h"
#include "creatures/props/SkateBoard.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "foundation/utilities/UtilMotion.h"
#include "run/areas/AreaTransitionManager.h"
#include "run/effects/Emitter.h"
#include "run/input/IPlayerInputProvider.h"
#include "run/player/Player.h"
#include "run/player/PlayerMovementControl.h"
#include "run/player/TimedStackingDamage.h"
#include "run/state/GameCamera.h"
#include "run/state/GameLogic.h"
#include "run/state/GameStats.h"
#include "services/device/PlatformUtils.h"
#include "sharks/abilities/DashAbility.h"
#include "sharks/equipment/JetPack.h"

namespace Tarvo {

namespace {

constexpr float kSlowDownTime = 1;
constexpr float kHoverHeight = 5;  // above this, an advanced jet pack holds still without gliding
constexpr float kJetClimbFactor = 0.5f;
constexpr float kJetNoseLift = 0.5f;
constexpr float kJetJitter = 0.2f;
constexpr float kIcedSpeedFactor = 0.5f;
constexpr float kWorldBoundsSpeedFactor = 0.25f;
constexpr float kTurnClearance = 3;  // a turn clip cannot bite, so it is left out with prey this near
constexpr float kStruggleMinSpeed = 0.1f;
constexpr float kStruggleMax = 1.5f;
constexpr float kScreenBandMargin = 2.5f;

}  // namespace

void Player::UpdateMovementControl() { SteerAsStandard({}); }

void Player::SteerAsStandard(const SteeringRules& rules) {
    if (!BeginSteering()) return;
    CheckDisableTurnAnims();
    const float speed = GetSpeed();
    const Vector2 steered = PlayerInputProvider->GetMoveDirection() * speed;
    // The raw input is kept in steered, because the slowdown can return a velocity when the player
    // is not steering, and the skateboard has to tell the two apart.
    Vector2 wanted = ApplySlowDown(steered);
    m_controllerIsPressedForward = wanted.y != 0;

    if (rules.runsForward) wanted.x = speed;
    if (!jetpackInAdvancedMode()) {
        if (isJetPackBoosting()) {
            wanted.y *= speed * kJetClimbFactor;
        } else if (isJetPackFlying()) {
            // Blends from no change to the full modifier as momentum goes from 0 to 1: a modifier
            // of 3 at momentum 0.5 doubles the horizontal speed.
            wanted.x *= (m_boostingJetPackSpeedModifier - 1) * m_jetPackBoostMomentum + 1;
        }
    }
    mDesiredVel = ToVector3(wanted);

    if (m_isBeached && m_movementControl->m_canWalk && !isDead()) CheckBeachAnimation();
    ApplySkateboardMomentum(steered != kZero2);
    HandOverBeaching(rules.drops);
    // Replaces all steering so far, so a dead shark sinks straight down whatever the input was.
    if (isDead()) mDesiredVel = kDown * m_deathSinkSpeed;
    ApplyJetPackHeading();
    // Ice halves the speed, and the ice cube halves it again, leaving a quarter.
    if (m_icedTime > 0) mDesiredVel *= m_iceCubeChild ? kIcedSpeedFactor * kIcedSpeedFactor : kIcedSpeedFactor;
    if (rules.runsForward) RunForwardOnScreen(speed);

    m_movementControl->m_rotateToMovementDirection = true;
    m_movementControl->MoveTowardsVelocity(mDesiredVel);
}

// The band keeps clear of the screen's top and bottom edges; the lower bound wins when the screen is too low for both.
void Player::RunForwardOnScreen(float speed) {
    // With the screen from 0 to 40 the band is 2.5 to 37.5, so a shark at 39 is put at 37.5.
    const FastBounds2D& screen = GameLogic::gameCamera()->ScreenWorldBounds();
    Vector3 here = position();
    here.y = std::max(std::min(here.y, screen.y1 - kScreenBandMargin), screen.y0 + kScreenBandMargin);
    m_transform->SetPosition(here);
    m_movementControl->m_alwaysFacingRight = true;
    // Set last, so neither ice nor death slows the forward run.
    mDesiredVel.x = speed;
}

// A false result means the frame is already dealt with and the caller must not steer. With no time
// passed nothing is touched, while a shark that may not move is actively stopped.
bool Player::BeginSteering() {
    if (Time::Delta() <= 0) return false;
    if (!m_sharkCanMove) {
        m_movementControl->MoveTowardsVelocity(kZero3);
        return false;
    }
    RecordTravel();
    if (isInCinematic()) {
        UpdateCinematicMovement();
        return false;
    }
    RecordPositions();
    return true;
}

void Player::RecordTravel() {
    const Vector3 here = position();
    if (!isInCinematic() && !m_isLiveEventLoading) {
        LastFrameMoveDelta = Distance(m_previousPos, here);
        GameLogic::SetDistTravelledThisTime(GameLogic::distTravelledThisTime() + LastFrameMoveDelta);
        if (here.y < GameLogic::WaterHeight) {
            GameLogic::SetDistSwamThisTime(GameLogic::distSwamThisTime() + LastFrameMoveDelta);
        }
    }
    // Updated during cinematics and loading too, though nothing is counted then. Otherwise the
    // first frame afterwards would add the whole distance moved meanwhile to the totals.
    m_previousPos = here;
}

void Player::RecordPositions() {
    const Vector3 here = position();
    const bool inAir = here.y > GameLogic::WaterHeight;
    // Tested before the flag is cleared below, so the frame of landing does not count as a jump
    // either. A fall from the sky ends once the shark is at or below the water line.
    if (!IsFallingFromSky) App::gameStats()->RaiseStat(GameStats::StatsType::highestJump, ToInt64(here.y));
    IsFallingFromSky = IsFallingFromSky && inAir;
    IsFallingFromSkyByPortal = IsFallingFromSkyByPortal && inAir;

    const auto areas = AreaTransitionManager::Instance();
    const bool changingArea = areas && areas->currentTransition();
    // The last good position stays put during an area change and while an ordinary shark is
    // beached.
    if (!changingArea && (!m_isBeached || IsAwesomeShark())) lastGoodPosition = here;
    if (here.y < 0) LastUnderwaterPosition = here;
}

Vector2 Player::ApplySlowDown(Vector2 wanted) {
    if (wanted != kZero2) {
        mIsDeaccelerating = false;
        mDeaccelerateTime = 0;
        return wanted;
    }
    if (jetpackInAdvancedMode() && isJetPackBoosting() && position().y > GameLogic::WaterHeight + kHoverHeight) {
        // High above the water an advanced jet pack drops the glide and hovers on the spot.
        return kZero2;
    }
    // Once its time is up the slowdown is over until the player steers again. The body still carries the speed of the
    // frame before, which must not start a second, slow one.
    if (mDeaccelerateTime >= kSlowDownTime) return kZero2;
    if (!mIsDeaccelerating) {
        // A body already at rest has nothing to slow down from.
        if (Approximately(velocity(), kZero3)) return kZero2;
        mIsDeaccelerating = true;
        mDeaccelerateTime = 0;
        mInitialSpeed = velocity();
        return kZero2;
    }
    mDeaccelerateTime += Time::Delta();
    // The elapsed time keeps its final value; the check above needs it to tell a finished slowdown
    // from one not yet begun.
    if (mDeaccelerateTime >= kSlowDownTime) mIsDeaccelerating = false;
    // Falls evenly over one second: from a speed of 8, after 0.25 s 6 is left.
    return Lerp(ToVector2(mInitialSpeed), kZero2, mDeaccelerateTime / kSlowDownTime);
}

void Player::ApplySkateboardMomentum(bool inputActive) {
    if (!isSkateBoardInUse()) return;
    Vector3& momentum = m_objSkateboard->m_angularMomentum;
    // On a console the fading slowdown velocity counts as pushing as well; elsewhere only raw
    // steering or firing jets do. Pushing stores the velocity, and coasting adds the stored one
    // back.
    const bool pushing =
        PlatformUtils::Instance().IsConsole ? mDesiredVel != kZero3 : inputActive || isJetPackBoosting();
    if (pushing) {
        momentum = mDesiredVel;
    } else {
        mDesiredVel += momentum;
    }
}

void Player::HandOverBeaching(SteeringRules::Drops drops) {
    using Drops = SteeringRules::Drops;
    PlayerMovementControl& movement = *m_movementControl;
    // Off the beach only this flag is handed over; the other beach fields keep their last values.
    movement.m_beached = m_isBeached;
    if (!m_isBeached) {
        if (m_beachedDrops && drops == Drops::shown) m_beachedDrops->Pause();
        return;
    }
    movement.m_beachedOnLand = m_isBeachedOnLand;
    movement.m_canSlideOnLand = hasSkateBoard() || CanSlideOnLand();
    movement.m_beachFixRot = m_beachFixRot;
    if (!m_beachedDrops || drops == Drops::untouched) return;
    // Cancels the shark's rotation, so drops attached directly to it keep their direction in the
    // world as it turns.
    m_beachedDrops->GetTransform()->SetLocalRotation(Inverse(m_transform->Rotation()));
    if (drops == Drops::shown && !IsAwesomeShark() && !movement.m_canWalk) m_beachedDrops->UnPause();
}

void Player::ApplyJetPackHeading() {
    PlayerMovementControl& movement = *m_movementControl;
    // Assigned before the early return, so the override ends on the first frame without jet
    // flight.
    movement.m_overrideDesiredMoveDir = isJetPackFlying() && !jetpackInAdvancedMode();
    if (!movement.m_overrideDesiredMoveDir) return;
    // Lifts the nose without changing the velocity: flying level at 10 gives a heading of (10, 5).
    // While boosting, a random offset of up to a fifth of the speed shakes it.
    movement.m_desiredMoveDir = mDesiredVel + kUp * (std::abs(mDesiredVel.x) * kJetNoseLift);
    if (isJetPackBoosting())
        movement.m_desiredMoveDir += Util::RandInsideUnitCircle() * (kJetJitter * Magnitude(mDesiredVel));
}

float Player::BoostSpeedFactor(bool jetsFire) const {
    float factor = hasJetPack() ? m_boostingJetPackUnderWaterSpeedModifier : m_boostingSpeedModifier;
    // Firing jets replace the factor chosen above, whereas a dash multiplies whichever one was
    // chosen.
    if (jetsFire) factor = m_boostingJetPackSpeedModifier;
    const auto dash = m_specialAbility == SpecialAbility::Dash ? m_ability.As<DashAbility>() : nullptr;
    return dash ? factor * dash->Speed : factor;
}

float Player::GetSpeed() const {
    float speed = m_baseSpeed * m_speedModifier;
    if (isBoosting() || (jetpackInAdvancedMode() && !m_jetPack->IsHeroSkin))
        speed *= BoostSpeedFactor(isJetPackBoosting());
    // The factors stack: base 10, modifier 1.2, boost 2 and gold rush 1.5 give 36, and touching
    // the world bounds cuts that to 9.
    if (IsGoldRush) speed *= m_goldRushSpeedMultiplier;
    if (ShockStackingDamage->IsUnderAttack()) speed *= m_shockedSpeedMultiplier;
    return m_isTouchingWorldBounds ? speed * kWorldBoundsSpeedFactor : speed;
}

// Leaves out the jets, gold rush, shock and world bounds, so it is no upper limit for GetSpeed.
float Player::GetMaxSpeedAvailable() const { return m_baseSpeed * m_speedModifier * BoostSpeedFactor(false); }

bool Player::isMoving() const { return !Approximately(position(), m_previousPos); }

void Player::ResetVelocity() {
    if (m_movementControl) m_movementControl->MoveTowardsVelocity(kZero3, true);
    // Keeps a jump in position from being counted as travel, provided the shark has been moved
    // before this call.
    m_previousPos = position();
}

void Player::CheckDisableTurnAnims() {
    const bool walking = m_movementControl->m_canWalk && m_isBeached;
    // The sphere query stands last, so it is skipped whenever one of the plain conditions already
    // rules the turn out.
    m_movementControl->m_turnAnimEnabled =
        m_animControl->hasTurn() && !isJetPackFlying() && !walking &&
        !Physics::CheckSphere(position(), m_sharkStats->sharkSize + kTurnClearance, GameLogic::layerBitsEdible);
}

void Player::CheckStruggleEscape(float linearSpeed, float desiredPitch) {
    // Wrapping the difference keeps a small swing small across the half turn: from 170 to -170
    // degrees is 20, not 340.
    const float swing = std::abs(Util::FixAnglePlusMinusDegrees(desiredPitch - m_lastStruggleAngle));
    if (linearSpeed > kStruggleMinSpeed && swing > m_sharkStats->struggleMinAngle()) {
        // Every call with a wide enough swing adds a fixed amount, doubled while boosting; other
        // calls let the meter decay with time. It stays between 0 and 1.5.
        const float gain = m_sharkStats->struggleAddAmount() * (isBoosting() ? 2 : 1);
        m_struggleFactor = std::min(m_struggleFactor + gain, kStruggleMax);
    } else {
        m_struggleFactor = std::max(m_struggleFactor - m_sharkStats->struggleDecayRate() * Time::Delta(), 0.0f);
    }
    m_lastStruggleAngle = desiredPitch;
}

void Player::CheckPlayerIsNotOnUnrealisticPosition() {
    const Vector3 here = position();
    if (here.y <= MaxPositionY) return;
    m_transform->SetPosition({here.x, MaxPositionY, here.z});
    // Without this the speed would carry the shark straight back above the limit.
    SetVelocity(kZero3);
}

void Player::ApplyJolt(Vector3 joltVel, float joltTime) {
    if (!isInCinematic()) m_movementControl->ApplyJolt(joltVel, joltTime);
}

// Positive below the surface and negative above it, measured at the middle of the collider's
// bounds.
float Player::GetCurrentDepth() const { return GameLogic::WaterHeight - m_cachedCollider->WorldBounds().center.y; }

}  // namespace Tarvo
