/*
 * Lets the player switch two consents on or off and offers the legal documents, in one form for
 * the launch and another for the options. Setup loads or locks the ticks, then UpdateTicksText
 * copies them into m_tick1On and m_tick2On, which is what Tick1 and Tick2 return. Nothing is
 * stored here: the opener reads the ticks and saves them. ShowLegalText is static because other
 * popups use it too.
 */
#include "frontend/popups/Popup_AgeGate_GDPR.h"

#include "analytics/consent/AgeGateManager.h"
#include "analytics/consent/AppTrackingTransparencyManager.h"
#include "app/localization/Localization.h"
#include "engine/core/Register.h"
#include "engine/platform/Browser.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Toggle.h"
#include "frontend/options/Popup_LegalText.h"
#include "services/device/PlatformUtils.h"
#include "shop/storesdk/AppTrackingTransparency.h"
#include "ui/framework/PopupManager.h"

REGISTER(Popup_AgeGate_GDPR) {
    FIELD(m_tick1);
    FIELD(m_tick2);
    FIELD(m_tick1SubText);
    FIELD(m_tick2SubText);
    FIELD(m_content);
    FIELD(m_description);
    FIELD(m_legalButtons);
    FIELD(m_acceptButton);
    MESSAGE(OnToggle1ChangeValue);
    MESSAGE(OnToggle2ChangeValue);
    MESSAGE(OnAcceptButton);
    MESSAGE(OnEulaButtonClicked);
    MESSAGE(OnTermsButtonClicked);
    MESSAGE(OnPolicyButtonClicked);
}

void Popup_AgeGate_GDPR::Setup(bool ticksMustBeDisabled, EMode mode) {
    mMode = mode;
    const AgeGateManager& ageGate = *AgeGateManager::Instance();
    // Either reason is enough to lock the ticks. The lock ignores the stored answers but does not
    // change them, as only the toggles are touched.
    if (AppTrackingTransparencyManager::Instance()->GetStatus() == Morvane::AppTrackingTransparencyStatus::Denied ||
        ticksMustBeDisabled) {
        for (const Handle<Toggle>& tick : {m_tick1, m_tick2}) {
            tick->SetIsOnSilently(false);
            tick->SetInteractable(false);
        }
    } else {
        // Only the values are set on this path; whether the ticks can be pressed is left as the
        // template has it.
        m_tick1->SetIsOnSilently(ageGate.AnalyticsTickState);
        m_tick2->SetIsOnSilently(ageGate.MarketingTickState);
    }
    // From the options the popup drops its description and starts on the accept button; from the
    // launch it keeps the description and starts on the first tick.
    if (mode == EMode::GDPR_Settings_from_Options) {
        m_description->SetActive(false);
        m_acceptButton->GetComponent<Selectable>()->Select();
    } else {
        // Left through its close button.
        m_legalButtons->SetActive(false);
        m_acceptButton->SetActive(false);
        m_tick1->Select();
    }
    // Called directly, so that the copies and the texts match the ticks just set even if the
    // player never touches them.
    UpdateTicksText();
}

// The copies have to be refreshed before the texts, which are chosen through Tick1 and Tick2. Both
// ticks are handled each time, so either toggle's handler can call this without saying which one
// changed.
void Popup_AgeGate_GDPR::UpdateTicksText() {
    m_tick1On = m_tick1->IsOn();
    m_tick2On = m_tick2->IsOn();
    const Ref<Localization> texts = Localization::instance();
    m_tick1SubText->SetText(texts->Get(Tick1() ? "FE_AGE_GATE_DISCOUNTS_SUBTEXT" : "FE_AGE_GATE_DISCOUNTS_TOOLTIP"));
    m_tick2SubText->SetText(texts->Get(Tick2() ? "FE_AGE_GATE_DATA_SUBTEXT" : "FE_AGE_GATE_DATA_TOOLTIP"));
}

void Popup_AgeGate_GDPR::OnEulaButtonClicked() {
    ShowLegalText(AgeGateManager::URL_EULA(), "FE_AGE_GATE_BUTTON_EULA",
                  AgeGateManager::Instance()->GetLegalText_EULA());
}

void Popup_AgeGate_GDPR::OnTermsButtonClicked() {
    ShowLegalText(AgeGateManager::URL_TERMS(), "FE_AGE_GATE_BUTTON_TERMS",
                  AgeGateManager::Instance()->GetLegalText_TermsOfUse());
}

void Popup_AgeGate_GDPR::OnPolicyButtonClicked() {
    ShowLegalText(AgeGateManager::URL_PRIVACY_POLICY(), "FE_AGE_GATE_BUTTON_PRIVACY",
                  AgeGateManager::Instance()->GetLegalText_PrivacyPolicy());
}

// Only a console uses the title and the text; elsewhere the page alone matters. The caller must
// pass all three, because it does not check the platform itself.
void Popup_AgeGate_GDPR::ShowLegalText(const std::string& page, std::string_view title, std::string_view text) {
    if (!PlatformUtils::Instance().IsConsole) {
        Browser::Open(page);
        return;
    }
    const Handle<Popup_LegalText> popup = PopupManager::Instance()->OpenPopup<Popup_LegalText>(EPopupType::LegalText);
    // The title is a localization id, not finished text; an empty one leaves the popup's title
    // untouched.
    if (!title.empty()) popup->SetTitleId(title);
    popup->SetScrollText(text);
}
