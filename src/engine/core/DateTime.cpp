/*
 * Does calendar and time zone arithmetic on a count of ticks since the start of year 1. Calendar
 * fields are worked out from the ticks on request, with the date library counting days from 1970,
 * and results pass through FromTicks to be range checked. Conversions between UTC and local time
 * ask OffsetAtUtc, which uses the fixed offset if there is one, then the named zone, then the
 * system's. That choice is shared by the whole process.
 */
#include "engine/core/DateTime.h"

#include <date/tz.h>

#include <algorithm>
#include <atomic>
#include <ctime>

#include "engine/core/Errors.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

constexpr int kLastYear = 9999;
constexpr int64_t kUnixEpochDays = DateTime::kUnixEpochTicks / TimeSpan::kTicksPerDay;
constexpr int kKindShift = 62;
// kMaxTicks is below 2^62, so the low 62 bits hold any valid date and leave two for the kind.
constexpr int64_t kTickBits = (int64_t{1} << kKindShift) - 1;
// No real offset can equal this, since SetFixed refuses a day or more.
constexpr int64_t kNoFixedOffset = INT64_MIN;

// Atomic because the log and the stand-ins read local time from other threads.
std::atomic<const date::time_zone*> g_namedZone = nullptr;
std::atomic<int64_t> g_fixedOffset = kNoFixedOffset;

[[noreturn]] void ThrowOutOfRange() { throw RangeError("The date lies outside the years 1 to 9999"); }

date::year_month_day CivilDate(int64_t ticks) {
    return date::sys_days(date::days(ticks / TimeSpan::kTicksPerDay - kUnixEpochDays));
}

int64_t OffsetAtUtc(int64_t utcTicks) {
    if (int64_t fixed = g_fixedOffset; fixed != kNoFixedOffset) return fixed;
    // Each side is divided before subtracting so that moments before 1970 round down to the
    // second; dividing the difference would round them up towards 1970.
    std::time_t seconds = utcTicks / TimeSpan::kTicksPerSecond - DateTime::kUnixEpochTicks / TimeSpan::kTicksPerSecond;
    if (const date::time_zone* zone = g_namedZone) {
        return zone->get_info(date::sys_seconds(std::chrono::seconds(seconds))).offset.count() *
               TimeSpan::kTicksPerSecond;
    }
    std::tm local{};
    localtime_r(&seconds, &local);
    // The system's offset is in seconds east of UTC and includes daylight saving.
    return local.tm_gmtoff * TimeSpan::kTicksPerSecond;
}

// Used for zone conversions, where a date near either end, such as the default one, may be shifted
// past it by a few hours and should stop there instead of throwing.
DateTime Clamped(int64_t ticks, DateTimeKind kind) {
    return DateTime::FromTicks(std::clamp<int64_t>(ticks, 0, DateTime::kMaxTicks), kind);
}

DateTime AfterUnixEpoch(int64_t count, int64_t ticksPerUnit) {
    int64_t ticks = 0;
    // The multiplication can overflow for large counts; a product that fits but leaves the date
    // range is caught by AddTicks.
    if (__builtin_mul_overflow(count, ticksPerUnit, &ticks)) ThrowOutOfRange();
    return DateTime::UnixEpoch().AddTicks(ticks);
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) : m_kind(kind) {
    // DaysInMonth throws its own error for a bad year or month, so the message below is about the
    // day or the clock time. A leap second, 60, is refused.
    if (day < 1 || day > DaysInMonth(year, month) || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 ||
        second > 59) {
        throw RangeError(Format("There is no {0}-{1}-{2} {3}:{4:00}:{5:00}", year, month, day, hour, minute, second));
    }
    int days = date::sys_days(date::year(year) / month / day).time_since_epoch().count();
    // The day count is negative for dates before 1970, and adding the epoch brings it back to
    // ticks from year 1.
    m_ticks = kUnixEpochTicks + TimeSpan(days, hour, minute, second).Ticks();
}

DateTime DateTime::FromTicks(int64_t ticks, DateTimeKind kind) {
    if (ticks < 0 || ticks > kMaxTicks) ThrowOutOfRange();
    return {ticks, kind};
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) { return AfterUnixEpoch(seconds, TimeSpan::kTicksPerSecond); }

DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds) {
    return AfterUnixEpoch(milliseconds, TimeSpan::kTicksPerMillisecond);
}

DateTime DateTime::UtcNow() { return FromTicks(Clock::UtcTicks(), DateTimeKind::Utc); }

int DateTime::DaysInMonth(int year, int month) {
    if (year < 1 || year > kLastYear) ThrowOutOfRange();
    if (month < 1 || month > 12) throw RangeError(Format("There is no month {0}", month));
    return static_cast<int>(unsigned((date::year(year) / month / date::last).day()));
}

int DateTime::Year() const { return int(CivilDate(m_ticks).year()); }
int DateTime::Month() const { return static_cast<int>(unsigned(CivilDate(m_ticks).month())); }
int DateTime::Day() const { return static_cast<int>(unsigned(CivilDate(m_ticks).day())); }
int DateTime::DayOfYear() const { return (*this - DateTime(Year(), 1, 1)).Days() + 1; }

DayOfWeek DateTime::DayOfWeek() const {
    // Day 0 gives 1, Monday; 1 January 1970 is day 719162, and 719163 % 7 is 4, Thursday.
    return static_cast<engine::DayOfWeek>((m_ticks / TimeSpan::kTicksPerDay + 1) % 7);  // year 1 began on a Monday
}

DateTime DateTime::AddTicks(int64_t ticks) const {
    // With this limit the sum stays below 2^63. A negative count needs no check, because m_ticks
    // is never negative and so the sum cannot overflow.
    if (ticks > kMaxTicks) ThrowOutOfRange();
    return FromTicks(m_ticks + ticks, m_kind);
}

DateTime DateTime::AddMonths(int count) const {
    // Months are counted from zero so that division carries the year. 31 January 2024 plus 1 gives
    // 24289, which is year 2024 with remainder 1, February, and the day drops to 29. A result
    // before year 1 makes DaysInMonth throw.
    int64_t months = int64_t{Year()} * 12 + Month() - 1 + count;
    auto year = static_cast<int>(months / 12);
    auto month = static_cast<int>(months % 12) + 1;
    return DateTime(year, month, std::min(Day(), DaysInMonth(year, month))).WithKind(m_kind) + TimeOfDay();
}

// Clamping keeps the multiplication by 12 from overflowing and changes no outcome, as a shift of
// 9999 years already leaves the range from any date.
DateTime DateTime::AddYears(int count) const { return AddMonths(std::clamp(count, -kLastYear, kLastYear) * 12); }

DateTime DateTime::ToLocalTime() const {
    return m_kind == DateTimeKind::Local ? *this : Clamped(m_ticks + OffsetAtUtc(m_ticks), DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
    if (m_kind == DateTimeKind::Utc) return *this;
    return Clamped(m_ticks - TimeZone::UtcOffset(*this).Ticks(), DateTimeKind::Utc);
}

int64_t DateTime::ToBinary() const {
    int64_t ticks = m_kind == DateTimeKind::Local ? ToUniversalTime().m_ticks : m_ticks;
    // Local has the value 2, so its bit lands on the sign and makes the number negative, which
    // FromBinary tests for.
    return ticks | static_cast<int64_t>(m_kind) << kKindShift;
}

DateTime DateTime::FromBinary(int64_t binary) {
    // The stored ticks are UTC, and ToLocalTime reads the unspecified kind as such. The moment
    // survives a change of zone, though its clock reading may differ.
    if (binary < 0) return FromTicks(binary & kTickBits).ToLocalTime();
    return FromTicks(binary & kTickBits, static_cast<DateTimeKind>(binary >> kKindShift));
}

namespace TimeZone {

void Set(std::string_view name) {
    try {
        // The zone is stored before the fixed offset is cleared, so another thread never falls
        // through to an older zone in between. An unknown name throws before anything changes.
        g_namedZone = date::locate_zone(std::string(name));
    } catch (const std::runtime_error&) {
        throw ArgumentError(Format("'{0}' is not a time zone", name));
    }
    g_fixedOffset = kNoFixedOffset;
}

void SetFixed(TimeSpan offset) {
    if (offset.Days() != 0) throw ArgumentError("A time zone is less than a day from UTC");
    // The named zone stays stored but is not consulted while a fixed offset is set.
    g_fixedOffset = offset.Ticks();
}

void UseSystem() {
    g_namedZone = nullptr;
    g_fixedOffset = kNoFixedOffset;
}

TimeSpan UtcOffset(DateTime moment) {
    // For a local time this first lookup is only a guess that treats the reading as UTC. In New
    // York at 03:30 on 10 March 2024 it finds -5 hours; the second lookup, at 08:30 UTC, finds the
    // right -4.
    int64_t offset = OffsetAtUtc(moment.Ticks());
    // A local reading is hours away from its UTC moment, and the clocks may have changed in between.
    if (moment.Kind() != DateTimeKind::Utc) offset = OffsetAtUtc(moment.Ticks() - offset);
    return TimeSpan::FromTicks(offset);
}

}  // namespace TimeZone
}  // namespace engine
