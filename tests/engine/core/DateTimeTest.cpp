/*
 * Checks spans and dates as counts of ticks, together with their text forms. The zone and the
 * clock are global settings that a test sets before it converts, so the order of those calls
 * matters within a test. Many expectations sit at the limits, where a result must be refused or
 * held at the end of the range.
 */
#include "engine/core/DateTime.h"

#include "engine/core/Errors.h"
#include "engine/core/Time.h"

using namespace engine;

TEST(TimeSpan, RoundsToMillisecondsAndRefusesWhatDoesNotFit) {
    // 2.5 ms becomes 3 ms, and a millisecond is 10,000 ticks.
    EXPECT_EQ(TimeSpan::FromSeconds(0.0025).Ticks(), 30'000);
    EXPECT_EQ(TimeSpan::FromHours(-25.5).ToString(), "-1.01:30:00");
    EXPECT_EQ(TimeSpan(2, 3, 4, 5, 60).ToString(R"(%d'd 'hh\:mm\:ss\.ff)"), "2d 03:04:05.06");
    EXPECT_THROW(TimeSpan::FromSeconds(std::nan("")), ArgumentError);
    EXPECT_THROW(TimeSpan::FromDays(1e12), OverflowError);
    // The lowest span has no positive counterpart in the same tick type.
    EXPECT_THROW(-TimeSpan::MinValue(), OverflowError);

    EXPECT_EQ(TimeSpan::Parse("-1.02:03:04.5"), -TimeSpan(1, 2, 3, 4, 500));
    EXPECT_EQ(TimeSpan::Parse("3"), TimeSpan::FromDays(3));
    // A bare number means whole days, so "3" is read above, while "99999999" is more days than a
    // span holds. Hours stop at 23, and "1.5" has a day but no minutes.
    for (const char* text : {"", "24:00", "1:60", "1:-2", "1:2:3:4", "99999999", "1.5"}) {
        EXPECT_FALSE(TimeSpan::TryParse(text)) << text;
    }
}

TEST(DateTime, CountsTicksFromYearOne) {
    EXPECT_EQ(DateTime(2000, 1, 1).Ticks(), 630'822'816'000'000'000);
    EXPECT_EQ(DateTime().ToString("s"), "0001-01-01T00:00:00");
    EXPECT_EQ(DateTime::MaxValue().ToString("o"), "9999-12-31T23:59:59.9999999");
    EXPECT_EQ(DateTime(2024, 5, 1).DayOfWeek(), DayOfWeek::Wednesday);
    EXPECT_EQ(DateTime(2024, 12, 31).DayOfYear(), 366);
    // February has no 31st, so the day drops to the 29th and the hour stays.
    EXPECT_EQ(DateTime(2024, 1, 31, 6).AddMonths(1), DateTime(2024, 2, 29, 6));
    EXPECT_EQ(DateTime::FromUnixSeconds(1'000'000'000), DateTime(2001, 9, 9, 1, 46, 40));
    EXPECT_THROW(DateTime(2023, 2, 29), RangeError);
    EXPECT_THROW(DateTime().AddSeconds(-1), RangeError);
    EXPECT_THROW(DateTime::FromUnixSeconds(INT64_MAX), RangeError);

    // `UtcNow` reads the clock set here, which makes the day count exact.
    Clock::SetUtcTicks(DateTime(2001, 1, 1).Ticks());
    EXPECT_EQ((DateTime::UtcNow() - DateTime()).Days(), 730'485);
}

TEST(DateTime, FollowsTheZoneThatIsSet) {
    TimeZone::Set("America/New_York");
    const DateTime summer(2024, 7, 1, 12, 0, 0, DateTimeKind::Utc);
    EXPECT_EQ(summer.ToLocalTime().ToString("o"), "2024-07-01T08:00:00.0000000-04:00");
    // The offset is already four hours, so 3:30 becomes 7:30.
    EXPECT_EQ(DateTime(2024, 3, 10, 3, 30).ToUniversalTime().Hour(), 7);  // just after the clocks went forward
    // Moving back four hours would leave the range, so the result stays at the minimum.
    EXPECT_EQ(DateTime().ToLocalTime(), DateTime());
    // Taken while New York is still set. The binary form of a local value keeps the instant, so
    // 08:00 there reads back as 20:00 at +08:00.
    int64_t stored = summer.ToLocalTime().ToBinary();

    TimeZone::SetFixed(TimeSpan(8, 0, 0));
    EXPECT_EQ(DateTime::FromBinary(stored).ToString("HH:mmK"), "20:00+08:00");
    EXPECT_EQ(DateTime::FromBinary(summer.ToBinary()).ToString("HH:mmK"), "12:00Z");
    EXPECT_THROW(TimeZone::Set("Atlantis/Deep"), ArgumentError);
}

TEST(DateTime, WritesPatternsInBothCultures) {
    const DateTime moment = DateTime(2024, 5, 1, 0, 4, 9).AddMilliseconds(120);
    EXPECT_EQ(moment.ToString(), "2024/5/1 0:04:09");
    EXPECT_EQ(moment.ToString("HH:mm dd MMMM, yyyy"), "00:04 01 五月, 2024");
    EXPECT_EQ(moment.ToString("r"), "Wed, 01 May 2024 00:04:09 GMT");
    EXPECT_EQ(moment.ToString("", Culture::Invariant()), "05/01/2024 00:04:09");
    // At midnight `h` gives 12, and `FFF` drops the last zero of 120 ms.
    EXPECT_EQ(moment.ToString("yy 'at' h:m:s.FFF tt", Culture::Invariant()), "24 at 12:4:9.12 AM");
    EXPECT_THROW(moment.ToString("yyyy 'open"), FormatError);
}

TEST(DateTime, ReadsTheUsualFormsAndNothingImpossible) {
    TimeZone::SetFixed(TimeSpan(8, 0, 0));
    // Forms with an offset are converted to the set zone: 07:30 at -05:00 is 12:30 UTC, hence
    // 20:30 here. Forms without one are taken as they stand.
    for (const char* text :
         {"2024-05-01 20:30", " 2024/5/1 20:30:00 ", "05/01/2024 8:30:00 PM", "2024-05-01T12:30:00.000000000Z",
          "2024-05-01T07:30:00-05:00", "Wed, 01 May 2024 12:30:00 GMT", "1 May 2024 12:30 +0000"}) {
        EXPECT_EQ(DateTime::TryParse(text), DateTime(2024, 5, 1, 20, 30)) << text;
    }
    // The last entry is a valid date by itself, but its offset puts the instant before year one.
    for (const char* text : {"", "2024-13-01", "2023-02-29", "2024-05-01 24:00", "2024-05-01x", "0000-01-01",
                             "2024-05-01T12:30+", "0001-01-01T00:00:00+08:00"}) {
        EXPECT_FALSE(DateTime::TryParse(text)) << text;
    }
    EXPECT_EQ(DateTime::ParseExact("20240501123059", "yyyyMMddHHmmss"), DateTime(2024, 5, 1, 12, 30, 59));
    EXPECT_THROW(DateTime::ParseExact("2024-5-1", "yyyy-MM-dd"), FormatError);
    // With `RoundTrip` the Z is kept as the kind instead of being converted to local time.
    EXPECT_EQ(DateTime::Parse("2024-05-01T12:30Z", DateStyle::RoundTrip).Kind(), DateTimeKind::Utc);
}
