#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/progress/GameProgress.h"
#include "engine/platform/Preferences.h"
#include "run/state/GameStats.h"
#include "support/Game.h"

namespace {

/// Offers the stored run and collects it; false when there was nothing to offer.
bool Recover(Game& game) {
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
    EXPECT_EQ(TarvoAnalytics::m_GameLoopDone, 7);

    Preferences::SetString("RunRecovery", R"({"r": 8, "h": "reef", "gr": 25000})");
    TarvoAnalytics::m_GameLoopDone = 8;
    GameProgress::BackupGameCoinsMultiply(50, 3);
    ASSERT_TRUE(Recover(game));
    EXPECT_FALSE(Recover(game));
    EXPECT_EQ(sharks->Currency, 140);
}

}  // namespace
