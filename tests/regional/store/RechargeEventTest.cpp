/*
 * Runs the game against a canned recharge event and checks its time window, the counting of
 * purchases, the grand prize and the saved claims. The fixture registers the server's answer first
 * and then brings the game to the title, after which tests read the event through the shared
 * manager and the static calls of IAPRechargeRewards_CN. The test of the window's edges shifts the
 * device clock, while the counting test passes its times in directly. Tests about rows fill the
 * reward list by hand.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "app/boot/Rozu.h"
#include "engine/core/Time.h"
#include "regional/shell/QRVManager.h"
#include "regional/shell/save/QRVTool.h"
#include "regional/shell/time/ServerTimeManager.h"
#include "regional/store/IAPRechargeRewards_CN.h"
#include "regional/store/QRVApp.h"
#include "standins/servers/Servers.h"
#include "support/Game.h"
#include "support/Testing.h"

namespace {

using QRV::ActivityType;
using QRV::IAPRechargeRewards_CN;

constexpr int64_t kDay = 86400;

/// Moves the device's clock so that the regional clock reads this Unix second.
void SetServerNow(int64_t unixSeconds) {
    const int64_t offset = QRV::ServerTimeManager::Now().ToUniversalTime().Ticks() - engine::DateTime::UtcNow().Ticks();
    // The extra half second puts the clock in the middle of a second, so it can run on a little,
    // or lose a little to rounding, and still read as `unixSeconds`.
    const int64_t target = engine::DateTime::FromUnixSeconds(unixSeconds).Ticks() + Clock::kTicksPerSecond / 2;
    Clock::SetUtcTicks(target - offset);
    // A failed ASSERT returns from this helper only; the calling test would carry on with the
    // wrong clock.
    ASSERT_EQ(QRV::ServerTimeManager::Now().ToUniversalTime().ToUnixSeconds(), unixSeconds);
}

ActivityType State(int64_t& offset) { return IAPRechargeRewards_CN::getRechargeActivityType(offset); }

/// An event that starts as the game does, counts for a week and closes two days later.
class RechargeEvent : public testing::Test {
protected:
    // The answer has to be registered before the game goes to the title. `start` has a member
    // initialiser, so it is already set when the body formats it. In the reply, `deadline` ends
    // the counting and `endTime` is the close.
    RechargeEvent() {
        standins::Servers::Answer("getaccrechargeinfo",
                                  fmt::format(R"({{"data":{{"event":true,"startTime":"{}","deadline":"{}","endTime":)"
                                              R"("{}","id":"3"}},"errcode":-1}})",
                                              start, start + 7 * kDay, start + 9 * kDay));
        game.GoToTitle();
    }

    Game game;
    int64_t start = engine::DateTime::UtcNow().ToUnixSeconds();
};

}  // namespace

TEST_F(RechargeEvent, TheServersWindowIsReadAsUnixSecondsAndLocalDates) {
    const QRV::QRVManager& manager = *QRV::QRVManager::Instance();
    EXPECT_EQ(manager.rechargeStartTime(), start);
    EXPECT_EQ(IAPRechargeRewards_CN::endTime(), std::to_string(start + 7 * kDay));
    EXPECT_EQ(manager.rechargeID, 3);
    EXPECT_TRUE(IAPRechargeRewards_CN::enableRecharge());
    EXPECT_FALSE(IAPRechargeRewards_CN::needUpdate());
    // The expected dates are converted to local time as well, so the start date matches in
    // whatever zone the test runs. The format of the end has no padding: 9 o'clock on 5 March
    // would end in "/3/5/9".
    const engine::DateTime localStart = engine::DateTime::FromUnixSeconds(start).ToLocalTime();
    EXPECT_EQ(IAPRechargeRewards_CN::GetStartTime(), localStart.ToString("yyyy-MM-dd"));
    EXPECT_EQ(IAPRechargeRewards_CN::localDateTimeEndUI(), localStart.AddDays(7).ToString("yyyy/M/d/H"));
}

TEST_F(RechargeEvent, ItRunsFromItsStartToItsCloseInclusive) {
    const int64_t close = QRV::QRVManager::Instance()->rechargeCloseTime();
    struct Case {
        int64_t now;
        ActivityType state;
        int64_t offset;  // -1: not written
    };
    // One second before the start gives an offset of 1, the seconds left to wait. The close, nine
    // days (777600 s) after the start, still counts as running, and one second later the event is
    // over.
    for (const auto& [now, state, offset] : {Case{start - 1, ActivityType::ComingSoon, 1},
                                             {start, ActivityType::Running, -1},
                                             {close, ActivityType::Running, -1},
                                             {close + 1, ActivityType::Over, -1}}) {
        SCOPED_TRACE(now - start);
        SetServerNow(now);
        // Set afresh for each case, so that the 1 written while the event is still coming cannot
        // be mistaken for a later write.
        int64_t written = -1;
        EXPECT_EQ(State(written), state);
        EXPECT_EQ(written, offset);
    }
}

TEST_F(RechargeEvent, APurchaseCountsFromTheStartUpToButNotIncludingTheEndOfCounting) {
    const int64_t end = QRV::QRVManager::Instance()->rechargeEndTime();
    EXPECT_FALSE(IAPRechargeRewards_CN::canCumulate(start - 1));
    EXPECT_TRUE(IAPRechargeRewards_CN::canCumulate(start));
    EXPECT_TRUE(IAPRechargeRewards_CN::canCumulate(end - 1));
    // The end of counting is itself excluded, unlike the close, whose own second still belongs to
    // the event.
    EXPECT_FALSE(IAPRechargeRewards_CN::canCumulate(end));
}

TEST_F(RechargeEvent, WithoutTheServersClockThereIsNoEvent) {
    // The event has been loaded by now, so clearing this flag is what turns the state to NOData.
    QRV::ServerTimeManager::Instance()->isReady = false;
    int64_t offset = -1;
    EXPECT_EQ(State(offset), ActivityType::NOData);
    EXPECT_FALSE(IAPRechargeRewards_CN::enableRecharge());
}

TEST_F(RechargeEvent, OnlyALockedSharkOfTheLastRowIsTheGrandPrize) {
    IAPRechargeRewards_CN rewards;
    EXPECT_FALSE(rewards.isLocked(SharkType::megalodon));  // no rows at all
    rewards.m_iapRechargeRewardsList = {
        {.m_itemKey = "alien", .m_itemType = QRV::RechargeItemType::SharkType},
        {.m_itemKey = "megalodon", .m_itemType = QRV::RechargeItemType::SharkType},
    };
    EXPECT_TRUE(rewards.isLocked(SharkType::megalodon));
    EXPECT_FALSE(rewards.isLocked(SharkType::alien));  // not the last row
    // `rewards` is not touched here, so the changed answer below shows that the lock is looked up
    // at the call and not kept in the row.
    QRV::QRVTool::UnlockShark(SharkType::megalodon, "test");
    EXPECT_FALSE(rewards.isLocked(SharkType::megalodon));
    rewards.m_iapRechargeRewardsList.back().m_itemKey = "Megalodon";
    EXPECT_FALSE(rewards.isLocked(SharkType::megalodon));  // the name must match exactly
}

TEST_F(RechargeEvent, ARowsClaimIsSavedUnderItsPlatformId) {
    IAPRechargeRewards_CN rewards;
    rewards.m_iapRechargeRewardsList = {{.m_rewardsID = "r1"}, {.m_rewardsID = "r2"}};
    // Fills m_activePlatformID, here from m_rewardsID. Claims are keyed by that id, so this has to
    // come before the first claim.
    rewards.PlatformConfiguration();
    const QRV::RechargeRewardInfo& first = rewards.iapRechargeRewardsList()[0];
    EXPECT_EQ(first.m_activePlatformID, "r1");
    EXPECT_FALSE(first.isClaimed());
    first.claim();
    EXPECT_TRUE(first.isClaimed());
    // The default of 0 would come back for a missing key, so reading 1 proves that the claim was
    // stored.
    EXPECT_EQ(QRV::QRVTool::getUserDataByKey("qrv.recharge.c.r1", 0), 1);
    EXPECT_FALSE(rewards.iapRechargeRewardsList()[1].isClaimed());
}
