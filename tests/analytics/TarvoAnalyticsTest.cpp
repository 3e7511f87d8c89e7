#include "analytics/facade/AnalyticsSenders.h"
#include "analytics/providers/TarvoAnalyticsAppsFlyer.h"
#include "analytics/providers/TarvoAnalyticsDummy.h"
#include "analytics/providers/TarvoAnalyticsOvrix.h"
#include "app/progress/BizLogic.h"
#include "engine/core/Format.h"
#include "engine/core/Text.h"
#include "run/state/GameLogic.h"
#include "shop/inventory/AccessoriesSetManager.h"
#include "support/Catalogue.h"

using namespace TarvoAnalytics;

namespace {

using Lines = std::vector<std::string>;
using Word = std::string_view;

/// Writes down the reports that reach it.
struct Recorder : TarvoAnalyticsEventSender {
    void InitAnalytics(Word user) override { lines.push_back(Concat("init ", user.size())); }
    void StartSession() override { lines.push_back("session"); }
    void ReportGamePlaySession() override { lines.push_back("play"); }
    void ReportRetentionCounters(Word spender, Word, Word, Word, Word shark, Word, int, bool, int) override {
        lines.push_back(Concat(spender, " ", shark));
    }
    void ReportFirstTimeFunnelStage(Word stage, int seconds) override { lines.push_back(Concat(stage, " ", seconds)); }
    void ReportDeathPosition(Word name, Word, float, float) override { lines.emplace_back(name); }
    void ReportCloudSaveError(Word) override { throw StateError("down"); }
    void ReportSharkLevelUp(Word shark, int level, int64_t score, int, int, int, int64_t, int, int, int, int coins,
                            int gems) override {
        lines.push_back(Concat(shark, " ", level, " ", score, " ", coins, " ", gems));
    }
    Lines Take() { return std::exchange(lines, {}); }

    Lines lines;
};

class Analytics : public CatalogueTest {
protected:
    Analytics() {
        Rozu::_Instance->_AccessoriesSetManager = New<AccessoriesSetManager>();
        m_analyticsSenders.push_back(recorder);
    }

    Ref<Recorder> recorder = New<Recorder>();
};

TEST_F(Analytics, AddsAndInitialisesEachProviderOnce) {
    AddOvrixProvider();
    AddProviders();
    ASSERT_EQ(m_analyticsSenders.size(), 5u);
    EXPECT_EQ(m_analyticsSenders[1].Get(), GetAnalyticsSenderInstance<TarvoAnalyticsOvrix>().Get());
    EXPECT_EQ(m_analyticsSenders[2].Get(), GetAnalyticsSenderInstance<TarvoAnalyticsAppsFlyer>().Get());
    EXPECT_FALSE(GetAnalyticsSenderInstance<TarvoAnalyticsDummy>());
    m_UserGUID = "";
    InitAndRunProviders();
    InitAndRunProviders();
    EXPECT_EQ(recorder->Take(), Lines{"init 36"});
    EXPECT_NO_THROW(ReportCloudSaveError("lost"));
}

TEST_F(Analytics, CountsDays) {
    struct Case {
        int sinceFirst, sinceLast, gameDay, inARow;
        std::array<int, 7> ring;
    };
    for (const Case& each : {Case{0, 0, 0, 4, {1, 1, 1, 1, 1, 1, 1}},
                             {5, -2, 0, 4, {1, 1, 1, 1, 1, 1, 1}},
                             {8, 1, 1, 5, {1, 0, 1, 1, 1, 1, 1}},
                             {10, 3, 1, 0, {1, 1, 1, 0, 0, 0, 1}}}) {
        SCOPED_TRACE(each.sinceFirst);
        GameProgress::BizLogic::m_firstGame = DateTime::Now().AddDays(-each.sinceFirst);
        GameProgress::BizLogic::m_lastPlayed = DateTime::Now().AddDays(-each.sinceLast);
        m_GameDay = 0;
        m_DaysInARow = 4;
        m_sessionsPerDay.fill(1);
        ComputeDayCounters();
        EXPECT_EQ(m_GameDay, each.gameDay);
        EXPECT_EQ(m_DaysInARow, each.inARow);
        EXPECT_EQ(m_sessionsPerDay, each.ring);
    }
}

TEST_F(Analytics, MeasuresThePlayer) {
    for (const auto& [dollars, tier] :
         {std::pair{0, "Krill"}, {4, "Minnow"}, {5, "Dolphin"}, {19, "Dolphin"}, {20, "Whale"}}) {
        m_TotalDollarsPurchased = dollars;
        EXPECT_EQ(GetSpenderType(), tier);
    }
    m_TotalGemsPurchased = 10;
    m_TotalCoinsPurchased = 200;
    ReportGemsCollected(5, CURRENCY_SOURCES::Mission);
    ReportCoinsCollected(300, CURRENCY_SOURCES::Mission);
    EXPECT_EQ(CalculateGameProgress(), 2001u);
    EXPECT_EQ(m_CoinsCollectedShark[0], 0);

    SharkProgress& progress = ProgressOf(tiger);
    struct Case {
        bool locked;
        int level;
        float growth;
        int highest;
    };
    for (const auto [locked, level, growth, highest] :
         {Case{true, 4, 0, 0}, {false, 4, 0.3f, 66}, {false, 10, 0.99f, 72}, {false, 10, 1, 73}}) {
        progress.playLocked = locked;
        progress.sizeLevel = level;
        progress.SetGrowth(growth);
        EXPECT_EQ(GetMaxSharkProgression(), highest);
    }
}

TEST_F(Analytics, TheFunnelOnlyGoesForwardAndEndsWithTheSecondRun) {
    for (const int step : {0, 1, 1, 3, 2}) {
        ReportFirstTimeFunnelStage(FUNNEL_STEPS{step});
        Clock::Advance(2.01);
    }
    ReportGameStarted(SharkType::reef);
    ReportFirstTimeFunnelStage(FUNNEL_STEPS::StartGame);
    ReportGameStarted(SharkType::reef);
    ReportFirstTimeFunnelStage(FUNNEL_STEPS::SecondGame);
    EXPECT_EQ(recorder->Take(), (Lines{"FirstBoot 0", "MainMenuOpen 2", "ControlSelect 4", "StartGame 4"}));
    EXPECT_EQ(m_GameLoopCount, 2);
}

TEST_F(Analytics, ReportsSessionsAndLoadingTimes) {
    ReportLoadingTimeStart(ELoadingTimesAction::GameStart);
    ReportAppStartedOrMaximized();
    ReportGamePlaySessionStart();
    ReportGamePlaySessionStart();
    ReportAppMinimizedOrQuit();
    Clock::Advance(59);
    ReportAppStartedOrMaximized();
    ReportLoadingTimeStart(ELoadingTimesAction::GameStart);
    ReportGamePlaySessionStop();
    Clock::Advance(1);
    ReportAppStartedOrMaximized();
    EXPECT_EQ(recorder->Take(), (Lines{"session", "Krill Reef", "play", "session", "play", "session", "Krill Reef"}));
    EXPECT_EQ(ReportLoadingTimeNow(ELoadingTimesAction::GameStart), 60);
    EXPECT_EQ(ReportLoadingTimeNow(ELoadingTimesAction::GameStart), 0);
}

TEST_F(Analytics, SharesARunOutAmongItsLevels) {
    sharks->Currency = 1000;
    sharks->PremiumCurrency = 9;
    ReportGameStarted(SharkType::reef);
    for (const auto& [level, score, time, gems] : {std::tuple{2, 100, 10.9f, 1}, {3, 350, 25.0f, 3}}) {
        sharks->CurrentStats()->m_progress.sizeLevel = level;
        GameLogic::m_playerScore = score;
        GameLogic::GameTime = time;
        GameLogic::m_sessionStandardCurrency = score / 10;
        GameLogic::m_sessionPremiumCurrency = gems;
        ReportSharkLevelUp(level);
    }
    EXPECT_EQ(GetLevelUpsDataForGameRunRecovery(),
              R"(["2;100;10;10;1;100;10;10;1;1010;10","3;250;15;25;2;350;25;35;3;1035;12"])");

    ReportSpendGemsDuringGame(2);
    for (const int seconds : {59, 60, 299, 300}) ReportDeath(0, 0, seconds);
    ReportGameEnded(40, 500, 50, 4, 1, {}, 0, 0, 0, 0);
    ReportGemsCollected(4, CURRENCY_SOURCES::GameRun);
    EXPECT_EQ(recorder->Take(), (Lines{"DeathPositionUnder1min", "DeathPosition1-2mins", "DeathPosition2-5mins",
                                       "DeathPosition5+mins", "Reef 2 100 1010 10", "Reef 3 250 1035 12"}));
    EXPECT_EQ(m_ScoreSharkLevel[0][3], 150);
    EXPECT_EQ(m_TimeSharkLevel[0][3], 15);
    EXPECT_EQ(m_GemsCollectedSharkLevel[0][3], 3);
    EXPECT_EQ(GetLevelUpsDataForGameRunRecovery(), "[]");
}

TEST_F(Analytics, SkipsDamagedRecoveredLevelUps) {
    for (const char* record :
         {"2;3;0;0;0;0;0;0;0;4", "2;x;0;0;0;0;0;0;0;4;5", "2;3;0;0;0;0;0;0;0;4;99999999999", "2;3;0;0;0;0;0;0;0;4;5"}) {
        ReportGameRunRecoveryLevelUps(SharkType::moby, Text::Split(record, ';'));
    }
    EXPECT_EQ(recorder->Take(), Lines{"MobyDick 2 3 4 5"});
}

TEST_F(Analytics, ListsBossesAndFoundObjects) {
    for (const Boss boss : {Boss::Kraken, Boss::Kraken, Boss::Leo}) ReportBossSpawned(boss);
    for (const Boss boss : {Boss::Zombie, Boss::Kraken}) ReportBossKilled(boss);
    for (const char* name : {"GiantCrab", "Crab", "Moon"}) ReportFoundObject(name);
    EXPECT_EQ(GetBossesSpawnedData(), "Kraken:2,Leo:1");
    EXPECT_EQ(GetBossesKilledData(), "Kraken:1,Zombie:1");
    EXPECT_EQ(m_NamesObjectsFound, "GiantCrab,Moon");
    EXPECT_EQ(m_CountObjectsFound, 3);
}

}  // namespace
