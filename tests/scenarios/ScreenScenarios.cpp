/*
 * Plays the game through a Game object and injected taps and keys, then compares what the screens
 * show with the state underneath. A test builds its Game first, brings it to a menu or a run, and
 * often writes balances, levels or locks straight into SharkStats and GameLogic to reach the state
 * it needs. The tests about keeping data play twice: a Game::Session that ends in Game::Kill, then
 * a second Game that must find what the first one left. Some switches are static rather than part
 * of Game, so the tests that flip them midway put them back.
 */
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/progress/BizLogic.h"
#include "app/sound/SoundPlayer.h"
#include "engine/core/Format.h"
#include "engine/input/InjectInput.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "foundation/tasks/TaskExtensions.h"
#include "frontend/cloudsave/Popup_CloudSaveOrLocalSave.h"
#include "frontend/mainmenu/UIMenu_Main.h"
#include "frontend/missions/MissionInfoView.h"
#include "frontend/options/Popup_LegalText.h"
#include "frontend/sharkinfo/Popup_SharkEvolve.h"
#include "frontend/sharkinfo/Popup_SharkInfo.h"
#include "frontend/sharkinfo/SharkPrices.h"
#include "frontend/sharks/Menu_Shark.h"
#include "regional/duel/PVPUIManager.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"
#include "run/state/GameStats.h"
#include "save/PersistenceData.h"
#include "shop/buying/BuyingProgress.h"
#include "shop/currency/CurrencyManager.h"
#include "shop/currency/ECurrencyType.h"
#include "shop/inventory/InventoryManager.h"
#include "support/Game.h"
#include "support/ProgressLines.h"
#include "ui/framework/GUIRoot.h"
#include "ui/framework/PopupManager.h"
#include "ui/hud/Popup_ResultsScreen.h"

namespace {

// The named object must exist and have a Label on it or below it, since neither lookup is checked
// here. Wait for a screen to open before reading from it.
std::string TextOf(std::string_view name) { return UiInput::Find(name)->GetComponentInChildren<Label>()->GetText(); }
SharkProgress& ProgressOf(SharkType shark) { return SharkStats::OfRoot()->GetStats(shark)->m_progress; }
// Returned by reference, so that a test can set the balance as well as read it. An assignment
// writes the field directly and does not pass through CurrencyManager.
int& CoinsHeld() { return SharkStats::OfRoot()->Currency; }
Handle<UIPopup> TopPopup() { return PopupManager::Instance()->GetCurrentPopup(); }

/// Taps, and lets the click guard and any opening popup settle.
void Choose(std::string_view name) {
    UiInput::Tap(name);
    RunSeconds(0.5);
}

/// Gives the coins that the results will add up.
int FinishRunWith(Game& game, int coins) {
    game.StartRun();
    GameLogic::m_sessionStandardCurrency = coins;
    GameLogic::SetPlayerScore(48'250);
    game.EndRun();
    // Callers compare with this total and not with the coins they passed in, because the results
    // can add a survival bonus to them: 1234 coins are shown as 1234 + survivalBonus.
    return FindComponent<Popup_ResultsScreen>()->m_totalCoinsCollected;
}

TEST(ResultsScenario, CountsUpAndThenLetsThePlayerGo) {
    Game game;
    game.StartRun();
    GameLogic::m_sessionStandardCurrency = 1234;
    GameLogic::m_sessionStartScore = 900;
    GameLogic::GameTime = 94;
    GameLogic::SetPlayerScore(48'250);
    game.EndRun();
    // The button must be out of reach while the figures are still counting, so this check has to
    // come straight after the run ends, before any waiting.
    EXPECT_FALSE(UiInput::CanReach("BtnNext"));
    game.WaitUntil("the buttons", [] { return UiInput::CanReach("BtnNext"); });
    RunSeconds(1);
    game.Screenshot("results");
    EXPECT_EQ(TextOf("PopupContent/Score"), "48,250");
    EXPECT_EQ(TextOf("Eaten/Value"), "1,234");
    EXPECT_EQ(TextOf("TotalCoins"), Format("{0:N0}", 1234 + GameLogic::survivalBonus));
    EXPECT_TRUE(UiInput::Find("NewBest"));
    EXPECT_EQ(TopPopup()->mPopupRoot->Height(), 700);
    UiInput::Press(Key::Escape);
    game.WaitFor(Game::State::InFrontEnd);
}

TEST(ResultsScenario, SkippingAppliesTheAdsFreeMultiplierOnce) {
    AllowTheFirstChargeQueue();
    Game game;
    // Three moments at which the player may skip, each with a fresh run. Whichever it is, the
    // total must come out doubled exactly once: neither left at coins nor raised to 4 * coins.
    for (const double seconds : {0.1, 4.3, 4.55}) {
        SCOPED_TRACE(seconds);
        const int coins = FinishRunWith(game, 150);
        // Switched on only after FinishRunWith has read the total, so that coins is the figure
        // before doubling. It is switched off again below, as the next round needs the same start.
        GameProgress::BizLogic::SetIsAdsFree(true);
        RunSeconds(seconds);
        UiInput::Press(Key::Escape);
        EXPECT_EQ(TextOf("TotalCoins"), ToText(2 * coins));
        GameProgress::BizLogic::SetIsAdsFree(false);
    }
}

TEST(ResultsScenario, ARefusedCloseCanBeTriedAgainWithoutMoreCoins) {
    Game game;
    FinishRunWith(game, 150);
    Choose("SkipArea");
    QRV::PVPUIManager::isPVP = true;
    // A bare tap, so the half second that Choose adds does not pass between the tap and the
    // spinner.
    UiInput::Tap("BtnNext");
    GUIRoot::Instance()->SetSpinner(true);
    RunSeconds(5);
    GUIRoot::Instance()->SetSpinner(false);
    // Cleared before the second tap, which has to meet the ordinary conditions for closing.
    QRV::PVPUIManager::isPVP = false;
    const Handle<UIPopup> results = TopPopup();
    // The results must still be there after the five seconds, or there would be nothing left to
    // try again on.
    ASSERT_TRUE(results);

    UiInput::Tap("BtnNext");
    // A popup that has closed may already be destroyed, which empties the handle, or may still be
    // on its way out. Both count as closed.
    EXPECT_TRUE(!results || results->IsPopupOver());
    // Compares the two places that hold the balance with each other, not with a fixed sum.
    EXPECT_EQ(CurrencyManager::Instance()->GetCurrency(ECurrencyType::Coins), CoinsHeld());
}

TEST(ScreenScenario, AnUpgradeSurvivesARestart) {
    Game::Session([] {
        Game game;
        game.GoToMainMenu();
        CoinsHeld() = 250;
        Choose("BtnUpgrade");
        Choose("Bite/BtnPay");
        game.Screenshot("upgrades");
        EXPECT_EQ(TextOf("Bite/Level"), "1/5");
        EXPECT_EQ(TextOf("Bite/BtnPay"), "120");
        // The session makes no save call of its own before this, so the level and the coins spent
        // must have been stored by the purchase.
        Game::Kill();
    });
    Game game;
    game.GoToMainMenu();
    EXPECT_EQ(ProgressOf(SharkType::reef).biteLevel, 1);
    // The first bite level costs 120: 250 - 120 = 130.
    EXPECT_EQ(CoinsHeld(), 130);
}

TEST(ScreenScenario, ASharkIsUnlockedBoughtAndPlayed) {
    Game game;
    game.GoToMainMenu();
    // Keeps the confirmation popup on, as the BtnOk tapped below belongs to it.
    BuyingProgress::m_dontAskConfirmBuy = false;
    SharkStats::OfRoot()->GetStats(SharkType::reef)->GrowTo(1);
    SharkProgress& reef = ProgressOf(SharkType::reef);
    reef.biteLevel = reef.speedLevel = 5;
    // One level short of the full 5, 5 and 5, so that the single boost purchase below completes
    // the reef shark and unlocks the mako.
    reef.boostLevel = 4;
    CoinsHeld() = 550;
    ASSERT_TRUE(ProgressOf(SharkType::mako).buyLocked);
    Choose("BtnUpgrade");
    Choose("Boost/BtnPay");
    Choose("BtnOk");
    EXPECT_FALSE(ProgressOf(SharkType::mako).buyLocked);

    RunSeconds(3);
    game.AnswerPopups();
    // The menu may already have moved to the newly unlocked shark, and another tap would then go
    // past it.
    if (UIMenu_Main::Current()->CurrentShark != SharkType::mako) Choose("BtnNextShark");
    RunSeconds(1);
    Choose("BtnSharkInfo");
    game.Screenshot("shark-info");
    // 140 for the upgrade, and the shark's price as its button shows it, which a live event's discount may cut
    const int price = SharkPrices(*SharkStats::OfRoot()->GetStats(SharkType::mako),
                                  UIMenu_Main::Current()->GetSharkDiscountOrDefaultForShark(SharkType::mako))
                          .coins;
    Choose("BuyArea/BtnCoins");
    // 550 - 140 leaves 410, so the mako's price, after any discount, must not exceed that for the
    // purchase to go through.
    EXPECT_EQ(CoinsHeld(), 550 - 140 - price);
    RunSeconds(3);
    game.StartRun();
    EXPECT_EQ(SharkStats::OfRoot()->currentShark, SharkType::mako);
}

TEST(ScreenScenario, ALockedSharkIsNotSoldForCoins) {
    Game game;
    game.GoToMainMenu();
    // Far more than enough, so that a refusal can only come from the lock and not from a lack of
    // coins.
    CoinsHeld() = 10'000'000;
    for (const SharkType shark : {SharkType::tiger, SharkType::ice}) {
        PopupManager::Instance()->OpenPopup<Popup_SharkInfo>(EPopupType::SharkInfo)->SetShark(shark, nullptr, true);
        Choose("BuyArea/BtnCoins");
        EXPECT_TRUE(ProgressOf(shark).playLocked);
        EXPECT_TRUE(PopupManager::Instance()->m_notification);
        TopPopup()->Close(ECloseAction::PopupXButton);
        // Gives the notification time to go. Otherwise the check for the second shark could pass
        // on the first one's notification.
        RunSeconds(8);
    }
    EXPECT_EQ(CoinsHeld(), 10'000'000);
}

TEST(ScreenScenario, ASharkEvolves) {
    Game game;
    game.ChooseShark(SharkType::tiger);
    CoinsHeld() = SharkStats::OfRoot()->PremiumCurrency = 1'000'000;
    PopupManager::Instance()->OpenPopup<Popup_SharkEvolve>(EPopupType::SharkEvolve)->Setup(SharkType::tiger, nullptr);
    RunSeconds(0.5);
    game.Screenshot("evolve");
    Choose("PopupContent/BtnEvolve");
    // The evolved form is a SharkType with progress of its own, so its lock is looked up under
    // tigerEvolved and not under tiger.
    EXPECT_FALSE(ProgressOf(SharkType::tigerEvolved).playLocked);
}

TEST(ScreenScenario, ARunIsRecoveredAfterTheProcessWasKilledInIt) {
    Game::Session([] {
        Game game;
        game.GoToMainMenu();
        Rozu::SaveGame();
        game.StartRun();
        GameLogic::m_sessionStandardCurrency = 700;
        RunSeconds(22);    // a run is noted every twenty seconds
        Rozu::SaveGame();  // as the autosave does once a minute
        RunSeconds(1);
        // The run must still be going when the process is killed, since a finished one would leave
        // nothing to recover.
        EXPECT_FALSE(GameLogic::player()->isDead());
        Game::Kill();
    });
    Game game;
    game.GoToTitle();
    game.AnswerPopups();
    game.Tap("BtnPlay");
    // There may be no popup at all for a while, so the handle is tested before its type is read.
    game.WaitUntil("the recovery", [] { return TopPopup() && TopPopup()->mPopupType == EPopupType::GameRunRecovery; });
    RunSeconds(0.5);
    Game::CloseRegionalPopups();  // the first main menu's promotion, which comes over it
    game.Screenshot("recovery");
    // Read before collecting, while the popup that holds the label is still open.
    const std::string offered = TextOf("PopupContent/Coins/Value");
    Choose("CollectButton");
    RunSeconds(3);
    EXPECT_GE(CoinsHeld(), 700);
    // The whole balance is compared with the offer, which works only because this player has no
    // other coins: 0 held and 700 offered gives 700.
    EXPECT_EQ(Format("{0:N0}", CoinsHeld()), offered);
}

TEST(ScreenScenario, OptionsAreKeptAndEveryPageOpens) {
    Game::Session([] {
        Game game;
        game.GoToMainMenu();
        InjectInput::Acceleration({0, 0, -1});  // tilt is offered only where it can be sensed
        Choose("BtnOptions");
        Choose("BtnSound");
        game.Screenshot("options");
        for (const char* button : {"BtnTilt", "Rows/BtnPrivacy", "BtnMore"}) {
            Choose(button);
            // Two popups: the options and the page opened over them. Escape must close only the
            // page, as the next button is on the options beneath.
            EXPECT_EQ(PopupManager::Instance()->GetPopupsCount(), 2) << button;
            // Drops the folder part of the path, so "Rows/BtnPrivacy" is pictured as "BtnPrivacy".
            game.Screenshot(std::filesystem::path(button).filename().string());
            UiInput::Press(Key::Escape);
            RunSeconds(0.5);
        }
        // Set before the page is opened again, so that the page is filled with the new value.
        Rozu::_Instance->_GameStats->SetStat(GameStats::StatsType::longestSwim, 1500);
        Choose("BtnMore");
        EXPECT_EQ(TextOf("LongestSwim/Amount"), "1,500米");
        EXPECT_EQ(TextOf("MostEats/Amount"), "0");
        for (const char* tab : {"TabTips", "TabCredits"}) {
            Choose(tab);
            EXPECT_TRUE(UiInput::Find(Concat(tab, "/Body/Active")));
            game.Screenshot(tab);
        }
        Game::Kill();
    });
    Game game;
    game.GoToTitle();
    // Checked at the title already, so the mute chosen in the first session must be loaded before
    // the main menu.
    EXPECT_TRUE(Rozu::_Instance->_SoundPlayer->IsSoundMuted());
}

TEST(ScreenScenario, MissionsShowTheirProgressOnlyInARun) {
    Game game;
    game.GoToMainMenu();
    Choose("BtnMissions");
    game.Screenshot("missions");
    EXPECT_EQ(FindComponent<MissionInfoView>()->m_percentage->GetText(), "");
    EXPECT_TRUE(TextOf("SharkTitle").ends_with(" (0/9)"));
    game.StartRun();
    UiInput::Press(Key::J);
    RunSeconds(0.5);
    EXPECT_TRUE(FindComponent<MissionInfoView>()->m_percentage->GetText().ends_with("%"));
}

TEST(ScreenScenario, TheFirstRunWaitsWhileTheControlsAreExplained) {
    Game game;
    game.GoToTitle();
    game.Tap("BtnPlay");
    game.WaitUntil("the controls", [] { return UiInput::CanReach("AcceptButton"); });
    // Three seconds pass here, yet GameTime must stay below 1, which shows that the run's clock is
    // held. After accepting, two more seconds must take it past 1.
    RunSeconds(3);
    game.Screenshot("controls");
    EXPECT_TRUE(UiInput::Find("Keyboard"));
    EXPECT_LT(GameLogic::GameTime, 1);
    Choose("AcceptButton");
    RunSeconds(2);
    EXPECT_GT(GameLogic::GameTime, 1);
}

TEST(ScreenScenario, ALegalTextGetsALabelForEveryElevenLines) {
    Game game;
    game.GoToMainMenu();
    // The fourth line is blank on purpose: it counts towards the eleven and must be kept in the
    // label.
    const std::string eleven = "1\n2\n3\n\n5\n6\n7\n8\n9\n10\n11";
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {eleven, {eleven}}, {eleven + "\n", {eleven}}, {eleven + "\n12", {eleven, "12"}}};
    for (const auto& [text, chunks] : cases) {
        const auto popup = PopupManager::Instance()->OpenPopup<Popup_LegalText>(EPopupType::LegalText);
        popup->SetScrollText(text);
        std::vector<std::string> shown;
        for (const auto& label : popup->Content()->GetComponentsInChildren<Label>()) shown.push_back(label->GetText());
        EXPECT_EQ(shown, chunks);
        game.AnswerPopups();
    }
}

TEST(ScreenScenario, KeepingTheWorseSaveMustBeConfirmed) {
    Game game;
    game.GoToMainMenu();
    // Stays empty until the popup's callback runs, which tells "not answered yet" apart from any
    // close action.
    std::optional<ECloseAction> answer;
    const auto popup = PopupManager::Instance()->OpenPopup<Popup_CloudSaveOrLocalSave>(
        EPopupType::CloudSaveOrLocalSave, {kNoOwner, [&answer](ECloseAction action) { answer = action; }});
    const auto save = New<PersistenceData>("local");
    // The same save stands on both sides, so only the flag makes the local one the worse choice.
    popup->Setup(*save, *save, /*cloudIsBetter=*/true);
    Choose("Local/BtnUse");
    Choose("CancelButton");
    EXPECT_FALSE(answer);
    Choose("Local/BtnUse");
    Choose("AcceptButton");
    // Keeping the local save is reported as CancelButton, even though the confirmation was closed
    // with AcceptButton.
    EXPECT_EQ(answer, ECloseAction::CancelButton);
}

class EveryShark : public testing::TestWithParam<int> {};

TEST_P(EveryShark, HasItsPicturesAndSwims) {
    const auto shark = static_cast<SharkType>(GetParam());
    Game game;
    // Three ways to reach the shark: an evolved one is evolved from its base, the box is launched
    // directly, and the others are picked in the menu. Only the box is already in a run after
    // this.
    if (SharkStats::IsEvolvedShark(shark)) {
        const SharkType base = SharkStats::GetBasicSharkFromEvolved(shark);
        game.ChooseShark(base);
        CoinsHeld() = SharkStats::OfRoot()->PremiumCurrency = 100'000'000;
        SharkStats::OfRoot()->GetStats(base)->GrowTo(1);
        UIMenu_Main::Current()->SendMessage("OnButton_Evolve");
        Choose("PopupContent/BtnEvolve");
        RunSeconds(10);
    } else if (shark == SharkType::box) {  // it has no place in the carousel
        game.GoToMainMenu();
        ProgressOf(shark).playLocked = false;
        SharkStats::OfRoot()->currentShark = shark;
        SharkStats::OfRoot()->RefreshCurrentSharkStats();
        FireAndForget(Rozu::_FlowManager->LaunchGamePlay_FromLoadingTips());
        game.WaitFor(Game::State::InGame);
    } else {
        game.ChooseShark(shark);
    }
    for (const char* folder : {"Museum/", "SharkIcons/IC_ingame_shark_", "SharkIcons/SharkDiscount/SD_shark_"}) {
        EXPECT_TRUE(Resources::Load<Sprite>(Concat("Textures/", folder, shark))) << folder;
    }
    for (const std::string& prey : SharkStats::OfRoot()->GetStats(shark)->eatIconsName()) {
        EXPECT_TRUE(Resources::Load<Sprite>("Textures/Museum/" + prey)) << prey;
    }
    EXPECT_NE(SharkStats::OfRoot()->GetStats(shark)->LocalisedName(), "");
    EXPECT_NE(SharkStats::OfRoot()->GetStats(shark)->LocalisedDescription(), "");
    const bool dresses = shark != SharkType::box && !SharkStats::IsNoveltyShark(shark);
    if (dresses) {
        for (const char* item : {"Straw Hat", "Sunglasses", "Flower Lei", "Swim Ring"}) {
            Rozu::_Instance->_InventoryManager->AddItemToInventory(item, 1, /*autoEquip=*/true, shark);
        }
        // Needs the menu's shark, so the dressing must be done before StartRun.
        UIMenu_Main::Current()->m_currentMenuShark->AttachAccessories();
        RunSeconds(0.5);
        game.Screenshot(Concat("dressed-", shark));
    }
    if (shark != SharkType::box) game.StartRun();
    // Checks both directions: a shark that dresses must wear the hat in the run, and the box and
    // novelty sharks must not.
    EXPECT_EQ(static_cast<bool>(GameLogic::player()->GetTransform()->FindDescendant("PF_StrawHat(Clone)")), dresses);
    // Required of sharks that do not dress as well. The names are joined to the prefix, as in
    // "AttachHat".
    for (const char* point : {"Hat", "Glasses", "Face", "Neck", "DorsalFin", "Body", "Body2", "Belly", "Baby"}) {
        EXPECT_TRUE(GameLogic::player()->GetTransform()->FindDescendant(Concat("Attach", point))) << point;
    }
    RunSeconds(1);
    EXPECT_EQ(SharkStats::OfRoot()->currentShark, shark);
    EXPECT_FALSE(GameLogic::player()->isDead());
}

// The range excludes its end, so the last shark tested is numPlayerSharkTypes - 1.
INSTANTIATE_TEST_SUITE_P(Roster, EveryShark, testing::Range(0, SharkStats::numPlayerSharkTypes));

}  // namespace
