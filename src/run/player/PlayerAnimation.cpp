/*
 * Chooses the player's animation from its current state and keeps beaching, mega breach and body
 * tint in step with the game. UpdateAnimationStates moves the AnimControl state on, with
 * AnimationRules switching the parts that differ between callers. UpdateBeaching moves the same
 * state between swimming and the land poses, using two frame counters to ignore short contacts.
 * UpdateMegaBreach reads the state to see whether the player is eating, and UpdateTint colours the
 * model and accessories from timers that are only read here.
 */
#include "app/boot/App.h"
#include "app/content/Accessory.h"
#include "app/progress/BizLogic.h"
#include "app/sound/SoundPlayer.h"
#include "engine/core/Random.h"
#include "engine/render/Renderer.h"
#include "foundation/utilities/UtilMotion.h"
#include "run/eating/Eater.h"
#include "run/player/PlayerFeedback.h"
#include "run/player/PlayerLogic.h"
#include "run/player/PlayerMovementControl.h"
#include "run/state/GameLogic.h"

namespace Tarvo {

using namespace PlayerFeedback;
using State = AnimControl::State;
using AnimID = AnimControl::AnimID;

namespace {

const PropertyId TintIntensity("_TintIntensity");
const PropertyId Tint("_Tint");
const PropertyId kTintKeyword("TINT_ON");

// Consecutive frames needed before the pose changes, so that a single bounce on the sand does not
// make it flicker.
constexpr int kFramesToChangeBeachPose = 3;
constexpr float kRollIntervalMin = 0.2f;
constexpr float kRollIntervalMax = 0.5f;
constexpr float kFullTurn = 360;
constexpr float kMegaBreachMinClimb = 5;
constexpr float kMegaBreachMinHeight = 1;
constexpr float kMegaBreachDuration = 2;
// Blend lost per second: a full tint of 1 is gone after half a second.
constexpr float kTintFadeRate = 2;

/// Swings between 0.5 and 1, twice a second.
float Pulse(float seconds) { return (std::sin(Util::TwoPi * Repeat(2 * seconds, 1)) + 3) / 4; }

}  // namespace

void Player::UpdateAnimation() { UpdateAnimationStates({}); }

// Handles the one state that is current on entry; a state started here gets its own case on the
// next call.
void Player::UpdateAnimationStates(const AnimationRules& rules) {
    switch (m_animControl->state()) {
        case State::swim:
            // The bite attempt goes first. CheckStartTurnAnim tests the state again, so a turn
            // cannot replace an attack that has just begun.
            CheckStartBiteAttempt();
            CheckStartTurnAnim();
            break;
        case State::attack:
            if (m_animControl->isFinished()) FinishAttackAnimation(rules);
            // Runs on every update of the attack, including the one in which the animation
            // finishes.
            BiteKill();
            break;
        case State::die:
            if (m_animControl->isFinished()) FinishDieAnimation();
            break;
        case State::hitReact:
        case State::shoot:
            if (rules.hitBiteKill || (rules.flameBiteKill && canFlamethrow())) BiteKill();
            if (!m_animControl->isFinished()) break;
            if (rules.beachedAfterHit && m_isBeached) {
                PlayBeachedLoop(rules.restAfterAttack);
            } else {
                m_animControl->PlaySwim(rules.swimBlend);
            }
            break;
        case State::shake:
            // The eater decides when shaking ends, not the length of the animation; the mouth
            // sound is stopped at the same moment.
            if (m_eater->isShaking()) break;
            m_animControl->PlaySwim(0);
            App::soundPlayer()->StopSoundEffect(m_audioSourceMouth);
            break;
        case State::turn:
            if (!m_animControl->isFinished()) break;
            FinishTurnAnimation(rules.swimBlend);
            break;
        case State::beached:
            if (rules.biteWhenBeached) CheckStartBiteAttempt();
            break;
        default: break;
    }
}

void Player::CheckStartTurnAnim() {
    if (m_movementControl->requestStartTurn() && m_animControl->state() == State::swim) {
        m_animControl->PlayTurn(m_movementControl->requestTurnType());
    }
}

// Being beached outranks swimming. Fast swim also needs boost power left, so a boost that has just
// run dry ends in normal swimming.
void Player::FinishAttackAnimation(const AnimationRules& rules) {
    if (m_isBeached) {
        PlayBeachedLoop(rules.restAfterAttack);
    } else if (rules.fastSwimAfterAttack && m_hasFastSwim && isBoosting() && m_boostPower > 0) {
        m_animControl->PlayFastSwim();
    } else {
        m_animControl->PlaySwim(0);
    }
}

// idleIfAvailable falls back to the beached loop when the model has no idle animation, while
// idleWhenStill asks for idle without checking. Both need a horizontal velocity of exactly 0.
void Player::PlayBeachedLoop(AnimationRules::Rest rest) {
    using Rest = AnimationRules::Rest;
    const bool still = velocity().x == 0;
    const bool rests = (rest == Rest::idleIfAvailable && still && m_animControl->IsAnimAvailable(AnimID::idle)) ||
                       (rest == Rest::idleWhenStill && still);
    m_animControl->PlaySimpleLoop(State::beached, rests ? AnimID::idle : AnimID::beached);
}

void Player::FinishDieAnimation() {
    // The die state stays finished over many updates. Leaving animating here makes sure that
    // OnSharkDeath is called once per death.
    if (m_deathState != DeathState::animating) return;
    m_deathState = DeathState::waiting;
    m_deathWaitTimer = 0;
    GameLogic::OnSharkDeath(static_cast<float>(GameProgress::BizLogic::mSaveMe_SecondsToWait));
}

void Player::FinishTurnAnimation(float swimBlend) {
    // The rotation reached by the turn is handed over before PlaySwim replaces the animation that
    // produced it.
    m_movementControl->FixRotAtEndOfTurnAnim(m_animControl->KeepTurnRotation());
    m_animControl->PlaySwim(swimBlend);
}

// Each counter is cleared when the other one advances, so both count unbroken runs. Wading and
// lying are left alone, since they were entered on purpose and this method would otherwise
// override them.
void Player::UpdateBeaching() {
    const State state = m_animControl->state();
    if (state == State::wade || state == State::lay) return;
    if (!m_isBeached) {
        m_beachedFrames = 0;
        ++m_nonBeachedFrames;
        // The first two frames off the beach change nothing; on the third the player swims again,
        // or lies down if it walks upright and is below the water level. An upright walker still
        // above the water carries on below as if beached.
        if (state != State::beached || m_nonBeachedFrames < kFramesToChangeBeachPose) return;
        if (!m_movementControl->m_walkStandUp) return m_animControl->PlaySwim(0);
        if (position().y < GameLogic::WaterHeight) {
            m_sharkCanMove = false;
            return m_animControl->PlayLay();
        }
    }
    m_nonBeachedFrames = 0;
    ++m_beachedFrames;
    m_beachNormal = Util::NormalizedXY(m_beachNormal);
    PlayBeachingAnimation();

    // With no desired movement the velocity says nothing useful about direction, so the model's
    // own right axis decides.
    const bool facesLeft = (mDesiredVel.x == 0 ? m_transform->Right().x : velocity().x) < 0;
    // The half turn for facing left is applied first and the tilt onto the slope second, so the
    // body follows the ground in either direction.
    m_beachFixRot = FromToRotation(kUp, m_beachNormal) * AngleAxis(facesLeft ? kFullTurn / 2 : 0, kUp);
    if (!hasSkateBoard() && !m_movementControl->m_canWalk && m_doNotRollOnBeaching) RollOnBeach();
}

// Starts a land pose only from swimming, or from an attack for upright walkers. Walkers change at
// once, while others wait for the third beached frame and keep swimming if they can slide on land.
// Wading also takes away the player's movement.
void Player::PlayBeachingAnimation() {
    const State state = m_animControl->state();
    const bool standsUp = m_movementControl->m_walkStandUp;
    if (hasSkateBoard() || (state != State::swim && !(state == State::attack && standsUp))) return;
    if (!m_movementControl->m_canWalk) {
        if (m_beachedFrames >= kFramesToChangeBeachPose && !CanSlideOnLand()) m_animControl->PlayBeached();
    } else if (standsUp) {
        m_animControl->PlayWade();
        m_sharkCanMove = false;
    } else {
        m_animControl->PlayBeached();
    }
}

// Adds a roll to the rotation UpdateBeaching has just computed, so it has to come after that. The
// timer uses unscaled time and therefore ignores slow motion. A range of 30 gives -30 to 30
// degrees, and 360 takes an arbitrary angle. A dead player uses up the interval without rolling.
void Player::RollOnBeach() {
    m_beachRollTimer -= Time::UnscaledDelta();
    if (m_beachRollTimer > 0) return;
    m_beachRollTimer = Random::Range(kRollIntervalMin, kRollIntervalMax);
    const float roll = m_beachRollingRange == kFullTurn ? Util::RandAngleDegrees()
                                                        : Random::Range(-m_beachRollingRange, m_beachRollingRange);
    if (!isDead()) m_beachFixRot *= AngleAxis(roll, kRight);
}

void Player::CheckBeachAnimation() {
    if (m_animControl->state() != State::beached) return;
    const bool walks = mDesiredVel.x != 0;
    ActivateSnakeMovement(walks);
    // A resting player without an idle animation keeps the loop it already has.
    if (walks || m_animControl->IsAnimAvailable(AnimID::idle)) {
        m_animControl->PlaySimpleLoop(State::beached, walks ? AnimID::beached : AnimID::idle);
    }
}

void Player::UpdateWaterEffects() {
    const bool felt = m_movementControl->waterCurrentVelocity() != kZero3;
    // The text appears only on the step from no current to some current; a frame without current
    // arms it again.
    if (felt && !m_WaterCurrentFlipFlop) ShowLocalized(Style::Info, Tone::Water, "IG_TEXTPULSE_UNDERWATER");
    m_WaterCurrentFlipFlop = felt;
}

// A leap counts when the player climbs faster than 5, is more than 1 above the water and has
// something in its mouth. A forced breach takes the first branch too, so it is never stopped from
// here.
void Player::UpdateMegaBreach() {
    const float climb = velocity().y;
    const float height = position().y - GameLogic::WaterHeight;
    if (!App::gameLogic()->megaBreachActive() || App::gameLogic()->megaBreachForced()) {
        const bool leapsWithPrey =
            climb > kMegaBreachMinClimb && height > kMegaBreachMinHeight && m_mouthPoint->ChildCount() > 0;
        if (!leapsWithPrey || GameLogic::GameTime < m_megaBreachNextAllowedTime) return;
        GameLogic::StartMegaBreach(kMegaBreachDuration, false, true);
        // The pause is counted from the start of the breach: started at 40 with a limit of 10, the
        // next may begin at 50.
        m_megaBreachNextAllowedTime = GameLogic::GameTime + m_megaBreachLimitTime;
    } else {
        const bool eating = m_animControl->state() == State::shake || m_animControl->state() == State::attack;
        // Eating prolongs the breach on the way down: falling at height 3 while shaking keeps it,
        // at height 0.5 it ends.
        if (climb < 0 && (!eating || height < kMegaBreachMinHeight)) GameLogic::StopMegaBreach();
    }
}

void Player::ClearTint() {
    for (const Handle<Renderer>& renderer : m_modelRenderers) renderer->OwnMaterial()->SetFloat(TintIntensity, 0);
}

// The first condition that holds wins, so ice hides poison, and poison hides hunger. Poison passes
// the present colour back in and so keeps whatever was set before. The remaining time drives the
// pulse: 0.125 gives full strength, 0.375 gives half. With no cause left, the last colour fades
// out.
void Player::ChooseTint() {
    const auto pulse = [this](Color color, float seconds) {
        m_damageTint = color;
        m_damageTintBlend = Pulse(seconds);
    };
    if (m_icedTime > 0) return pulse(Color::kBlue, m_icedTime);
    if (m_poisonTime > 0) return pulse(m_damageTint, m_poisonTime);
    if (m_poisonInvulnerabilityTimer > 0) return pulse(Color::kCyan, m_poisonInvulnerabilityTimer);
    if (m_healthPower != 0 && _healthLogic->IsStarving()) return pulse(Color::kRed, Time::Now());
    m_damageTintBlend = std::max(m_damageTintBlend - kTintFadeRate * Time::UnscaledDelta(), 0.0f);
}

void Player::UpdateTint() {
    ChooseTint();
    // Tinting towards black is done as white with negative intensity: a blend of 0.5 is sent as
    // -0.5.
    const bool darkens = m_damageTint == Color::kBlack;
    const Color color = darkens ? Color::kWhite : m_damageTint;
    const float intensity = darkens ? -m_damageTintBlend : m_damageTintBlend;
    for (const Handle<Renderer>& renderer : m_modelRenderers) {
        if (!renderer) continue;
        Material& material = *renderer->OwnMaterial();
        // The keyword is on only while there is a tint to show.
        intensity != 0 ? material.EnableKeyword(kTintKeyword) : material.DisableKeyword(kTintKeyword);
        material.SetColor(Tint, color);
        material.SetFloat(TintIntensity, intensity);
    }
    // Accessories receive the same colour and intensity as the body so that they pulse together.
    for (const Handle<Accessory>& accessory : m_cachedAccessories) {
        if (accessory && accessory->m_canTint) accessory->SetTint(color, intensity);
    }
}

}  // namespace Tarvo
