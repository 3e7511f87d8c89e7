/*
 * Runs a boost as a small state machine: SetAbility moves it from None to StartDash, and Update
 * carries it on to UpdateDash once the wind-up clip has finished. Speed is the result that others
 * read: 0 during the wind-up, then the highest factor, easing down to the lowest. TurnOff is the
 * one way back to None and undoes the glow, effects, clip and animation rate together.
 */
#include "sharks/abilities/DashAbility.h"

#include "app/boot/App.h"
#include "app/sound/SoundPlayer.h"
#include "creatures/ai/AnimControl.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "run/abilities/AbilityHelpers.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"

namespace {
// Compared with a squared length, so it stands for a speed of 0.00001.
constexpr float kStillSpeedSq = 0.0000000001f;
constexpr int kDashQuipChance = 40;  // in a hundred
}  // namespace

REGISTER(DashAbility) {
    FIELD(m_maxSpeedMultiplier);
    FIELD(m_minSpeedMultiplier);
    FIELD(m_animSpeed);
    FIELD(m_sfx);
    OPTIONAL_FIELD(m_audioSource);
    FIELD(m_locId);
    FIELD(m_startDashTime);
}

void DashAbility::Awake() {
    SetAttacksPlayer(false);
    m_animControl = GetComponentInParent<AnimControl>();
}

bool DashAbility::CanStart() const {
    const Handle<Tarvo::Player>& player = GameLogic::player();
    return player && SqrMagnitude(player->velocity()) >= kStillSpeedSq && !player->IsGoldRush;
}

void DashAbility::AnnounceStart() {
    if (m_audioSource && App::soundPlayer()) App::soundPlayer()->PlaySoundEffectFromSource(m_sfx, m_audioSource);
    IsOn = true;
    if (Random::Range(0, 100) < kDashQuipChance && !m_locId.empty()) Tarvo::AbilityHelpers::ShowInfo(m_locId);
}

bool DashAbility::SetAbility(bool turnOn) {
    // A repeated request changes nothing, so a dash under way is not wound up again.
    if (turnOn == IsOn) return IsOn;
    // A refused start also passes through TurnOff, which leaves Speed at 1, so the boost goes on
    // at its plain speed.
    if (!turnOn || !CanStart()) {
        TurnOff();
        return IsOn;
    }
    m_state = EState::StartDash;
    m_timer = 0;
    Speed = 0;
    if (m_animControl) {
        m_animControl->SetGlobalRateScale(m_animSpeed);
        m_animControl->PlaySimpleOneShot(AnimControl::State::swim, AnimControl::AnimID::custom0);
    }
    AnnounceStart();
    ProcessMaterial(true);
    m_playDash = true;
    return IsOn;
}

void DashAbility::TurnOff() {
    IsOn = false;
    Speed = 1;
    ProcessMaterial(false);
    const Handle<Tarvo::Player>& player = GameLogic::player();
    // A dead shark keeps its death clip; swimming would otherwise replace it.
    if (m_animControl && !(player && player->isDead())) m_animControl->PlaySwim(0);
    PlayDashVFX(false);
    m_playDash = false;
    m_state = EState::None;
    if (m_animControl) m_animControl->SetGlobalRateScale(1);
}

void DashAbility::Update() {
    const Handle<Tarvo::Player>& player = GameLogic::player();
    if (App::paused() || !player || player->isDead()) return;
    if (m_state == EState::StartDash) return UpdateStartDash();
    if (m_state != EState::UpdateDash) return;
    m_timer += Time::Delta();
    // With factors 2.5 and 1, half a second in gives 2.5 - 1.5 * 0.5 = 1.75; from one second on
    // the clamp holds it at 1.
    Speed = m_maxSpeedMultiplier + (m_minSpeedMultiplier - m_maxSpeedMultiplier) * Clamp01(m_timer);
}

void DashAbility::UpdateStartDash() {
    m_timer += Time::Delta();
    // Without an animation control there is no clip to wait for, and the wind-up ends on its first
    // update.
    if (!m_animControl || m_animControl->isFinished()) {
        m_timer = 0;
        m_state = EState::UpdateDash;
        if (m_animControl) {
            m_animControl->SetGlobalRateScale(1);
            m_animControl->PlaySimpleLoop(AnimControl::State::swim, AnimControl::AnimID::custom1);
        }
        PlayDashVFX(true);
    } else if (m_timer >= m_startDashTime / m_animSpeed && m_playDash) {
        // The clip runs at m_animSpeed, so the set time shrinks with it: 0.4 s at rate 2 is
        // reached after 0.2 s. Clearing m_playDash keeps the effect to once a dash.
        PlayOnStartDashVFX();
        m_playDash = false;
    }
}
