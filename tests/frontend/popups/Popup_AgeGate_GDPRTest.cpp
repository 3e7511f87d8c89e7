/*
 * Opens the consent ticks popup directly, in its settings and launch modes, and once through the
 * button handler of the options popup. AgeGateManager holds the stored consents: the popup takes
 * its ticks from them at Setup, and the options path writes the changed ones back. Stored values
 * must therefore be set before the popup is opened.
 */
#include "analytics/consent/AgeGateManager.h"
#include "engine/platform/Browser.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Toggle.h"
#include "frontend/options/Popup_Options.h"
#include "frontend/popups/Popup_AgeGate_GDPR.h"
#include "run/input/InputManager.h"
#include "support/Catalogue.h"
#include "support/UiInput.h"
#include "ui/framework/GUIRoot.h"
#include "ui/framework/PopupManager.h"

namespace {

class ConsentTicks : public CatalogueTest {
protected:
    ConsentTicks() {
        GameObject::Create("Input")->AddComponent<InputManager>();
        Instantiate(Resources::Load<GUIRoot>("GUIPrefabs/GUIRoot"));
        RunFrames(2);
    }

    Handle<Popup_AgeGate_GDPR> Open(bool ticksMustBeDisabled, Popup_AgeGate_GDPR::EMode mode) {
        const auto popup = PopupManager::Instance()->OpenPopup<Popup_AgeGate_GDPR>(EPopupType::AgeGate_GDPR);
        popup->Setup(ticksMustBeDisabled, mode);
        RunFrames(30);
        return popup;
    }

    static std::string TextOf(std::string_view name) { return UiInput::Find(name)->GetComponent<Label>()->GetText(); }
};

}  // namespace

TEST_F(ConsentTicks, TheTicksShowTheStoredConsentsAndExplainEachChoice) {
    // The two consents differ, so a popup that swapped its ticks or used one value for both would
    // fail below.
    AgeGateManager::Instance()->AnalyticsTickState = true;
    AgeGateManager::Instance()->MarketingTickState = false;
    const auto popup = Open(false, Popup_AgeGate_GDPR::EMode::GDPR_Settings_from_Options);
    EXPECT_TRUE(popup->Tick1());
    EXPECT_FALSE(popup->Tick2());
    EXPECT_EQ(TextOf("Tick1SubText"), "允许我们统计你的游戏方式，用来改进游戏。");
    EXPECT_EQ(TextOf("Tick2SubText"), "不用你的数据挑选优惠和广告。");
    UiInput::Tap("Tick2");
    RunFrames(2);
    EXPECT_TRUE(popup->Tick2());
    // The explanation follows the tick: the same label read as a refusal before the tap and reads
    // as a permission after it.
    EXPECT_EQ(TextOf("Tick2SubText"), "允许我们用你的数据为你挑选优惠和广告。");

    UiInput::Tap("PolicyButton");
    RunFrames(2);
    ASSERT_FALSE(Browser::Opened().empty());
    EXPECT_EQ(Browser::Opened().back(), AgeGateManager::URL_PRIVACY_POLICY());

    // Empty until the callback runs, which tells a popup that is still open from one closed by
    // some action. The callback writes to this local by reference, so the test waits for it before
    // leaving the scope.
    std::optional<ECloseAction> closed;
    popup->SetOnCloseCallback({kNoOwner, [&closed](ECloseAction action) { closed = action; }});
    UiInput::Tap("AcceptButton");
    EXPECT_TRUE(RunUntil([&] { return closed.has_value(); }, 3));
    EXPECT_EQ(closed, ECloseAction::AcceptButton);
}

TEST_F(ConsentTicks, AChildGetsBothTicksOffAndLockedAndTheLaunchLeavesOnlyTheTicks) {
    const auto popup = Open(true, Popup_AgeGate_GDPR::EMode::GDPR_Settings_from_Launch);
    EXPECT_FALSE(popup->Tick1());
    EXPECT_FALSE(popup->Tick2());
    EXPECT_FALSE(UiInput::Find("Tick1")->GetComponent<Toggle>()->Interactable());
    EXPECT_FALSE(UiInput::Find("Tick2")->GetComponent<Toggle>()->Interactable());
    EXPECT_FALSE(UiInput::CanReach("AcceptButton"));
    EXPECT_FALSE(UiInput::CanReach("PolicyButton"));
    EXPECT_TRUE(UiInput::CanReach("Tick1"));
    // The test never sets this consent, so it was already on. The ticks are off because of the
    // first Setup argument, not because of the stored value.
    EXPECT_TRUE(AgeGateManager::Instance()->AnalyticsTickState) << "the popup changes no consent";
}

TEST_F(ConsentTicks, TheOptionsSaveAndReportAConsentChangedOnTheTicks) {
    AgeGateManager::Instance()->OnAgeSet(30);
    // Both start on and one is tapped, which shows that accepting saves the changed consent and
    // leaves the other as it was.
    AgeGateManager::Instance()->AnalyticsTickState = AgeGateManager::Instance()->MarketingTickState = true;
    const auto holder = GameObject::Create("Options");
    holder->SetActive(false);  // only its button handler is wanted here
    const auto options = holder->AddComponent<Popup_Options>();
    options->OnButton_PrivacySettingsTarvo();
    RunFrames(30);
    const auto ticks = PopupManager::Instance()->GetCurrentPopup<Popup_AgeGate_GDPR>();
    ASSERT_TRUE(ticks);
    EXPECT_TRUE(ticks->Tick2());
    UiInput::Tap("Tick2");
    RunFrames(2);
    EXPECT_FALSE(ticks->Tick2());
    UiInput::Tap("AcceptButton");
    // The handle turns false once the popup is gone, so the consents are read after the close has
    // run its course.
    EXPECT_TRUE(RunUntil([&] { return !ticks; }, 3));
    EXPECT_TRUE(AgeGateManager::Instance()->AnalyticsTickState);
    EXPECT_FALSE(AgeGateManager::Instance()->MarketingTickState);
    // The default of -1 tells a key that was never written from a saved 0.
    EXPECT_EQ(Preferences::GetInt("AgeGate.GDPR_Tick2", -1), 0);
}
