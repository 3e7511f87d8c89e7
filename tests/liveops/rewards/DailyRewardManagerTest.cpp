/*
 * Plays daily-reward claims against a fixed clock and checks the day paid, the streak, the remote
 * tables, and saving and loading. The manager is a single shared instance and the progress
 * counters are globals, so the fixture resets the rewards, counters and coins before each test. A
 * test sets the local time and then claims through a helper, which asks the manager for the due
 * day and hands that day back to it. Asking is not a plain read: it can also restart the streak or
 * adopt a waiting remote table.
 */
#include "liveops/rewards/DailyRewardManager.h"

#include <gtest/gtest.h>

#include "app/progress/BizLogic.h"
#include "engine/core/Json.h"
#include "liveops/rewards/DailyReward.h"
#include "regional/shell/time/ServerTimeManager.h"
#include "support/Catalogue.h"
#include "support/RemoteValues.h"

namespace {

namespace BizLogic = GameProgress::BizLogic;

/// The device's and the regional clock, which agree here, at that local time in March 2025.
void SetLocalTime(int day, int hour, int minute = 0) {
    TimeZone::SetFixed(TimeSpan::FromHours(8));
    // The day changes at local midnight, not at UTC's: 0:01 on the 11th is stored as 16:01 on the
    // 10th.
    Clock::SetUtcTicks(DateTime(2025, 3, day, hour, minute, 0).AddHours(-8).Ticks());
}

// With no sku the reward is plain currency; with one it offers a shark, and the amount is what an
// owner of that shark gets.
Ref<DailyReward> RewardOf(std::string type, int amount, std::string sku = "") {
    const Ref<DailyReward> reward = New<DailyReward>();
    reward->type = std::move(type);
    reward->amount = amount;
    reward->sku = std::move(sku);
    return reward;
}

/// A fresh player with a week of coins: 100, 200 ... 700.
class DailyRewardTest : public CatalogueTest {
protected:
    DailyRewardTest() : manager(*DailyRewardManager::Instance()) {
        manager.mRewards.clear();
        for (int day = 1; day <= 7; ++day) manager.mRewards.push_back(RewardOf("Coins", day * 100));
        // Zero stands for a player who has never claimed. After a claim the counter holds the next
        // day to pay, so the first claim takes it from 0 to 2.
        BizLogic::DailyRewardCounter = BizLogic::DailyRewardTotalConsecutiveDays = 0;
        BizLogic::m_dailyRewardLastCollected = DateTime::MinValue();
        sharks->Currency = 0;
    }

    /// Claims what is due now, plainly, and returns the day claimed.
    int Claim(bool doubled = false) {
        // Has to come before the claim, since this call settles a missed day and a waiting table
        // first.
        const int day = manager.CalculateDayToReward();
        manager.GiveRewardAndIncreaseCycle(day, EDailyRewardOrigin::PopupDailyReward, {}, doubled);
        return day;
    }

    int Coins() const { return sharks->Currency; }

    DailyRewardManager& manager;
};

}  // namespace

TEST_F(DailyRewardTest, AFirstClaimPaysDayOneAndTheNextIsDueAfterMidnight) {
    SetLocalTime(10, 23, 59);
    EXPECT_TRUE(manager.EnoughTimeHasPassedToShowNextDailyReward());
    EXPECT_EQ(Claim(), 1);
    EXPECT_EQ(Coins(), 100);
    EXPECT_EQ(BizLogic::DailyRewardCounter, 2);
    EXPECT_EQ(BizLogic::DailyRewardTotalConsecutiveDays, 2);
    EXPECT_FALSE(manager.EnoughTimeHasPassedToShowNextDailyReward());
    // From 23:59:00 there are 60 seconds to midnight, plus the one after it.
    EXPECT_EQ(manager.GetSecondsLeftToTomorrow(), 61);  // one second after midnight

    SetLocalTime(11, 0, 1);
    // Two minutes after the claim this is already a new day: dates are counted, not spans of 24
    // hours.
    EXPECT_EQ(manager.CalculateDailyRewardDaysPassed(), 1);
    EXPECT_EQ(Claim(), 2);
    EXPECT_EQ(Coins(), 300);
}

TEST_F(DailyRewardTest, AMissedDayRestartsTheCycleOnlyInTheConsecutiveMode) {
    struct Case {
        ERewardsCycle mode;
        int dayAfterTheGap;
    };
    // Days 1 and 2 are claimed before the gap, so the cycle either starts over at 1 or goes on
    // with 3.
    for (const auto [mode, dayAfterTheGap] :
         {Case{ERewardsCycle::ConsecutiveDays, 1}, Case{ERewardsCycle::NonConsecutiveDays, 3}}) {
        SCOPED_TRACE(EnumName(mode));
        BizLogic::DailyRewardCounter = BizLogic::DailyRewardTotalConsecutiveDays = 0;
        BizLogic::m_dailyRewardLastCollected = DateTime::MinValue();
        manager.mRewardsCycle = mode;
        SetLocalTime(10, 12);
        Claim();
        SetLocalTime(11, 12);
        Claim();
        SetLocalTime(13, 12);  // the 12th was missed
        EXPECT_EQ(manager.CalculateDayToReward(), dayAfterTheGap);
        // The streak falls back to 1 in both modes; the mode decides only the day that is paid. It
        // is the question on the line above that resets it.
        EXPECT_EQ(BizLogic::DailyRewardTotalConsecutiveDays, 1);
    }
}

TEST_F(DailyRewardTest, SevenUnbrokenClaimsCompleteTheRunAndWrapTheCycle) {
    for (int day = 1; day <= 7; ++day) {
        SetLocalTime(9 + day, 10);
        EXPECT_EQ(Claim(), day);
    }
    // The sum of 100 to 700. The counter has wrapped to day 1, while the streak runs on, one ahead
    // of the claims made: 8 after seven.
    EXPECT_EQ(Coins(), 2800);
    EXPECT_EQ(BizLogic::DailyRewardCounter, 1);
    EXPECT_EQ(BizLogic::DailyRewardTotalConsecutiveDays, 8);
    EXPECT_GT(BizLogic::DailyRewardTotalConsecutiveDays, manager.GetTotalDays());
    SetLocalTime(17, 10);
    EXPECT_EQ(manager.CalculateDayToReward(), 1);
}

TEST_F(DailyRewardTest, ADoubledClaimDoublesCurrencyButGivesOneShark) {
    SetLocalTime(10, 12);
    Claim(/*doubled=*/true);
    EXPECT_EQ(Coins(), 200);

    // Day 2 now offers a shark as well as coins. The shark takes the place of the coins, so the
    // total stays at the 200 from day 1, and doubling adds nothing.
    manager.mRewards[1] = RewardOf("Coins", 200, "mako");
    SetLocalTime(11, 12);
    ASSERT_FALSE(sharks->IsSharkOwned(SharkType::mako));
    Claim(/*doubled=*/true);
    EXPECT_TRUE(sharks->IsSharkOwned(SharkType::mako));
    EXPECT_TRUE(manager.mRewards[1]->skuRewarded);
    EXPECT_EQ(manager.mRewardedShark, SharkType::mako);
    EXPECT_EQ(Coins(), 200);
}

TEST_F(DailyRewardTest, AnOwnedSharkIsPaidInCurrency) {
    Own(SharkType::reef);
    manager.mRewards[0] = RewardOf("Gems", 5, "reef");
    SetLocalTime(10, 12);
    // Read before the claim, because the fixture sets only the coins to zero.
    const int gems = sharks->PremiumCurrency;
    Claim();
    EXPECT_FALSE(manager.mRewards[0]->skuRewarded);
    EXPECT_EQ(sharks->PremiumCurrency, gems + 5);
}

TEST_F(DailyRewardTest, ARemoteTableIsTakenWholeAtACycleStartOrAtOnceWhenAsked) {
    const auto week = [](int days, bool now) {
        Value config = ValueMap{{"RewardsPackName", "spring"}, {"ApplyNewRewardsNow", now}};
        for (int day = 1; day <= days; ++day)
            config.Set("Day" + std::to_string(day), ValueMap{{"Type", "Gems"}, {"Amount", day}});
        return Json::Write(ValueMap{{"DailyRewards_v2", config}});
    };
    RemoteConfigManager& remote = RemoteValues(week(6, false));
    // The table doesn't ask to be applied now, so it is only kept aside; the current rewards stay
    // until the due day is next worked out.
    manager.ApplyRemoteConfiguration(remote);
    ASSERT_TRUE(manager.mRemoteConfigRewards);
    EXPECT_EQ(manager.mRemoteConfigRewards->size(), 6u);
    SetLocalTime(10, 12);
    EXPECT_EQ(manager.CalculateDayToReward(), 1);
    EXPECT_EQ(manager.mRewards[0]->type, "Coins");  // six days are never adopted
    EXPECT_EQ(manager.mRewardsPackName, "fromBuild");

    // A seventh day makes the table as long as the current one. No claim has been made, so the
    // cycle is still at its start and the next question adopts the rewards and the pack's name
    // together.
    manager.mRemoteConfigRewards->push_back(RewardOf("Gems", 7));
    EXPECT_EQ(manager.CalculateDayToReward(), 1);
    EXPECT_EQ(manager.mRewards[0]->type, "Gems");
    EXPECT_EQ(manager.mRewardsPackName, "spring");
}

TEST_F(DailyRewardTest, ARemoteDayOfAnotherTypeRejectsTheWholeTable) {
    AllowError("DailyReward: Day2: Type is 'Pearls' mustBe(Coins/Gems)");
    const std::string config = R"({"DailyRewards_v2":{"ApplyNewRewardsNow":true,
        "Day1":{"Type":"Gems","Amount":3},"Day2":{"Type":"Pearls","Amount":3}}})";
    manager.ApplyRemoteConfiguration(RemoteValues(config));
    // Day1 is well formed and the table asks to be applied now, yet nothing of it is kept: one bad
    // day drops them all.
    EXPECT_FALSE(manager.mRemoteConfigRewards);
    EXPECT_EQ(manager.mRewards.size(), 7u);
    EXPECT_EQ(manager.mRewards[0]->type, "Coins");
}

TEST_F(DailyRewardTest, ASaveComesBackAndADamagedOneKeepsTheDefaults) {
    manager.mRewardsCycle = ERewardsCycle::NonConsecutiveDays;
    manager.mRewards[2]->skuRewarded = true;
    const Value saved = Json::Parse(Json::Write(manager.Save()));
    // Days are saved under their number, which starts at 1, so index 2 is found under "3" with its
    // 300 coins.
    EXPECT_EQ(saved["3"]["Amount"].ToInt(), 300);
    // Both values are changed after saving, so that finding them again can only be the work of
    // Load.
    manager.mRewardsCycle = ERewardsCycle::ConsecutiveDays;
    manager.mRewards[2]->skuRewarded = false;
    manager.Load(saved);
    EXPECT_EQ(manager.mRewardsCycle, ERewardsCycle::NonConsecutiveDays);
    EXPECT_TRUE(manager.mRewards[2]->skuRewarded);

    manager.Load(
        Json::Parse(R"({"CycleMode":"Weekly","UseSevenDays":"perhaps","1":{"Amount":"lots"},"9":{"Amount":1}})"));
    // An unknown mode leaves the one in use, an amount that isn't a number leaves the 100, and day
    // 9 lies outside the week and adds nothing.
    EXPECT_EQ(manager.mRewardsCycle, ERewardsCycle::NonConsecutiveDays);
    EXPECT_EQ(manager.mRewards[0]->amount, 100);
    EXPECT_EQ(manager.mRewards.size(), 7u);
}

TEST_F(DailyRewardTest, AnEmptyTableClaimsNothing) {
    AllowError("GetReward(int DayToReward) given 'Day' is 1, BUT it must be betwwen 1 and 0");
    manager.mRewards.clear();
    SetLocalTime(10, 12);
    // The day asked for comes back unchanged, but neither the counter nor the coins move, so a
    // claim that finds no reward doesn't use up a day.
    EXPECT_EQ(manager.GiveRewardAndIncreaseCycle(1, EDailyRewardOrigin::PopupDailyReward), 1);
    EXPECT_EQ(BizLogic::DailyRewardCounter, 0);
    EXPECT_EQ(Coins(), 0);
}

TEST_F(DailyRewardTest, AClockSetBackAMonthMakesNothingDueAndKeepsTheStreakForWhenItIsSetRight) {
    QRV::ServerTimeManager::Instance()->serverTimeInited = true;  // the regional clock is known throughout
    SetLocalTime(10, 12);
    EXPECT_EQ(Claim(), 1);
    const DateTime claimed = BizLogic::m_dailyRewardLastCollected;
    for (const int day : {10, 11, 20}) {  // the clock set back to February, then running on there
        SCOPED_TRACE(day);
        // Set by hand, because SetLocalTime knows only March.
        TimeZone::SetFixed(TimeSpan::FromHours(8));
        Clock::SetUtcTicks(DateTime(2025, 2, day, 12, 0, 0).AddHours(-8).Ticks());
        // The last claim now lies in the future, and the days passed are held at 0 instead of
        // going negative.
        EXPECT_EQ(manager.CalculateDailyRewardDaysPassed(), 0);
        EXPECT_FALSE(manager.EnoughTimeHasPassedToShowNextDailyReward());
        // The claim's time must not follow the clock back: with a February date stored, the right
        // clock would later show a gap of weeks and end the streak.
        EXPECT_EQ(BizLogic::m_dailyRewardLastCollected, claimed);
    }
    SetLocalTime(10, 23);
    EXPECT_FALSE(manager.EnoughTimeHasPassedToShowNextDailyReward());
    SetLocalTime(11, 0, 30);
    EXPECT_EQ(manager.CalculateDayToReward(), 2);
    EXPECT_EQ(Claim(), 2);
    EXPECT_EQ(BizLogic::DailyRewardTotalConsecutiveDays, 3);
}
