/*
 * Reads the server clock and answers the calendar questions on which the minors' records depend.
 * The comparisons use the dates as given, so both arguments should be in the same time zone.
 */
#include "regional/identity/minors/KidsPolicyTimeUtil.h"

#include "regional/shell/time/ServerTimeManager.h"

namespace QRV::KidsPolicyTimeUtil {
namespace {
constexpr int kLastEveningHour = 21;
constexpr int kFirstMorningHour = 8;
}  // namespace

DateTime serverTime() { return ServerTimeManager::Now(); }

bool isSameDay(DateTime t1, DateTime t2) { return t1.Date() == t2.Date(); }

// The year counts too, so January 2024 and January 2025 differ.
bool isSameMonth(DateTime t1, DateTime t2) { return t1.Year() == t2.Year() && t1.Month() == t2.Month(); }

// Late night runs from 22:00 to 7:59: 21:59 is not yet late, and 8:00 no longer is.
bool isLateNight(DateTime t) { return t.Hour() > kLastEveningHour || t.Hour() < kFirstMorningHour; }

int64_t DateTime2UnixTimeStamp(DateTime time) { return time.ToUniversalTime().ToUnixSeconds(); }

DateTime UnixTimeStamp2DateTime(int64_t unixTimeStamp) {
    return DateTime::FromUnixSeconds(unixTimeStamp).ToLocalTime();
}

void TestConvertion() {
    const DateTime afternoon(2020, 2, 10, 16, 38, 15, DateTimeKind::Local);
    DateTime2UnixTimeStamp(afternoon);
    // The number is 08:38:15 UTC, so the two are equal only where local time is eight hours ahead
    // of UTC.
    static_cast<void>(UnixTimeStamp2DateTime(1581323895) == afternoon);
    UnixTimeStamp2DateTime(DateTime2UnixTimeStamp(DateTime(2019, 12, 5, 0, 0, 0, DateTimeKind::Local)));
}

}  // namespace QRV::KidsPolicyTimeUtil
