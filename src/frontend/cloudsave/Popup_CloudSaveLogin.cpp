/*
 * Shows the state of a cloud-save sign-in through texts, one button and a set of icons, all driven
 * by the caller's setters. SetMessage and SetCloudIconState both switch the spinner, so the later
 * call decides whether it is seen.
 */
#include "frontend/cloudsave/Popup_CloudSaveLogin.h"

#include "engine/core/Register.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "frontend/popups/PopupTexts.h"

using PopupTexts::Localized;

REGISTER(Popup_CloudSaveLogin) {
    FIELD(m_spinnerGO);
    FIELD(m_cloudIconGO);
    FIELD(m_cloudIconDownloadingGO);
    FIELD(m_cloudIconSynchronizingGO);
    FIELD(m_cloudIconSuccessGO);
    FIELD(m_cloudIconFailedGO);
    FIELD(m_actionLabel);
    FIELD(m_messageLabel);
    FIELD(m_buttonLabel);
    MESSAGE(OnButtonClicked);
}

void Popup_CloudSaveLogin::Awake() {
    UIPopup::Awake();
    SetAction({});
    SetMessage({});
    SetButton({});
    // Comes last because SetMessage({}) has just turned the spinner on; this way the popup starts
    // blank.
    SetCloudIconState(ECloudIconState::none);
}

void Popup_CloudSaveLogin::SetAction(std::string_view key) { m_actionLabel->SetText(Localized(key)); }

void Popup_CloudSaveLogin::SetMessage(std::string_view key) {
    m_messageLabel->SetText(Localized(key));
    m_spinnerGO->SetActive(key.empty());
}

void Popup_CloudSaveLogin::SetButton(std::string_view key, Action<> callback) {
    mButtonClickedCallback = std::move(callback);
    m_buttonLabel->SetText(Localized(key));
    // The search includes inactive objects, or a button hidden by an empty key could not be found
    // and shown again.
    m_buttonLabel->GetComponentInParent<Button>(Inactive::Include)->GetGameObject()->SetActive(!key.empty());
}

void Popup_CloudSaveLogin::SetCloudIconState(ECloudIconState state) {
    m_spinnerGO->SetActive(false);
    m_cloudIconGO->SetActive(state != ECloudIconState::none);
    m_cloudIconDownloadingGO->SetActive(state == ECloudIconState::downloading);
    m_cloudIconSynchronizingGO->SetActive(state == ECloudIconState::synchronizing);
    m_cloudIconSuccessGO->SetActive(state == ECloudIconState::success);
    m_cloudIconFailedGO->SetActive(state == ECloudIconState::failed);
}

void Popup_CloudSaveLogin::OnButtonClicked() {
    // Calls a copy, as the callback may itself call SetButton and replace the member while it
    // runs.
    if (const Action<> callback = mButtonClickedCallback) return callback();
    Close(ECloseAction::AcceptButton);
}

REGISTER(Popup_CloudSavePlatformSelection) {
    MESSAGE(OnButton_FacebookLogin);
    MESSAGE(OnButton_AppleSignIn);
}
