/*
 * Checks that battle results are held back during a run and sent together once its kill streak is
 * known. The report calls fill a queue, and the flush sends and empties it. Token and gift reports
 * are checked along the way.
 */
#include "analytics/facade/AnalyticsSenders.h"
#include "engine/core/Format.h"
#include "liveops/invaders/ReduvIvudirodManager.h"
#include "support/Testing.h"

using namespace TarvoAnalytics;

namespace {

using Word = std::string_view;

struct Battles : TarvoAnalyticsEventSender {
    void ReportInvadersBattleResult(Word ai, Word shark, Word result, Word streak, Word spawner, Word) override {
        lines.push_back(Concat(ai, " ", shark, " ", result, " ", streak, " ", spawner));
    }
    void ReportCurrencyCollected(Word currency, int amount, int balance, Word source) override {
        lines.push_back(Concat(currency, " ", amount, " ", balance, " ", source));
    }
    std::vector<std::string> lines;
};

}  // namespace

TEST(LiveOpsReports, BattlesWaitForTheRunsEndAndGoOutWithItsKillStreak) {
    const Ref<Battles> battles = New<Battles>();
    m_analyticsSenders.push_back(battles);
    ReportInvadersBattleResult(InvaderArchetype::Assassin, SharkType::mako, EInvadersBattleResult::PlayerWins, "s1",
                               "1,2");
    ReportInvadersBattleResult(InvaderArchetype::Runaway, SharkType::reef, EInvadersBattleResult::PlayerLose, "s2",
                               "3,4");
    EXPECT_TRUE(battles->lines.empty());
    ReportInvadersFlushAllBattleResults(7);
    // The queue is already empty, so this flush sends nothing. Were the battles kept, they would
    // appear again with a streak of 8.
    ReportInvadersFlushAllBattleResults(8);
    ReportBattlePassTokensCollected(5, 40, 3);
    EXPECT_EQ(battles->lines, (std::vector<std::string>{"Assassin mako PlayerWins 7 s1", "Runaway reef PlayerLose 7 s2",
                                                        "BattlePassToken 5 40 GameRun"}));

    ReportXmasGiftCollected(2);
    // The count stops at zero: 2 - 5 would be -3, but 0 is expected.
    ReportXmasGiftCollected(-5);
    EXPECT_EQ(m_XmasGiftsCollected, 0);
}
