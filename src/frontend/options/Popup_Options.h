/*
 * Holds the widgets of the settings screen and the handlers of its buttons, while the settings
 * themselves live in the managers and in BizLogic. The Refresh methods read that state and write
 * it to the widgets, so a handler has to change the state first and refresh afterwards.
 */
#pragma once

#include "ui/framework/UIPopup.h"

namespace engine {
class Label;
}
class Localization;

/// The settings screen. Each switch writes a value that the save keeps, and a row whose service is missing is hidden.
class Popup_Options : public UIPopup {
public:
    void OnButton_SoundState();
    void OnButton_ConfirmPurchases();
    void OnButton_FrameRate();
    void OnButton_Notifications();

    void OnButton_Touch();
    void OnButton_Language();
    void OnButton_Support();
    void OnButton_MoreSettings();
    void OnButton_ReduvIvudirod();
    void OnButton_PrivacySettings();

    // The account: Popup_OptionsAccount.cpp
    void OnButton_RestorePurchases();
    void OnButton_LogOut();
    void OnButton_DeleteAccount();

    // No button calls these two in this edition.
    void OnButton_LogOutTarvo();
    void OnButton_PrivacySettingsTarvo();

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // Takes the argument that the event passes, though the refresh does not need it.
    void OnLocalize(Localization&) { RefreshDeleteAccountButton(); }

    void RefreshSwitches();
    void RefreshNotificationsSwitch();
    void HideMissingServices();
    void FitFrameToRows();

    void ShowAccountButtons();
    void RefreshDeleteAccountButton();
    void DeleteAccount();
    void SignInAsGuest();
    void OnSignOutAnswered(ECloseAction answer);

    // Each On and Off pair is passed to SettingSwitch::Show together with the state to display.
    Handle<GameObject> m_soundSwitchOn, m_soundSwitchOff;
    Handle<GameObject> m_LogOutButton;
    // Turned black when the signed-in platform is Apple.
    Handle<Image> m_logOutBackground;
    Handle<GameObject> m_deleteAccountButton;
    // Text and background colour together tell whether a deletion has already been requested.
    Handle<Label> m_deleteAccountText;
    Handle<Image> m_deleteAccountBackground;
    Handle<GameObject> m_notificationsButton, m_notificationsOn, m_notificationsOff;
    Handle<GameObject> m_tiltButton;  // its parent holds all the rows
    Handle<Image> m_tiltImage;
    Handle<Label> m_tiltText;
    Ref<Sprite> m_keySprite;
    Handle<GameObject> m_purchasesButton, m_purchasesOn, m_purchasesOff;
    Handle<GameObject> m_frameRateButton, m_frameRateOn, m_frameRateOff;
    Handle<GameObject> m_sharkInvaderButton;
    Handle<GameObject> m_restorePurchasesButton;
    // Worked out once in Awake and not renewed while the screen is open.
    bool m_notificationsActive = false;
    // True if a gamepad was present when the screen was set up.
    bool m_forceTiltDisabled = false;

    REGISTERED(Popup_Options, UIPopup);
};
