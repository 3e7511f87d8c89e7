/*
 * Checks the text for an event's remaining time against a table of durations, from days down to an
 * event that has ended.
 */
#include <gtest/gtest.h>

#include "engine/core/DateTime.h"
#include "liveops/liveevents/LiveEventIconView.h"

TEST(LiveEventIconView, FormatsTheTimeLeftInItsLargestWholeUnitRoundedUp) {
    struct Case {
        double seconds;
        const char* text;
    };
    constexpr double kDay = 86400;
    // Exact limits stay with the smaller unit: 1.5 days reads as 36 hours, 3600 seconds as 60
    // minutes, and 60 seconds as ending soon.
    for (const auto& [seconds, text] : {Case{1.6 * kDay, "2天"},
                                        {1.5 * kDay, "36小时"},
                                        {2 * 3600 + 1, "3小时"},
                                        {3600, "60分钟"},
                                        {61, "2分钟"},
                                        {60, "即将结束"},
                                        {30, "即将结束"},
                                        {0, "已结束"},
                                        {-90, "已结束"}}) {
        SCOPED_TRACE(seconds);
        EXPECT_EQ(LiveEventIconView::FormatTimeSpan(TimeSpan::FromSeconds(seconds)), text);
    }
}
