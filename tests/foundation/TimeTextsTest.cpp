/*
 * Tests how durations and dates become text. Expected durations are written with the letters d, h,
 * m and s, which WithUnits swaps for the texts of the current language, so the tests hold in any
 * language. The formatters differ in which units they drop, how they pad and what they show for
 * zero or negative time. The last test reads RFC 3339 dates and writes them back in UTC.
 */
#include "app/localization/Localization.h"
#include "engine/core/Text.h"
#include "foundation/extensions/TimeSpanExtensions.h"
#include "foundation/text/Rfc3339DateTime.h"
#include "foundation/text/TimeString.h"
#include "foundation/utilities/UtilValues.h"

namespace {

std::string Localized(std::string_view key) { return Localization::instance()->Get(key); }

/// Puts the language's short unit texts in place of d, h, m and s.
std::string WithUnits(std::string_view pattern) {
    const std::map<char, std::string> units{{'d', Localized("STRING_UI_DAY_ABBREVIATED")},
                                            {'h', Localized("STRING_UI_HOUR_ABBREVIATED")},
                                            {'m', Localized("STRING_UI_MIN_ABBREVIATED")},
                                            {'s', Localized("STRING_UI_SECOND_ABBREVIATED")}};
    std::string text;
    // Every d, h, m or s is replaced, so a pattern can hold no other words.
    for (char letter : pattern) text += units.contains(letter) ? units.at(letter) : std::string(1, letter);
    return text;
}

}  // namespace

TEST(TimeString, ShowsTheUnitsThatMatter) {
    // At most two units appear, and a zero second unit is dropped: 86459 seconds are one day and
    // 59 seconds, shown as 1d. From 12 hours or 15 minutes the smaller unit is missing too,
    // although 45000 seconds are 12h30m.
    for (auto [seconds, text] : {std::pair{97200, "1d03h"},
                                 {86459, "1d"},
                                 {7510, "2h05m"},
                                 {45000, "12h"},
                                 {307, "5m07s"},
                                 {300, "5m"},
                                 {930, "15m"},
                                 {45, "45s"},
                                 {0, "0s"},
                                 {3605, "1h"}}) {
        // The method takes minutes, so the seconds are divided by 60.0 to keep the fraction.
        EXPECT_EQ(TimeString::GetFormatedTimeString(seconds / 60.0), WithUnits(text));
    }
    // The last flag brings back the minutes that the table above loses at 12 hours.
    EXPECT_EQ(TimeString::GetFormatedTimeString(750, {}, false, true), WithUnits("12h30m"));
    EXPECT_EQ(TimeString::GetFormatedTimeString(2160, {}, true),
              "1" + Localized("STRING_UI_DAY") + "12" + Localized("STRING_UI_HOURS"));
    // 0.01 minutes are 0.6 seconds, less than one whole second, so the text of the given key is
    // shown instead.
    EXPECT_EQ(TimeString::GetFormatedTimeString(0.01, "STRING_UI_DAYS"), Localized("STRING_UI_DAYS"));
    EXPECT_EQ(TimeString::GetFormatedTimeString(-1), Localized("STRING_PAUSED"));
    EXPECT_NO_THROW(TimeString::GetFormatedTimeString(1e300));
}

TEST(TimeString, ACountdownIsFormattedOncePerSecond) {
    TimeString countdown;
    countdown.GetFormatedTimeString(TimeSpan::FromSeconds(5.2), 1, {});
    // 5.2 and 5.9 share the whole second 5, so the earlier text is returned although the minutes
    // passed in have changed. Only second 6 formats again.
    EXPECT_EQ(countdown.GetFormatedTimeString(TimeSpan::FromSeconds(5.9), 2, {}), WithUnits("1m"));
    EXPECT_EQ(countdown.GetFormatedTimeString(TimeSpan::FromSeconds(6), 2, {}), WithUnits("2m"));
}

TEST(TimeLeft, LeavesOutWhatIsZeroOrHidden) {
    struct Case {
        int seconds;
        const char *plain, *hidingSeconds, *neverSeconds, *twoUnits;
    };
    // 86407 seconds are one day and 7 seconds; the empty hours and minutes between them are
    // skipped. When seconds are never shown, 45 seconds leave an empty text, while a negative time
    // always gives the padded zeros.
    for (Case test : {Case{-4, "00m 00s", "00m 00s", "00m 00s", "00m 00s"},
                      {45, "45s", "45s", "", "45s"},
                      {120, "2m 0s", "2m", "2m", "2m"},
                      {3725, "1h 2m 5s", "1h 2m 5s", "1h 2m", "1h 2m"},
                      {86407, "1d 7s", "1d 7s", "1d", "1d 7s"}}) {
        EXPECT_EQ(Util::TimeLeftToString(test.seconds), WithUnits(test.plain));
        EXPECT_EQ(Util::TimeLeftToString(test.seconds, true), WithUnits(test.hidingSeconds));
        EXPECT_EQ(Util::TimeLeftToString(test.seconds, false, true), WithUnits(test.neverSeconds));
        EXPECT_EQ(Util::TimeLeftToString2Units(test.seconds), WithUnits(test.twoUnits));
    }
}

TEST(TimeLeft, AFriendlyTextRoundsHoursToEven) {
    auto friendly = [](double minutes) {
        return Util::TimespanToFriendlyString(TimeSpan::FromMinutes(minutes), "{0} {1}", "soon");
    };
    EXPECT_EQ(friendly(91), "2 " + Localized("IG_EPOCH_HOURS"));
    // 45 minutes are 0.75 hours and round to 1. Exactly half an hour rounds to the even 0, so the
    // next line is told in minutes.
    EXPECT_EQ(friendly(45), "1 " + Localized("IG_EPOCH_HOUR"));
    EXPECT_EQ(friendly(30), "30 " + Localized("IG_EPOCH_MINUTES"));
    EXPECT_EQ(friendly(1), "1 " + Localized("IG_EPOCH_MINUTE"));
    EXPECT_EQ(friendly(0.99), "soon");
}

TEST(TimeSpanExtensions, WritesFixedUnitLetters) {
    using namespace Tarvo::TimeSpanExtensions;
    EXPECT_EQ(ToStringWithMostRelevantPairDHMS({1, 2, 3, 4}), "1d 02h");
    EXPECT_EQ(ToStringWithMostRelevantPairDHMS({0, 0, 59}), "00m 59s");
    EXPECT_EQ(ToStringRelevantDHMS({0, 3, 4}), "03m 04s");
    EXPECT_EQ(ToStringRelevantDHMS(TimeSpan::FromSeconds(0.5)), "0s");
    // The hours wrap at a day: 25 hours show as 1.
    EXPECT_EQ(ToStringHMS({25, 0, 0}), "01:00:00");
}

TEST(Rfc3339DateTime, ReadsTheExamplesOfTheStandard) {
    using namespace Tarvo::Rfc3339DateTime;
    // A local zone other than UTC exposes any mix-up: the text without an offset must still be
    // read as UTC, not as local time.
    TimeZone::SetFixed({8, 0, 0});
    for (auto [text, utc] : {std::pair{"1985-04-12T23:20:50.52Z", "1985-04-12T23:20:50.520Z"},
                             {"1996-12-19T16:39:57-08:00", "1996-12-20T00:39:57.000Z"},
                             {"1937-01-01T12:00:27.87+00:20", "1937-01-01T11:40:27.870Z"},
                             {"2024-05-01T12:34:56", "2024-05-01T12:34:56.000Z"},
                             {"2024-05-01 12:34:56Z", "2024-05-01T12:34:56.000Z"}}) {
        EXPECT_EQ(ToString(Parse(text)), utc);
    }
    // One tick is 100 ns, so seven decimals of a second are kept exactly. The offset of two hours
    // turns 14:34 into 12:34.
    EXPECT_EQ(Parse("2024-05-01T14:34:56.1234567+02:00"), DateTime(2024, 5, 1, 12, 34, 56).AddTicks(1234567));
    // A date without a time is refused, and so is a leap second.
    for (const char* text : {"", "2024-05-01", "1990-12-31T23:59:60Z"}) EXPECT_THROW(Parse(text), FormatError) << text;
    // The current local time is refused, because the text is written as UTC.
    EXPECT_THROW(ToString(DateTime::Now()), ArgumentError);
}
