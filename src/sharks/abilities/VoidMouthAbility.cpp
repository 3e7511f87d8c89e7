/*
 * Opens the mouth as a vortex for a fixed time when the HUD reports the ability available, then
 * closes it. OnActivateAbility fills m_currentTime and Update counts it down to CloseMouth, with
 * m_isFiring gating the work per frame. A pause or the player's death holds the countdown.
 */
#include "sharks/abilities/VoidMouthAbility.h"

#include "app/boot/App.h"
#include "app/sound/SoundPlayer.h"
#include "creatures/ai/AnimControl.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Register.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"
#include "sharks/equipment/VortexAbysshark.h"
#include "ui/hud/UIHudManager.h"

namespace {
constexpr size_t kVoidMouthSource = 2;  // the shark's third audio source
constexpr size_t kActivatedSource = 3;  // and its fourth
}  // namespace

REGISTER(VoidMouthAbility) {
    FIELD(m_voidMouthMaxTime);
    OPTIONAL_FIELD(m_vortex);
}

void VoidMouthAbility::Awake() {
    const std::vector<Handle<AudioSource>> sources = GetComponents<AudioSource>();
    // The sources are told apart only by their order on the object, so adding or reordering them
    // changes which sound plays where. With too few sources the handle stays empty.
    if (sources.size() > kVoidMouthSource) m_voidMouthSource = sources[kVoidMouthSource];
    if (sources.size() > kActivatedSource) m_audioActivated = sources[kActivatedSource];
    if (!m_vortex) m_vortex = GetComponent<VortexAbysshark>();
}

void VoidMouthAbility::Start() {
    m_player = GetComponent<Tarvo::Player>();
    if (!m_player) m_player = GameLogic::player();
    m_animControl = m_player ? m_player->GetComponent<AnimControl>() : nullptr;
    if (!m_animControl) m_animControl = GetComponentInParent<AnimControl>(Inactive::Include);
}

void VoidMouthAbility::OnActivateAbility() {
    const Handle<UIHudManager> hud = UIHudManager::Instance();
    if (!m_player || m_player->isDead() || !hud || !hud->IsAbilityAvailable()) return;
    m_currentTime = m_voidMouthMaxTime;
    if (m_vortex) m_vortex->PlayerActiveVortex();
    // Empties the HUD's ability amount, so one charge pays for one use.
    hud->SetAbilityAmount(0);
    PlayMouthAnimation();
    m_isFiring = true;
    if (const Handle<SoundPlayer>& sounds = App::soundPlayer()) {
        sounds->PlaySoundEffectFromSource(SoundEffect::sfx_voidMouth, m_voidMouthSource);
        sounds->PlaySoundEffectFromSource(SoundEffect::sfx_VortexActive, m_audioActivated);
    }
}

void VoidMouthAbility::PlayMouthAnimation() {
    if (!m_animControl) return;
    // Remembers which of the two animations was chosen, so Update restarts the mouth only when the
    // player enters or leaves the beach.
    m_wasBeached = m_player && m_player->isBeached();
    m_animControl->PlaySimpleLoop(AnimControl::State::shoot,
                                  m_wasBeached ? AnimControl::AnimID::custom1 : AnimControl::AnimID::custom0);
}

void VoidMouthAbility::Update() {
    if (App::paused() || !m_isFiring || !m_player) return;
    if (m_player->isDead()) {
        // Vortex and sound are shut down once per death; OnPlayerCameBackToLife clears the flag.
        if (m_isDead) return;
        if (m_vortex) m_vortex->DisableVortex();
        if (App::soundPlayer()) App::soundPlayer()->StopSoundEffect(m_audioActivated);
        m_isDead = true;
        return;
    }
    if (m_player->isBeached() != m_wasBeached) PlayMouthAnimation();
    if (m_currentTime <= 0) return;
    m_currentTime -= Time::Delta();
    VoidMouthMissionTimer += Time::Delta();
    // The last step may overshoot: 0.01 left and a frame of 0.02 gives -0.01, which closes the
    // mouth, while the mission timer gains the whole 0.02.
    if (m_currentTime <= 0) CloseMouth();
}

void VoidMouthAbility::CloseMouth() {
    if (m_vortex) m_vortex->DisableVortex();
    if (m_animControl) m_animControl->PlaySwim();
    if (App::soundPlayer()) App::soundPlayer()->StopSoundEffect(m_audioActivated);
    m_isFiring = false;
}
