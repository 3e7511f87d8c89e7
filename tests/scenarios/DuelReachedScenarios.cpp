#include <gtest/gtest.h>

#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/flow/FlowManager.h"
#include "engine/ui/Label.h"
#include "regional/duel/Menu_PVPResult.h"
#include "regional/duel/PVPUIManager.h"
#include "regional/duel/QRVCurrencyUI.h"
#include "regional/duel/QRVMatchVO.h"
#include "regional/duel/QRVPVPButton.h"
#include "regional/duel/QRVPVPManager.h"
#include "regional/duel/QRVPlayerVO.h"
#include "regional/duel/QRVQuantities.h"
#include "regional/shell/ZQEAPI.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"
#include "standins/servers/DuelServer.h"
#include "standins/servers/DuelTables.h"
#include "standins/servers/Servers.h"
#include "support/Game.h"
#include "support/Hands.h"
#include "support/Newcomer.h"
#include "support/Testing.h"
#include "support/UiInput.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/PopupManager.h"
#include "ui/hud/Popup_Pause.h"

namespace {

using standins::DuelServer::BotRun;

// Gives null while no menu is current, so a wait condition can poll it during a change of menus.
Handle<Menu_PVPResult> ReachedDuelResult() {
    const Handle<UIMenu> menu = MenuManager::Instance()->GetCurrentMenu();
    return menu ? menu->GetComponent<Menu_PVPResult>() : nullptr;
}

int DuelGems() { return SharkStats::OfRoot()->PremiumCurrency; }

/// A new player who buys the mako with gems bought on the sheet, then plays a gem duel from the main menu's duel
/// button against an opponent who has already finished with the score given.
class DuelReached : public testing::Test {
protected:
    /// `secondsSwum` of `kToTheEnd` swims until the clock or a death ends the run.
    void PlayACoinDuelAgainst(int opponentsScore, double secondsSwum, BotRun opponentsRun = BotRun::AtSetScore) {
        Newcomer newcomer{game};
        newcomer.ReachTheMainMenu();
        newcomer.BuySharkWithGems(SharkType::mako);
        const Handle<QRVPVPButton> button = FindComponent<QRVPVPButton>();
        ASSERT_TRUE(button);
        EXPECT_FALSE(button->locked->ActiveSelf()) << "the mako opens the duels";
        // Set before the duel is entered, so the opponent's behaviour is in place when the match
        // is made.
        standins::DuelServer::SetBotRun(opponentsRun, opponentsScore);

        hands.Press("BtnDuel");
        game.WaitUntil("the lobby", [] {
            return MenuManager::Instance()->CurrentMenuType == EMenuType::Menu_PVP && !QRV::ZQEAPI::isSpinnerRunning();
        });
        RunSeconds(1);
        ASSERT_GE(DuelGems(), QRV::PVPUIManager::priceGems(SharkType::mako)) << "the gems left over pay for a gem duel";
        hands.Press("Gems/BtnEnter");
        game.WaitUntil("the equip screen",
                       [] { return MenuManager::Instance()->CurrentMenuType == EMenuType::PVPEquip; });
        RunSeconds(1);
        hands.Press("BtnPlay");
        game.WaitFor(Game::State::InGame);
        game.AnswerPopups();
        // The mako chases the nearest food for a while, then the player leaves the run from the pause menu.
        const auto swimming = [] {
            // The state is tested first, so the player is asked for only while a run is on.
            return Rozu::_FlowManager->State == Game::State::InGame && !GameLogic::player()->isDead();
        };
        // The heading is worked out anew for each 0.2 seconds: a swim of 20 seconds takes about
        // 100 steps, one of 4 seconds about 20. With `kToTheEnd` the first condition stays true,
        // and only `swimming` can stop the loop.
        for (double swum = 0; swum < secondsSwum && swimming(); swum += 0.2) hands.Swim(HeadingToNearestPrey(), 0.2);
        score = GameLogic::playerScore();
        if (secondsSwum < kToTheEnd) {
            UiInput::Press(Key::Escape);
            game.WaitUntil("the pause menu",
                           [] { return static_cast<bool>(PopupManager::Instance()->GetCurrentPopup<Popup_Pause>()); });
            hands.Press("QuitButton");
        }
        game.WaitFor(Game::State::ResultsScreen);  // the offer of a second life runs out by itself
        game.WaitUntil("the results' button", [] { return UiInput::CanReach("BtnNext"); });
        // The wager is already gone and the reward not yet claimed, so a later difference from
        // this value is what the duel itself paid.
        beforeTheClaim = DuelGems();
        hands.Press("BtnNext");
        game.WaitUntil("the duel's result", [] { return ReachedDuelResult() && !QRV::ZQEAPI::isSpinnerRunning(); });
        RunSeconds(1);
    }

    static constexpr double kToTheEnd = kInfinity;
    const Hands hands{Hands::Device::Mouse};
    Game game;
    int beforeTheClaim = 0;
    int64_t score = 0;
};

}  // namespace

TEST_F(DuelReached, ABetterScoreThanTheOpponentsPaysTheRewardOnce) {
    // Against an opponent with 0 points, a single bite that scores is enough to win; the check of
    // `score` below makes sure there was one.
    PlayACoinDuelAgainst(0, 20);
    RunSeconds(3);  // the rewards fly to their counters
    ASSERT_GT(score, 0) << "the mako ate on its way";
    const Handle<Menu_PVPResult> result = ReachedDuelResult();
    EXPECT_TRUE(result->m_ResultImageVictory->ActiveSelf());
    EXPECT_FALSE(result->m_ResultImageDefeat->ActiveSelf());
    EXPECT_EQ(QRV::QRVPVPManager::Instance()->currentMatchVo()->isWinner(), 1);
    EXPECT_EQ(DuelGems(), beforeTheClaim + QRV::PVPUIManager::rewardGems(SharkType::mako));
    const int paid = DuelGems();
    hands.Press("ButtonBack");
    game.WaitUntil("the lobby", [] { return MenuManager::Instance()->CurrentMenuType == EMenuType::Menu_PVP; });
    RunSeconds(1);
    EXPECT_EQ(DuelGems(), paid) << "paid once";
    // The balance alone would not show a second claim that paid nothing, so the requests to the
    // server are counted too.
    EXPECT_EQ(standins::Servers::CountOf("withdraw"), 1);
}

TEST_F(DuelReached, AWorseScoreLosesTheWagerAndPaysNothing) {
    // A million points are out of reach in 4 seconds, so the loss does not depend on what the mako
    // meets.
    PlayACoinDuelAgainst(1'000'000, 4);
    RunSeconds(3);
    game.Screenshot("duel-lost");
    const Handle<Menu_PVPResult> result = ReachedDuelResult();
    EXPECT_TRUE(result->m_ResultImageDefeat->ActiveSelf());
    EXPECT_FALSE(result->m_ResultImageVictory->ActiveSelf());
    EXPECT_EQ(QRV::QRVPVPManager::Instance()->currentMatchVo()->isWinner(), -1);
    EXPECT_TRUE(result->qrvCurrencyMe->pointAmount->GetGameObject()->ActiveInHierarchy()) << "a loss earns points";
    hands.Press("ButtonBack");
    game.WaitUntil("the lobby", [] { return MenuManager::Instance()->CurrentMenuType == EMenuType::Menu_PVP; });
    RunSeconds(1);
    // The reading was taken after the wager, so equality means that neither a reward nor a refund
    // arrived.
    EXPECT_EQ(DuelGems(), beforeTheClaim) << "no reward";
}

// How long the mako lasts as it chases the nearest food, and the opponent's share of a newcomer's score, both
// follow the clock: the duel is won or lost on the better score, whichever it is.
TEST_F(DuelReached, ANewcomerWhoSwimsHisFirstDuelOutMeetsAnOpponentWhoScoresAsNewcomersDoAndTheBetterScoreWins) {
    // The 0 is not the score expected of the opponent here: with `BotRun::AtOnce` the checks below
    // look for one near the newcomers' typical score.
    PlayACoinDuelAgainst(0, kToTheEnd, BotRun::AtOnce);
    RunSeconds(3);
    const Ref<QRV::QRVMatchVO>& match = QRV::QRVPVPManager::Instance()->currentMatchVo();
    const int newcomers = *standins::NewcomersDuelScore("mako");
    const int64_t opponents = match->opponent()->score;
    EXPECT_GE(opponents, newcomers / 2);
    // Multiplying before dividing keeps the half: a typical score of 3,000 allows 1,500 to 4,500,
    // whereas 3 / 2 in whole numbers would be 1.
    EXPECT_LE(opponents, newcomers * 3 / 2);
    EXPECT_EQ(match->player()->score, score);
    ASSERT_GT(score, 0) << "the mako ate on its way";
    // A draw is neither victory nor defeat, and the two-way checks below would not fit it.
    ASSERT_NE(score, opponents) << "a draw";
    const bool won = score > opponents;
    game.Screenshot(won ? "duel-won" : "duel-lost-on-points");
    EXPECT_EQ(match->isWinner(), won ? 1 : -1) << score << " against " << opponents;
    const Handle<Menu_PVPResult> result = ReachedDuelResult();
    EXPECT_EQ(result->m_ResultImageVictory->ActiveSelf(), won) << score << " against " << opponents;
    EXPECT_EQ(result->m_ResultImageDefeat->ActiveSelf(), !won);
}
