/*
 * Compares, converts and formats dates for the regional layer. Unix seconds are counted from the
 * epoch expressed in local time, so GetTimeStamp and GetDateTime undo each other as long as both
 * use that epoch.
 */
#include "regional/shell/time/DateTimeUlti.h"

#include <cmath>

#include "app/localization/Localization.h"
#include "engine/core/Format.h"

namespace DateTimeUlti {
namespace {

constexpr int kDaysInWeek = 7;

DateTime LocalEpoch() { return DateTime::UnixEpoch().ToLocalTime(); }

std::string MinutesOrSeconds(TimeSpan span) {
    return span.Minutes() >= 1 ? Concat(span.Minutes(), "分钟") : Concat(span.Seconds(), "秒");
}

}  // namespace

TimeSpan GetTimeSpan(DateOrText a, DateOrText b) { return a - b; }

// A missing bound leaves its side open; with neither, every date passes.
bool CheckDate(DateTime check, std::optional<DateTime> start, std::optional<DateTime> end) {
    return !(start && check < *start) && !(end && check > *end);
}

bool IsBetweenPeriod(DateTime check, DateOrText start, DateOrText end) { return CheckDate(check, start, end); }

bool IsOverBeginTime(DateTime check, DateOrText start) { return CheckDate(check, start, std::nullopt); }

int64_t GetTimeStamp(DateTime date) { return std::llround((date - LocalEpoch()).TotalSeconds()); }

DateTime GetDateTime(int64_t unixSeconds) { return LocalEpoch().AddSeconds(static_cast<double>(unixSeconds)); }

DateTime GetDateTime(std::string_view unixSeconds) { return GetDateTime(ParseInt64(unixSeconds)); }

TimeSpan GetLeftoverSecondsByDateTime(DateTime start, DateTime end) { return (end - start).Duration(); }

// Counts the days from the Monday on or before 1 January. If 1 January is a Thursday,
// daysSinceMonday is 3: 4 January gives (3 + 3) / 7 + 1 = 1, and 5 January, a Monday, gives (4 +
// 3) / 7 + 1 = 2.
int GetWeekOfYear(DateTime date) {
    const int firstDay = static_cast<int>(DateTime(date.Year(), 1, 1).DayOfWeek());
    // Adding a week keeps the remainder from going negative when the year begins on a Sunday.
    const int daysSinceMonday = (firstDay - static_cast<int>(DayOfWeek::Monday) + kDaysInWeek) % kDaysInWeek;
    return (date.DayOfYear() - 1 + daysSinceMonday) / kDaysInWeek + 1;
}

std::string GetLeftoverTimeString(TimeSpan span, bool getTime) {
    const std::string prefix = getTime ? "" : Localization::instance()->Get("STRING_REMAINING");
    if (span.Days() >= 1) {
        // A zero unit is passed over for the next smaller one: 1 day, 0 hours and 5 minutes reads
        // "1天5分钟".
        const std::string rest = span.Hours() > 0 ? Concat(span.Hours(), "小时") : MinutesOrSeconds(span);
        return Format("{0}{1}天", prefix, span.Days()) + rest;
    }
    if (span.Hours() >= 1) return Format("{0}{1}小时", prefix, span.Hours()) + MinutesOrSeconds(span);
    if (span.Minutes() >= 1) return Format("{0}{1}分钟{2}秒", prefix, span.Minutes(), span.Seconds());
    if (span.Seconds() >= 1) return Format("{0}{1}秒", prefix, span.Seconds());
    // Less than a second, or a negative span, gives an empty text without even the prefix.
    return {};
}

}  // namespace DateTimeUlti
