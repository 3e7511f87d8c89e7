/*
 * Plays the hammerhead's evolution trial as a player would: open the trial menu, pay with gems or
 * an advert, play the run and come back. The helpers look up the current menu and the player's
 * stats anew at each call, since both change under the tests as runs start and end. OpenTrial sets
 * the purse before the menu opens, so every test using it starts from a known number of gems. The
 * restart test stands outside the fixture because it needs two games, the first of them killed in
 * mid-run.
 */
#include <gtest/gtest.h>

#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "frontend/mainmenu/UIMenu_Main.h"
#include "frontend/sharks/Menu_Shark.h"
#include "offers/ads/VideoAdsManager.h"
#include "regional/duel/SharkLoader.h"
#include "regional/shell/sharkevo/DataSharkEvo.h"
#include "regional/shell/sharkevo/MenuSharkEvo.h"
#include "regional/shell/time/ServerTimeManager.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"
#include "standins/operator/VideoScreen.h"
#include "standins/operator/Videos.h"
#include "support/Game.h"
#include "ui/framework/GUIRoot.h"
#include "ui/framework/MenuManager.h"

namespace {

using QRV::DataSharkEvo;
using QRV::MenuSharkEvo;
using standins::Video;
namespace Videos = standins::Videos;

constexpr int kGemTrial = 10;  // "configEvo" for the evolved hammerhead
constexpr int kGemPrice = 150;

SharkStats& Sharks() { return *SharkStats::OfRoot(); }
int Gems() { return Sharks().PremiumCurrency; }
// Owned means that the play lock is off. A trial must leave it on, even while the evolved shark is
// being played.
bool Owns(SharkType shark) { return !Sharks().GetStats(shark)->m_progress.playLocked; }

// Null both when no menu is up and when the current one has no MenuSharkEvo, so the tests also use
// it to ask whether the trial menu is in front.
Handle<MenuSharkEvo> EvolutionMenu() {
    const Handle<UIMenu> menu = MenuManager::Instance()->GetCurrentMenu();
    return menu ? menu->GetComponent<MenuSharkEvo>() : nullptr;
}

std::string TextOf(std::string_view name) { return UiInput::Find(name)->GetComponent<Label>()->GetText(); }

/// On the main menu with the hammerhead, whose evolved form is not yet the player's.
class EvolutionTrial : public testing::Test {
protected:
    // The gems go in after the shark is chosen and before the tap, so the menu opens on this
    // balance. It then waits for the menu and its shark model together, because a menu without its
    // model is not yet ready to be checked.
    void OpenTrial(int gems) {
        game.ChooseShark(SharkType::hammerhead);
        Sharks().PremiumCurrency = gems;
        ASSERT_TRUE(UiInput::CanReach("BtnSharkEvo"));
        game.Screenshot("evolution-entry");
        game.Tap("BtnSharkEvo");
        ASSERT_TRUE(RunUntil([] { return EvolutionMenu() && EvolutionMenu()->sharkLoader->shown(); }, 5));
        RunSeconds(0.5);
    }

    Game game;
};

TEST_F(EvolutionTrial, TheButtonOpensTheEvolvedSharkWithItsPricesAndTrials) {
    OpenTrial(0);
    const Handle<MenuSharkEvo> menu = EvolutionMenu();
    EXPECT_EQ(menu->shark, SharkType::hammerheadEvolved);
    EXPECT_NE(menu->sharkLoader->shown()->Name().find("hammerheadEvolved"), std::string::npos);
    EXPECT_EQ(menu->priceCoin->GetText(), "7,200");
    EXPECT_EQ(menu->priceGem->GetText(), "150");
    EXPECT_EQ(menu->priceTrial->GetText(), "10");
    EXPECT_EQ(TextOf("TrialAd/Info"), "今日剩余 1 次");
    EXPECT_EQ(TextOf("TrialGem/Info"), "今日剩余 2 次");
    EXPECT_TRUE(UiInput::CanReach("BtnBuyCoins"));
    EXPECT_EQ(RectTransform::Require(*menu->buyGems)->AnchoredPosition().x, 495);
    game.Screenshot("evolution-trial");

    UiInput::Press(Key::Escape);
    ASSERT_TRUE(RunUntil([] { return MenuManager::Instance()->CurrentMenuType == EMenuType::Main; }, 3));
    EXPECT_FALSE(EvolutionMenu());
}

TEST_F(EvolutionTrial, AGemTrialPlaysOneRunAndComesBackWithTheHammerhead) {
    // 25 gems cover both of the day's gem trials: the first leaves 15, which still pays the 10 for
    // the second.
    OpenTrial(25);
    game.Tap("BtnTrialGem");
    game.WaitFor(Game::State::InGame);
    EXPECT_EQ(GameLogic::player()->SharkType, SharkType::hammerheadEvolved);
    EXPECT_EQ(Gems(), 25 - kGemTrial);
    // The run is played with the evolved shark while it stays locked: a trial lends it and does
    // not give it.
    EXPECT_FALSE(Owns(SharkType::hammerheadEvolved));

    game.EndRun();
    game.AnswerPopups();
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(EvolutionMenu()); }, 30)) << "back to the trial, not the menu";
    RunSeconds(1);
    // Coming back has to undo both marks of the trial, the borrowed shark and the isTrial flag;
    // otherwise the next ordinary run would still count as a trial.
    EXPECT_EQ(Sharks().currentShark, SharkType::hammerhead);
    EXPECT_FALSE(DataSharkEvo::Instance()->isTrial);
    EXPECT_EQ(TextOf("TrialGem/Info"), "今日剩余 1 次");
    // The count is asked for directly as well as read from the label, so a label that was redrawn
    // without the trial being counted would show up.
    EXPECT_EQ(
        DataSharkEvo::Instance()->remainingTrialsViaGem(SharkType::hammerheadEvolved, QRV::ServerTimeManager::Now()),
        1);

    game.Tap("BtnTrialGem");
    game.WaitFor(Game::State::InGame);
    game.EndRun();
    game.AnswerPopups();
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(EvolutionMenu()); }, 30));
    RunSeconds(1);
    EXPECT_EQ(TextOf("TrialGem/Info"), "今日剩余 0 次");
    EXPECT_FALSE(UiInput::Find("BtnTrialGem")->GetComponent<Button>()->IsInteractable())
        << "the day's trials are spent";
}

TEST_F(EvolutionTrial, TheBackKeyAsTheTrialSetsOffLeavesTheTrialRunAndItsWayBackWhole) {
    OpenTrial(0);
    // Chosen before the tap, because the tap is what asks for the video. This kind opens a screen
    // that the test has to answer itself.
    Videos::Next(Video::Screen);
    game.Tap("BtnTrialAd");
    ASSERT_TRUE(RunUntil(&standins::VideoScreen::IsOpen, 2));
    // One second more than the countdown, so that Enter arrives when the advert has run to its
    // end.
    RunSeconds(standins::VideoScreen::kCountdownSeconds + 1);
    UiInput::Press(Key::Enter);  // the advert watched to its end
    ASSERT_TRUE(RunUntil([] { return DataSharkEvo::Instance()->isTrial; }, 3));
    // A single frame puts the key press between the start of the trial and the arrival of the run,
    // the short time in which the menu is still up and could be closed.
    RunFrames(1);
    UiInput::Press(Key::Backspace);  // the run is on its way: the menu stays until it goes
    game.WaitFor(Game::State::InGame);
    EXPECT_EQ(GameLogic::player()->SharkType, SharkType::hammerheadEvolved);

    game.EndRun();
    game.AnswerPopups();
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(EvolutionMenu()); }, 30)) << "back to the trial, not the menu";
    // The two differ on purpose: the menu shows the evolved form again, while the player's current
    // shark is back to the hammerhead.
    EXPECT_EQ(EvolutionMenu()->shark, SharkType::hammerheadEvolved);
    EXPECT_EQ(Sharks().currentShark, SharkType::hammerhead);
}

TEST_F(EvolutionTrial, ShortOfGemsNothingIsSpentAndNoRunStarts) {
    // 9 gems, one short of the price of 10, which tests the edge of the check.
    OpenTrial(kGemTrial - 1);
    game.Tap("BtnTrialGem");
    RunSeconds(1);
    game.AnswerPopups();  // the offer to buy gems, declined
    RunSeconds(1);
    EXPECT_EQ(Gems(), kGemTrial - 1);
    EXPECT_TRUE(EvolutionMenu());
    EXPECT_FALSE(DataSharkEvo::Instance()->isTrial);
    EXPECT_EQ(TextOf("TrialGem/Info"), "今日剩余 2 次");
}

TEST_F(EvolutionTrial, AVideoThatDoesNotEndCountsNothingAndStartsNothing) {
    OpenTrial(0);
    // All failures happen on one open menu, and the day has a single advert trial. It has to
    // survive each of them for the watched video at the end to start a run.
    for (const Video video : {Video::NoFill, Video::Closed}) {
        SCOPED_TRACE(EnumName(video));
        Videos::Next(video);
        game.Tap("BtnTrialAd");
        RunSeconds(1);
        game.AnswerPopups();
        EXPECT_FALSE(GUIRoot::Instance()->IsSpinnerEnabled());
        EXPECT_FALSE(DataSharkEvo::Instance()->isTrial);
        EXPECT_EQ(TextOf("TrialAd/Info"), "今日剩余 1 次");
        EXPECT_TRUE(EvolutionMenu());
    }
    Videos::Next(Video::NeverAnswer);
    game.Tap("BtnTrialAd");
    // This video never answers, so only the manager's own time-out can end the wait; the test
    // looks one second after it.
    RunSeconds(VideoAdsManager::kAnswerTimeoutSeconds + 1);
    game.AnswerPopups();
    EXPECT_FALSE(GUIRoot::Instance()->IsSpinnerEnabled()) << "given up at the advertiser's time-out";
    EXPECT_FALSE(DataSharkEvo::Instance()->isTrial);

    Videos::Next(Video::Watched);
    game.Tap("BtnTrialAd");
    game.WaitFor(Game::State::InGame);
    EXPECT_EQ(GameLogic::player()->SharkType, SharkType::hammerheadEvolved);
}

TEST_F(EvolutionTrial, BuyingWithGemsGivesTheEvolvedShark) {
    // 155 gems against a price of 150, so exactly 5 must remain.
    OpenTrial(kGemPrice + 5);
    game.Tap("BtnBuyGems");
    ASSERT_TRUE(RunUntil([] { return MenuManager::Instance()->CurrentMenuType == EMenuType::Main; }, 5));
    EXPECT_TRUE(Owns(SharkType::hammerheadEvolved));
    EXPECT_EQ(Gems(), 5);
}

TEST(EvolutionTrialRestart, KilledDuringTheTrialRunTheGameStartsAgainOnTheHammerhead) {
    Game::Session([] {
        Game game;
        game.ChooseShark(SharkType::hammerhead);
        Sharks().PremiumCurrency = 50;
        game.Tap("BtnSharkEvo");
        ASSERT_TRUE(RunUntil([] { return static_cast<bool>(EvolutionMenu()); }, 5));
        RunSeconds(0.5);
        game.Tap("BtnTrialGem");
        game.WaitFor(Game::State::InGame);
        RunSeconds(1);
        // The save is made while the evolved shark is in play. The next start must nevertheless
        // come up on the hammerhead, in the stats and in the carousel alike.
        Rozu::SaveGame(false);  // as whatever the run earns saves it
        RunSeconds(1);
        Game::Kill();
    });
    Game game;
    game.GoToMainMenu();
    EXPECT_EQ(Sharks().currentShark, SharkType::hammerhead);
    EXPECT_EQ(Sharks().lastPlayedBasicShark, SharkType::hammerhead);
    EXPECT_EQ(UIMenu_Main::Current()->CurrentShark, SharkType::hammerhead);
    // 50 less 10 leaves 40: the kill neither refunds the trial nor charges it twice.
    EXPECT_EQ(Gems(), 50 - kGemTrial) << "the trial was paid";
}

}  // namespace
