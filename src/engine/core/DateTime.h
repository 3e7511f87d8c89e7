#pragma once

#include <span>

#include "engine/core/TimeSpan.h"

namespace engine {

enum class DateTimeKind { Unspecified, Utc, Local };
enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// What reading a date does about zones. A text without a zone mark keeps its clock time in all three.
enum class DateStyle {
    Local,      // a marked text becomes local time; an unmarked one is of unspecified kind
    Universal,  // a marked text becomes UTC; an unmarked one is taken as UTC
    RoundTrip,  // "Z" stays UTC and an offset becomes local time; an unmarked text is of unspecified kind
};

/// A moment from year 1 to 9999, in ticks of 100 ns, with a note of which clock it was read from. Comparing and
/// subtracting ignore that note. The default, year 1, stands for "never". Leaving the range throws RangeError.
class DateTime {
public:
    static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;
    static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;

    constexpr DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime FromTicks(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    static DateTime FromUnixSeconds(int64_t seconds);
    static DateTime FromUnixMilliseconds(int64_t milliseconds);
    static DateTime UtcNow();
    static DateTime Now() { return UtcNow().ToLocalTime(); }
    static DateTime Today() { return Now().Date(); }
    static constexpr DateTime MinValue() { return {}; }
    static DateTime MaxValue() { return FromTicks(kMaxTicks); }
    static constexpr DateTime UnixEpoch() { return {kUnixEpochTicks, DateTimeKind::Utc}; }
    static int DaysInMonth(int year, int month);

    /// Reads the usual forms: "2024-05-01", "2024/5/1 8:30", "05/01/2024 08:30:00 PM", ISO 8601, "Wed, 01 May 2024
    /// 08:30:00 GMT". The Parse forms throw FormatError.
    static std::optional<DateTime> TryParse(std::string_view text, DateStyle style = DateStyle::Local);
    static DateTime Parse(std::string_view text, DateStyle style = DateStyle::Local);
    /// Reads a text that follows `pattern` (see ToString) exactly. A pattern without any date means today.
    static std::optional<DateTime> TryParseExact(std::string_view text, std::string_view pattern,
                                                 DateStyle style = DateStyle::Local,
                                                 const Culture& culture = Culture::Invariant());
    static DateTime ParseExact(std::string_view text, std::string_view pattern, DateStyle style = DateStyle::Local,
                               const Culture& culture = Culture::Invariant());

    constexpr int64_t Ticks() const { return m_ticks; }
    constexpr DateTimeKind Kind() const { return m_kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    int Millisecond() const { return TimeOfDay().Milliseconds(); }
    int DayOfYear() const;
    engine::DayOfWeek DayOfWeek() const;
    /// The same day at midnight.
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(m_ticks % TimeSpan::kTicksPerDay); }

    DateTime AddTicks(int64_t ticks) const;
    DateTime AddMilliseconds(double count) const { return *this + TimeSpan::FromMilliseconds(count); }
    DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
    DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
    DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
    DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }
    /// A day that the new month lacks becomes its last day.
    DateTime AddMonths(int count) const;
    DateTime AddYears(int count) const;

    DateTime WithKind(DateTimeKind kind) const { return FromTicks(m_ticks, kind); }
    /// Each takes an unspecified time to be of the other kind, and stops at the ends of the range.
    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;
    /// Counted on the clock as it reads: convert a local time first.
    int64_t ToUnixSeconds() const { return (m_ticks - kUnixEpochTicks) / TimeSpan::kTicksPerSecond; }
    int64_t ToUnixMilliseconds() const { return (m_ticks - kUnixEpochTicks) / TimeSpan::kTicksPerMillisecond; }
    /// The ticks with the kind in the two top bits, for files. A local time is stored as its UTC moment.
    int64_t ToBinary() const;
    static DateTime FromBinary(int64_t binary);

    /// `pattern` is one letter (d D t T g G f F o r s u; "G" when empty) or is made of yyyy MM dd ddd MMMM HH hh mm ss
    /// fff FFF tt K zzz and their shorter forms, with literals in quotes or after a backslash.
    std::string ToString(std::string_view pattern = {}, const Culture& culture = Culture::Current()) const;

    DateTime operator+(TimeSpan span) const { return AddTicks(span.Ticks()); }
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(m_ticks - other.m_ticks); }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
    constexpr bool operator==(const DateTime& other) const { return m_ticks == other.m_ticks; }
    constexpr auto operator<=>(const DateTime& other) const { return m_ticks <=> other.m_ticks; }

private:
    constexpr DateTime(int64_t ticks, DateTimeKind kind) : m_ticks(ticks), m_kind(kind) {}

    int64_t m_ticks = 0;
    DateTimeKind m_kind = DateTimeKind::Unspecified;
};

/// The zone of local times: the system's, until another is set.
namespace TimeZone {
/// By a name such as "Asia/Shanghai". Throws ArgumentError for an unknown one.
void Set(std::string_view name);
void SetFixed(TimeSpan offset);
void UseSystem();
/// How far local clocks are ahead of UTC at a moment. An unspecified time is taken as local.
TimeSpan UtcOffset(DateTime moment);
}  // namespace TimeZone

}  // namespace engine
