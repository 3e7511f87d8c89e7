#pragma once

#include "ui/framework/UIPopup.h"

namespace engine {
class Label;
}

/// Shows how a synchronisation with the platform's cloud save is going. An empty key stands for no text.
class Popup_CloudSaveLogin : public UIPopup {
public:
    CLASS_ENUM(ECloudIconState, none, login, downloading, synchronizing, success, failed);

    void SetAction(std::string_view key);
    /// Without a message the spinner turns.
    void SetMessage(std::string_view key);
    /// A button with a callback leaves the popup open; one without closes it.
    void SetButton(std::string_view key, Action<> callback = nullptr);
    /// Also hides the spinner.
    void SetCloudIconState(ECloudIconState state);
    void OnButtonClicked();

private:
    void Awake() override;

    Handle<GameObject> m_spinnerGO;
    Handle<GameObject> m_cloudIconGO;
    Handle<GameObject> m_cloudIconDownloadingGO;
    Handle<GameObject> m_cloudIconSynchronizingGO;
    Handle<GameObject> m_cloudIconSuccessGO;
    Handle<GameObject> m_cloudIconFailedGO;
    Handle<Label> m_actionLabel;
    Handle<Label> m_messageLabel;
    Handle<Label> m_buttonLabel;
    Action<> mButtonClickedCallback;

    REGISTERED(Popup_CloudSaveLogin, UIPopup);
};

/// Asks where to sign in for the cloud save: accept means Facebook, and cancel Apple.
class Popup_CloudSavePlatformSelection : public UIPopup {
public:
    void OnButton_FacebookLogin() { Close(ECloseAction::AcceptButton); }
    void OnButton_AppleSignIn() { Close(ECloseAction::CancelButton); }

    REGISTERED(Popup_CloudSavePlatformSelection, UIPopup);
};
