#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "engine/core/Time.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Setting.h"
#include "engine/platform/SystemInfo.h"
#include "regional/shell/celebrations/CelebrationDataReportManager.h"
#include "regional/shell/celebrations/SummerCelebrationSeverData.h"
#include "regional/shell/celebrations/SummerCelebrationUIManager.h"
#include "regional/store/AppConfig.h"
#include "regional/store/HttpUtils.h"
#include "regional/store/SettingConfigManager.h"
#include "standins/servers/Servers.h"
#include "support/Testing.h"

namespace {

constexpr const char* kPendingKey = "summerCelebrationActivityReportedData";

/// Posts an order to the activity endpoint as the player, and gives the parsed reply.
Value AskActivities(uint8_t orderType) {
    SummerCelebrationSeverData order{.OrderType = orderType, .Token = AppConfig::Instance().qrvPvPUserID() + "_zqe"};
    // The reply is shared with the callback, which may run after the post call has returned. The
    // frames below let it arrive before the value is read.
    auto reply = std::make_shared<Value>();
    HttpUtils::Post(AppConfig::Instance().summerCelebrationDataReq(), order.ToJson(),
                    {kNoOwner, [reply](const std::string& text) { *reply = Json::Parse(text); }},
                    {kNoOwner, [](const std::string& error) { ADD_FAILURE() << error; }}, 50);
    RunFrames(2);
    return *reply;
}

class CelebrationReport : public testing::Test {
protected:
    CelebrationReport() {
        // The celebration has two switches, one at the server and one on the device. Both are
        // turned on here, and tests change one or the other.
        Setting::Override("servers.switches", "summercelebrationandroid");
        standins::StartServers();
        SettingConfigManager::Instance()->summerCelebrationAndroid = true;
    }

    /// Frames as the game runs them, each asking the timer first.
    void Run(double seconds) {
        // Seconds become frames at sixty a second: Run(1.5) asks the timer 90 times.
        for (int frame = 0; frame < seconds * 60; ++frame) {
            manager.upDateFun();
            RunFrames(1);
        }
    }

    CelebrationDataReportManager& manager = *CelebrationDataReportManager::Instance();
};

}  // namespace

TEST_F(CelebrationReport, UploadsTenSecondsApartWhileACelebrationIsOpenAndTheServerAddsUp) {
    manager.addPendingIncrement("summer_week_20260713", 120);
    manager.addPendingIncrement("summer_week_20260713", 30);
    manager.addPendingIncrement("summer_month_20260701", 1);

    // These twelve closed seconds must not count towards the interval, or the upload would come
    // during the nine open seconds further down.
    Run(12);  // nothing is open
    EXPECT_FALSE(Preferences::GetString(kPendingKey).empty());

    SummerCelebrationUIManager::Instance()->activityisOpen = true;
    Run(9);
    EXPECT_FALSE(Preferences::GetString(kPendingKey).empty());
    // 9 and 1.5 seconds make 10.5, just past the ten-second interval, so the text is still there
    // before this call and empty after it.
    Run(1.5);
    EXPECT_EQ(Preferences::GetString(kPendingKey), "");

    manager.addPendingIncrement("summer_week_20260713", 50);
    Run(10.5);
    // The first upload carried 120 + 30 = 150 for the week and the second 50. A total of 200 shows
    // that the server adds uploads up rather than replacing the count.
    const Value totals = AskActivities(2)["ActivityDatas"];
    EXPECT_EQ(totals["summer_week_20260713"]["totleCount"].ToInt64(), 200);
    EXPECT_EQ(totals["summer_month_20260701"]["totleCount"].ToInt64(), 1);
}

TEST_F(CelebrationReport, NoUploadOfflineOrWithBothSwitchesOff) {
    manager.addPendingIncrement("summer_week_20260713", 5);
    const std::string pending = Preferences::GetString(kPendingKey);

    SystemInfo::Current().internetReachability = NetworkReachability::NotReachable;
    // Offline is tried with the switch on, then the switch off with the network back, so each
    // condition is shown to stop the upload by itself.
    manager.sendActivityProgress();
    SystemInfo::Current().internetReachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    SettingConfigManager::Instance()->summerCelebrationAndroid = false;
    manager.sendActivityProgress();
    RunFrames(2);
    EXPECT_EQ(Preferences::GetString(kPendingKey), pending);

    // The summer switch stays off: either celebration's switch is enough to let the shared
    // increments go.
    SettingConfigManager::Instance()->nationalDayCelebrationAndroid = true;
    manager.sendActivityProgress();
    // No frame has run since the call, so the stored text is cleared at sending, before a reply
    // can arrive.
    EXPECT_EQ(Preferences::GetString(kPendingKey), "");
}

// Covers a refused connection, a server error, a reply with a code other than 200 and a reply that
// is not JSON. In each case 7 is added, lost, and one line logged.
TEST_F(CelebrationReport, AFailedUploadLosesItsIncrementsAndLogsOneLine) {
    struct Case {
        std::function<void()> fail;
        const char* error;
    };
    const Case cases[] = {
        {[] { standins::Servers::Fail("activity/3", standins::Failure::Refuse, 1); }, "庆典活动数据发送post请求失败"},
        {[] { standins::Servers::Fail("activity/3", standins::Failure::ServerError, 1); },
         "庆典活动数据发送post请求失败"},
        {[] { standins::Servers::Answer("activity/3", R"({"recode":201,"request":"busy"})", 1); },
         "201 庆典活动数据上报出错 busy"},
        {[] { standins::Servers::Answer("activity/3", "{oops", 1); }, "庆典活动数据上报:request Error:"},
    };
    for (const Case& failure : cases) {
        SCOPED_TRACE(failure.error);
        manager.addPendingIncrement("summer_week_20260713", 7);
        failure.fail();
        ExpectError(failure.error);
        manager.sendActivityProgress();
        RunFrames(2);
        EXPECT_EQ(Preferences::GetString(kPendingKey), "");
    }
    // No failed upload left a total at the server either, so the increments are gone on both
    // sides.
    EXPECT_EQ(AskActivities(2)["ActivityDatas"].Count(), 0);
}

TEST_F(CelebrationReport, UnreadableIncrementsAreLoggedAndDropped) {
    // Broken JSON, an array instead of a map, a negative count and a count that is text are all
    // refused. The new increment then starts from nothing, leaving 3 as the sole entry.
    for (const char* stored : {"{oops", "[1,2]", R"({"a":-4})", R"({"a":"many"})"}) {
        SCOPED_TRACE(stored);
        Preferences::SetString(kPendingKey, stored);
        ExpectError("庆典活动数据无法读取");
        manager.addPendingIncrement("summer_week_20260713", 3);
        EXPECT_EQ(Preferences::GetString(kPendingKey), R"({"summer_week_20260713":3})");
    }
}

TEST_F(CelebrationReport, TheServerDatesThisAndLastWeeksTasksAndThisMonthsFromFiveInTheMorning) {
    TimeZone::SetFixed(TimeSpan::FromHours(8));
    // Thursday 16 July 2026, 04:00 local: still Wednesday's day.
    Clock::SetUtcTicks(DateTime(2026, 7, 15, 20, 0, 0, DateTimeKind::Utc).Ticks());
    const Value activities = AskActivities(1)["Activitys"];
    ASSERT_EQ(activities.Count(), 3);
    struct Case {
        const char* id;
        int activityClass;
        const char* start;
        const char* end;
    };
    // Last week's task is sent along with the current week and month. Each window ends at the
    // moment the next begins, five in the morning.
    for (auto [id, activityClass, start, end] :
         {Case{"summer_week_20260706", 1, "2026-07-06 05:00:00", "2026-07-13 05:00:00"},
          {"summer_week_20260713", 1, "2026-07-13 05:00:00", "2026-07-20 05:00:00"},
          {"summer_month_20260701", 2, "2026-07-01 05:00:00", "2026-08-01 05:00:00"}}) {
        SCOPED_TRACE(id);
        const Value& task = activities[id]["baseData"];
        EXPECT_EQ(task["id"].ToString(), id);
        EXPECT_EQ(task["activityClass"].ToInt(), activityClass);
        EXPECT_EQ(task["startTime"].ToString(), start);
        EXPECT_EQ(task["endTime"].ToString(), end);
        EXPECT_EQ(task["finishNum"].Count(), 3);
        EXPECT_EQ(task["finishRewardJson"].ToString(), task["finishReward"].ToString());
    }

    // The override replaces the whole switch list, so the summer tasks vanish and the three
    // records are the national day's. Its month task has class 12 where the summer's has class 2.
    Setting::Override("servers.switches", "nationaldaycelebrationandroid");
    const Value nationalDay = AskActivities(1)["Activitys"];
    EXPECT_EQ(nationalDay.Count(), 3);
    EXPECT_EQ(nationalDay["nationalday_month_20260701"]["baseData"]["activityClass"].ToInt(), 12);
}
