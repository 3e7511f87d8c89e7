#include "debug/panel/FrontEndDebugPanelInstaller.h"

#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "debug/panel/DebugActionWidgets.h"
#include "debug/panel/DebugPanelPopups.h"
#include "debug/panel/DebugPanelViews.h"
#include "debug/panel/InitialDebugPanelInstaller.h"
#include "debug/panel/MDebugPanel.h"
#include "engine/core/Format.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "liveops/battlepass/BattlePassEvent.h"
#include "liveops/battlepass/BattlePassManager.h"
#include "liveops/liveevents/LiveEvent.h"
#include "liveops/liveevents/LiveEventsManager.h"
#include "shop/catalog/ShopManager.h"
#include "shop/inventory/InventoryManager.h"
#include "standins/servers/Servers.h"
#include "support/Game.h"
#include "support/LogLines.h"
#include "support/UiInput.h"
#include "ui/framework/GUIRoot.h"

namespace MorvaneDebugPanel {

/// The main menu with the general and the front end's sections installed and the panel open.
class FrontEndDebugPanelInstallerTest : public testing::Test {
protected:
    // The menu has to be up first, because the installer is placed under its UI root. Both sets of
    // sections are installed before F1 opens the panel, and the frames after it let the rows be
    // built.
    FrontEndDebugPanelInstallerTest() {
        game.GoToMainMenu();
        Instantiate(Resources::Load<GameObject>("MorvaneDebugPanel/InitialDebugPanelInstaller"),
                    GUIRoot::Instance()->m_debugLayer)
            ->GetComponent<InitialDebugPanelInstaller>()
            ->Install();
        FrontEndDebugPanelInstaller::Instance()->Install();
        UiInput::Press(Key::F1);
        RunFrames(5);
    }

    // Searches only actions that have a widget right now, so null means that the row is not in the
    // open panel. Names must match exactly, including case.
    static Handle<DebugActionWidget> Row(std::string_view name) {
        for (const auto& [action, widget] : MDebugPanel::Instance().ActionsData().Widgets) {
            if (action->Name() == name) return widget;
        }
        return nullptr;
    }

    // The row must exist, as the result of the lookup is used unchecked.
    static Handle<Button> ButtonOf(std::string_view name) { return Row(name)->GetGameObject()->GetComponent<Button>(); }

    Game game;
};

TEST_F(FrontEndDebugPanelInstallerTest, TheFrontEndsSectionsComeFirstAndSetMaxValuesFillsBothBalances) {
    const Handle<Transform> content = MDebugPanel::Instance().PanelData().DebugPanelView->ContentParent;
    std::vector<std::string> names;
    // Looks at the first twelve views only. The front end's sections were installed last, so their
    // place at the top does not come from the order of installing.
    for (int i = 0; i < 12; ++i) {
        names.push_back(content->GetChild(i)->GetGameObject()->GetComponent<DebugPanelSectionView>()->Section->Name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Sharks", "Items", "Currency", "Current Sharks", "AFK", "Battle Pass",
                                               "Daily Rewards", "Churn", "Instantly Level Up Shark", "Main Menu",
                                               "Logging", "Live Events"}));

    UiInput::Tap(ButtonOf("Set Max Values")->GetGameObject());
    RunFrames();
    // The action closes the panel by itself.
    EXPECT_FALSE(MDebugPanel::IsVisible());
    EXPECT_EQ(Rozu::_Instance->_SharkStats->Currency, 999999999);
    EXPECT_EQ(Rozu::_Instance->_SharkStats->PremiumCurrency, 999999999);
}

TEST_F(FrontEndDebugPanelInstallerTest, GetItemGivesAndWearsTheChosenItem) {
    ButtonOf("Get Item")->onClick();
    const Handle<GameObject> popup = MDebugPanel::Instance().PopupsData->PopupsStack.back();
    const Handle<Transform> choices = popup->GetComponent<ListSelectorPopup>()->ContentParent;
    const Handle<ListSelectorPopupElement> first =
        choices->GetChild(0)->GetGameObject()->GetComponent<ListSelectorPopupElement>();
    // The id is read before the click, because the click closes the popup that the label belongs
    // to.
    const std::string id = first->Label->GetText();
    first->Button->onClick();
    RunFrames();
    EXPECT_FALSE(MDebugPanel::IsVisible());
    EXPECT_TRUE(Rozu::_Instance->_InventoryManager->IsEquipped(id)) << id;
}

TEST_F(FrontEndDebugPanelInstallerTest, TypingTheFirstLettersOfCoinsKeepsThatRow) {
    MDebugPanel::Instance().PanelData().DebugPanelView->FilterInputField->SetText("Coi");
    // ActiveInHierarchy also counts a hidden parent, so a row is seen as hidden when its whole
    // section is.
    EXPECT_TRUE(Row("Coins")->GetGameObject()->ActiveInHierarchy());
    EXPECT_FALSE(Row("Gems")->GetGameObject()->ActiveInHierarchy());
    EXPECT_FALSE(Row("Set Max Values")->GetGameObject()->ActiveInHierarchy());
}

TEST_F(FrontEndDebugPanelInstallerTest, TheCurrentEventsIdShowsAndAScoreSetAndPostedThereReachesTheServer) {
    Tarvo::LiveEventsManager* manager = Tarvo::LiveEventsManager::Instance();
    ASSERT_TRUE(manager->HasCurrentLiveEvent());
    const Ref<Tarvo::LiveEvent> event = manager->CurrentLiveEvent();
    // The id is part of the row's name, so finding the row proves that the current event's id is
    // shown.
    ASSERT_TRUE(Row("Id: " + event->EventId()));

    const Handle<InputField> field = Row("Score").As<LongSelectorDebugActionWidget>()->InputField;
    // The tap puts the field into editing; the typed digits go to it only then.
    UiInput::Tap(field->GetGameObject());
    UiInput::Type("4321");
    RunFrames();
    EXPECT_EQ(event->ScoreToPost(), 4321);

    // Log lines and the request count are taken before the tap, so that only what this tap causes
    // is counted.
    LogLines log;
    const int posted = standins::Servers::CountOf("ZQX/Submit");
    UiInput::Tap(Row("Post Laderboard Score")->GetGameObject());
    ASSERT_TRUE(RunUntil([&] { return standins::Servers::CountOf("ZQX/Submit") > posted; }));
    // The count rises when the request reaches the server. The log line comes with the answer,
    // which needs some more frames.
    RunFrames(5);
    const std::vector<std::string> lines = log.Take();
    EXPECT_NE(std::ranges::find(lines, "Score posted: True"), lines.end());

    // The server ranks the player with that score, as "Show Leaderboard" lists.
    UiInput::Tap(Row("Show Leaderboard")->GetGameObject());
    Handle<LargeTextPopup> popup;
    // The popup may be there before its text has arrived, so the wait is for both.
    ASSERT_TRUE(RunUntil([&popup] {
        popup = GUIRoot::Instance()->m_debugLayer->GetComponentInChildren<LargeTextPopup>();
        return popup && !popup->TextLabel->GetText().empty();
    }));
    // The space before the score and the break after it keep a longer number, such as 14321 or
    // 43210, from passing as 4321.
    EXPECT_NE(popup->TextLabel->GetText().find(Concat(manager->GetDisplayName(), " 4321\n")), std::string::npos)
        << popup->TextLabel->GetText().substr(0, 300);
}

TEST_F(FrontEndDebugPanelInstallerTest, SetupDummyMakesAShortSeasonCurrentAndItsRowsShowAtTheNextOpening) {
    BattlePassManager* passes = BattlePassManager::Instance();
    // With no season current, F1 pressed twice closes the panel and opens it again, so that the
    // rows are made anew and the season's "Tokens" row is missing.
    passes->CurrentEvent = nullptr;
    UiInput::Press(Key::F1);
    UiInput::Press(Key::F1);
    RunFrames(5);
    EXPECT_FALSE(Row("Tokens"));

    UiInput::Tap(ButtonOf("Setup Dummy")->GetGameObject());
    RunFrames();
    EXPECT_FALSE(MDebugPanel::IsVisible());
    const Ref<BattlePassEvent> event = passes->GetCurrentEvent();
    ASSERT_TRUE(event);
    EXPECT_EQ(event->m_id, "DebugBattlePass");
    EXPECT_EQ(event->m_rewards.size(), 5u);
    EXPECT_EQ(event->m_premiumRewards.size(), 5u);
    // The season runs one day; the tolerance of 0.01 hours is 36 seconds.
    EXPECT_NEAR((event->m_endDate - event->m_startDate).TotalHours(), 24, 0.01);

    // Setting up the season closed the panel, so one press opens it, now with the season's rows.
    UiInput::Press(Key::F1);
    RunFrames(5);
    EXPECT_TRUE(Row("Tokens"));
}

}  // namespace MorvaneDebugPanel
