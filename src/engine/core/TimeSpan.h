#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Culture.h"

namespace engine {

/// A signed length of time, in ticks of 100 ns. Arithmetic that leaves the range throws OverflowError.
class TimeSpan {
public:
    static constexpr int64_t kTicksPerMillisecond = 10'000;
    static constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
    static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

    constexpr TimeSpan() = default;
    TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds) {}
    TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

    static constexpr TimeSpan FromTicks(int64_t ticks) {
        TimeSpan span;
        span.m_ticks = ticks;
        return span;
    }
    /// These round to whole milliseconds, halves away from zero. NaN throws ArgumentError.
    static TimeSpan FromDays(double days);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMilliseconds(double milliseconds);
    static constexpr TimeSpan Zero() { return {}; }
    static constexpr TimeSpan MinValue() { return FromTicks(INT64_MIN); }
    static constexpr TimeSpan MaxValue() { return FromTicks(INT64_MAX); }
    /// Reads "[-][d.]h:m[:s[.fraction]]", or a number of days.
    static std::optional<TimeSpan> TryParse(std::string_view text);
    static TimeSpan Parse(std::string_view text);

    constexpr int64_t Ticks() const { return m_ticks; }
    /// The components all have the span's sign.
    int Days() const { return static_cast<int>(m_ticks / kTicksPerDay); }
    int Hours() const { return static_cast<int>(m_ticks / kTicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(m_ticks / kTicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(m_ticks / kTicksPerSecond % 60); }
    int Milliseconds() const { return static_cast<int>(m_ticks / kTicksPerMillisecond % 1000); }
    double TotalDays() const { return static_cast<double>(m_ticks) / kTicksPerDay; }
    double TotalHours() const { return static_cast<double>(m_ticks) / kTicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(m_ticks) / kTicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(m_ticks) / kTicksPerSecond; }
    double TotalMilliseconds() const { return static_cast<double>(m_ticks) / kTicksPerMillisecond; }
    /// The absolute value.
    TimeSpan Duration() const { return m_ticks < 0 ? -*this : *this; }

    /// With no pattern, "[-][d.]hh:mm:ss[.fffffff]". A pattern is made of d, h, m, s, f and literals, and has no sign.
    std::string ToString(std::string_view pattern = {}, const Culture& culture = Culture::Invariant()) const;

    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    TimeSpan operator-() const { return Zero() - *this; }
    TimeSpan operator*(double factor) const;
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    int64_t m_ticks = 0;
};

}  // namespace engine
