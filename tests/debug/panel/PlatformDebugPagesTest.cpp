/*
 * Checks the misc, remote-config and local-notification pages of the debug panel inside the
 * running game, and the panel next to the debug layer. The page tests put their data into
 * preferences, managers or the config, open a page with SetState and run frames, so that the last
 * pass holds that page's controls. They then find controls by text, colour tags included, and
 * click them; a click runs frames too, so the next lookup sees the new drawing.
 */
#include "app/config/ABTestEntry.h"
#include "app/config/RemoteConfigManager.h"
#include "app/progress/BizLogic.h"
#include "debug/layer/DebugLayer.h"
#include "debug/panel/DebugActionWidgets.h"
#include "debug/panel/DebugPanelViews.h"
#include "debug/panel/InitialDebugPanelInstaller.h"
#include "debug/panel/MDebugPanel.h"
#include "debug/panel/PlatformDebugHost.h"
#include "engine/core/Json.h"
#include "engine/platform/Preferences.h"
#include "engine/resources/Resources.h"
#include "engine/ui/controls/InputField.h"
#include "services/notifications/LocalNotificationsManager.h"
#include "ui/framework/GUIRoot.h"

namespace {

namespace Gui = engine::ImmediateGui;
using PanelState = PlatformDebug::PlatformDebugState;

/// The texts of the last pass, in order, from the first that starts with `first`.
std::vector<std::string> TextsFrom(std::string_view first, size_t count) {
    // Controls are skipped only while the result is empty, so after the first match the following
    // texts are kept whatever they start with. The list comes back short if the pass ends early,
    // and empty if nothing matches.
    std::vector<std::string> texts;
    for (const Gui::Control& control : Gui::LastPass()) {
        if (texts.empty() && !control.text.starts_with(first)) continue;
        texts.push_back(control.text);
        if (texts.size() == count) break;
    }
    return texts;
}

using MiscPageInTheGame = PlatformDebugInTheGame;

TEST_F(MiscPageInTheGame, TheDailyRewardButtonStepsThroughTheIntervalsAndKeepsTheChoice) {
    // Both the stored key and the index held by the panel are cleared: -1 makes the panel read the
    // preference again, and with no key it starts at Daily.
    engine::Preferences::DeleteKey(PlatformDebug::kDailyRewardTabPref);
    panel->mDailyRewardTabIndex = -1;
    panel->SetState(PanelState::Misc);
    RunFrames(2);
    std::vector<std::string> seen;
    for (int press = 0; press < 7; ++press) {
        const std::optional<Gui::Control> button = Gui::FindInLastPass("DailyReward: ", true);
        ASSERT_TRUE(button);
        seen.push_back(button->text);
        // A count other than 0 is set before each press; otherwise the 0 expected afterwards would
        // prove nothing.
        GameProgress::BizLogic::DailyRewardCounter = 3;
        ClickOn(button->text);
        EXPECT_EQ(GameProgress::BizLogic::DailyRewardCounter, 0);
    }
    EXPECT_EQ(seen,
              (std::vector<std::string>{"DailyReward: Daily", "DailyReward: Every 1 min", "DailyReward: Every 2 min",
                                        "DailyReward: Every 5 min", "DailyReward: Every 10 min",
                                        "DailyReward: Every 15 min", "DailyReward: Daily"}));
    // Seven presses over six intervals take the index through 0, 1, 2, 3, 4, 5, 0, 1, so 1 is
    // stored, one step past the last label seen.
    EXPECT_EQ(engine::Preferences::GetInt(PlatformDebug::kDailyRewardTabPref, -1), 1);
    EXPECT_TRUE(Gui::FindInLastPass("Chest NEVER collected!"));

    // A fresh panel reads the choice back.
    panel->mDailyRewardTabIndex = -1;
    EXPECT_EQ(panel->GetDailyRewardInterval(), 1);
    engine::Preferences::DeleteKey(PlatformDebug::kDailyRewardTabPref);
    panel->mDailyRewardTabIndex = -1;
}

TEST_F(MiscPageInTheGame, TheForcedAgeGateChoiceIsYellowAndKeptInThePreferences) {
    engine::Preferences::DeleteKey("AgeGateForced");
    panel->SetState(PanelState::Misc);
    RunFrames(2);
    // Yellow marks the choice in force and white the others. The tags belong to the searched text,
    // so each lookup checks the colour as well.
    EXPECT_TRUE(Gui::FindInLastPass("<color=#ffff00>NO FORCED</color>"));
    EXPECT_TRUE(Gui::FindInLastPass("<color=#ffffff>EUROPE-V1</color>"));
    ClickOn("<color=#ffffff>EUROPE-V1</color>");
    EXPECT_EQ(engine::Preferences::GetInt("AgeGateForced", -1), 1);
    EXPECT_TRUE(Gui::FindInLastPass("<color=#ffff00>EUROPE-V1</color>"));
    ClickOn("<color=#ffffff>NO FORCED</color>");
    // NO FORCED is stored as the absence of the key, not as a number of its own.
    EXPECT_FALSE(engine::Preferences::HasKey("AgeGateForced"));

    // The switches and the clean group.
    ClickOn("Some Grinch Per Run");
    EXPECT_TRUE(panel->m_someGrinchPerRun);
    // The flag is static and may start either way, so the test expects its opposite and then
    // writes the old value back.
    const bool clean = GameProgress::BizLogic::m_userInCleanGroup;
    ClickOn("in CLEAN GROUP: ", true);
    EXPECT_EQ(GameProgress::BizLogic::m_userInCleanGroup, !clean);
    GameProgress::BizLogic::m_userInCleanGroup = clean;
    panel->m_someGrinchPerRun = false;
}

class RemoteConfigPageInTheGame : public PlatformDebugInTheGame {
protected:
    RemoteConfigPageInTheGame() {
        manager.IsUsingCachedRemoteConfig = true;
        panel->mRenderCachedConfig = true;
        panel->mShowAbTestBlocks = false;
        engine::ValueMap& data = manager.DEV_GetRemoteConfig().AsMap();
        data["DebugPageNumber"] = 5;
        // One of each case the tree has to draw: a nested block, a test block, a leaf and a null.
        // The blocks stand before the leaves here, so the drawn order shows whether the leaves
        // were moved up.
        data["DebugPage"] =
            engine::Json::Parse(R"({"Sub": {"deep": true}, "AB-Test": {"Enabled": true}, "leaf": 2, "none": null})");
        // Both maps use the dotted path of the leaf as their key. The old value 1 differs from the
        // 2 in the document, so the page can show both.
        ABTestEntry::DEV_OverridenKeysByABtestPreviousValue["DebugPage.leaf"] = 1;
        ABTestEntry::DEV_OverridenKeysByABtestDebugTag["DebugPage.leaf"] = "test tag";
        panel->SetState(PanelState::Remote_Config);
        RunFrames(2);
    }
    // Runs before the base destructor hides the panel. It resets the cached switch and empties the
    // override maps, which belong to no single test.
    ~RemoteConfigPageInTheGame() override {
        manager.IsUsingCachedRemoteConfig = false;
        ABTestEntry::DEV_OverridenKeysByABtestPreviousValue.clear();
        ABTestEntry::DEV_OverridenKeysByABtestDebugTag.clear();
    }

    RemoteConfigManager& manager = RemoteConfigManager::Instance();
};

TEST_F(RemoteConfigPageInTheGame, AKeyOpensItsTreeWithLeavesFirstAndTheTestedValueBesideTheOld) {
    EXPECT_FALSE(Gui::FindInLastPass("DebugPageNumber", true));
    ClickOn("DebugPage<color=#ffff00>  (ABTested)</color>");
    const std::string child = "      ";
    // The header comes first, then the leaves, then the blocks, with the folded test block last.
    // The leaf's line gives the old value in red, the new value in green, then the tag from the
    // override map.
    EXPECT_EQ(
        TextsFrom("<color=#00ffff>> DebugPage", 7),
        (std::vector<std::string>{
            "<color=#00ffff>> DebugPage</color>",
            child + "<color=#ffff00>- leaf</color>: <color=#ff0000>1</color> >>ABTest>> <color=#00ff00>2</color>  "
                    "( test tag )",
            child + "<color=#ffff00>- none</color>: <null>",
            child + "<color=#00ffff>> Sub</color>",
            child + child + "<color=#ffff00>- deep</color>: True",
            child + "<color=#00ff00>> AB-Test</color>",
            child + "   <touch to EXPAND>",
        }));

    // The expand button shows every test block.
    ClickOn(child + "   <touch to EXPAND>");
    EXPECT_TRUE(panel->mShowAbTestBlocks);
    EXPECT_TRUE(Gui::FindInLastPass(child + child + "<color=#ffff00>- Enabled</color>: True"));

    // The key's button is green while open; "Contract ALL" closes it.
    EXPECT_TRUE(Gui::FindInLastPass("<color=#00ff00>DebugPage</color><color=#ffff00>  (ABTested)</color>"));
    ClickOn("Contract\nALL");
    EXPECT_FALSE(Gui::FindInLastPass("<color=#00ffff>> DebugPage</color>"));
}

TEST_F(RemoteConfigPageInTheGame, TheDownloadedDocumentIsShownInsteadOnRequest) {
    EXPECT_TRUE(Gui::FindInLastPass("<color=#ff0000>Apply DOWNLOADED\nRemote-Config</color>"));
    ClickOn("Remote-Config:\nCACHED");
    EXPECT_TRUE(Gui::FindInLastPass("Remote-Config:\nDOWNLOADED"));
    // No document was downloaded here: nothing under the bar.
    EXPECT_FALSE(Gui::FindInLastPass("DebugPage", true));
}

using LocalNotifPageInTheGame = PlatformDebugInTheGame;

TEST_F(LocalNotifPageInTheGame, EachDefinitionShowsItsScheduleAndItsTextOnAPress) {
    RemoteConfigManager& config = RemoteConfigManager::Instance();
    // Back is enabled and has a priority and a criterion; Off is disabled and has neither, so the
    // two cover both forms of a definition's lines.
    config.DEV_GetRemoteConfig().AsMap()["LocalNotifications"] = engine::Json::Parse(R"({"Enabled": true,
        "Categories": {"Retention": {
            "Back": {"Enabled": true, "DelayTime": "2h", "Priority": 3, "TID": "MGS_ERROR_NO_INTERNET",
                     "Criteria": {"MinLevel": 2}},
            "Off": {"Enabled": false, "DelayTime": "30m", "TID": "MGS_ERROR_NO_INTERNET"}}}})");
    Tarvo::LocalNotificationsManager::Instance()->PopuplateNotificationsDefinitionsFromRemoteConfig(config);
    panel->SetState(PanelState::Local_Notif);
    RunFrames(2);
    EXPECT_TRUE(Gui::FindInLastPass("<color=#ffff00>Live-Event Ends at: </color>", true));
    EXPECT_TRUE(Gui::FindInLastPass("<color=#ffff00>NewsOfferIAP Ends at: </color>", true));
    EXPECT_TRUE(Gui::FindInLastPass("<color=#ffff00>SharkDiscount Ends at: </color>no sharkDiscount running"));
    // The delay 2h is drawn as (2 h), and the priority is added as (P:3); Off names no priority
    // and gets no such suffix.
    EXPECT_EQ(TextsFrom("Retention / Back", 3),
              (std::vector<std::string>{"Retention / Back", "AppStarted + (2 h) (P:3)",
                                        "<color=#00ffff>MinLevel:2</color>"}));
    EXPECT_EQ(TextsFrom("Retention / Off", 3),
              (std::vector<std::string>{"Retention / Off", "AppStarted + (30 m)", "<color=#ff0000>DISABLED</color>"}));

    ClickOn("Retention / Back");
    // The text takes the place of the list while it is open, so the start time is gone until a
    // second press closes it.
    const std::optional<Gui::Control> body = Gui::FindInLastPass("MGS_ERROR_NO_INTERNET\n\n<color=#ffff00>", true);
    ASSERT_TRUE(body);
    EXPECT_FALSE(Gui::FindInLastPass("<color=#ffff00>APP Started at: </color>", true));
    ClickOn(body->text);
    EXPECT_FALSE(panel->mLocalNotifBodyTid);
    EXPECT_TRUE(Gui::FindInLastPass("<color=#ffff00>APP Started at: </color>", true));
}

/// The panel beside the debug layer and the framework panel's general sections, as a development build places them.
class PlatformDebugWithTheLayer : public PlatformDebugInTheGame {
protected:
    PlatformDebugWithTheLayer() {
        Instantiate(Resources::Load<GameObject>("Debug/DebugLayer"), GUIRoot::Instance()->m_debugLayer);
        Instantiate(Resources::Load<GameObject>("MorvaneDebugPanel/InitialDebugPanelInstaller"),
                    GUIRoot::Instance()->m_debugLayer)
            ->GetComponent<MorvaneDebugPanel::InitialDebugPanelInstaller>()
            ->Install();
        RunFrames(2);
    }
};

TEST_F(PlatformDebugWithTheLayer, LogOpensTheDebugPanelOnTheLogsAndHidesItself) {
    using MorvaneDebugPanel::MDebugPanel;
    ClickOn("O");
    ClickOn(PlatformDebug::GridLabel(PanelState::LOG));
    EXPECT_EQ(panel->State(), PanelState::Hidden);
    ASSERT_TRUE(MDebugPanel::IsVisible());
    const auto& view = MDebugPanel::Instance().PanelData().DebugPanelView;
    EXPECT_EQ(view->GetTransform()->Parent(), DebugLayer::Instance()->GetTransform());
    EXPECT_EQ(view->FilterInputField->GetText(), "Logs");
    // The filter has to leave the widget named Logs active and switch the others off; one
    // comparison checks both directions.
    for (const auto& [action, widget] : MDebugPanel::Instance().ActionsData().Widgets) {
        EXPECT_EQ(widget->GetGameObject()->ActiveInHierarchy(), action->Name() == "Logs") << action->Name();
    }
}

TEST_F(PlatformDebugWithTheLayer, TheMiscPageHidesAndShowsTheLayersInGameReadouts) {
    panel->SetState(PanelState::Misc);
    RunFrames(2);
    ClickOn("Show Ingame Debug");
    // The flag hides while the button says show, so the first press sets it and the second returns
    // it to false, the state the test leaves behind.
    EXPECT_TRUE(DebugLayer::Instance()->mHideInGameDebugLayer);
    ClickOn("Show Ingame Debug");
    EXPECT_FALSE(DebugLayer::Instance()->mHideInGameDebugLayer);
}

}  // namespace
