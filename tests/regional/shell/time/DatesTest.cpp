/*
 * Tests the regional date helpers, the countdown label built on them and the save helpers that
 * store dates. Unix seconds are converted in a fixed time zone, spans are turned into short
 * Chinese texts by two formatters with different rules, and an observer puts such a text in a
 * label or hides it when the time is over. The save tests write through a shared map and read back
 * with a default whose type picks the conversion.
 */
#include <climits>

#include "engine/ui/Label.h"
#include "regional/shell/save/PersistencePopulationTool.h"
#include "regional/shell/save/QRVTool.h"
#include "regional/shell/time/DateTimeUlti.h"
#include "regional/shell/widgets/DateTimeObserver.h"
#include "support/Testing.h"
#include "support/Trees.h"

namespace {

using namespace QRV;

TEST(RegionalDates, ConvertUnixSecondsInTheDevicesZone) {
    // Fixed so that the result doesn't depend on the machine: 1700000000 is 22:13:20 UTC on 14
    // November, which eight hours later is 06:13:20 on the 15th.
    TimeZone::SetFixed(TimeSpan::FromHours(8));
    const DateTime date(2023, 11, 15, 6, 13, 20);
    EXPECT_EQ(DateTimeUlti::GetDateTime("1700000000"), date);
    // Half a second over counts as a further whole second.
    EXPECT_EQ(DateTimeUlti::GetTimeStamp(date.AddMilliseconds(500)), 1'700'000'001);
    EXPECT_THROW(DateTimeUlti::GetDateTime("soon"), FormatError);
    EXPECT_THROW(DateTimeUlti::GetDateTime(INT64_MAX), Error);
}

TEST(RegionalDates, PeriodsIncludeTheirBoundsAndWeeksBeginOnMonday) {
    const DateTime start(2024, 5, 1), end(2024, 5, 3);
    EXPECT_TRUE(DateTimeUlti::IsBetweenPeriod(start, "2024-05-01", "2024-05-03"));
    EXPECT_TRUE(DateTimeUlti::IsBetweenPeriod(end, start, end));
    EXPECT_FALSE(DateTimeUlti::IsBetweenPeriod(end.AddTicks(1), start, end));
    EXPECT_FALSE(DateTimeUlti::IsOverBeginTime(start.AddTicks(-1), start));

    // Week 1 holds whatever comes before the year's first Monday, here a single Sunday. Monday 2
    // January opens week 2, and 31 December, 363 days later, falls in week 2 + 51 = 53.
    EXPECT_EQ(DateTimeUlti::GetWeekOfYear({2023, 1, 1}), 1);  // a Sunday
    EXPECT_EQ(DateTimeUlti::GetWeekOfYear({2023, 1, 2}), 2);
    EXPECT_EQ(DateTimeUlti::GetWeekOfYear({2023, 12, 31}), 53);
}

TEST(RegionalDates, SpansReadInTheirTwoLargestUnits) {
    struct Case {
        TimeSpan span;
        const char* leftover;
        const char* plain;
    };
    // The two formatters part where the second-largest unit is zero. For 2 hours and 7 seconds the
    // leftover text skips the minutes and shows the seconds, while the plain text stops at the
    // hours. A zero span gives an empty leftover text but a plain "0秒".
    const Case cases[] = {{{0, 0, 0}, "", "0秒"},           {{0, 0, 59}, "59秒", "59秒"},
                          {{0, 1, 0}, "1分钟0秒", "1分钟"}, {{1, 30, 0}, "1小时30分钟", "1小时30分钟"},
                          {{2, 0, 7}, "2小时7秒", "2小时"}, {{25, 0, 0}, "1天1小时", "1天1小时"},
                          {{24, 5, 0}, "1天5分钟", "1天"}};
    for (const auto& [span, leftover, plain] : cases) {
        EXPECT_EQ(DateTimeUlti::GetLeftoverTimeString(span, true), leftover);
        EXPECT_EQ(QRVTool::formatTimeSpan(span), plain);
    }
    EXPECT_EQ(DateTimeUlti::GetLeftoverTimeString({0, 0, 5}, false), "剩余5秒");
}

TEST(RegionalDates, AnObserverCountsDownAndThenHidesOrSaysSo) {
    const Tree tree("DateTimeObserver: {cooldownLabel: Text}\nchildren: {Text: {Label: {}}}");
    const auto observer = tree.Get<DateTimeObserver>();
    const auto label = tree.Get<Label>("Text");
    const auto shownFor = [&](double minutes) {
        observer->SetModel(DateTime::Now().AddMinutes(minutes));
        RunFrames();
        return label->GetGameObject()->ActiveSelf() ? label->GetText() : "hidden";
    };
    int completions = 0;
    observer->CooldownComplete += {kNoOwner, [&] { ++completions; }};
    // The time is rounded up to one unit: 37 hours make 2 days and 90 minutes make 2 hours, while
    // 36 hours are still shown in hours.
    EXPECT_EQ(shownFor(37 * 60), "2天");
    EXPECT_EQ(shownFor(36 * 60), "36小时");
    EXPECT_EQ(shownFor(90), "2小时");
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(shownFor(-1), "hidden");
    observer->NeedDisableWhenCoolDownOver = false;
    EXPECT_EQ(shownFor(-1), "已结束");
    // Each model already past its end completes once, whether the label is then hidden or says
    // that it is over.
    EXPECT_EQ(completions, 2);
}

TEST(RegionalSaveValues, KeepDatesAsTextAndClampLargeNumbers) {
    using namespace PersistencePopulationTool;
    // The map is const, yet addValue writes to it and the lines below see the entries, because a
    // Value shares its map instead of owning a copy.
    const Value map = ValueMap{{"low", int64_t{-3'000'000'000}}};
    const DateTime date = DateTime::FromTicks(638'000'000'000'000'001);
    addValue(map, "date", date);
    addValue(map, "high", int64_t{3'000'000'000});
    // Ticks are kept as text, which preserves the last digit; doubles of this size lie 128 apart
    // and would lose it.
    EXPECT_EQ(map["date"].AsString(), "638000000000000001");
    EXPECT_EQ(getValue(map, "date", DateTime()), date);
    EXPECT_EQ(getValue(map, "high", 0), INT_MAX);
    EXPECT_EQ(getValue(map, "low", 0), INT_MIN);
    EXPECT_EQ(getValue(map, "absent", "default"), "default");
    EXPECT_TRUE(getValue(map, "absent").IsMap());
    // Reading an absent key without a default gives a map, but does not store it under that key.
    EXPECT_FALSE(map.Contains("absent"));
}

}  // namespace
