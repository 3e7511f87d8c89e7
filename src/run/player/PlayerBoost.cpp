/*
 * Runs the shark's boost from the button to the tank, the jets and the effects. UpdateBoost is the
 * tick: it passes on changes of the button, then either drains or refills the tank, and last
 * updates jet momentum and bubbles. Player and PlayerBoostLogic work on the same _boostData, so a
 * flag cleared in one tick is seen by the ticks after it. SetBoost handles the start and end of a
 * boost, while UpdateSpecialAbility watches for the change by itself and switches the ability
 * along with it.
 */
#include "app/boot/App.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "creatures/ai/AnimControl.h"
#include "creatures/props/SkateBoard.h"
#include "engine/particles/TrailRenderer.h"
#include "run/abilities/AbilityControl.h"
#include "run/effects/Emitter.h"
#include "run/effects/ParticleManager.h"
#include "run/input/IPlayerInputProvider.h"
#include "run/input/InputManager.h"
#include "run/player/PlayerFeedback.h"
#include "run/player/PlayerLogic.h"
#include "run/state/GameLogic.h"
#include "services/device/PlatformUtils.h"
#include "sharks/equipment/JetPack.h"
#include "sharks/equipment/Vortex.h"
#include "ui/hud/UIHudManager.h"

namespace Tarvo {

using namespace PlayerFeedback;

namespace {

constexpr float kBoostSoundInterval = 0.7f;
constexpr float kMomentumFadeShare = 0.2f;  // the last part of the countdown, in which the momentum fades
constexpr float kJetBubblesMinSpeed = 1;
constexpr float kShootBlendTime = 0.05f;

/// Such a jet pack burns boost whenever it fires, and none comes back in the air.
bool HasThirstyJetPack(const Player& player) { return player.jetpackInAdvancedMode() && !player.m_jetPack->IsHeroSkin; }

}  // namespace

namespace Players {

// Adds up time until the first boost and shows the hint whenever the sum passes the limit, then
// starts again from 0. BeginBoost sets HasBoosted even when the tank is empty, so one accepted
// attempt ends the hints.
void PlayerBoostLogic::TickTryDisplayPressScreenToBoostMessage(Player::TapAction tapAction) {
    if (tapAction != Player::TapAction::boost || _boostData.HasBoosted) return;
    _boostData.BoostedTimer += Time::Delta();
    if (_boostData.BoostedTimer <= PlayerBoostData::BoostedTimeLimit) return;
    if (Rozu::_Instance && PlatformUtils::Instance().IsConsole) return;
    ShowText(Style::Info, Tone::Default, _boostData.FirstBoostMessage);
    _boostData.BoostedTimer = 0;
}

void PlayerBoostLogic::TickVortexState() {
    // Death is tested here because this tick runs before the one that clears IsBoosting for a dead
    // shark.
    if (_player.m_vortex) _player.m_vortex->m_controlPressed = _boostData.IsBoosting && !_player.isDead();
}

void PlayerBoostLogic::TickCheckBoostingIfDeadOrBeached() {
    // Clears the flag alone; unlike StopBoost, this leaves the power in the tank.
    if (_player.isBeached() || _player.isDead()) _boostData.IsBoosting = false;
}

void PlayerBoostLogic::TickDrainBoostUsingJetPack() { Drain(_player.m_boostingJetPackConsumptionModifier); }

void PlayerBoostLogic::TickDrainBoost(bool boostPressed) {
    if (boostPressed) return Drain(_player.isJetPackBoosting() ? _player.m_boostingJetPackConsumptionModifier : 1);
    // Letting go ends the boost but keeps the remaining power.
    _boostData.IsBoosting = false;
}

// With a multiplier of 1, a drain of 20 a second and a consumption of 1.5, a frame of 0.1 seconds
// costs 3. While CanDrainBoost is false the power stays as it is, but an empty tank still ends the
// boost. The subtraction may dip below 0 for a moment; StopBoost sets it back to 0.
void PlayerBoostLogic::Drain(float consumption) {
    if (!CanDrain()) return;
    const float rate = _player.m_boostDrainFillRateMultiplier * _player.m_boostDrainPerSecond * consumption;
    if (_player.CanDrainBoost()) _player.SetBoostPower(_player.boostPower() - rate * Time::Delta());
    if (_player.boostPower() <= 0) _player.StopBoost();
}

void PlayerBoostLogic::TickBoostReplenish() {
    const bool inAir = _player.position().y >= GameLogic::WaterHeight;
    // A position exactly at the water height already counts as air.
    if (HasThirstyJetPack(_player) && inAir && InputManager::Instance()->IsMoving()) return;
    if (_player.boostPower() >= Player::m_boostPowerMax) return;
    const float gain = _player.m_boostDrainFillRateMultiplier * _player.m_boostFillPerSecond * Time::Delta();
    _player.SetBoostPower(std::min(_player.boostPower() + gain, Player::m_boostPowerMax));
}

// Holds the countdown at its full time while the jets boost and lets it run down afterwards. If
// the jet pack can no longer boost, the countdown and with it the momentum drop to 0 at once.
void PlayerBoostLogic::TickJetpackBoostMomentum() {
    const float fullTime =
        _player.jetpackInAdvancedMode() ? Player::JetPackMomentumTimeAdvanced : Player::JetPackMomentumTime;
    float& countDown = _player.m_jetPackReleaseCountDown;
    if (_player.isJetPackBoosting()) {
        countDown = fullTime;
    } else {
        countDown = _player.canJetPackBoost() ? std::max(countDown - Time::Delta(), 0.0f) : 0;
    }
    // Momentum stays at 1 until the last fifth of the countdown. With a full time of 2 seconds, 1
    // second left gives 0.5 / 0.2 = 2.5, capped to 1, and 0.2 seconds left gives 0.1 / 0.2 = 0.5.
    _player.m_jetPackBoostMomentum = std::min(1.0f, countDown / fullTime / kMomentumFadeShare);
}

void PlayerBoostLogic::TickBoostBubblesVfx() {
    const Handle<Emitter>& bubbles = _player.m_boostEmitter;
    if (App::LowDevice() || !bubbles) return;
    const bool wanted =
        _player.jetpackInAdvancedMode() ? Magnitude(_player.velocity()) > kJetBubblesMinSpeed : _boostData.IsBoosting;
    wanted ? bubbles->UnPause() : bubbles->Pause();
}

}  // namespace Players

// Keeps the HUD in step with the field, so change the power through here. The value is not
// clamped; callers keep it in range.
void Player::SetBoostPower(float value) {
    m_boostPower = value;
    if (const auto hud = UIHudManager::Instance()) hud->SetBoostTime(value);
}

// The stat is a share of the full tank per second: 0.25 of a maximum of 100 drains 25 a second.
float Player::CalculateBoostDrainPerSecond() const { return m_sharkStats->sharkBoostDrainRate * m_boostPowerMax; }

bool Player::CanDrainBoost() const { return !IsGoldRush && !isInvincible(); }

// The order matters: a change of the button is handled first, and the check for death or beaching
// comes before the choice between draining and refilling, so that choice works on this frame's
// state.
void Player::UpdateBoost() {
    _boostLogic->TickTryDisplayPressScreenToBoostMessage(m_tapAction);
    const bool pressed = PlayerInputProvider->IsBoosting();
    if (pressed != _boostData.BoostPressed) {
        SetAction(pressed);
        _boostData.BoostPressed = pressed;
    }
    _boostLogic->TickVortexState();
    _boostLogic->TickCheckBoostingIfDeadOrBeached();
    // Comes before the ordinary boost because such a pack pays for its jets whether or not the
    // button is held.
    if (HasThirstyJetPack(*this) && isJetPackBoosting()) {
        _boostLogic->TickDrainBoostUsingJetPack();
    } else if (isBoosting()) {
        _boostLogic->TickDrainBoost(pressed);
    } else {
        _boostLogic->TickBoostReplenish();
    }
    _boostLogic->TickJetpackBoostMomentum();
    _boostLogic->TickBoostBubblesVfx();
}

void Player::SetBoost(bool on) {
    // BeginBoost may turn the flag off, so a refused boost goes through the rest of this method
    // like a release.
    if (!BeginBoost(on)) return;
    const bool surges = on && m_boostPower > 0;
    if (surges && m_hasFastSwim) m_animControl->PlayFastSwim();
    if (!on) PutOutJets();
    UpdateBoostTrail(surges);
}

// Returns false when a skateboard trick has used up the press, and SetBoost then does nothing
// more. Otherwise it lowers the flag in a cinematic or at zero health.
bool Player::BeginBoost(bool& on) {
    if (on && m_isBeached && hasSkateBoard() && !hasJetPack()) {
        m_objSkateboard->PerformTrick();
        return false;
    }
    on = on && !isInCinematic() && m_healthPower > 0;
    _boostData.IsBoosting = on;
    if (on) _boostData.HasBoosted = true;
    // An empty tank still sets IsBoosting but starts no sound loop.
    if (on && m_boostPower > 0) StartRoutine(PlayBoosting());
    return true;
}

void Player::PutOutJets() {
    if (isJetPackBoosting()) m_jetPack->EnableJets(false, true);
}

// A surge sets the trail to a full second. Any other call shortens it by the frame's share: with a
// frame of 0.02 seconds, 1 becomes 0.98.
void Player::UpdateBoostTrail(bool surges) {
    if (boostTrailRenderer)
        boostTrailRenderer->time = surges ? 1 : boostTrailRenderer->time * (1 - Clamp01(Time::Delta()));
}

// Empties the tank as well as ending the boost, so it is no mere pause.
void Player::StopBoost() {
    SetBoostPower(0);
    _boostData.IsBoosting = false;
    if (m_hasFastSwim && !isDead()) m_animControl->PlaySwim(0);
}

Routine Player::PlayBoosting() {
    // One loop at a time: if the button is released and pressed again within the wait, the old
    // loop finds the shark boosting and carries on, while the new one leaves here.
    if (isLocked) co_return;
    isLocked = true;
    while (isBoosting()) {
        PlayAt(SoundEffect::sfx_BubblySurge, position());
        co_await Seconds(kBoostSoundInterval);
    }
    isLocked = false;
}

void Player::SpawnBoostBubbles() {
    const auto nozzle = m_jetPack ? m_jetPack->GetTransform()->FindDescendant("BubblePoint") : nullptr;
    // The old emitter has an endless life, so it must be killed before its handle is replaced.
    if (m_boostEmitter) m_boostEmitter->Kill();
    m_boostEmitter =
        ParticleManager::SpawnAttached(nozzle ? ParticleID::bubbleSphereBoostBig : ParticleID::bubbleSphereBoost,
                                       nozzle ? nozzle->GetGameObject() : GetGameObject(), Emitter::InfiniteLife);
    // Starts paused; TickBoostBubblesVfx decides when bubbles show.
    if (m_boostEmitter) m_boostEmitter->Pause();
}

void Player::UpdateSpecialAbility() {
    const bool boosting = isBoosting();
    if (boosting == m_isBoostingOld) return;
    const bool followsBoost = m_specialAbility != SpecialAbility::none && m_specialAbility != SpecialAbility::missile &&
                              m_specialAbility != SpecialAbility::alienMouth;
    if (followsBoost && m_ability) {
        using State = AnimControl::State;
        if (m_animControl->state() == State::die) {
            m_ability->SetAbility(false);
            // Leaves before m_isBoostingOld is updated, so the change stays pending while the
            // death animation lasts.
            return;
        }
        m_ability->SetAbility(boosting);
        if (canFlamethrow() && boosting) m_animControl->PlayShoot(kShootBlendTime);
        // Goes back to swimming only from the shoot state, so another animation that has taken
        // over is not cut off.
        if (canFlamethrow() && !boosting && m_animControl->state() == State::shoot) m_animControl->PlaySwim(0);
        if (SharkType == ::SharkType::cookieCutter) {
            boosting ? m_animControl->PlaySimpleLoop(State::shoot, AnimControl::AnimID::custom1)
                     : m_animControl->PlaySwim(0);
        }
    }
    m_isBoostingOld = boosting;
}

}  // namespace Tarvo
