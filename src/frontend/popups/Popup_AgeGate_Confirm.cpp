/*
 * Presents the consents either as a first question or as a settings page, and writes the two
 * answers to AgeGateManager on confirmation. Setup chooses between the two forms, fills the
 * toggles and copies their values into m_analyticsOn and m_marketingOn; the toggle handler
 * refreshes these copies, and confirming and reporting read only them. Links in the text and the
 * buttons share the same handlers, which note the opened document in the static
 * mMetricsLinksChecked before showing it. The platform's own privacy form runs asynchronously,
 * with a spinner until it answers.
 */
#include "frontend/popups/Popup_AgeGate_Confirm.h"

#include "analytics/consent/AgeGateManager.h"
#include "analytics/facade/TarvoAnalytics.h"
#include "app/localization/Localization.h"
#include "engine/core/Register.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Toggle.h"
#include "frontend/popups/Popup_AgeGate_GDPR.h"
#include "offers/ads/VideoAdsManager.h"
#include "services/consent/UserMessagingPlatformManager.h"
#include "services/device/PlatformUtils.h"
#include "ui/framework/GUIRoot.h"
#include "ui/framework/PopupManager.h"
#include "ui/widgets/RichTextLinks.h"

REGISTER(Popup_AgeGate_Confirm) {
    FIELD(m_TxtSettings);
    FIELD(m_TxtConsent);
    FIELD(m_ToggleBase);
    FIELD(m_ToggleAnalytics);
    FIELD(m_ToggleMarketing);
    FIELD(m_ToggleAnalyticsAndMarketing);
    FIELD(m_LegalButtons);
    FIELD(m_BtnPrivacyPolicy);
    FIELD(m_BtnLegalDocs);
    FIELD(m_BtnConfirmAll);
    FIELD(m_BtnConfirmNecessary);
    FIELD(m_BtnManage);
    FIELD(m_BtnPrivacyPolicyOptions);
    FIELD(m_TxtConfirmSelected);
    FIELD(m_ToggleAnalyticsLock);
    FIELD(m_ToggleMarketingLock);
    FIELD(m_ToggleAnalyticsAndMarketingLock);
    FIELD(m_ToggleAnalyticsAndMarketingRequired);
    FIELD(m_BottomContent);
    FIELD(m_linkOnClick);
    MESSAGE(OnButton_ConfirmNecessary);
    MESSAGE(OnToogle_AnalyticsOrMarketing);
    MESSAGE(OnButton_AnalyticsInfo);
    MESSAGE(OnButton_MarketingInfo);
    MESSAGE(OnButton_PrivacyPolicy);
    MESSAGE(OnButton_LegalDocs);
    MESSAGE(OnButton_MarketingPurposes);
    MESSAGE(OnButton_Partners);
    MESSAGE(OnButton_PrivacyPolicyOptions);
}

void Popup_AgeGate_Confirm::Awake() {
    UIPopup::Awake();
    // The hint starts hidden, whatever state the template was saved in.
    m_ToggleAnalyticsAndMarketingRequired->GetGameObject()->SetActive(false);
    // Every link in the texts reports to the same handler, which tells them apart by their id.
    for (const Handle<RichTextLinkOnClick>& link : m_linkOnClick)
        link->OnClickCallback = {this, &Popup_AgeGate_Confirm::OnLinkOnClick};
}

// Decides the visibility of each part from one flag, so nearly all that differs between the two
// forms is settled here. The order matters for the toggles: first their values, then the copies
// that the getters return.
void Popup_AgeGate_Confirm::Setup(bool showAsSettings) {
    // A console gets the legal buttons in both forms, other platforms only in the settings.
    m_LegalButtons->SetActive(PlatformUtils::Instance().IsConsole || showAsSettings);
    m_TxtSettings->GetGameObject()->SetActive(showAsSettings);
    m_TxtConsent->GetGameObject()->SetActive(!showAsSettings);
    m_BottomContent->SetActive(!showAsSettings);
    SetShowClosePopupButton(showAsSettings);
    if (showAsSettings) {
        // The stored answers are loaded only for the settings. As a first question the popup
        // leaves both toggles at the values they already have, and those become the starting
        // answers.
        m_ToggleAnalytics->SetIsOnSilently(AgeGateManager::Instance()->AnalyticsTickState);
        m_ToggleMarketing->SetIsOnSilently(AgeGateManager::Instance()->MarketingTickState);
    }
    // All four toggles are hidden first and the settings bring back only the base one further
    // down. A hidden toggle keeps its value, so the analytics and marketing values still count
    // when the player confirms.
    for (const Handle<Toggle>& toggle :
         {m_ToggleBase, m_ToggleAnalytics, m_ToggleMarketing, m_ToggleAnalyticsAndMarketing})
        toggle->GetGameObject()->SetActive(false);
    // The base consent is fixed: shown as on and not open to change.
    m_ToggleBase->SetInteractable(false);
    m_ToggleBase->SetIsOnSilently(true);
    // All three conditions must hold: the settings form, a platform with video ads, and a consent
    // platform that has options to offer. They are checked in that order, so the first form never
    // asks the two managers.
    m_BtnPrivacyPolicyOptions->SetActive(showAsSettings && VideoAdsManager::Instance()->IsAvailableForThisPlatform() &&
                                         UserMessagingPlatformManager::Instance()->CanShowPrivacyPolicyOptionsButton());
    m_BtnPrivacyPolicy->SetActive(true);
    m_BtnLegalDocs->SetActive(true);
    m_BtnConfirmAll->SetActive(true);
    m_BtnConfirmNecessary->SetActive(false);
    m_BtnManage->SetActive(false);
    m_TxtConsent->SetText(Localization::instance()->Get("TID_CF_TERMSCHILDTEXT"));
    // This has to follow the loop above, which hides the base toggle along with the others.
    if (showAsSettings) m_ToggleBase->GetGameObject()->SetActive(true);
    // The copies are taken after the silent changes above; taken earlier, they could hold the
    // template's values instead of the stored ones.
    m_analyticsOn = m_ToggleAnalytics->IsOn();
    m_marketingOn = m_ToggleMarketing->IsOn();
    // Gives keyboard or gamepad navigation a starting point, provided that the button's object
    // carries a Selectable.
    if (const auto legalDocs = m_BtnLegalDocs->GetComponent<Selectable>()) legalDocs->Select();
}

// Saves whatever is chosen, not just the necessary part. The states are stored before Close, so
// whoever reacts to the closing finds them up to date. The report is sent after Close and
// therefore relies on the copies rather than the toggles.
void Popup_AgeGate_Confirm::OnButton_ConfirmNecessary() {
    AgeGateManager::Instance()->AnalyticsTickState = GetAnalyticsOpt();
    AgeGateManager::Instance()->MarketingTickState = GetMarketingOpt();
    Close(ECloseAction::AcceptButton);
    // One consent is enough for ConfirmSelected: analytics on and marketing off reports it, both
    // off reports ConfirmNecessary.
    TarvoAnalytics::ReportConsentFlowLegalTermsPopUp(GetAnalyticsOpt() || GetMarketingOpt()
                                                         ? TarvoAnalytics::EConsentFlowCompleted::ConfirmSelected
                                                         : TarvoAnalytics::EConsentFlowCompleted::ConfirmNecessary);
}

// Serves both toggles, so it reads both again instead of asking which one moved. The copies must
// be refreshed first, as the button's text is chosen from them.
void Popup_AgeGate_Confirm::OnToogle_AnalyticsOrMarketing() {
    m_analyticsOn = m_ToggleAnalytics->IsOn();
    m_marketingOn = m_ToggleMarketing->IsOn();
    m_TxtConfirmSelected->SetText(Localization::instance()->Get(
        GetAnalyticsOpt() || GetMarketingOpt() ? "TID_CF_CONFIRMSELECTED_BUTTON" : "TID_CF_CONFIRMNECESSARY_BUTTON"));
}

void Popup_AgeGate_Confirm::OnButton_AnalyticsInfo() {
    const Ref<Localization> texts = Localization::instance();
    PopupManager::Instance()->OpenShowMessage(texts->Get("FE_AGE_GATE_TITLE"),
                                              texts->Get("TID_CF_TERMSANALYTICS_INFOBOX"));
}

void Popup_AgeGate_Confirm::OnButton_MarketingInfo() {
    const Ref<Localization> texts = Localization::instance();
    PopupManager::Instance()->OpenShowMessage(texts->Get("FE_AGE_GATE_TITLE"),
                                              texts->Get("TID_CF_TERMSMARKETING_INFOBOX"));
}

// The ids are compared exactly, and one that matches none of the four does nothing. A new link in
// the texts needs a line here as well.
void Popup_AgeGate_Confirm::OnLinkOnClick(std::string linkId) {
    if (linkId == "privacyPolicy") return OnButton_PrivacyPolicy();
    if (linkId == "legalDocs") return OnButton_LegalDocs();
    if (linkId == "marketing") return OnButton_MarketingPurposes();
    if (linkId == "partners") return OnButton_Partners();
}

// Adds the word to a comma-separated list unless it is there already, so opening a document twice
// counts once and the order is that of the first openings. The list is static and goes on growing
// across popups until something clears it. A word must not contain a comma, or it would be split
// and never found again.
void Popup_AgeGate_Confirm::RecordLink(std::string_view word) {
    std::vector<std::string> words;
    // With "PrivacyPolicy,LegalDocs" the first word runs from 0 to 13 and the next starts at 14.
    // No further comma is found, so the end is capped at the length, 23, and the start of 24 ends
    // the loop. An empty list skips it altogether.
    for (size_t start = 0; start < mMetricsLinksChecked.size();) {
        const size_t end = std::min(mMetricsLinksChecked.find(',', start), mMetricsLinksChecked.size());
        words.emplace_back(mMetricsLinksChecked.substr(start, end - start));
        start = end + 1;
    }
    // Whole words are compared, since a plain substring search would also match a word that is
    // merely part of a longer one.
    if (std::ranges::find(words, word) != words.end()) return;
    if (!mMetricsLinksChecked.empty()) mMetricsLinksChecked += ",";
    mMetricsLinksChecked += word;
}

void Popup_AgeGate_Confirm::OnButton_PrivacyPolicy() {
    RecordLink("PrivacyPolicy");
    Popup_AgeGate_GDPR::ShowLegalText(AgeGateManager::URL_PRIVACY_POLICY(), "FE_AGE_GATE_BUTTON_PRIVACY",
                                      AgeGateManager::Instance()->GetLegalText_PrivacyPolicy());
}

void Popup_AgeGate_Confirm::OnButton_LegalDocs() {
    RecordLink("LegalDocs");
    Popup_AgeGate_GDPR::ShowLegalText(AgeGateManager::URL_LEGAL_DOCS(), "", AgeGateManager::URL_LEGAL_DOCS());
}

void Popup_AgeGate_Confirm::OnButton_MarketingPurposes() {
    RecordLink("MarketingPurposes");
    // With no separate text for this page, a console shows its address.
    Popup_AgeGate_GDPR::ShowLegalText(AgeGateManager::URL_MARKETING_PURPOSES(), "",
                                      AgeGateManager::URL_MARKETING_PURPOSES());
}

void Popup_AgeGate_Confirm::OnButton_Partners() {
    RecordLink("Partners");
    Popup_AgeGate_GDPR::ShowLegalText(AgeGateManager::URL_PARNERS(), "", AgeGateManager::URL_PARNERS());
}

void Popup_AgeGate_Confirm::OnButton_PrivacyPolicyOptions() {
    // The spinner stays up until OnPrivacyOptionsShown takes it down, so that callback has to come
    // on success and failure alike.
    GUIRoot::Instance()->SetSpinner(true);
    UserMessagingPlatformManager::Instance()->TryShowPrivacyPolicyPopup(
        {this, &Popup_AgeGate_Confirm::OnPrivacyOptionsShown});
}

void Popup_AgeGate_Confirm::OnPrivacyOptionsShown(bool success) {
    // Taken down before the result is looked at, so that an error message does not appear beneath
    // a running spinner.
    GUIRoot::Instance()->SetSpinner(false);
    if (!success) PopupManager::Instance()->OpenShowMessage("", Localization::instance()->Get("MGS_ERROR_NO_INTERNET"));
}
