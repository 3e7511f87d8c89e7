/*
 * Follows a lost run from its stored record to the player's balance. The record is either written
 * into Preferences by hand or left behind by a session that was killed, and the offer is then
 * collected through the game's own button. The tests ask again after payment, because the same
 * record must not pay twice.
 */
#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/progress/GameProgress.h"
#include "engine/core/Json.h"
#include "engine/platform/Preferences.h"
#include "run/state/GameLogic.h"
#include "run/state/GameStats.h"
#include "shop/currency/CurrencyManager.h"
#include "support/Game.h"
#include "ui/framework/PopupManager.h"
#include "ui/widgets/UICurrency.h"

namespace {

/// Offers the stored run and collects it; false when there was nothing to offer.
bool Recover(Game& game) {
    // The wait gives the offer time to appear before the result is read and the button tapped. The
    // second wait lets the payment arrive before the caller compares balances.
    const Task<bool> check = GameProgress::CheckGameRunRecoveryAsync(true);
    RunSeconds(1);
    if (check.Result()) game.Tap("CollectButton");
    RunSeconds(1);
    return check.Result();
}

TEST(RunRecovery, PaysALostRunAndThenItsMultiplicationOnceEach) {
    Game game;
    game.GoToMainMenu();
    const Ref<SharkStats> sharks = SharkStats::OfRoot();
    Preferences::SetString("RunRecovery",
                           R"({"r": 7, "h": "reef", "c": 40, "g": 2, "s": 900, "gr": 25000, "lu": ["x"]})");
    ASSERT_TRUE(Recover(game));
    EXPECT_FALSE(Recover(game));
    EXPECT_EQ(sharks->Currency, 40);
    EXPECT_EQ(sharks->PremiumCurrency, 7);
    EXPECT_EQ(sharks->CurrentStats()->m_progress.growth(), 0.25f);
    EXPECT_EQ(Rozu::_Instance->_GameStats->GetStat(GameStats::StatsType::highestScore), 900);
    // Paying raises the finished count to the record's run number, so the record is no longer
    // ahead of it.
    EXPECT_EQ(TarvoAnalytics::m_GameLoopDone, 7);

    Preferences::SetString("RunRecovery", R"({"r": 8, "h": "reef", "gr": 25000})");
    TarvoAnalytics::m_GameLoopDone = 8;
    // Run 8 already counts as finished, so only the multiplication is owed: two further times 50
    // on top of the 40 held gives 140.
    GameProgress::BackupGameCoinsMultiply(50, 3);
    ASSERT_TRUE(Recover(game));
    EXPECT_FALSE(Recover(game));
    EXPECT_EQ(sharks->Currency, 140);
}

TEST(RunRecovery, ARunThatWasKilledIsPaidAtTheNextStartAndNeverAgain) {
    Game::Session([] {
        Game game;
        game.StartRun();
        GameLogic::m_sessionStandardCurrency = 5000;
        // Killing the game before a backup holds the coins would leave nothing to pay. A missing
        // or unreadable record reads as 0 coins and keeps the wait going.
        game.WaitUntil("a backup with the coins", [] {
            return Json::TryParse(Preferences::GetString("RunRecovery")).value_or(Value()).GetOr("c", 0) >= 5000;
        });
        Game::Kill();
    });
    Game::Session([] {
        Game game;
        game.GoToTitle();
        EXPECT_EQ(SharkStats::OfRoot()->Currency, 0);
        game.Tap("BtnPlay");
        game.WaitUntil("the offer", [] { return PopupManager::Instance()->IsPopupShowing(); });
        RunSeconds(1);
        game.Tap("CollectButton");
        RunSeconds(1);
        game.AnswerPopups();  // what the main menu brings next, such as a discount, hides the counters meanwhile
        RunSeconds(UICurrency::MAX_TIME);
        EXPECT_GE(SharkStats::OfRoot()->Currency, 5000);
        EXPECT_EQ(CurrencyManager::Instance()->GetCurrency(ECurrencyType::Coins), SharkStats::OfRoot()->Currency);
        // Ending this session by a kill as well makes the third start show that payment and
        // used-up record were both stored by then.
        Game::Kill();
    });
    Game game;
    game.GoToTitle();
    EXPECT_GE(SharkStats::OfRoot()->Currency, 5000);
    EXPECT_FALSE(Recover(game));
}

}  // namespace
