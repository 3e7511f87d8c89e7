/*
 * Checks the debug panel's grid, header, labels, settings and single pages, first in a small
 * controls setup without the main menu and then in the real game. A host component draws the panel
 * on each pass; the tests look up controls in the last pass by text, click them and run frames
 * before looking again. Tests without a fixture call the panel directly, with no drawing. The
 * shared panel and the preferences can outlive a test, so a test that changes a setting may have
 * to reset both the stored value and the panel's copy.
 */
#include "debug/panel/PlatformDebug.h"

#include <algorithm>
#include <set>

#include "debug/panel/PlatformDebugHost.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/ControlsFixture.h"
#include "engine/ui/DeveloperConsole.h"
#include "liveops/battlepass/BattlePassEvent.h"
#include "liveops/battlepass/BattlePassManager.h"
#include "offers/ads/VideoAdsManager.h"
#include "offers/discounts/SharkDiscount.h"
#include "offers/discounts/SharkDiscountsManager.h"
#include "support/ErrorLines.h"
#include "support/Game.h"
#include "ui/framework/UIPopup.h"

namespace {

namespace Gui = engine::ImmediateGui;
using PanelState = PlatformDebug::PlatformDebugState;

// The panel drawn without the game around it. The developer console is placed but kept hidden,
// because the panel draws nothing while the console is shown.
class PlatformDebugTest : public engine::ControlsFixture {
protected:
    PlatformDebugTest() {
        engine::DeveloperConsole::SetPlaced(true);
        engine::DeveloperConsole::SetVisible(false);
        // The shared panel may still be open on a page from an earlier test, so it is closed
        // before Init reads the preferences and before the first frame is drawn.
        panel->HideDebugPanel();
        panel->Init();
        engine::GameObject::Create("Host")->AddComponent<PlatformDebugHostForTest>();
        engine::RunFrame();
    }
    ~PlatformDebugTest() override {
        panel->HideDebugPanel();
        engine::DeveloperConsole::SetPlaced(false);
    }

    void ClickOn(std::string_view text) {
        const std::optional<Gui::Control> control = Gui::FindInLastPass(text);
        // A failed assertion here leaves only this helper, not the test that called it.
        ASSERT_TRUE(control) << text;
        // Rects are measured from the top of the screen and clicks from the bottom, so y is turned
        // over: on a screen 720 high, a centre at y 30 is clicked at 690.
        engine::InjectInput::Click(
            {control->rect.Center().x, static_cast<float>(engine::Screen::Height()) - control->rect.Center().y});
        for (int frame = 0; frame < 3; ++frame) engine::RunFrame();
    }

    static std::vector<Gui::Control> Buttons() {
        std::vector<Gui::Control> buttons;
        for (const Gui::Control& control : Gui::LastPass()) {
            if (control.kind == Gui::Control::Kind::Button) buttons.push_back(control);
        }
        return buttons;
    }

    PlatformDebug* panel = PlatformDebug::Instance();
};

TEST_F(PlatformDebugTest, TheOButtonOpensTheGridInRowsOfTenAwayFromTheMainMenu) {
    ASSERT_EQ(Buttons().size(), 1u);
    EXPECT_EQ(Buttons()[0].text, "O");
    ClickOn("O");
    EXPECT_EQ(panel->State(), PanelState::ShowingOptionsList);
    engine::RunFrame();

    // Without the main menu the equipment strip is left out: 27 buttons, "Close" first and red.
    std::vector<Gui::Control> grid;
    // A grid label has a line break even when it is one word, such as LOG, while the O has none;
    // the break therefore picks out the grid.
    for (const Gui::Control& button : Buttons()) {
        if (button.text.find('\n') != std::string::npos) grid.push_back(button);
    }
    ASSERT_EQ(grid.size(), 27u);
    EXPECT_EQ(grid[0].text, "Close\n");
    EXPECT_EQ(grid[1].text, "LOG\n");
    EXPECT_EQ(grid[2].text, "Game\nProgress");
    EXPECT_FALSE(Gui::FindInLastPass("EQUIP\n"));
    // Buttons of a row share the same y, and the map sorts by it, so the counts come out from top
    // to bottom: 10 + 10 + 7 = 27.
    std::map<float, int> rows;
    for (const Gui::Control& button : grid) ++rows[button.rect.y];
    std::vector<int> counts;
    for (const auto& [y, count] : rows) counts.push_back(count);
    EXPECT_EQ(counts, (std::vector<int>{10, 10, 7}));
}

TEST_F(PlatformDebugTest, TheHeaderScrollsThePageByAHundred) {
    panel->SetState(PanelState::Persis_tence);
    panel->m_scrollPos = {300, 300};
    engine::RunFrame();
    // From 300, x goes 200, 300, 400 and y goes 200, 100, 200.
    for (const char* button : {"LEFT", "UP", "UP", "DOWN", "RIGHT", "RIGHT"}) ClickOn(button);
    EXPECT_EQ(panel->m_scrollPos, engine::Vector2(400, 200));
    panel->m_scrollPos = {0, 0};
}

TEST_F(PlatformDebugTest, WithTheDeveloperConsoleShownThePanelDrawsNothing) {
    engine::DeveloperConsole::SetVisible(true);
    engine::RunFrame();
    EXPECT_FALSE(Gui::FindInLastPass("O"));
    engine::DeveloperConsole::SetVisible(false);
    engine::RunFrame();
    EXPECT_TRUE(Gui::FindInLastPass("O"));
}

TEST_F(PlatformDebugTest, SavingSwitchedOffInThePreferencesShowsARedO) {
    engine::Preferences::SetInt(PlatformDebug::kSavePersistencePref, 1);
    // Init reads the preference, so it is called again after each change.
    panel->Init();
    engine::RunFrame();
    EXPECT_TRUE(PlatformDebug::mSavePersistenceDisabledInPrefs);
    EXPECT_TRUE(Gui::FindInLastPass("<color=#ff0000>O</color>"));

    // A zero leaves the switch as it was.
    engine::Preferences::SetInt(PlatformDebug::kSavePersistencePref, 0);
    panel->Init();
    EXPECT_FALSE(PlatformDebug::mSavePersistenceDisabledInPrefs);
    // These are two separate flags: Init sets the first one afresh from the stored 0, but the
    // second stays off from the earlier Init. It is static, so the last line has to switch it on
    // again for later tests.
    EXPECT_FALSE(PlatformDebug::mSavePersistenceEnabled);
    PlatformDebug::mSavePersistenceEnabled = true;
}

TEST(PlatformDebugSettings, TheSuperSharkSeasonOutsideItsTableReadsAsTheFirst) {
    // The table has indexes 0 to 6, from a week (7 x 24 x 60 = 10080 minutes) down to 1 minute. An
    // index outside it falls back to entry 0 instead of being clamped to the nearest end: 7 gives
    // 10080, not 1.
    for (const auto& [index, minutes] :
         std::vector<std::pair<int, double>>{{0, 10080}, {3, 30}, {6, 1}, {7, 10080}, {-1, 10080}, {1 << 30, 10080}}) {
        engine::Preferences::SetInt(PlatformDebug::kSuperSharkSeasonPref, index);
        EXPECT_EQ(PlatformDebug::GetSuperSharksSeasonMinutes(), minutes) << index;
    }
    engine::Preferences::SetInt(PlatformDebug::kSuperSharkSeasonPref, 0);
    EXPECT_EQ(PlatformDebug::Instance()->GetCurrentLiveEventPeriod(), 0);
}

TEST(PlatformDebugAdConsole, APlayWaitsForTheResultBeforeTheNext) {
    PlatformDebug panel;
    panel.mWindowHeight = 100;
    panel.mLineHeight = 20;  // two lines fit
    EXPECT_TRUE(panel.CanPlayAd("first"));
    // The first call has marked a play as pending, so this one is refused; the refusal is written
    // to the console too.
    EXPECT_FALSE(panel.CanPlayAd("second"));
    panel.OnPlayAdResult(AdResult(AdResultType::Cancelled, "closed"));
    EXPECT_TRUE(panel.CanPlayAd("third"));
    // Four lines were written: first, the refusal, the result and third. The oldest has been
    // dropped to make room, so three remain, joined by two line breaks and with none at the end.
    EXPECT_EQ(panel.adConsoleBufer,
              "---> PlayAD IGNORED: Wait until previous PlayAD response <---\n-> result: Cancelled / Message: "
              "closed\nthird");
    panel.LogInAdConsole(AdLocationName::SaveMe);
    EXPECT_NE(panel.adConsoleBufer.find("SaveMe: not found in the config!"), std::string::npos);
}

// The MS_ at the start and the _NAME at the end are cut off and the rest is put in lower case. The
// first underscore left becomes the line break and later ones become spaces: EAT_FISH_5 turns into
// eat, break, fish 5. With no underscore left the break goes at the end, so the label has two
// lines even for an empty id.
TEST(PlatformDebugLabels, AnAchievementIdIsShortenedAndBrokenForAButton) {
    for (const auto& [id, label] : std::vector<std::pair<std::string, std::string>>{
             {"MS_EAT_FISH_5_NAME", "eat\nfish 5"},
             {"MS_SURVIVE_NAME", "survive\n"},
             {"Reach_Depth", "reach\ndepth"},
             {"X_", "x\n"},
             {"", "\n"},
         }) {
        EXPECT_EQ(PlatformDebug::AdaptAchivementNameToFitInAButton(id), label) << id;
    }
}

// A state name without an underscore gets its break at the end. Hidden is the exception to using
// the name and reads Close.
TEST(PlatformDebugLabels, AGridLabelBreaksAtEachUnderscore) {
    EXPECT_EQ(PlatformDebug::GridLabel(PanelState::Hidden), "Close\n");
    EXPECT_EQ(PlatformDebug::GridLabel(PanelState::Persis_tence), "Persis\ntence");
    EXPECT_EQ(PlatformDebug::GridLabel(PanelState::RateMe_Info), "RateMe\nInfo");
    EXPECT_EQ(PlatformDebug::GridLabel(PanelState::AFK), "AFK\n");
}

}  // namespace

namespace {

TEST_F(PlatformDebugInTheGame, OnTheMainMenuTheGridHasTheEquipmentStripInRowsOfTenTenAndEight) {
    ClickOn("O");
    std::map<float, int> rows;
    for (const PanelState state : PlatformDebug::GridStates()) {
        const std::optional<Gui::Control> button = Gui::FindInLastPass(PlatformDebug::GridLabel(state));
        ASSERT_TRUE(button) << EnumName(state);
        ++rows[button->rect.y];
    }
    std::vector<int> counts;
    for (const auto& [y, count] : rows) counts.push_back(count);
    EXPECT_EQ(counts, (std::vector<int>{10, 10, 8}));
    EXPECT_TRUE(Gui::FindInLastPass("EQUIP\n"));
}

TEST_F(PlatformDebugInTheGame, EveryPageOfTheGridDrawsWithNoErrorAndCanBeLeftByClicks) {
    for (const PanelState state : PlatformDebug::GridStates()) {
        if (state == PanelState::Hidden) continue;
        SCOPED_TRACE(EnumName(state));
        panel->SetState(PanelState::ShowingOptionsList);
        RunFrames(1);
        ClickOn(PlatformDebug::GridLabel(state));
        EXPECT_EQ(panel->State(), state);
        if (state == PanelState::EQUIP) {
            // The strip has no frame, but a close button of its own.
            EXPECT_FALSE(Gui::FindInLastPass("CLOSE"));
            ClickOn("-- X --\n-- X --");
            EXPECT_EQ(panel->State(), PanelState::Hidden);
            continue;
        }
        // The language page too keeps its box and frame, so that a click leads out of it. Only the log page, which
        // opens the other panel, goes without the box.
        const bool boxed = std::any_of(Gui::LastPass().begin(), Gui::LastPass().end(), [](const Gui::Control& c) {
            return c.kind == Gui::Control::Kind::Box && c.rect.width == static_cast<float>(engine::Screen::Width()) &&
                   c.rect.height == static_cast<float>(engine::Screen::Height());
        });
        EXPECT_EQ(boxed, state != PanelState::LOG);
        ASSERT_TRUE(Gui::FindInLastPass("CLOSE"));
        ASSERT_TRUE(Gui::FindInLastPass("BACK"));
        // The language page leaves by CLOSE to the hidden panel, the others by BACK to the grid,
        // so one run covers both ways out.
        ClickOn(state == PanelState::LANG ? "CLOSE" : "BACK");
        EXPECT_EQ(panel->State(), state == PanelState::LANG ? PanelState::Hidden : PanelState::ShowingOptionsList);
    }
}

TEST_F(PlatformDebugInTheGame, APopupKindOpensUnderThePanelAndTheNextClosesItFirst) {
    panel->SetState(PanelState::Popups);
    RunFrames(2);
    ClickOn("Options");
    // A handle of its own, because mOpenedPopup will point to the next popup while the test still
    // asks about this one.
    const engine::Handle<UIPopup> first = panel->mOpenedPopup;
    ASSERT_TRUE(first);
    EXPECT_EQ(first->mPopupType, EPopupType::Options);
    EXPECT_EQ(panel->State(), PanelState::Popups);  // the panel stays over it
    ASSERT_TRUE(Gui::FindInLastPass("DailyReward"));

    ClickOn("DailyReward");
    RunFrames(30);
    ASSERT_TRUE(panel->mOpenedPopup);
    EXPECT_EQ(panel->mOpenedPopup->mPopupType, EPopupType::DailyReward);
    // The closed popup may be destroyed, which empties the handle, or only switched off; either
    // counts.
    EXPECT_TRUE(!first || !first->GetGameObject()->ActiveInHierarchy());

    panel->mOpenedPopup->Close(ECloseAction::PopupXButton);
    RunFrames(30);
    EXPECT_FALSE(panel->mOpenedPopup);
}

TEST_F(PlatformDebugInTheGame, AuthOnTheGameServerPageFailsOnceAndThePanelDrawsOn) {
    ErrorLines log;
    ExpectError("QRV use AuthTarvo.");
    panel->SetState(PanelState::Game_Server);
    RunFrames(2);
    EXPECT_TRUE(Gui::FindInLastPass("Is Logged: ", true));
    ClickOn("AUTH");
    // More passes are drawn after the failure: an error repeated on each of them would push the
    // count below above 1.
    RunFrames(5);
    const std::vector<std::string> errors = log.Take();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("QRV use AuthTarvo."), std::string::npos);
    EXPECT_TRUE(Gui::FindInLastPass("LOGOUT"));
    EXPECT_TRUE(Gui::FindInLastPass("Tarvo-ID: ", true));
}

TEST_F(PlatformDebugInTheGame, APopupKindWithoutATemplateFailsOnceAndThePageDrawsOn) {
    // The popup manager reports the missing template, and that is the one error line: the failed open adds none, and
    // later passes none. Nothing is left switched off.
    ErrorLines log;
    ExpectError("NOT FOUND");
    panel->SetState(PanelState::Popups);
    RunFrames(2);
    ClickOn("SharkInfo_Screen");
    RunFrames(5);
    const std::vector<std::string> errors = log.Take();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Prefab for Popup 'SharkInfo_Screen' NOT FOUND: '"), std::string::npos);
    EXPECT_FALSE(panel->mOpenedPopup);
    EXPECT_EQ(panel->State(), PanelState::Popups);
    EXPECT_TRUE(Gui::FindInLastPass("SharkInfo_Screen"));
    EXPECT_TRUE(Gui::FindInLastPass("CLOSE"));
    ClickOn("Options");
    EXPECT_TRUE(panel->mOpenedPopup);
}

TEST_F(PlatformDebugInTheGame, TheDailyRewardIntervalOutsideItsTableReadsAsDaily) {
    // Index 2 gives 2 minutes and 5, the last, gives 15. Indexes 6 and -4 lie outside the table
    // and give 0, the value for Daily.
    for (const auto& [index, minutes] : std::vector<std::pair<int, int>>{{2, 2}, {5, 15}, {6, 0}, {-4, 0}}) {
        // Without this the index kept from the round before would be used and the new preference
        // would go unread.
        panel->mDailyRewardTabIndex = -1;
        engine::Preferences::SetInt(PlatformDebug::kDailyRewardTabPref, index);
        EXPECT_EQ(panel->GetDailyRewardInterval(), minutes) << index;
    }
    engine::Preferences::DeleteKey(PlatformDebug::kDailyRewardTabPref);
    panel->mDailyRewardTabIndex = -1;
}

TEST_F(PlatformDebugInTheGame, TheGameObjectsPageCountsTheLoadedScenesSliceBySlice) {
    panel->SetState(PanelState::GameObjects);
    // One frame only, because the count runs over several and the test wants to see it at 0 first.
    RunFrames(1);
    EXPECT_TRUE(Gui::FindInLastPass("Total: 0"));
    ASSERT_TRUE(RunUntil([] { return !Gui::FindInLastPass("Total: 0"); }, 5));
    const std::optional<Gui::Control> total = Gui::FindInLastPass("Total: ", true);
    ASSERT_TRUE(total);
    EXPECT_GT(std::stoi(total->text.substr(7)), 0);
    EXPECT_FALSE(panel->_result.empty());
}

TEST_F(PlatformDebugInTheGame, TheRateMePageShowsTheThresholds) {
    panel->SetState(PanelState::RateMe_Info);
    RunFrames(2);
    EXPECT_TRUE(Gui::FindInLastPass("RateMinGameLoops: 7"));
    EXPECT_TRUE(Gui::FindInLastPass("RateNotAtGrinding: True"));
    EXPECT_TRUE(Gui::FindInLastPass("RateMinGameLoopsToReask: 2"));
}

TEST_F(PlatformDebugInTheGame, TheDiscountPageStepsThePriorityDownAndAddsADiscountForALockedShark) {
    panel->SetState(PanelState::Shark_Discount);
    RunFrames(2);
    std::vector<int> priorities;
    for (int press = 0; press < 7; ++press) {
        // The label holds the current priority, so it is built anew for each press. From 5 the
        // steps go down to 0 and then wrap to 9.
        ClickOn("Prio: " + std::to_string(panel->mSharkDiscountPrio));
        priorities.push_back(panel->mSharkDiscountPrio);
    }
    EXPECT_EQ(priorities, (std::vector<int>{4, 3, 2, 1, 0, 9, 8}));
    // The lowest int has no value below it, so it goes to 9, as 0 does, instead of being
    // decremented.
    EXPECT_EQ(PlatformDebug::StepPriorityDown(std::numeric_limits<int>::min()), 9);
    panel->mSharkDiscountPrio = 5;

    // The default duration is five minutes; a locked shark's button adds a simulated discount for it.
    RunFrames(1);
    // The name is matched with the tag brackets around it, so texts such as allUsers-tiger are
    // passed over.
    const auto shark = std::ranges::find_if(Gui::LastPass(), [](const Gui::Control& control) {
        return control.kind == Gui::Control::Kind::Button && control.text.find(">tiger<") != std::string::npos;
    });
    ASSERT_NE(shark, Gui::LastPass().end());
    // The button works as a switch, so a discount already present would be removed instead of
    // added.
    ASSERT_FALSE(SharkDiscountsManager::Instance()->DEV_GetSharkDiscount(SharkType::tiger));
    ClickOn(shark->text);
    const Ref<SharkDiscount> discount = SharkDiscountsManager::Instance()->DEV_GetSharkDiscount(SharkType::tiger);
    ASSERT_TRUE(discount);
    EXPECT_EQ(discount->eventID, "allUsers-tiger");
    EXPECT_EQ(discount->priority, 5);
    // Five minutes are 300 seconds; the margin of 5 covers the frames run since the click.
    EXPECT_NEAR(discount->GetSecondsLeft(), 300, 5);
    EXPECT_TRUE(Gui::FindInLastPass("allUsers-tiger"));

    // Pressed again, it takes the discount away.
    const auto again = std::ranges::find_if(Gui::LastPass(), [](const Gui::Control& control) {
        return control.kind == Gui::Control::Kind::Button && control.text.find(">tiger<") != std::string::npos;
    });
    // The button is looked up anew, since the click's frames have replaced the pass in which it
    // was first found.
    ASSERT_NE(again, Gui::LastPass().end());
    ClickOn(again->text);
    EXPECT_FALSE(SharkDiscountsManager::Instance()->DEV_GetSharkDiscount(SharkType::tiger));
}

TEST_F(PlatformDebugInTheGame, TheProgressPageShowsThePlayAndEveryShark) {
    panel->SetState(PanelState::Game_Progress);
    RunFrames(2);
    EXPECT_TRUE(Gui::FindInLastPass("GamePlay HI-SCORE: ", true));
    EXPECT_TRUE(Gui::FindInLastPass("Player is: (NON-Payer)"));
    const std::optional<Gui::Control> reef = Gui::FindInLastPass("reef: <color=#00ff00>Level: </color>1 (", true);
    ASSERT_TRUE(reef);
    const std::optional<Gui::Control> mako = Gui::FindInLastPass("mako: ", true);
    ASSERT_TRUE(mako);
    EXPECT_EQ(mako->rect.x, reef->rect.x);
    EXPECT_GT(mako->rect.y, reef->rect.y);
    // The novelty sharks stand in the right-hand column, each with its unlock score.
    const auto novelty = std::ranges::find_if(Gui::LastPass(), [](const Gui::Control& control) {
        return control.text.find(" (score: ") != std::string::npos;
    });
    ASSERT_NE(novelty, Gui::LastPass().end());
    EXPECT_GT(novelty->rect.x, reef->rect.x);
}

TEST_F(PlatformDebugInTheGame, TheSeasonButtonCyclesThroughSevenLengthsAndOnlyWeeklyIsGreen) {
    engine::Preferences::SetInt(PlatformDebug::kSuperSharkSeasonPref, 0);
    PlatformDebug::mSuperSharksSeason = -1;
    panel->SetState(PanelState::Super_Sharks);
    RunFrames(2);
    std::vector<std::string> seen;
    std::vector<double> minutes;
    for (int press = 0; press < 7; ++press) {
        const auto season = std::ranges::find_if(Gui::LastPass(), [](const Gui::Control& control) {
            return control.text.find("Season: ") != std::string::npos &&
                   control.text.find("Time Left") == std::string::npos;
        });
        ASSERT_NE(season, Gui::LastPass().end());
        // The label is taken before the press and the length after it, so the two lists are one
        // step apart: WEEKLY is seen first, while the first length is 1440 minutes, a day. The
        // seventh press returns to 10080, where the test began.
        seen.push_back(season->text);
        ClickOn(season->text);
        minutes.push_back(PlatformDebug::GetSuperSharksSeasonMinutes());
    }
    EXPECT_EQ(seen[0], "<color=#00ff00>Season: WEEKLY</color>");
    EXPECT_EQ(seen[1], "<color=#ff0000>Season: DAILY</color>");
    EXPECT_EQ(seen[6], "<color=#ff0000>Season: OneMinute</color>");
    EXPECT_EQ(minutes, (std::vector<double>{1440, 60, 30, 15, 5, 1, 10080}));
    EXPECT_TRUE(Gui::FindInLastPass("Season Time Left: ", true));
}

TEST_F(PlatformDebugInTheGame, ASeasonPreferenceOutsideTheTableShowsWeeklyAndStepsToDaily) {
    panel->SetState(PanelState::Super_Sharks);
    for (const int stored : {-5, -1, 7, 1 << 30}) {
        SCOPED_TRACE(stored);
        engine::Preferences::SetInt(PlatformDebug::kSuperSharkSeasonPref, stored);
        PlatformDebug::mSuperSharksSeason = -1;
        RunFrames(2);
        ASSERT_TRUE(Gui::FindInLastPass("<color=#00ff00>Season: WEEKLY</color>"));
        ClickOn("<color=#00ff00>Season: WEEKLY</color>");
        // The step counts from the weekly entry that is shown, not from the stored number: -5
        // becomes 1, not -4.
        EXPECT_EQ(engine::Preferences::GetInt(PlatformDebug::kSuperSharkSeasonPref, 0), 1);
        EXPECT_TRUE(Gui::FindInLastPass("<color=#ff0000>Season: DAILY</color>"));
    }
    engine::Preferences::SetInt(PlatformDebug::kSuperSharkSeasonPref, 0);
    PlatformDebug::mSuperSharksSeason = -1;
}

TEST_F(PlatformDebugInTheGame, TheGachaPageChoosesTheCheatReward) {
    GachaManager* gacha = GachaManager::Instance();
    const bool wasEnabled = gacha->Enabled;
    const std::vector<Ref<GachaManager::Reward>> rewards = gacha->m_rewards;
    gacha->m_rewards.clear();
    // An amount of 1 is left out of the label, which is why one button reads mako and the other
    // Coins X 500.
    for (const auto& [sku, amount] : std::vector<std::pair<std::string, int>>{{"Coins", 500}, {"mako", 1}}) {
        const auto reward = New<GachaManager::Reward>();
        reward->m_sku = sku;
        reward->m_amount = amount;
        gacha->m_rewards.push_back(reward);
    }
    panel->SetState(PanelState::Gacha);

    gacha->Enabled = false;
    RunFrames(2);
    EXPECT_FALSE(Gui::FindInLastPass("None"));

    gacha->Enabled = true;
    RunFrames(2);
    ClickOn("mako");
    // Selection 0 means None, so reward i is chosen by i + 1: m_rewards[1] is selection 2.
    EXPECT_EQ(panel->m_gachaSelected, 2);
    EXPECT_EQ(panel->CheatGachaReward(), gacha->m_rewards[1]);
    ClickOn("Coins X 500");
    EXPECT_EQ(panel->CheatGachaReward(), gacha->m_rewards[0]);
    ClickOn("None");
    EXPECT_EQ(panel->m_gachaSelected, 0);
    EXPECT_FALSE(panel->CheatGachaReward());

    gacha->m_rewards = rewards;
    gacha->Enabled = wasEnabled;
}

TEST_F(PlatformDebugInTheGame, TheBattlePassPageKeepsTheStorageWithinItsLimits) {
    BattlePassManager* passes = BattlePassManager::Instance();
    const Ref<BattlePassEvent> before = passes->CurrentEvent;
    panel->SetState(PanelState::Battle_Pass);
    passes->CurrentEvent = nullptr;
    RunFrames(2);
    EXPECT_FALSE(Gui::FindInLastPass("Add Token to Storage"));

    const auto event = New<BattlePassEvent>();
    event->m_sku = "test-pass";
    event->m_maxTokensStorage = 2;
    passes->CurrentEvent = event;
    RunFrames(2);
    EXPECT_TRUE(Gui::FindInLastPass("Sku: test-pass"));
    // The new event has no tokens yet, so collecting one logs this error; it has to be announced
    // before the click.
    ExpectError("QC!! You don't have enough token. Add them to storage.");
    ClickOn("Collect Token");
    // Three presses against a limit of 2 give 1, 2, 2; the three removals below give 1, 0, 0 and
    // stop at zero.
    for (int press = 0; press < 3; ++press) ClickOn("Add Token to Storage");
    EXPECT_EQ(event->m_tokensAvailable, 2);
    for (int press = 0; press < 3; ++press) ClickOn("Remove Toke From Storage");
    EXPECT_EQ(event->m_tokensAvailable, 0);
    passes->CurrentEvent = before;
}

}  // namespace
