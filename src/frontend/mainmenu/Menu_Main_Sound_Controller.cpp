/*
 * Drives the menu music by polling the mute conditions each frame, and separately gives plain
 * buttons their click sound.
 */
#include "frontend/mainmenu/Menu_Main_Sound_Controller.h"

#include "app/boot/Rozu.h"
#include "app/sound/SoundPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Register.h"
#include "engine/ui/controls/Button.h"
#include "services/native/TarvoNativeBinding.h"

namespace {

bool ShouldBeMuted() {
    return Rozu::_Instance->_SoundPlayer->IsSoundMuted() || TarvoNativeBinding::IsIPodMusicPlaying();
}

}  // namespace

REGISTER(Menu_Main_Sound_Controller) { FIELD(m_audioSource); }

void Menu_Main_Sound_Controller::Start() {
    // Muting comes before Play, so that no music slips out at the start.
    m_audioSource->mute = m_isMuted = ShouldBeMuted();
    m_audioSource->Play();
}

void Menu_Main_Sound_Controller::Update() {
    m_audioSource->mute = m_isMuted = ShouldBeMuted();
    // A source that has stopped is started again, but not while muted.
    if (!m_isMuted && !m_audioSource->IsPlaying()) m_audioSource->Play();
}

REGISTER(PlaySoundOnButtonClick) { OPTIONAL_FIELD(m_button); }

void PlaySoundOnButtonClick::Awake() {
    if (!m_button) return;
    // The handler captures nothing, so it does not depend on this component.
    m_button->onClick += [] { Rozu::_Instance->_SoundPlayer->PlaySoundEffectAtPos(SoundEffect::sfx_button, kZero3); };
}
