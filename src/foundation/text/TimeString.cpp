/*
 * Turns a number of minutes into a text of at most two units, built in a member buffer. The static
 * form uses one shared instance and returns a copy, as the next call overwrites that buffer. The
 * other form keeps a finished text and the span it was made for, so each countdown needs its own
 * object.
 */
#include "foundation/text/TimeString.h"

#include "foundation/Prelude.h"
#include "foundation/text/TextSource.h"

namespace {

struct UnitKeys {
    const char* plural;
    const char* singular;
    const char* abbreviated;
};

constexpr UnitKeys kDays{"STRING_UI_DAYS", "STRING_UI_DAY", "STRING_UI_DAY_ABBREVIATED"};
constexpr UnitKeys kHours{"STRING_UI_HOURS", "STRING_UI_HOUR", "STRING_UI_HOUR_ABBREVIATED"};
constexpr UnitKeys kMinutes{"STRING_UI_MINUTES", "STRING_UI_MINUTE", "STRING_UI_MIN_ABBREVIATED"};
constexpr UnitKeys kSeconds{"STRING_UI_SECONDS", "STRING_UI_SECOND", "STRING_UI_SECOND_ABBREVIATED"};

/// From this many hours or minutes on, the next smaller unit is left out.
constexpr int kTwoDigits = 10;
constexpr double kLongestMinutes = 1e10;

std::string Localized(std::string_view key) { return Tarvo::LocalizedText(key); }

}  // namespace

TimeString TimeString::s_instance;

std::string TimeString::GetFormatedTimeString(double minutes, std::string_view timeOutTextId, bool extendedFormat,
                                              bool alwaysShowMinutes) {
    return s_instance.FormatMinutes(minutes, timeOutTextId, extendedFormat, alwaysShowMinutes);
}

const std::string& TimeString::GetFormatedTimeString(TimeSpan span, double minutes, std::string_view timeOutTextId) {
    // Only `span` decides whether to format again, so `span` and `minutes` must describe the same
    // moment, and a new `timeOutTextId` alone goes unnoticed. Going from 5.9 to 5.1 seconds keeps
    // the text; 4.9 renews it.
    bool sameSecond = span.Ticks() / TimeSpan::kTicksPerSecond == m_prevTimeStan.Ticks() / TimeSpan::kTicksPerSecond;
    if (m_timeValue.empty() || !sameSecond) m_timeValue = FormatMinutes(minutes, timeOutTextId, false, false);
    m_prevTimeStan = span;
    return m_timeValue;
}

const std::string& TimeString::FormatMinutes(double minutes, std::string_view timeOutTextId, bool extendedFormat,
                                             bool alwaysShowMinutes) {
    if (minutes == kPaused) return m_stringBuilder = Localized("STRING_PAUSED");
    m_stringBuilder.clear();
    auto append = [&](int count, const UnitKeys& unit) {
        // A unit that follows another is padded: 125 minutes give 2 and then 05, while 5 minutes
        // alone give 5.
        if (!m_stringBuilder.empty() && count < kTwoDigits) m_stringBuilder += '0';
        m_stringBuilder += std::to_string(count);
        m_stringBuilder += Localized(!extendedFormat ? unit.abbreviated : (count == 1 ? unit.singular : unit.plural));
    };

    // NaN is replaced first because it has no order for `Clamp` to work with.
    auto span = TimeSpan::FromMinutes(std::isnan(minutes) ? 0 : Clamp(minutes, -kLongestMinutes, kLongestMinutes));
    if (span.Days() >= 1) append(span.Days(), kDays);
    if (span.Hours() >= 1) append(span.Hours(), kHours);
    // Days end the text here, even with `alwaysShowMinutes`: 1500 minutes give 1 day and 01 hours.
    if (span.Days() >= 1) return m_stringBuilder;
    // Twelve and a half hours show their 30 minutes only with `alwaysShowMinutes`.
    if ((span.Hours() < kTwoDigits || alwaysShowMinutes) && span.Minutes() >= 1) append(span.Minutes(), kMinutes);
    if (span.Hours() != 0 || span.Minutes() >= kTwoDigits) return m_stringBuilder;
    // Nothing has been appended when this holds, so the time-out text stands alone. Seconds are
    // whole numbers, so half a second left already shows it.
    if (span.Minutes() < 1 && span.Seconds() < 1 && !timeOutTextId.empty()) {
        return m_stringBuilder += Localized(timeOutTextId);
    }
    // Exactly 5 minutes omit the seconds, but below one minute they are shown even at 0, which
    // keeps the text from being empty.
    if (span.Minutes() < 1 || span.Seconds() != 0) append(span.Seconds(), kSeconds);
    return m_stringBuilder;
}

std::string TimeString::UI_DAYS() { return Localized(kDays.plural); }
std::string TimeString::UI_DAY() { return Localized(kDays.singular); }
// Both short forms of a unit read the same key.
std::string TimeString::UI_DAYS_SHORT() { return Localized(kDays.abbreviated); }
std::string TimeString::UI_DAY_SHORT() { return Localized(kDays.abbreviated); }
std::string TimeString::UI_HOURS() { return Localized(kHours.plural); }
std::string TimeString::UI_HOUR() { return Localized(kHours.singular); }
std::string TimeString::UI_HOURS_SHORT() { return Localized(kHours.abbreviated); }
std::string TimeString::UI_HOUR_SHORT() { return Localized(kHours.abbreviated); }
std::string TimeString::UI_MINUTES() { return Localized(kMinutes.plural); }
std::string TimeString::UI_MINUTE() { return Localized(kMinutes.singular); }
std::string TimeString::UI_MINUTES_SHORT() { return Localized(kMinutes.abbreviated); }
std::string TimeString::UI_MINUTE_SHORT() { return Localized(kMinutes.abbreviated); }
std::string TimeString::UI_SECONDS() { return Localized(kSeconds.plural); }
std::string TimeString::UI_SECOND() { return Localized(kSeconds.singular); }
std::string TimeString::UI_SECONDS_SHORT() { return Localized(kSeconds.abbreviated); }
std::string TimeString::UI_SECOND_SHORT() { return Localized(kSeconds.abbreviated); }
