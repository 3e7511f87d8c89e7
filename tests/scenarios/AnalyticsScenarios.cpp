#include <chrono>

#include "analytics/facade/AnalyticsContext.h"
#include "app/catalog/SharkStats.h"
#include "engine/core/Json.h"
#include "engine/core/Time.h"
#include "engine/platform/Preferences.h"
#include "regional/identity/BrisakLogin.h"
#include "run/state/GameLogic.h"
#include "standins/servers/Servers.h"
#include "support/Game.h"
#include "support/LogLines.h"
#include "support/ProgressLines.h"

namespace {

namespace Servers = standins::Servers;

std::vector<std::string> AttributionNames() {
    std::vector<std::string> names;
    for (const Value& record : Servers::AttributionRecords()) {
        names.push_back(record["kind"] == "start" ? "start" : record["name"].AsString());
    }
    return names;
}

/// Plays a run to its end, its shark having eaten `coins`, and leaves the results up.
void PlayARun(Game& game, int coins) {
    game.StartRun();
    // Must be set before the run ends: the event posted for the run carries this amount.
    GameLogic::m_sessionStandardCurrency = coins;
    game.EndRun();
    RunFrames(5);  // the attribution SDK posts a frame later
}

/// Plays frame by frame until the event service has been sent `posts` requests in all, and gives the game's time then.
double TimeOfPost(int posts) {
    // A fatal assertion cannot be used in a function that returns a value, so after a time-out the
    // failure is recorded and the current time is still returned. The count is a total, so callers
    // add the number they read beforehand.
    EXPECT_TRUE(RunUntil([posts] { return Servers::CountOf("v4/user_event") >= posts; }, 5));
    return Clock::MonotonicSeconds();
}

// Taking the lines also empties the log, so a line is counted by one call and not by the next;
// callers that want a total add the results up. A line that holds the text twice still counts
// once.
int CountLinesWith(LogLines& log, const std::string& text) {
    int count = 0;
    for (const std::string& line : log.Take()) count += line.find(text) != std::string::npos;
    return count;
}

}  // namespace

TEST(AnalyticsScenario, TheThirdRunsEndSendsTheTutorialMilestoneOnceAndARestartOnlyTheLaunch) {
    AllowTheFirstChargeQueue();
    Game::Session([] {
        Game game;
        const std::vector<std::string> launched{"start", "af_app_launch"};
        for (int run = 1; run <= 4; ++run) {
            SCOPED_TRACE(run);
            PlayARun(game, 10);
            std::vector<std::string> expected = launched;
            // The list is built anew for each run: two names after runs 1 and 2, three after runs
            // 3 and 4. The fourth run is what shows that the milestone is not sent again.
            if (run >= 3) expected.push_back("af_tutorial_completion");
            EXPECT_EQ(AttributionNames(), expected);
            game.LeaveResults();
        }
        EXPECT_EQ(TarvoAnalytics::m_GameLoopCount, 4);
    });
    // This second game is the restart. The attribution records outlive the session, so the list
    // goes from three names to five: another start and launch, but no second milestone.
    Game game;
    game.GoToMainMenu();
    RunFrames(30);
    EXPECT_EQ(AttributionNames(),
              (std::vector<std::string>{"start", "af_app_launch", "af_tutorial_completion", "start", "af_app_launch"}));
}

TEST(AnalyticsScenario, AStalledEventServiceHoldsNoFrameAndEachPostEndsAfterAMinuteWithOneLine) {
    AllowTheFirstChargeQueue();
    constexpr const char* kUploadError = "上传数据 出错！ 服务器异常";
    constexpr double kHeldFrameSeconds = 30;  // of real time; a held frame would wait a minute for its answer
    AllowError(kUploadError);
    LogLines log;
    Game game;
    game.GoToMainMenu();
    Servers::Fail("v4/user_event", standins::Failure::Stall);
    // Later counts are taken relative to this one, so posts made on the way to the main menu do
    // not matter.
    const int postsBefore = Servers::CountOf("v4/user_event");
    const auto started = std::chrono::steady_clock::now();

    // The run's end and the upgrade each post while the service holds every request.
    game.StartRun();
    GameLogic::m_sessionStandardCurrency = 140;
    // The shark is killed directly rather than through EndRun, so that the clock can be read at
    // the first post, before the wait for the results.
    GameLogic::OnPlayerDeath();
    const double runPosted = TimeOfPost(postsBefore + 1);
    game.WaitFor(Game::State::ResultsScreen);
    game.LeaveResults();
    game.AnswerPopups();
    // The number of posts made by the run's end is measured, not assumed; the upgrade's post is
    // then the one after them.
    const int runPosts = Servers::CountOf("v4/user_event") - postsBefore;
    game.Tap("BtnUpgrade");
    RunSeconds(0.5);
    const int coins = SharkStats::OfRoot()->Currency;
    game.Tap("Bite/BtnPay");
    const double upgradePosted = TimeOfPost(postsBefore + runPosts + 1);
    RunSeconds(0.5);
    const int coinsLeft = SharkStats::OfRoot()->Currency;
    EXPECT_LT(coinsLeft, coins);
    // Measured on the steady clock, because a frame that blocks on an answer costs real time.
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(), kHeldFrameSeconds);
    EXPECT_EQ(CountLinesWith(log, kUploadError), 0);

    // Sixty seconds of the game's clock after its post, each ends with one line, and none is sent again.
    int lines = 0;
    const auto linesSoFar = [&] { return lines += CountLinesWith(log, kUploadError); };
    // Ten seconds of slack over the minute. Finding exactly runPosts lines here also shows that
    // the upgrade's later post has not ended with them.
    ASSERT_TRUE(RunUntil([&] { return linesSoFar() >= runPosts; }, 70));
    EXPECT_EQ(lines, runPosts);
    EXPECT_NEAR(Clock::MonotonicSeconds() - runPosted, 60, 0.1);
    ASSERT_TRUE(RunUntil([&] { return linesSoFar() > runPosts; }, 10));
    EXPECT_NEAR(Clock::MonotonicSeconds() - upgradePosted, 60, 0.1);
    // Time for a repeat to show itself: it would add a line or raise the number of posts, both
    // checked next.
    RunSeconds(10);
    EXPECT_EQ(linesSoFar(), runPosts + 1);
    EXPECT_EQ(Servers::CountOf("v4/user_event") - postsBefore, runPosts + 1);
    EXPECT_TRUE(Servers::UserEvents().empty());
    // The upgrade stays paid for although its report was lost.
    EXPECT_EQ(SharkStats::OfRoot()->Currency, coinsLeft);

    // Once the service is back, the next event reaches it.
    Servers::Recover();
    PlayARun(game, 20);
    const std::vector<Servers::KeptEvent> kept = Servers::UserEvents();
    ASSERT_FALSE(kept.empty());
    EXPECT_TRUE(kept.back().accepted);
    EXPECT_EQ(kept.back().document["event_params"]["custom_amount"], 20);
    EXPECT_EQ(CountLinesWith(log, kUploadError), 0);
}

TEST(AnalyticsScenario, ANewPlayersRunAndUpgradeReachTheCollectorsOnThisMachine) {
    AllowTheFirstChargeQueue();
    Game game;
    game.GoToMainMenu();
    game.StartRun();
    GameLogic::m_sessionStandardCurrency = 140;  // as if the shark had eaten them
    game.EndRun();
    game.LeaveResults();
    game.AnswerPopups();
    // The balance with the run's coins in it and the upgrade not yet paid. It gives the price
    // below, and is also the balance that the run's own event must report.
    const int before = SharkStats::OfRoot()->Currency;
    for (const char* button : {"BtnUpgrade", "Bite/BtnPay"}) {
        game.Tap(button);
        RunSeconds(0.5);
    }
    const int price = before - SharkStats::OfRoot()->Currency;
    // A price of zero would mean that nothing was bought, and the comparisons with it would prove
    // nothing.
    ASSERT_GT(price, 0);
    RunFrames(30);

    // The game counts the runs that unlock the main menu as played; the third sends its milestone.
    std::vector<std::string> expected{"start", "af_app_launch"};
    if (TarvoAnalytics::m_GameLoopCount > 2) expected.push_back("af_tutorial_completion");
    EXPECT_EQ(AttributionNames(), expected);
    EXPECT_EQ(Servers::AttributionRecords().at(0)["customerUserId"], TarvoAnalytics::m_UserGUID.value_or(""));

    // Events are sorted by their source or sink; one that is neither a run's coins nor an upgrade
    // still has its header fields checked.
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
    // The last entry is read because runs played to unlock the main menu can have reported coins
    // as well.
    EXPECT_EQ(runCoins.back()["custom_currency"], "Coins");
    EXPECT_EQ(runCoins.back()["custom_amount"], 140);
    EXPECT_EQ(runCoins.back()["custom_currencybalance"], before);

    int runStarts = 0;
    std::vector<Value> spends;
    for (const Value& entry : Servers::OperatorLog()) {
        runStarts += entry["method"] == "UMStart" && entry["arguments"][0] == "shark1";
        // The third argument is itself JSON in a string, so it has to be parsed before its fields
        // can be compared.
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
    AllowTheFirstChargeQueue();
    for (const char* tick : {"AgeGate.GDPR_Tick1", "AgeGate.GDPR_Tick2"}) {
        SCOPED_TRACE(tick);
        Game::Session([tick] {
            // Written before the game is created, so that the refusal is already there when it
            // launches.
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
            // Clears the refusal, so that the second pass runs with its own tick refused and not
            // both.
            Preferences::DeleteAll();
        });
    }
}
