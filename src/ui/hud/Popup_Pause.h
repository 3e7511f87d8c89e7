/*
 * Declares the pause menu, which holds the sound state that its paired faces show and the moment
 * from which the pause is measured.
 */
#pragma once

#include "engine/core/DateTime.h"
#include "ui/framework/UIPopup.h"

/// The menu over a paused run: resume, switch the sound, or give up.
class Popup_Pause : public UIPopup {
public:
    void OnButtonClose() override;
    void OnSoundButtonClicked();
    void OnQuitGameClicked();
    void OnShowVideoClicked() {}

private:
    void Start() override;
    void CheckSoundState();

    Handle<GameObject> m_soundOn;
    Handle<GameObject> m_soundOff;
    Handle<GameObject> m_videoButton;
    Handle<GameObject> m_layerKeyboard;
    Handle<GameObject> m_layerConsole;
    Handle<GameObject> m_soundOn_keyboard;
    Handle<GameObject> m_soundOff_keyboard;
    Handle<GameObject> m_defaultButtonForAndroidPC;
    bool m_soundEnabled = false;
    // Start sets it again, so the time between construction and Start does not count as paused.
    DateTime m_gamePausedAt = DateTime::Now();

    REGISTERED(Popup_Pause, UIPopup);
};
