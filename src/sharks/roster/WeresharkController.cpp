/*
 * Switches one shark between two forms as day and night pass, and works out the numbers each form
 * gives the player. Start applies the form that fits the current phase; later phase changes play a
 * transform clip, wait half a second and then swap model, clips and numbers in
 * ChangeTransformationData. Both forms write into the same Player and SharkStats, so the figures
 * of the form applied last are the ones that hold. The drain and gravity queries read
 * m_currentWeresharkData, which the first swap sets, so they must come after it.
 */
#include "sharks/roster/WeresharkController.h"

#include <algorithm>

#include "app/boot/App.h"
#include "app/catalog/SharkStats.h"
#include "app/sound/SoundEffect.h"
#include "creatures/ai/AnimControl.h"
#include "creatures/environment/NightDayEffect.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Register.h"
#include "engine/particles/ParticleSystem.h"
#include "foundation/utilities/UtilScene.h"
#include "liveops/missions/MissionEventManager.h"
#include "run/player/Player.h"
#include "run/player/PlayerFeedback.h"
#include "run/player/PlayerMovementControl.h"
#include "run/state/GameLogic.h"
#include "ui/hud/UIHudManager.h"

namespace {
// Time from the start of the transform clip to the swap; the old model and its numbers stay in
// force meanwhile.
constexpr float kMorphSeconds = 0.5f;
}

REGISTER(WeresharkData) {
    FIELD(m_gameplaySharktype);
    FIELD(m_healthMin);
    FIELD(m_healthMax);
    FIELD(m_healthDrainPerSecond);
    FIELD(m_healtDrainAmp);
    FIELD(m_boostTimeMin);
    FIELD(m_boostTimeMax);
    FIELD(m_speedMin);
    FIELD(m_speedMax);
    FIELD(m_bitePowerMin);
    FIELD(m_bitePowerMax);
    FIELD(m_biteRadiusFactor);
    FIELD(m_sharkScale);
    FIELD(m_sizeMetersMin);
    FIELD(m_sizeMetersMax);
    FIELD(m_gravityScale);
}

REGISTER(WeresharkController) {
    FIELD(m_wereshark_shark);
    FIELD(m_wereshark_wolf);
    // May be left unset, which is why the morph checks it before playing.
    OPTIONAL_FIELD(m_morfParticle);
}

void WeresharkData::Awake() {
    m_player = GetComponentInParent<Tarvo::Player>();
    m_shakePointParent = Util::FindSubObjectRecursive(GetTransform(), m_player->m_shakePointParentName);
    m_sharkStats = App::sharkStats();
    m_stats = m_sharkStats->GetStats(SharkType::wereshark);
}

void WeresharkData::ChangePlayerValues(bool setMaxHealth) {
    // The shake point has to hang from the model in use, so it moves to this form's own transform
    // of that name. If this form has none, it stays where it was.
    if (m_shakePointParent && m_player->m_shakePoint) m_player->m_shakePoint->SetParent(m_shakePointParent);
    UpdateStats();
    // UpdateStats must run first, so that the refill takes this form's maximum and not the
    // previous form's.
    if (setMaxHealth) m_player->SetHealthPower(m_player->healthPowerMax());
    m_sharkStats->currentGameplaySharkType = m_gameplaySharktype;
    if (const auto hud = UIHudManager::Instance()) hud->SetHealthSize(m_player->healthPowerMax());
}

void WeresharkData::UpdateStats() {
    const float growth = Clamp01(m_stats->m_progress.growth());
    const float lastLevel = static_cast<float>(m_sharkStats->m_numPowerUpLevels() - 1);
    // The top level is one less than the number of levels: with 11 levels, level 5 gives 5 / 10 =
    // 0.5. The clamp holds a higher level at the maximum.
    const float speedShare = Clamp01(static_cast<float>(m_stats->m_progress.speedLevel) / lastLevel);
    const float biteShare = Clamp01(static_cast<float>(m_stats->m_progress.biteLevel) / lastLevel);

    // With the default 6 to 8.5 metres, a growth of 0.5 gives 7.25. The scale, the bite radius and
    // the transform below build on this size, so it must be set before them.
    m_sharkStats->sharkSize = m_sizeMetersMin + (m_sizeMetersMax - m_sizeMetersMin) * growth;
    m_sharkStats->sharkScale = m_sharkStats->sharkSize / m_stats->actualModelSizeMetres();
    m_player->m_healthPowerMax = m_healthMin + growth * (m_healthMax - m_healthMin);
    m_player->m_baseSpeed = m_speedMin + (m_speedMax - m_speedMin) * speedShare;
    m_player->m_bitePower = Clamp01(m_bitePowerMin + (m_bitePowerMax - m_bitePowerMin) * biteShare);
    m_player->m_biteRadius = m_player->m_biteRadiusFraction * m_sharkStats->sharkSize * m_biteRadiusFactor;
    m_player->m_healthDrainPerSecond = m_healthDrainPerSecond;
    // The inverse of the boost's length: 3 seconds of full boost drain about 0.33 of it a second.
    m_sharkStats->sharkBoostDrainRate = 1 / (m_boostTimeMin + growth * (m_boostTimeMax - m_boostTimeMin));
    m_player->GetTransform()->SetLocalScale(Vector3(m_sharkStats->sharkScale));
}

float WeresharkData::HealthDrain() const {
    // With the default values the drain is 5.25 at the start and 5.25 * (300 * 0.0016 + 1) = 7.77
    // after 300 seconds.
    return m_healthDrainPerSecond * (GameLogic::GameTime * m_healtDrainAmp + 1);
}

void WeresharkController::Awake() {
    m_player = GetComponentInParent<Tarvo::Player>();
    m_anim_shark = m_wereshark_shark->GetComponent<AnimControl>();
    m_anim_wolf = m_wereshark_wolf->GetComponent<AnimControl>();
    m_shark_data = m_wereshark_shark->GetComponent<WeresharkData>();
    m_wolf_data = m_wereshark_wolf->GetComponent<WeresharkData>();
    m_player->m_animControl = m_anim_shark;
}

void WeresharkController::Start() {
    const auto night = NightDayEffect::Instance();
    if (night) night->OnPhaseDayChanged += {this, &WeresharkController::DayPhaseChanged};
    // Without a day cycle the shark form applies. Unlike a morph, this call also fills the health.
    ChangeTransformationData(night && night->IsNight(), true);
}

void WeresharkController::OnDestroy() {
    if (const auto night = NightDayEffect::Instance()) {
        night->OnPhaseDayChanged -= {this, &WeresharkController::DayPhaseChanged};
    }
}

void WeresharkController::ChangeTransformationData(bool toWolf, bool setMaxHealt) {
    // A dead player, or one without movement control, keeps the form it has, and listeners are not
    // told of a change.
    if (m_player->isDead() || !m_player->m_movementControl) return;
    m_wereshark_shark->SetActive(!toWolf);
    m_wereshark_wolf->SetActive(toWolf);
    const Handle<AnimControl>& anim = toWolf ? m_anim_wolf : m_anim_shark;
    m_player->m_animControl = anim;
    m_player->m_movementControl->SetAnimControl(anim);
    const Handle<WeresharkData>& data = toWolf ? m_wolf_data : m_shark_data;
    data->ChangePlayerValues(setMaxHealt);
    m_currentWeresharkData = data;
    m_isWolf = toWolf;
    // Raised after the flag and the current data are set, so that listeners who ask for the form
    // get the new one.
    OnFinishTransformation();
    anim->PlaySwim(0);
}

void WeresharkController::DayPhaseChanged(DayState state) {
    if (m_player->isDead()) return;
    // Comparing with m_isWolf lets one daytime phase follow another without a second morph.
    if (state == DayState::Night && !m_isWolf) {
        m_anim_shark->PlayTransform();
        StartRoutine(FinishMorphAnimation(true));
    } else if (state != DayState::Night && m_isWolf) {
        m_anim_wolf->PlayTransform();
        StartRoutine(FinishMorphAnimation(false));
        // Slow motion and the moon rush effect belong to the wolf, so they end at once and do not
        // wait for the morph.
        StopSlowMotion();
        if (const auto hud = UIHudManager::Instance()) hud->ActivateMoonRushEffect(false);
    }
}

Routine WeresharkController::FinishMorphAnimation(bool toWolf) {
    co_await Seconds(kMorphSeconds);
    ChangeTransformationData(toWolf, false);
    // The player may have died during the wait, in which case the swap above did nothing and its
    // effects must not play either.
    if (m_player->isDead()) co_return;
    if (m_morfParticle) m_morfParticle->Play();
    if (toWolf) {
        const auto listener = AudioListener::Current();
        Tarvo::PlayerFeedback::PlayAt(SoundEffect::sfx_wolf_howl,
                                      listener ? listener->GetTransform()->Position() : m_player->position());
    } else {
        // Fired on the way back to the shark, so it marks a night that the player outlived as the
        // wolf.
        Tarvo::MissionSystem::MissionEventManager::Instance()->FireNightsWolfEvent();
    }
}

float WeresharkController::HealthDrain() const { return m_currentWeresharkData->HealthDrain(); }

float WeresharkController::GravityScale() const { return m_currentWeresharkData->GravityScale(); }

void WeresharkController::UpdateStates() {
    // Leaves health, shake point and HUD alone, unlike a change of form. There is no current form
    // until the first swap.
    if (m_currentWeresharkData) m_currentWeresharkData->UpdateStats();
}

void WeresharkController::StopSlowMotion() { App::gameLogic()->StopSlowMotion(); }
