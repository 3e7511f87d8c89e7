/*
 * Opens the consent summary popup under a GUI root and checks it in its two forms, as a settings
 * page and as the prompt before play. The fixture puts a notebook in place of the analytics
 * senders, then Open creates the popup, calls Setup and runs frames before a test touches it.
 * Results are read from the tick states in AgeGateManager, the pages recorded by Browser and the
 * options kept in the notebook.
 */
#include "analytics/consent/AgeGateManager.h"
#include "analytics/facade/AnalyticsSenders.h"
#include "engine/platform/Browser.h"
#include "engine/ui/Label.h"
#include "frontend/popups/Popup_AgeGate_Confirm.h"
#include "run/input/InputManager.h"
#include "support/Catalogue.h"
#include "support/UiInput.h"
#include "ui/framework/GUIRoot.h"
#include "ui/framework/PopupManager.h"

namespace {

// Keeps the reported options in order, so comparing the whole vector also catches a press that is
// reported twice.
struct ConsentNotebook : TarvoAnalyticsEventSender {
    void ReportConsentFlowLegalTermsPopUp(std::string_view option) override { options.emplace_back(option); }
    std::vector<std::string> options;
};

class ConsentSummary : public CatalogueTest {
protected:
    ConsentSummary() {
        GameObject::Create("Input")->AddComponent<InputManager>();
        Instantiate(Resources::Load<GUIRoot>("GUIPrefabs/GUIRoot"));
        RunFrames(2);
        // The notebook exists by now although it is declared last, because member initialisers run
        // before the constructor body. Assigning the list, not adding to it, leaves the notebook
        // as the only sender.
        TarvoAnalytics::m_analyticsSenders = {notebook};
    }

    Handle<Popup_AgeGate_Confirm> Open(bool asSettings) {
        const auto popup = PopupManager::Instance()->OpenPopup<Popup_AgeGate_Confirm>(EPopupType::AgeGate_Confirm);
        popup->Setup(asSettings);
        RunFrames(30);
        return popup;
    }

    Ref<ConsentNotebook> notebook = New<ConsentNotebook>();
};

}  // namespace

TEST_F(ConsentSummary, AsSettingsItShowsTheStoredConsentsAndConfirmsWhatIsChosen) {
    AgeGateManager::Instance()->AnalyticsTickState = true;
    AgeGateManager::Instance()->MarketingTickState = false;
    const auto popup = Open(true);
    EXPECT_TRUE(popup->GetAnalyticsOpt());
    EXPECT_FALSE(popup->GetMarketingOpt());
    EXPECT_TRUE(UiInput::CanReach("PrivacyPolicyButton"));
    EXPECT_FALSE(UiInput::CanReach("PrivacyOptionsButton"));
    EXPECT_FALSE(UiInput::CanReach("ConfirmNecessaryButton"));
    // Calls the handler without changing a tick: the label takes the wording for a selection,
    // while the choices stay as loaded.
    popup->OnToogle_AnalyticsOrMarketing();
    EXPECT_EQ(UiInput::Find("ConfirmAllButton/Body/Face/Text")->GetComponent<Label>()->GetText(), "确认所选");
    UiInput::Tap("ConfirmAllButton");
    RunFrames(2);
    EXPECT_TRUE(AgeGateManager::Instance()->AnalyticsTickState);
    EXPECT_FALSE(AgeGateManager::Instance()->MarketingTickState);
    EXPECT_EQ(notebook->options, std::vector<std::string>{"ConfirmSelected"});
}

TEST_F(ConsentSummary, EachLinkOpensItsPageAndIsCountedOnce) {
    const auto popup = Open(false);
    EXPECT_TRUE(UiInput::Find("Consent")->GetComponent<Label>()->GetText().starts_with("继续游戏前"));
    EXPECT_FALSE(popup->GetAnalyticsOpt());
    popup->OnLinkOnClick("privacyPolicy");
    // A repeated press opens its page again but adds no second name. Five pages and four names are
    // expected below, and the unknown link adds to neither.
    popup->OnLinkOnClick("privacyPolicy");
    popup->OnLinkOnClick("legalDocs");
    popup->OnLinkOnClick("nowhere");
    popup->OnButton_MarketingPurposes();
    popup->OnButton_Partners();
    EXPECT_EQ(Popup_AgeGate_Confirm::mMetricsLinksChecked, "PrivacyPolicy,LegalDocs,MarketingPurposes,Partners");
    EXPECT_EQ(Browser::Opened(),
              (std::vector<std::string>{AgeGateManager::URL_PRIVACY_POLICY(), AgeGateManager::URL_PRIVACY_POLICY(),
                                        AgeGateManager::URL_LEGAL_DOCS(), AgeGateManager::URL_MARKETING_PURPOSES(),
                                        AgeGateManager::URL_PARNERS()}));
    UiInput::Tap("ConfirmAllButton");
    RunFrames(2);
    EXPECT_FALSE(AgeGateManager::Instance()->AnalyticsTickState) << "nothing was chosen";
    EXPECT_EQ(notebook->options, std::vector<std::string>{"ConfirmNecessary"});
}
