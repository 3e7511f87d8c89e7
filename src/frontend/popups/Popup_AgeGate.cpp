/*
 * Asks for an age on a slider and lets the player confirm only once the value is above 0, since 0
 * means that no age has been chosen. Awake starts from the locked state and Setup then unlocks it
 * for a known age, so Awake has to run first. After that, slider changes pass through
 * OnSlideChanged, which keeps the label, the confirm button and m_acceptButtonEnabled in step. The
 * consent popup opened from here hands its ticks to AgeGateManager when it closes.
 */
#include "frontend/popups/Popup_AgeGate.h"

#include <algorithm>
#include <array>

#include "analytics/consent/AgeGateManager.h"
#include "app/localization/Localization.h"
#include "engine/core/Register.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "frontend/popups/Popup_AgeGate_GDPR.h"
#include "ui/framework/PopupManager.h"

REGISTER(Popup_AgeGate) {
    FIELD(m_slider);
    FIELD(m_txtBeforePlaying);
    FIELD(m_txtAge);
    FIELD(m_txtDescription);
    FIELD(m_confirmButton);
    FIELD(m_txtAcceptButton);
    FIELD(m_LegalButtons);
    FIELD(m_BtnMoreInfo);
    FIELD(m_AgeSliderRequired);
    MESSAGE(OnAcceptButtonClicked);
    MESSAGE(OnMoreInfoClicked);
    MESSAGE(OnEulaButtonClicked);
    MESSAGE(OnTermsButtonClicked);
    MESSAGE(OnPolicyButtonClicked);
    MESSAGE(OnButton_LegalDocs);
    MESSAGE(OnSlideChanged);
}

namespace {

// Where the law asks for the documents to be offered before play.
constexpr std::array kLanguagesWithLegalButtons{"German", "Russian",  "Turkish",
                                                "Korean", "Japanese", "Traditional Chinese"};

}  // namespace

void Popup_AgeGate::Awake() {
    UIPopup::Awake();
    m_txtAge->SetText(std::to_string(GetCurrentAge()));
    // The counter is static and outlives a popup, so each opening has to start it again from zero.
    m_timeSpentInPopup = 0;
    m_AgeSliderRequired->GetGameObject()->SetActive(false);
    m_acceptButtonEnabled = false;
    m_confirmButton->SetInteractable(false);
}

void Popup_AgeGate::Update() {
    UIPopup::Update();
    // The base update can end with this popup destroyed; the time then stays at its last value.
    if (IsDestroyed()) return;
    m_timeSpentInPopup += Time::Delta();
}

void Popup_AgeGate::Setup(int age, bool isConsole) {
    const std::string& language = Localization::instance()->CurrentLanguage();
    // The language is matched by its whole name, case included, so "German" shows the buttons and
    // "german" does not. A console shows them in any language.
    m_LegalButtons->SetActive(
        std::ranges::find(kLanguagesWithLegalButtons, language) != kLanguagesWithLegalButtons.end() || isConsole);
    // An age of 0 or below counts as unknown: the slider stays visible and takes the focus, and
    // the button waits for a choice.
    if (age < 1) {
        m_slider->Select();
        m_confirmButton->SetInteractable(false);
        return;
    }
    // A known age cannot be changed here, so the slider is hidden, yet it still holds the value
    // because GetCurrentAge reads it from there.
    m_slider->GetGameObject()->SetActive(false);
    SetAcceptableStateEnabled(true);
    m_confirmButton->Select();
    m_slider->SetValue(static_cast<float>(age));
}

// The cast drops the fraction: 17.9 gives 17, and 0.9 gives 0, which still counts as no age.
int Popup_AgeGate::GetCurrentAge() const { return static_cast<int>(m_slider->GetValue()); }

void Popup_AgeGate::OnSlideChanged() {
    const int age = GetCurrentAge();
    m_txtAge->SetText(std::to_string(age));
    // The state is switched only when crossing zero: 0 to 1 unlocks, 1 to 0 locks, and 12 to 13
    // changes just the label.
    if (age > 0 && !m_acceptButtonEnabled) SetAcceptableStateEnabled(true);
    if (age == 0 && m_acceptButtonEnabled) SetAcceptableStateEnabled(false);
}

void Popup_AgeGate::SetAcceptableStateEnabled(bool enabled) {
    m_acceptButtonEnabled = enabled;
    m_confirmButton->SetInteractable(enabled);
    // Locking leaves the hint as it is; only a confirm press at age 0 brings it up.
    if (enabled) m_AgeSliderRequired->GetGameObject()->SetActive(false);
}

void Popup_AgeGate::OnAcceptButtonClicked() {
    if (GetCurrentAge() != 0) return Close(ECloseAction::AcceptButton);
    m_AgeSliderRequired->GetGameObject()->SetActive(true);
    m_AgeSliderRequired->Restart();
    m_slider->Select();
}

void Popup_AgeGate::OnMoreInfoClicked() {
    // The age is judged once, at the press, and the close callback below uses that same answer.
    const bool child = AgeGateManager::Instance()->IsThisAgeAChild(GetCurrentAge());
    const Handle<Popup_AgeGate_GDPR> consents =
        PopupManager::Instance()->OpenPopup<Popup_AgeGate_GDPR>(EPopupType::AgeGate_GDPR);
    consents->Setup(child, Popup_AgeGate_GDPR::EMode::GDPR_Settings_from_Launch);
    // Saved with the age, when this popup closes.
    consents->SetOnCloseCallback({this, [consents, child](ECloseAction) {
                                      // A child's ticks were forced off by Setup, so copying them
                                      // would overwrite the stored states with answers nobody
                                      // gave.
                                      if (child) return;
                                      AgeGateManager::Instance()->AnalyticsTickState = consents->Tick1();
                                      AgeGateManager::Instance()->MarketingTickState = consents->Tick2();
                                  }});
}

void Popup_AgeGate::OnEulaButtonClicked() {
    Popup_AgeGate_GDPR::ShowLegalText(AgeGateManager::URL_EULA(), "FE_AGE_GATE_BUTTON_EULA",
                                      AgeGateManager::Instance()->GetLegalText_EULA());
}

void Popup_AgeGate::OnTermsButtonClicked() {
    Popup_AgeGate_GDPR::ShowLegalText(AgeGateManager::URL_TERMS(), "FE_AGE_GATE_BUTTON_TERMS",
                                      AgeGateManager::Instance()->GetLegalText_TermsOfUse());
}

void Popup_AgeGate::OnPolicyButtonClicked() {
    Popup_AgeGate_GDPR::ShowLegalText(AgeGateManager::URL_PRIVACY_POLICY(), "FE_AGE_GATE_BUTTON_PRIVACY",
                                      AgeGateManager::Instance()->GetLegalText_PrivacyPolicy());
}

void Popup_AgeGate::OnButton_LegalDocs() {
    // The address doubles as the text, so a console shows the address itself; the empty title
    // leaves the text popup's own title in place.
    Popup_AgeGate_GDPR::ShowLegalText(AgeGateManager::URL_LEGAL_DOCS(), "", AgeGateManager::URL_LEGAL_DOCS());
}
