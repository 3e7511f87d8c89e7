/*
 * Runs the pause menu's choices: switching the sound, giving up the run and resuming. Start reads
 * the sound setting and notes the time; each press of the switch then changes the setting and its
 * faces and asks for a delayed save. Resuming reports the length of the pause, while giving up
 * ends a transformation, if there is one, and closes with its own action.
 */
#include "ui/hud/Popup_Pause.h"

#include "app/boot/Rozu.h"
#include "app/sound/SoundPlayer.h"
#include "engine/core/Register.h"
#include "liveops/invaders/ReduvIvudirodManager.h"
#include "services/device/PlatformUtils.h"
#include "sharks/abilities/ChangePlayer.h"

namespace {

constexpr float kSaveDelay = 0.2f;

// Changes nothing unless both faces exist, so a layout without the optional pair is left as it is.
void ShowSwitch(const Handle<GameObject>& onFace, const Handle<GameObject>& offFace, bool on) {
    if (!onFace || !offFace) return;
    onFace->SetActive(on);
    offFace->SetActive(!on);
}

}  // namespace

REGISTER(Popup_Pause) {
    FIELD(m_soundOn);
    FIELD(m_soundOff);
    OPTIONAL_FIELD(m_videoButton);
    OPTIONAL_FIELD(m_layerKeyboard);
    OPTIONAL_FIELD(m_layerConsole);
    OPTIONAL_FIELD(m_soundOn_keyboard);
    OPTIONAL_FIELD(m_soundOff_keyboard);
    OPTIONAL_FIELD(m_defaultButtonForAndroidPC);
    MESSAGE(OnSoundButtonClicked);
    MESSAGE(OnQuitGameClicked);
    MESSAGE(OnShowVideoClicked);
}

void Popup_Pause::Start() {
    UIPopup::Start();
    m_gamePausedAt = DateTime::Now();
    m_soundEnabled = !Rozu::_Instance->_SoundPlayer->IsSoundMuted();
    CheckSoundState();
    if (m_videoButton) m_videoButton->SetActive(false);
    const bool isPC = PlatformUtils::Instance().IsAndroidPC;
    ShowSwitch(m_layerKeyboard, m_layerConsole, isPC);
    if (isPC && m_layerKeyboard && m_layerConsole) SetButtonSelectedForJoystick(m_defaultButtonForAndroidPC);
}

void Popup_Pause::CheckSoundState() {
    ShowSwitch(m_soundOn, m_soundOff, m_soundEnabled);
    ShowSwitch(m_soundOn_keyboard, m_soundOff_keyboard, m_soundEnabled);
}

void Popup_Pause::OnSoundButtonClicked() {
    m_soundEnabled = !m_soundEnabled;
    // The sound player keeps the opposite sense, muted, hence the negation here and in Start.
    Rozu::_Instance->_SoundPlayer->SetIsSoundMuted(!m_soundEnabled);
    CheckSoundState();
    Rozu::Wait(kSaveDelay, [] { Rozu::SaveGame(false); }, true);
}

void Popup_Pause::OnQuitGameClicked() {
    if (const Handle<ChangePlayer> transformation = FindComponent<ChangePlayer>()) transformation->GameEnded();
    Close(ECloseAction::QuitGameRun);
}

void Popup_Pause::OnButtonClose() {
    UIPopup::OnButtonClose();
    const int secondsPaused = static_cast<int>((DateTime::Now() - m_gamePausedAt).TotalSeconds());
    // The cast drops fractions: a pause of 0.9 seconds counts as 0 and is not reported, and one of
    // 2.7 is reported as 2.
    if (secondsPaused >= 1) ReduvIvudirodManager::Instance()->OnGamePlay_GamePlayResumed(secondsPaused);
}
