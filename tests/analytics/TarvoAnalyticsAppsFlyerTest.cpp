#include "analytics/consent/AgeGateManager.h"
#include "analytics/facade/AnalyticsContext.h"
#include "analytics/providers/AppsFlyerManager.h"
#include "analytics/providers/TarvoAnalyticsAppsFlyer.h"
#include "engine/core/Json.h"
#include "engine/platform/SystemInfo.h"
#include "standins/servers/Servers.h"
#include "support/Catalogue.h"
#include "support/LogLines.h"

namespace {

using Attribution = TarvoAnalyticsAppsFlyer;
using standins::Failure;
namespace Servers = standins::Servers;

class AttributionTest : public CatalogueTest {
protected:
    AttributionTest() { standins::StartServers(); }

    /// "start", or the names of the events, in the order in which the service got them.
    std::vector<std::string> Received() {
        RunFrames(20);  // the SDK sends one record a frame
        std::vector<std::string> names;
        for (const Value& record : Servers::AttributionRecords()) {
            names.push_back(record["kind"] == "start" ? "start" : record["name"].AsString());
        }
        return names;
    }

    void Init() { provider->InitAnalytics("user-1"); }
    // The arguments are mere fillers: the tests set the player's progress through m_GameLoopCount
    // and Own, and the end of a run is the moment at which milestones are sent.
    void EndRun() { provider->ReportGameEnded("reef", 0, 0, 0, 0, 0, "False", 0, 0, 0, 0, 0, 0, 0, 0, "none"); }

    Ref<Attribution> provider = New<Attribution>();
    using Names = std::vector<std::string>;
};

}  // namespace

TEST_F(AttributionTest, ANewPlayerIsTrackedFromTheLaunchWithTheirIdAndNeverTheKey) {
    Init();
    EXPECT_EQ(Received(), (Names{"start", "af_app_launch"}));
    const std::vector<Value> records = Servers::AttributionRecords();
    for (const Value& record : records) {
        EXPECT_EQ(record["customerUserId"], "user-1");
        EXPECT_EQ(record["appId"], "com.tarvo.Gulpy");
        // Searches the whole record as text, so the key would be found under whichever field it
        // appeared.
        EXPECT_EQ(Json::Write(record).find(AppsFlyerManager::APPS_FLYER_KEY()), std::string::npos);
        EXPECT_EQ(record["deviceId"], AppsFlyerManager::AppsFlyerId());
    }
    EXPECT_TRUE(Attribution::Save()["EnabledForThisUser"].AsBool());

    TarvoAnalytics::m_GameLoopCount = 3;
    EndRun();
    // The second run end adds nothing: a milestone is sent once.
    EndRun();
    EXPECT_EQ(Received(), (Names{"start", "af_app_launch", "af_tutorial_completion"}));
}

TEST_F(AttributionTest, APlayerWhoPlayedBeforeIsNeverTracked) {
    // Earlier play and a save without EnabledForThisUser mark a player who is not new. The
    // decision is stored as false, so it holds beyond this run.
    TarvoAnalytics::m_GameLoopCount = 1;
    Attribution::Load(ValueMap{{"FirstAdShown", false}});
    Init();
    Own(SharkType::mako);
    EndRun();
    provider->ReportAdEnd(true, "operator", "video", 30);
    EXPECT_TRUE(Received().empty());
    EXPECT_FALSE(Attribution::Save()["EnabledForThisUser"].AsBool());
}

TEST_F(AttributionTest, WithoutConsentTheSdkIsNotEvenStarted) {
    for (const bool isChild : {false, true}) {  // the refusal first: a child stays one
        SCOPED_TRACE(isChild);
        AgeGateManager& ageGate = *AgeGateManager::Instance();
        if (isChild) {
            ageGate.OnAgeSet(12);
        } else {
            ageGate.MarketingTickState = false;
        }
        // The flag is static, so the first round would leave it set; clearing it lets Init take
        // effect again in the second round.
        Attribution::mInitDone = false;
        Init();
        TarvoAnalytics::m_GameLoopCount = 3;
        EndRun();
        // The manager must not exist at all; a manager that merely stays silent would not do.
        EXPECT_FALSE(Attribution::mAppsFlyerManager);
        EXPECT_TRUE(Received().empty());
        // Back to a new player, so that in the next round age alone keeps the SDK from starting,
        // not earlier play.
        TarvoAnalytics::m_GameLoopCount = 0;
    }
}

TEST_F(AttributionTest, ConsentGivenLaterStartsTheSdkAndSendsTheMilestonesInOrder) {
    AgeGateManager& ageGate = *AgeGateManager::Instance();
    // At this age nothing may be sent, yet the progress made below is not lost.
    ageGate.OnAgeSet(12);
    Init();
    Own(SharkType::mako);
    Own(SharkType::tiger);
    TarvoAnalytics::m_GameLoopCount = 10;
    EndRun();
    EXPECT_TRUE(Received().empty());

    ageGate.OnAgeSet(30);
    ageGate.AnalyticsTickState = ageGate.MarketingTickState = true;
    // This one call starts the SDK and then sends what was reached during the refusal. The 10
    // loops satisfy both the tutorial and the ten-run milestone.
    EndRun();
    EXPECT_EQ(Received(), (Names{"start", "af_app_launch", "af_tutorial_completion", "af_first_10_runs_completed",
                                 "af_2_shark_unlocked", "af_4_shark_unlocked"}));
    // The user id given to Init before consent was kept and is used for the later start.
    EXPECT_EQ(Servers::AttributionRecords().front()["customerUserId"], "user-1");
}

TEST_F(AttributionTest, PurchasesAndAdsAreSentAsTheyHappen) {
    Init();
    // An ad reported with false sends nothing. The first one with true gives both
    // af_first_ad_shown and af_ad_shown, the next one only af_ad_shown; purchases follow the same
    // pattern.
    provider->ReportAdEnd(false, "operator", "video", 30);
    provider->ReportAdEnd(true, "operator", "video", 30);
    provider->ReportAdEnd(true, "operator", "video", 30);
    provider->ReportIAPPurchased("t1", "gems_1", "CNY", 6.5f);
    provider->ReportIAPPurchased("t2", "gems_1", "CNY", 30);
    EXPECT_EQ(Received(), (Names{"start", "af_app_launch", "af_first_ad_shown", "af_ad_shown", "af_ad_shown",
                                 "af_first_purchase", "af_purchase", "af_purchase"}));
    // Counting from 0, index 5 is af_first_purchase, so 6 is the af_purchase of the 6.5 sale and 7
    // that of the 30 sale.
    const Value purchase = Servers::AttributionRecords().at(6);
    EXPECT_EQ(purchase["params"], Value(ValueMap{{"af_revenue", "6.5"}, {"af_currency", "CNY"}}));
    EXPECT_EQ(Servers::AttributionRecords().at(7)["params"]["af_revenue"], "30");
}

TEST_F(AttributionTest, WithoutANetworkAtTheStartNothingIsSentInThatProcess) {
    SystemInfo::Current().internetReachability = NetworkReachability::NotReachable;
    Init();
    // Reachability counts at Init: its return does not start the SDK afterwards. The player stays
    // enabled, and the tutorial is not saved as completed, so the milestone is not used up.
    SystemInfo::Current().internetReachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    TarvoAnalytics::m_GameLoopCount = 3;
    EndRun();
    EXPECT_TRUE(Received().empty());
    EXPECT_TRUE(Attribution::Save()["EnabledForThisUser"].AsBool());
    EXPECT_FALSE(Attribution::Save()["TutorialCompleted"].AsBool());
}

TEST_F(AttributionTest, AFailingServiceGoesUnnoticed) {
    LogLines log;
    for (const Failure failure : {Failure::Refuse, Failure::ServerError, Failure::CutOff, Failure::Nonsense}) {
        Servers::Fail("records", failure, 1);
        provider->ReportAdEnd(true, "operator", "video", 30);
        RunFrames(3);
    }
    Servers::Fail("records", Failure::Stall, 1);
    Init();
    RunFrames(3);
    // Only lines marked as errors fail the test; other log output is allowed.
    for (const std::string& line : log.Take()) EXPECT_EQ(line.find("[E]"), std::string::npos) << line;
}
