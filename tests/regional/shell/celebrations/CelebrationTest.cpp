/*
 * Follows the two celebration managers from the server's definitions to open state, progress,
 * claimed rewards and pending counts. A test calls init and then runs a few frames, because the
 * definitions come first and the progress is asked for after them. Scripted replies stand in for a
 * single request each and have to be set before init. Reports made afterwards are turned into
 * increments keyed by the id of the current task, so they need an open celebration.
 */
#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Setting.h"
#include "regional/shell/celebrations/CelebrationDataReportManager.h"
#include "regional/shell/celebrations/SummerCelebrationUIManager.h"
#include "regional/shell/celebrations/ZhongqiuCelebrationUIManager.h"
#include "regional/shell/time/ServerTimeManager.h"
#include "regional/store/SettingConfigManager.h"
#include "regional/store/tables/ActivityBase.h"
#include "sharks/SharkType.h"
#include "standins/servers/Servers.h"
#include "support/Testing.h"

namespace {

constexpr const char* kPending = "summerCelebrationActivityReportedData";

// Whole seconds on the DateTime tick scale, the unit in which claims are stamped. These are not
// Unix times.
int64_t StampOf(DateTime time) { return time.Ticks() / TimeSpan::kTicksPerSecond; }

/// A definitions reply of records of these classes, each with its window given in days from now.
std::string Definitions(std::initializer_list<std::tuple<const char*, int, int, int>> records) {
    const Value activities = Value::NewMap();
    const DateTime now = QRV::ServerTimeManager::Now();
    for (const auto& [id, activityClass, fromDay, toDay] : records) {
        activities.Set(
            id, ValueMap{{"baseData", ValueMap{{"id", id},
                                               {"activityClass", activityClass},
                                               {"activityType", activityClass % 10 == 1 ? 2 : 6},
                                               {"finishTarget", "pyro"},
                                               {"startTime", now.AddDays(fromDay).ToString("yyyy-MM-dd HH:mm:ss")},
                                               {"endTime", now.AddDays(toDay).ToString("yyyy-MM-dd HH:mm:ss")},
                                               {"finishNumJson", "[1,2,3]"}}}});
    }
    return Json::Write(ValueMap{{"recode", 200}, {"Activitys", activities}});
}

class Celebrations : public testing::Test {
protected:
    Celebrations() {
        Setting::Override("servers.switches", "summercelebrationandroid");
        standins::StartServers();
        SettingConfigManager::Instance()->summerCelebrationAndroid = true;
    }

    void Init() {
        summer.init();
        // Three frames cover both replies, definitions and then progress. With fewer, a test could
        // read the state between the two.
        RunFrames(3);
    }

    SummerCelebrationUIManager& summer = *SummerCelebrationUIManager::Instance();
    ZhongqiuCelebrationUIManager& nationalDay = *ZhongqiuCelebrationUIManager::Instance();
};

}  // namespace

TEST_F(Celebrations, TheDefinitionsOpenTheCelebrationAndItsProgressFollows) {
    Init();
    ASSERT_TRUE(summer.activityisOpen);
    EXPECT_TRUE(summer._canTip);
    EXPECT_EQ(summer.nowWeekData->activityClass, 1);
    EXPECT_EQ(summer.nowMonthData->finishTarget, "pyro");
    EXPECT_EQ(summer.weekRewardArr,
              (std::vector<std::string>{"summerWeekPack1", "summerWeekPack2", "summerWeekPack3"}));
    EXPECT_EQ(summer.getMonthCatalogueArr(1), 2u);
    // Stages past the last give 0, and an index below zero gives an empty icon name, so callers
    // get a harmless value instead of a failed access.
    EXPECT_EQ(summer.getMonthCatalogueArr(3), 0u);
    EXPECT_EQ(summer.weekFinishIconArr(-1), "");
    EXPECT_EQ(summer.getActivityPro(summer.nowWeekData->id), 0);

    // The round trip of progress: 150 is stored as pending, sent to the server, and comes back
    // through a second init.
    CelebrationDataReportManager::addPendingIncrement(summer.nowWeekData->id, 150);
    CelebrationDataReportManager::Instance()->sendActivityProgress();
    RunFrames(2);
    Init();
    EXPECT_EQ(summer.getActivityPro(summer.nowWeekData->id), 150);

    // The national day is off at the server, so it has no tasks.
    nationalDay.init();
    RunFrames(3);
    EXPECT_FALSE(nationalDay.nationalDayActivityisOpen);
}

// The server's switch alone opens the national day and fills its tasks. The device's switch is
// off, so the tip flag stays false and the view refuses to open.
TEST_F(Celebrations, OffAtTheDeviceTheNationalDayOpensButAsksNoProgress) {
    Setting::Override("servers.switches", "nationaldaycelebrationandroid");
    nationalDay.init();
    RunFrames(3);
    EXPECT_TRUE(nationalDay.nationalDayActivityisOpen);
    EXPECT_EQ(nationalDay.nowMonthData->activityClass, 12);
    EXPECT_FALSE(nationalDay._canTip);
    EXPECT_FALSE(nationalDay.tryOpenView());
}

TEST_F(Celebrations, AFailedDefinitionsReplyLogsOneLineAndLeavesItClosed) {
    struct Case {
        std::function<void()> fail;
        const char* error;
    };
    using standins::Failure;
    // The cases go from the connection (refused, server error, cut off) through unreadable text to
    // well-formed replies with a bad code, no tasks or bad dates.
    const Case cases[] = {
        {[] { standins::Servers::Fail("activity/1", Failure::Refuse, 1); }, "盛夏庆典活动数据发送post请求失败"},
        {[] { standins::Servers::Fail("activity/1", Failure::ServerError, 1); }, "盛夏庆典活动数据发送post请求失败"},
        {[] { standins::Servers::Fail("activity/1", Failure::CutOff, 1); }, "盛夏庆典活动数据"},
        {[] { standins::Servers::Fail("activity/1", Failure::Nonsense, 1); }, "请求盛夏庆典活动数据:request Error:"},
        {[] { standins::Servers::Answer("activity/1", R"({"recode":300,"request":"closed"})", 1); },
         "300 盛夏庆典活动数据出错 closed"},
        {[] { standins::Servers::Answer("activity/1", R"({"recode":200,"request":"none"})", 1); },
         "盛夏庆典活动数据出错 none"},
        {[] {
             // The code is 200 and the record is complete in shape, but its dates cannot be
             // parsed. That must drop the reply as a whole rather than leave a half-filled task.
             standins::Servers::Answer(
                 "activity/1",
                 R"({"recode":200,"Activitys":{"a":{"baseData":{"id":"a","activityClass":1,"startTime":"2026/07/01","endTime":"x"}}}})",
                 1);
         },
         "请求盛夏庆典活动数据:request Error:"},
    };
    for (const Case& failure : cases) {
        SCOPED_TRACE(failure.error);
        failure.fail();
        ExpectError(failure.error);
        Init();
        // Checked after each failure, so no case may leave a task behind for the next one.
        EXPECT_FALSE(summer.activityisOpen);
        EXPECT_FALSE(summer.nowWeekData);
    }
}

TEST_F(Celebrations, AFailedProgressReplyKeepsTheLastProgress) {
    Init();
    const std::string week = summer.nowWeekData->id;
    // Put in by hand, so that the 40 found at the end can only be the old value kept through the
    // failed reply.
    summer.progressDic[week] = 40;
    standins::Servers::Answer("activity/2", R"({"recode":301,"request":"later"})", 1);
    ExpectError("301 盛夏庆典活动数据出错 later");
    Init();
    EXPECT_TRUE(summer.activityisOpen);
    EXPECT_EQ(summer.getActivityPro(week), 40);
}

TEST_F(Celebrations, ClaimsArePrunedOnlyAgainstTheRecordsThatTheReplyMakesCurrent) {
    const int64_t now = StampOf(QRV::ServerTimeManager::Now());
    // A claim is a reward key with the time it was made. The key joins a task id, the kind of bar
    // and the stage, as in "this" + "WeekKey" + "First".
    const auto claim = [this](const char* key, int64_t stamp) { summer.rewardsIsGetDic.Set(key, stamp); };
    claim("thisWeekKeyFirst", now - 3600);
    claim("oldWeekKeyFirst", now - 20 * 24 * 3600);
    claim("thisMonthMonthKeyFirst", now - 3600);
    // Last week's record comes after this week's, as a server may send them.
    standins::Servers::Answer("activity/1", Definitions({{"this", 1, -1, 6}, {"last", 1, -8, -1}, {"m", 2, -5, 20}}),
                              1);
    // This week began one day ago, so the claim of an hour ago stays and the one from twenty days
    // ago goes. The month claim lies inside the month's window of five days back to twenty ahead,
    // and stays too.
    Init();
    EXPECT_TRUE(summer.activityisOpen);
    // Last week's record comes later in the reply but ended a day ago, so it must not replace the
    // current one.
    EXPECT_EQ(summer.nowWeekData->id, "this");
    EXPECT_TRUE(summer.rewardsIsGet(SummerCelebrationTaskType::Week, SummerCelebrationStageReward::First));
    EXPECT_FALSE(summer.rewardsIsGetDic.Contains("oldWeekKeyFirst"));
    EXPECT_TRUE(summer.rewardsIsGetDic.Contains("thisMonthMonthKeyFirst"));

    // A reply with no current record prunes nothing, and the records of the last one stay current.
    claim("oldWeekKeyFirst", now - 20 * 24 * 3600);
    // The one record here starts in three days. With nothing current there is no window to prune
    // against, and the old claim put back above survives.
    standins::Servers::Answer("activity/1", Definitions({{"next", 1, 3, 10}}), 1);
    Init();
    EXPECT_TRUE(summer.rewardsIsGetDic.Contains("oldWeekKeyFirst"));
    EXPECT_TRUE(summer.activityisOpen);
    EXPECT_FALSE(summer.rewardsIsGet(SummerCelebrationTaskType::Week, SummerCelebrationStageReward::Second));
    // A task type of None answers as already claimed, unlike the unclaimed second week stage just
    // above.
    EXPECT_TRUE(summer.rewardsIsGet(SummerCelebrationTaskType::None, SummerCelebrationStageReward::Second));
}

TEST_F(Celebrations, ReportsBecomePendingCountsOfTheirTasks) {
    Setting::Override("servers.switches", "summercelebrationandroid nationaldaycelebrationandroid");
    SettingConfigManager::Instance()->nationalDayCelebrationAndroid = true;
    Init();
    nationalDay.init();
    RunFrames(3);
    ASSERT_TRUE(summer.activityisOpen && nationalDay.nationalDayActivityisOpen);
    const auto pending = [](const Ref<ClientExcelData::ActivityBase>& task) {
        // A task with nothing pending has no entry in the map, and reading its count then gives 0.
        return CelebrationDataReportManager::pendingIncrements()[task->id].ToInt64();
    };
    auto& reports = *CelebrationDataReportManager::Instance();

    // One spend of 120 coins is counted for both open celebrations, with its sign turned. The
    // games spent next change neither.
    reports.reportedData(ReportedSummerCelebrationType::ExpendGold, -120);
    reports.reportedData(ReportedSummerCelebrationType::ExpendGames, -5);  // the week tasks count coins only
    EXPECT_EQ(pending(summer.nowWeekData), 120);
    EXPECT_EQ(pending(nationalDay.nowWeekData), 120);

    // The shark that both month tasks want counts once, for the summer.
    reports.reportedData(ReportedSummerCelebrationType::HaveShark, static_cast<int>(SharkType::pyro));
    // The repeat and the shark that is no task's target both leave the count at 1.
    reports.reportedData(ReportedSummerCelebrationType::HaveShark, static_cast<int>(SharkType::pyro));
    reports.reportedData(ReportedSummerCelebrationType::HaveShark, static_cast<int>(SharkType::tiger));
    EXPECT_EQ(pending(summer.nowMonthData), 1);
    EXPECT_EQ(pending(nationalDay.nowMonthData), 0);
    // Reinstalled: the preferences are gone, the save's markers are not.
    Preferences::DeleteAll();
    // Nothing becomes pending again, so the mark that this shark was counted cannot live in the
    // preferences alone.
    reports.reportedData(ReportedSummerCelebrationType::HaveShark, static_cast<int>(SharkType::pyro));
    EXPECT_EQ(Preferences::GetString(kPending), "");

    // A purchase reported to one manager, with the target named, counts for that celebration
    // alone.
    nationalDay.reportedData(ReportedSummerCelebrationType::BuyShark, 1, "pyro");
    EXPECT_EQ(pending(nationalDay.nowMonthData), 1);
    EXPECT_EQ(pending(summer.nowMonthData), 0);
}

TEST(CelebrationEndTime, ShowsMinutesAndSecondsOnlyWhenTheyAreNotZero) {
    struct Case {
        DateTime end;
        const char* text;
    };
    // Minutes and seconds are dropped independently: 20:00:30 keeps its seconds though its minutes
    // are left out. Numbers are not padded, so 9:05:07 reads 9, 5 and 7.
    for (const auto& [end, text] : {Case{DateTime(2026, 8, 31, 23, 59, 0), "(8月31日23时59分结束)"},
                                    {DateTime(2026, 8, 31, 20, 0, 0), "(8月31日20时结束)"},
                                    {DateTime(2026, 8, 31, 20, 0, 30), "(8月31日20时30秒结束)"},
                                    {DateTime(2026, 10, 7, 9, 5, 7), "(10月7日9时5分7秒结束)"}}) {
        EXPECT_EQ(CelebrationUIManager::outTime(end), text);
    }
}
