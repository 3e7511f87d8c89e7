#include "analytics/facade/AnalyticsContext.h"
#include "app/catalog/SharkStats.h"
#include "engine/core/Json.h"
#include "engine/platform/Preferences.h"
#include "regional/identity/BrisakLogin.h"
#include "run/state/GameLogic.h"
#include "standins/servers/Servers.h"
#include "support/Game.h"

namespace {

namespace Servers = standins::Servers;

std::vector<std::string> AttributionNames() {
    std::vector<std::string> names;
    for (const Value& record : Servers::AttributionRecords()) {
        names.push_back(record["kind"] == "start" ? "start" : record["name"].AsString());
    }
    return names;
}

}  // namespace

TEST(AnalyticsScenario, ANewPlayersRunAndUpgradeReachTheCollectorsOnThisMachine) {
    Game game;
    game.GoToMainMenu();
    game.StartRun();
    GameLogic::m_sessionStandardCurrency = 140;  // as if the shark had eaten them
    game.EndRun();
    game.LeaveResults();
    game.AnswerPopups();
    const int before = SharkStats::OfRoot()->Currency;
    for (const char* button : {"BtnUpgrade", "Bite/BtnPay"}) {
        game.Tap(button);
        RunSeconds(0.5);
    }
    const int price = before - SharkStats::OfRoot()->Currency;
    ASSERT_GT(price, 0);
    RunFrames(30);

    // The game counts the runs that unlock the main menu as played; the third sends its milestone.
    std::vector<std::string> expected{"start", "af_app_launch"};
    if (TarvoAnalytics::m_GameLoopCount > 2) expected.push_back("af_tutorial_completion");
    EXPECT_EQ(AttributionNames(), expected);
    EXPECT_EQ(Servers::AttributionRecords().at(0)["customerUserId"], TarvoAnalytics::m_UserGUID.value_or(""));

    std::vector<Value> runCoins, upgrades;
    for (const Servers::KeptEvent& event : Servers::UserEvents()) {
        EXPECT_TRUE(event.accepted) << event.document;
        const Value params = event.document["event_params"];
        EXPECT_EQ(params["header_appid"], "com.tarvo.Gulpy");
        EXPECT_EQ(params["header_profileid"], BrisakLogin::openidStr);
        EXPECT_EQ(params["custom_channel"], " other");
        if (params["custom_source"] == "GameRun") runCoins.push_back(params);
        if (params["custom_sink"] == "Attribute") upgrades.push_back(params);
    }
    ASSERT_EQ(upgrades.size(), 1u);
    EXPECT_EQ(upgrades[0]["custom_amount"], price);
    EXPECT_EQ(upgrades[0]["custom_coinsbalance"], SharkStats::OfRoot()->Currency);
    ASSERT_FALSE(runCoins.empty());
    EXPECT_EQ(runCoins.back()["custom_currency"], "Coins");
    EXPECT_EQ(runCoins.back()["custom_amount"], 140);
    EXPECT_EQ(runCoins.back()["custom_currencybalance"], before);

    int runStarts = 0;
    std::vector<Value> spends;
    for (const Value& entry : Servers::OperatorLog()) {
        runStarts += entry["method"] == "UMStart" && entry["arguments"][0] == "shark1";
        if (entry["method"] == "sendGameInfoLog" && entry["arguments"][0] == "91")
            spends.push_back(Json::Parse(entry["arguments"][2].AsString()));
    }
    EXPECT_EQ(runStarts, 1);
    ASSERT_EQ(spends.size(), 1u);
    EXPECT_EQ(spends[0]["updateType"], "0");
    EXPECT_EQ(spends[0]["itemId"], "Coins");
    EXPECT_EQ(spends[0]["itemCount"], price);
    EXPECT_EQ(spends[0]["remains"], SharkStats::OfRoot()->Currency);
}

TEST(AnalyticsScenario, APlayerWhoRefusedATickIsNotTrackedButStillCounted) {
    for (const char* tick : {"AgeGate.GDPR_Tick1", "AgeGate.GDPR_Tick2"}) {
        SCOPED_TRACE(tick);
        Game::Session([tick] {
            Preferences::SetInt(tick, 0);
            Preferences::Save();
            Game game;
            game.GoToMainMenu();
            game.StartRun();
            GameLogic::m_sessionStandardCurrency = 40;
            game.EndRun();
            game.LeaveResults();
            RunFrames(30);
            EXPECT_TRUE(Servers::AttributionRecords().empty());
            EXPECT_FALSE(Servers::UserEvents().empty());
            EXPECT_FALSE(Servers::OperatorLog().empty());
            Preferences::DeleteAll();
        });
    }
}
