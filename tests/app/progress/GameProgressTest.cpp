/*
 * Checks the decisions about what a player may get: criteria written as JSON, reward names, the
 * control group, lost runs and remote business values. The tests mostly set static counters,
 * preferences and singletons directly and then ask a GameProgress function for its verdict. That
 * state is shared, so a test sets what its own answer depends on before asking. Where dates
 * matter, the clock and the time zone are fixed first.
 */
#include "app/progress/GameProgress.h"

#include "analytics/consent/AgeGateManager.h"
#include "analytics/facade/TarvoAnalytics.h"
#include "app/config/RemoteConfigManager.h"
#include "app/progress/MiscManager.h"
#include "engine/core/Json.h"
#include "engine/platform/Preferences.h"
#include "foundation/logging/ZQ.h"
#include "services/device/DevicePerformanceManager.h"
#include "services/platform/CountryLocator.h"
#include "support/Catalogue.h"
#include "support/Game.h"
#include "support/LogLines.h"

namespace {

using namespace GameProgress;
using Progress = CatalogueTest;

// Adds the braces itself, so a row can pass several members at once, such as MinSharkOwned
// together with MinSharkOwnedLevel.
bool Meets(const std::string& members) { return MeetsCriteria(Json::Parse("{" + members + "}"), ZQ::Flow); }

// Takes a local time in a zone fixed at eight hours ahead of UTC, so 12:00 is stored as 04:00 UTC.
// Fixing the zone keeps the date criteria independent of the machine's own zone.
void SetClock(int hour, int minute, int second) {
    TimeZone::SetFixed(TimeSpan::FromHours(8));
    Clock::SetUtcTicks(DateTime(2025, 3, 10, hour, minute, second).AddHours(-8).Ticks());
}

// The check is a task, so two frames are run before its result is read.
bool RunIsOwed() {
    const Task<bool> check = CheckGameRunRecoveryAsync(false);
    RunFrames(2);
    return check.Result();
}

TEST_F(Progress, EachCriterionHoldsUpToItsBound) {
    // The values put the bounds within reach of the table: 3 runs, 120 seconds played, a first
    // game 48 hours ago and a last save one hour ago. MinInstalledTime therefore holds for "2d"
    // and fails for "49h".
    SetClock(12, 0, 0);
    TarvoAnalytics::m_GameLoopDone = TarvoAnalytics::m_SessionNum = 3;
    TarvoAnalytics::m_TimeSpentInGame = 120;
    BizLogic::m_firstGame = DateTime(2025, 3, 8, 12);
    BizLogic::m_lastSaved = DateTime(2025, 3, 10, 11);
    CountryLocator::Instance()->mCountry = "CN";
    Tarvo::DevicePerformanceManager::Instance().SetDeviceQuality(Tarvo::DeviceQuality::Medium);
    Own(mako);
    ProgressOf(mako).sizeLevel = 4;  // progression 21 + 3
    ProgressOf(hammerhead).buyLocked = false;

    struct Case {
        const char *key, *passes, *fails;
    };
    // For each key the first value must pass and the second fail against the same player. Some
    // passes are less obvious: MaxInstalledTime "0s" sets no limit although "1s" does, MinGameRuns
    // "many" is no obstacle, and SharksOwned trims spaces, ignores case and is not spoiled by
    // "nemo".
    for (const auto [key, passes, fails] : {
             Case{"JSONVersion", R"("7")", "8"},
             {"MinAppVersion", R"("0.0")", R"("999.0")"},
             {"MaxAppVersion", R"("")", R"("0.0")"},
             {"MinDeviceType", R"("MEDIUM")", R"("high")"},
             {"MaxDeviceType", R"("medium")", R"("low")"},
             {"MinSharkProgression", "24", "25"},
             {"MaxSharkProgression", "24", "23"},
             {"MinGameRuns", "3", "3.6"},
             {"MinGameRuns", R"("many")", R"("4")"},
             {"MaxGameRuns", "3", "2"},
             {"MinPlayedTime", R"("2m")", R"("121s")"},
             {"MaxPlayedTime", R"("2M")", R"("119s")"},
             {"MinSharkUnlocked", R"("hammerhead")", R"("tiger")"},
             {"MinSharkOwned", R"("Viking")", R"("hammerhead")"},
             {"MinSharkOwned", R"("mako", "MinSharkOwnedLevel": 4)", R"("mako", "MinSharkOwnedLevel": 5)"},
             {"MinSharkOwned", R"("reef", "MinSharkOwnedLevel": 9)", R"("tiger")"},
             {"PayingUser", "0", R"("TRUE")"},
             {"StartDate", R"("2025-03-10")", R"("2025-03-11")"},
             {"EndDate", R"("2025-03-10")", R"("2025-03-09")"},
             {"MinInstalledTime", R"("2d")", R"("49h")"},
             {"MaxInstalledTime", R"("2d")", R"("47h")"},
             {"MaxInstalledTime", R"("0s")", R"("1s")"},
             {"HiddenFor", R"("children,,Nobody,Adults_MarketingOUT")", R"("Children,adults_analyticsin")"},
             {"IsNewUI", "true", "false"},
             {"MinAppSessions", "2", "3"},
             {"MaxAppSessions", "4", "3"},
             {"MinTimePassedBetweenAppSessions", R"("1h")", R"("61m")"},
             {"CountriesAllowed", R"("US,CN")", R"("US")"},
             {"CountriesExcluded", R"("US")", R"("US,CN")"},
             {"SharksOwned", R"(" reef , MAKO , nemo")", R"(["reef", "hammerhead"])"},
             {"SharksNotOwned", R"(["hammerhead", "nemo"])", R"("mako")"},
             {"SharksLocked", R"("tiger")", R"("tiger,hammerhead")"},
             {"SharksUnlocked", R"("hammerhead")", R"("tiger")"},
             {"DiscardAndroidPC", R"("perhaps")", "1"},
         }) {
        EXPECT_TRUE(Meets(Concat('"', key, "\": ", passes))) << key << " " << passes;
        EXPECT_FALSE(Meets(Concat('"', key, "\": ", fails))) << key << " " << fails;
    }
    // A key that no criterion knows and an item that does not exist leave the verdict alone.
    EXPECT_TRUE(Meets(R"("Colour": 1, "ItemsOwned": "No such item", "DiscardAndroidMobile": true)"));

    // Without a known country an exclusion cannot be ruled out, so the criterion fails instead of
    // passing.
    CountryLocator::Instance()->mCountry.clear();
    EXPECT_FALSE(Meets(R"("CountriesExcluded": "US")"));
    // The same player passed PayingUser "0" above; with this state off, even asking for a
    // non-payer fails.
    AgeGateManager::Instance()->AnalyticsTickState = false;
    EXPECT_FALSE(Meets(R"("PayingUser": false)"));
    // The end date includes its own day, but not the last moments of it: 23:58:00 still passes and
    // 23:59:30 does not.
    SetClock(23, 58, 0);
    EXPECT_TRUE(Meets(R"("EndDate": "2025-03-10")"));
    SetClock(23, 59, 30);
    EXPECT_FALSE(Meets(R"("EndDate": "2025-03-10")"));
}

TEST_F(Progress, AnUnreadableCriterionFailsWithOneError) {
    // Only the beginning of the message is given, since the text after it depends on the
    // criterion.
    const char* general = "PARSING Criteria values FAILED: '";
    for (const auto& [members, error] : {
             std::pair{R"("HiddenForChildren": 1)", general},
             {R"("JSONVersion": "seven")", general},
             {R"("MinAppVersion": "3")", general},
             {R"("MinPlayedTime": "1.5h")", general},
             {R"("SharksOwned": [0])", general},
             {R"("PayingUser": "yes")", "PayingUser: 'yes' is not correctly formated [true/false]"},
             {R"("IsNewUI": 1, "StartDate": "2025-13-01")",
              "StartDate: '2025-13-01' is not correctly formated [yyyy-MM-dd]"},
         }) {
        SCOPED_TRACE(members);
        ExpectError(error);
        // A fresh collector for each row keeps the count below to this criterion's lines, so an
        // error logged twice on its way up would show.
        LogLines log;
        EXPECT_FALSE(Meets(members));
        EXPECT_EQ(std::ranges::count_if(log.Take(), [](const std::string& line) { return line.starts_with("[E]"); }),
                  1);
    }
}

TEST_F(Progress, RewardsAreSharksCurrencyOrItems) {
    ExpectError("shopItem was not found for itemName: 500");  // a number is no shark, so it is taken for an item
    for (const char* sku : {"500", "-1", "none", "coins"}) EXPECT_FALSE(IsRewardSkuValid(sku)) << sku;
    // Shark names ignore case but currency names do not: "MAKO" works here, while "coins" was
    // refused above and "Coins" pays. The ten gems come on top of five already held, which makes
    // 15.
    for (const char* sku : {"500", "MAKO", "Coins", "Gems"}) ApplyReward(sku, 10, nullptr, false);
    EXPECT_EQ(sharks->GetOwnedSharks(), (std::vector{reef, mako}));
    EXPECT_TRUE(OwnsReward("Mako"));
    EXPECT_EQ(sharks->Currency, 10);
    EXPECT_EQ(sharks->PremiumCurrency, 15);
}

TEST_F(Progress, TheControlGroupIsDrawnOnce) {
    // One finished run is enough to prevent the draw. At zero runs a value gets stored, and only
    // its presence is checked because either outcome is valid. A value already stored is then
    // taken over by Init.
    TarvoAnalytics::m_GameLoopDone = 1;
    Init();
    EXPECT_FALSE(Preferences::HasKey("Metrics_userInCleanGroup"));
    TarvoAnalytics::m_GameLoopDone = 0;
    Init();
    EXPECT_TRUE(Preferences::HasKey("Metrics_userInCleanGroup"));
    Preferences::SetInt("Metrics_userInCleanGroup", 1);
    Init();
    EXPECT_TRUE(BizLogic::m_userInCleanGroup);
}

TEST_F(Progress, ALostRunIsOwedUntilTheCountersPassIt) {
    struct Case {
        const char* record;
        int finished, recovered;
        bool owed;
    };
    // A record is owed while its run number r is above the finished count, provided it holds coins
    // or gems. With a multiplier m it stays owed at finished 7 until recovered reaches 7 too, and
    // at finished 8 it has lapsed. The last record lacks its closing brace, and unreadable JSON
    // owes nothing.
    for (const Case& row : {
             Case{R"({"r": 7, "c": 40})", 6, 0, true},
             {R"({"r": 7, "g": 1})", 6, 0, true},
             {R"({"r": 7, "c": 40})", 7, 0, false},
             {R"({"r": 7, "c": 0, "o": 3})", 6, 0, false},
             {R"({"r": 7, "c": 40, "m": 2})", 7, 6, true},
             {R"({"r": 7, "c": 40, "m": 2})", 7, 7, false},
             {R"({"r": 7, "c": 40, "m": 2})", 8, 0, false},
             {R"({"r": 7, "c": 4)", 6, 0, false},
         }) {
        Preferences::SetString("RunRecovery", row.record);
        TarvoAnalytics::m_GameLoopDone = row.finished;
        BizLogic::m_lastGameRunRecovered = row.recovered;
        EXPECT_EQ(RunIsOwed(), row.owed) << row.record << " after " << row.finished;
    }
    Preferences::SetString("RunRecovery", R"({"r":7,"c":4,"g":1})");
    // Replaces the coins and appends the multiplier, while the other members keep their values and
    // places.
    BackupGameCoinsMultiply(40, 3);
    EXPECT_EQ(Preferences::GetString("RunRecovery"), R"({"r":7,"c":40,"g":1,"m":3})");
}

TEST_F(Progress, RemoteBusinessValuesReplaceOnlyWhatTheyName) {
    RemoteConfigManager& config = RemoteConfigManager::Instance();
    config.OverrideWithLiveEventsRemoteConfigs({NestedDictionary(Json::Parse(R"({"Biz": {
        "SaveMe": {"GemsSlotsCost": {"Slot9": 7, "Slot2": 3, "Slot3": -1}}, "GameMapFlow": "availableforfree",
        "FrameRateOption": {"MinDeviceType": "toaster"}}})"))});
    GameProgress::LoadRemoteConfiguration(config);
    // Slot numbers give the order, not the index: Slot2 costs 3 and Slot9 costs 7, while the
    // negative Slot3 is dropped, leaving {3, 7}.
    EXPECT_EQ(BizLogic::mSaveMe_GemsSlotsCost, (std::vector{3, 7}));
    EXPECT_EQ(BizLogic::mGameMapFlow, BizLogic::EGameMapFlow::AvailableForFree);
    // An unknown device type ends up as the highest one.
    EXPECT_EQ(BizLogic::m_frameRateMinDeviceType, PlatformUtils::DeviceType::ultra);
    // The configuration does not name this value, so it keeps the one it had.
    EXPECT_EQ(BizLogic::mSaveMe_SecondsToWait, 3);
}

TEST(MiscManager, BloodStaysOffOnceTheCountryForbidsIt) {
    // The order of the rows matters. The second CN comes after kr has forbidden blood, and it must
    // not bring it back.
    for (const auto& [country, allowed] : {std::pair{"CN", true}, {"kr", false}, {"CN", false}}) {
        CountryLocator::Instance()->mCountry = country;
        MiscManager::Instance()->Init();
        EXPECT_EQ(MiscManager::Instance()->IsCorpseAllowed(), allowed);
    }
    EXPECT_FALSE(MiscManager::Instance()->IsBloodAllowed());
}

TEST(ItemRewards, ReachTheInventoryAndItsCriteria) {
    Game game;
    game.GoToTitle();
    // The stray spaces and the unknown name must not count against the player, so the item alone
    // decides both criteria, before and after it is granted.
    const std::string owned = R"("ItemsOwned": " Straw Hat , No such item")";
    const std::string notOwned = R"("ItemsNotOwned": ["Straw Hat"])";
    EXPECT_TRUE(IsRewardSkuValid("Straw Hat"));
    EXPECT_FALSE(Meets(owned));
    EXPECT_TRUE(Meets(notOwned));

    ApplyReward("Straw Hat", 1, nullptr, false);
    EXPECT_TRUE(OwnsReward("Straw Hat"));
    EXPECT_TRUE(Meets(owned));
    EXPECT_FALSE(Meets(notOwned));
}

}  // namespace
