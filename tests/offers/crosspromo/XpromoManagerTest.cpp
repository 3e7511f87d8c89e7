/*
 * Tests the daily reward cycle shared between two games: reading its settings, opening one day at
 * a time, and passing rewards by deep link. ApplyRemoteConfig sorts the definitions by origin,
 * group and day and accepts a cycle only if its days are complete. CalcDayToReward names the
 * current day, and GiveRewardAndIncreaseCycle pays it and advances the counter. A reward announced
 * by the other game is kept in Preferences until it is given or overtaken. Tests move
 * mFirstDayStamp back to let a day pass without waiting.
 */
#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/platform/Browser.h"
#include "engine/platform/Preferences.h"
#include "offers/crosspromo/XpromoManager.h"
#include "support/Catalogue.h"
#include "support/RemoteValues.h"

namespace {

using namespace engine;

/// Three days for group A: coins, a shark and the dragon game's egg.
constexpr const char* kThreeDays = R"({
    "d1": {"origin": "zqe", "destination": "zqe", "ABgroup": "A", "day": 1, "rewardSku": "Coins", "amount": 500},
    "d2": {"origin": "zqe", "destination": "zqe", "ABgroup": "A", "day": 2, "rewardSku": "mako", "amount": 1, "altSC": 300},
    "d3": {"origin": "zqe", "destination": "zv", "ABgroup": "A", "day": 3, "type": "egg", "amount": 2},
    "zv2": {"origin": "zv", "destination": "zqe", "ABgroup": "A", "day": 2, "rewardSku": "Gems", "amount": 5}})";

// Each test gets a manager of its own, but Preferences and the remote settings are shared, so the
// constructor clears both.
class Xpromo : public CatalogueTest {
protected:
    Xpromo() {
        Preferences::DeleteAll();
        config.OverrideWithLiveEventsRemoteConfigs({});
    }

    /// The promotion read from these settings and definitions, in a manager of its own.
    void Apply(std::string_view settings, std::string_view definitions = kThreeDays) {
        // Settings and definitions are pasted in as raw JSON text, so callers supply complete,
        // valid JSON values.
        config.OverrideWithLiveEventsRemoteConfigs(
            {NestedDictionary(Json::Parse(Concat(R"({"Xpromo": {"Enabled": true, "xPromoSettings": )", settings,
                                                 R"(, "xPromoRewardsDefinitions": )", definitions, "}}")))});
        manager.ApplyRemoteConfig(config);
    }
    // The start is raw JSON too, which is why the default carries its own quotes. The dates
    // deliberately mix two forms: 4070908800 is 2099-01-01 in Unix seconds.
    static std::string Settings(std::string_view start = "\"2020-01-01\"") {
        return Concat(R"({"experiment": "dragons", "CycleSize": 3, "minRuns": 0, "startDate": )", start,
                      R"(, "endDate": "2099-01-01", "recruitingLimitDate": 4070908800})");
    }

    RemoteConfigManager& config = RemoteValues("{}");
    XpromoManager manager;
};

TEST_F(Xpromo, ReadsItsCycleAndItsDatesAsLocalTimes) {
    // 1577836800 is midnight UTC on 2020-01-01. It must give the same ticks as the date written
    // out, with no shift by the time zone.
    Apply(Settings("1577836800"));
    EXPECT_TRUE(manager.mEnabled);
    EXPECT_EQ(manager.mExperiment, "dragons");
    ASSERT_EQ(manager.GetRewardsList().size(), 3u);
    EXPECT_EQ(manager.GetReward(2)->rewardSku, "mako");
    // Days count from 1 to the cycle size, and a day outside that range gives no reward.
    EXPECT_FALSE(manager.GetReward(4));
    EXPECT_EQ(manager.mStartDate.Ticks(), DateTime::ParseExact("2020-01-01", "yyyy-MM-dd").Ticks());
    EXPECT_EQ(manager.mRecruitingLimitDate.Ticks(), DateTime::ParseExact("2099-01-01", "yyyy-MM-dd").Ticks());
    // The entry whose origin is zv is kept under its own game and stays out of the three-day list
    // above, although it shares group and day with d2.
    EXPECT_EQ(manager.mRewardsByGame.at("zv").at("A").at(2)->amount, 5);
}

TEST_F(Xpromo, AnUnreadableDateOrDefinitionTurnsItOffAndEveryFaultIsLogged) {
    ExpectError("[Xpromo] PARSING: 'Xpromo.xPromoSettings' FAILED: ");
    Apply(Settings("\"next week\""));
    EXPECT_FALSE(manager.mEnabled);

    // Three separate faults are expected from one reading, so the parser must carry on after the
    // first. Of two entries for day 2, the later one is reported. The entry switched off lacks the
    // same fields, but no error is listed for it.
    ExpectError("[Xpromo]  Day '2' DUPLICATED in conent! SKU: again");
    ExpectError("[Xpromo]  Day '1': missing 'origin' value");
    ExpectError("[Xpromo]  Day '3': missing 'abGroup' value");
    Apply(Settings(), R"({
        "d2": {"origin": "zqe", "ABgroup": "A", "day": 2},
        "again": {"origin": "zqe", "ABgroup": "A", "day": 2},
        "lost": {"ABgroup": "A", "day": 1},
        "nogroup": {"origin": "zqe", "day": 3},
        "off": {"enabled": false}})");
    EXPECT_FALSE(manager.mEnabled);
}

TEST_F(Xpromo, AMissingDayLeavesTheCycleAsItWasAndSoUnavailable) {
    // CycleSize is 3 but only days 1 and 2 are defined. The promotion stays enabled, yet no
    // partial cycle is installed, and the empty list makes it unavailable.
    ExpectError("[Xpromo] MISSING Day '3' in ZQE content! abGroup: A");
    Apply(Settings(), R"({"d1": {"origin": "zqe", "destination": "zqe", "ABgroup": "A", "day": 1, "rewardSku": "Coins"},
                          "d2": {"origin": "zqe", "destination": "zqe", "ABgroup": "A", "day": 2, "rewardSku": "Gems"}})");
    EXPECT_TRUE(manager.mEnabled);
    EXPECT_TRUE(manager.GetRewardsList().empty());
    EXPECT_FALSE(manager.IsAvailable());
}

TEST_F(Xpromo, OpensTheDaysOneAtATimeAtOneSecondPastMidnight) {
    Apply(Settings());
    EXPECT_EQ(manager.CalcDayToReward(), 1);
    manager.GiveRewardAndIncreaseCycle(1, nullptr);
    EXPECT_EQ(sharks->Currency, 500);
    // Collecting advances the counter but not the calendar, so the day stays 1 until the stamp is
    // moved.
    EXPECT_EQ(manager.CalcDayToReward(), 1) << "today's is collected, the next opens tomorrow";
    EXPECT_NEAR(manager.GetSecondsUntilTomorrow(),
                (DateTime::Today() + TimeSpan::FromDays(1) + TimeSpan::FromSeconds(1) - DateTime::Now()).TotalSeconds(),
                1);
    manager.mFirstDayStamp -= 86'400;  // met yesterday
    EXPECT_EQ(manager.CalcDayToReward(), 2);
    // The shark must be owned before day 2 is given: its altSC of 300 is then paid instead, and
    // 500 + 300 = 800.
    Own(SharkType::mako);
    manager.GiveRewardAndIncreaseCycle(2, nullptr);
    EXPECT_EQ(sharks->Currency, 800) << "an owned shark pays its alternative";
    EXPECT_EQ(manager.GetLastDayRewarded(), 2);
    // Saved keys start with the experiment's name, so progress belongs to one experiment.
    EXPECT_EQ(manager.Save()["dragons.dailyCounter"], Value(2));
}

TEST_F(Xpromo, KeepsOneAnnouncedRewardUntilItIsGivenAndOpensOnlyTheDaysThatHaveALink) {
    Apply(Settings());
    // Day 0 and an empty group are both refused and leave nothing stored.
    manager.OnDeepLinkReceived("zv", 0, "A", std::nullopt);
    manager.OnDeepLinkReceived("zv", 2, "", std::nullopt);
    EXPECT_FALSE(manager.GetIncomingReward());
    manager.OnDeepLinkReceived("zv", 1, "A", std::string("first"));
    // The later announcement replaces the first completely: a missing link empties the stored one
    // instead of keeping the word first.
    manager.OnDeepLinkReceived("zv", 2, "A", std::nullopt);
    // A second manager that only runs Init finds the reward, which shows that it was stored and
    // not just held in memory.
    XpromoManager restarted;
    restarted.Init();
    ASSERT_TRUE(restarted.GetIncomingReward());
    EXPECT_EQ(restarted.GetIncomingReward()->mDay, 2);
    EXPECT_EQ(restarted.GetIncomingReward()->mDeepLink, "");
    EXPECT_TRUE(manager.TryDisplayIncomingRewardPopup());

    // Day 3 now counts as given, so the pending day 2 is out of date.
    Preferences::SetInt("xPromo.exp.dragons.day", 3);
    EXPECT_FALSE(manager.TryDisplayIncomingRewardPopup());
    EXPECT_FALSE(manager.GetIncomingReward()) << "an older day than one given is dropped";

    XpromoManager::Reward reward;
    reward.destination = "zv";
    reward.abGroup = "A";
    // Day 4 has no link for this group, so nothing opens. Day 2 has one, and its address ends in
    // the group and the day.
    reward.day = 4;
    manager.OpenTargetGame(reward);
    const size_t opened = Browser::Opened().size();
    EXPECT_EQ(opened, 0u);
    reward.day = 2;
    manager.OpenTargetGame(reward);
    ASSERT_EQ(Browser::Opened().size(), 1u);
    EXPECT_EQ(Browser::Opened().back(), "http://127.0.0.1/zv/linkA2");
}

}  // namespace
