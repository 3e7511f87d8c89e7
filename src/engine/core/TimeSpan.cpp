/*
 * Builds, reads, writes and combines spans held as one signed tick count. Amounts in days down to
 * milliseconds pass through FromMilliseconds to FromUnits, which rounds and checks the range.
 * TryParse takes off the sign and leaves the rest to ReadUnsigned, and Parse turns an empty result
 * into an exception. Sums and differences check for overflow on the integers themselves.
 */
#include "engine/core/TimeSpan.h"

#include "engine/core/Errors.h"
#include "engine/core/Format.h"
#include "engine/core/Text.h"
#include "engine/core/TimePattern.h"

namespace engine {
namespace {

[[noreturn]] void ThrowOverflow() { throw OverflowError("The time span is too long"); }

/// Rounds `count` to a whole number of units.
TimeSpan FromUnits(double count, int64_t ticksPerUnit) {
    // Tested first because NaN would pass the range comparison below.
    if (std::isnan(count)) throw ArgumentError("A time span cannot be made of what is not a number");
    // Staying below this limit keeps the multiplication in range. For single ticks the limit
    // rounds up to 2^63 as a double, so equality has to be refused too.
    if (std::abs(count) >= static_cast<double>(INT64_MAX / ticksPerUnit)) ThrowOverflow();
    return TimeSpan::FromTicks(std::llround(count) * ticksPerUnit);
}

/// Digits alone, with a value below `limit`.
std::optional<int> ReadComponent(std::string_view digits, int limit) {
    // Refuses signs, spaces and other characters before the number is read.
    if (digits.find_first_not_of("0123456789") != digits.npos) return std::nullopt;
    std::optional<int> number = TryParseInt(digits);
    // An empty optional compares less than any number, so a failed read is passed on as empty.
    return number < limit ? number : std::nullopt;
}

// Brings each accepted form to three parts. "5" becomes "5.0", "0", "0", which is five days, and
// "1.02:30" is one day, two hours and thirty minutes. "1.5" fails, because the added ".0" makes
// three pieces of its head.
std::optional<TimeSpan> ReadUnsigned(std::string_view text) {
    // Days stay below the whole days that fit in the range, so adding the largest time of day
    // cannot overflow.
    constexpr int kDayLimit = INT64_MAX / TimeSpan::kTicksPerDay;
    std::vector<std::string> parts = Text::Split(text, ':');
    if (parts.size() == 1) parts = {parts[0] + ".0", "0"};
    if (parts.size() == 2) parts.push_back("0");
    if (parts.size() != 3) return std::nullopt;
    std::vector<std::string> head = Text::Split(parts[0], '.');
    std::vector<std::string> tail = Text::Split(parts[2], '.');
    if (head.size() > 2 || tail.size() > 2) return std::nullopt;
    auto days = ReadComponent(head.size() == 2 ? head[0] : "0", kDayLimit);
    auto hours = ReadComponent(head.back(), 24);
    auto minutes = ReadComponent(parts[1], 60);
    auto seconds = ReadComponent(tail[0], 60);
    // Padding on the right gives the digits their place value: ".5" becomes "5000000", half a
    // second in ticks.
    auto ticks = ReadComponent(Text::PadRight(tail.size() == 2 ? tail[1] : "", TimePattern::kFractionDigits, '0'),
                               TimeSpan::kTicksPerSecond);
    if (!days || !hours || !minutes || !seconds || !ticks) return std::nullopt;
    return TimeSpan(*days, *hours, *minutes, *seconds) + TimeSpan::FromTicks(*ticks);
}

}  // namespace

// The 24.0 makes the whole sum floating point, so large components cannot overflow an int before
// FromUnits checks the result.
TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds)
    : TimeSpan(FromMilliseconds((((days * 24.0 + hours) * 60 + minutes) * 60 + seconds) * 1000 + milliseconds)) {}

TimeSpan TimeSpan::FromDays(double days) { return FromMilliseconds(days * (kTicksPerDay / kTicksPerMillisecond)); }
TimeSpan TimeSpan::FromHours(double hours) { return FromMilliseconds(hours * (kTicksPerHour / kTicksPerMillisecond)); }
TimeSpan TimeSpan::FromMinutes(double minutes) { return FromMilliseconds(minutes * 60'000); }
TimeSpan TimeSpan::FromSeconds(double seconds) { return FromMilliseconds(seconds * 1000); }
TimeSpan TimeSpan::FromMilliseconds(double milliseconds) { return FromUnits(milliseconds, kTicksPerMillisecond); }

std::optional<TimeSpan> TimeSpan::TryParse(std::string_view text) {
    std::string trimmed = Text::Trim(text);
    bool isNegative = trimmed.starts_with('-');
    // The flag counts as 0 or 1 here, which skips the minus sign. A second one fails in
    // ReadComponent.
    std::optional<TimeSpan> span = ReadUnsigned(trimmed.substr(isNegative));
    return span && isNegative ? -*span : span;
}

TimeSpan TimeSpan::Parse(std::string_view text) {
    if (std::optional<TimeSpan> span = TryParse(text)) return *span;
    throw FormatError(Format("'{0}' is not a time span", text));
}

std::string TimeSpan::ToString(std::string_view pattern, const Culture&) const {
    if (pattern.empty() || pattern == "c") {
        // Builds a full pattern and calls this method once more. A span of -90,061.5 s gives
        // "-d.hh:mm:ss.fffffff" and so "-1.01:01:01.5000000". The sign has to be a literal, since
        // WritePadded drops it from the components.
        return ToString(Concat(m_ticks < 0 ? "-" : "", Days() != 0 ? "d." : "", "hh:mm:ss",
                               m_ticks % kTicksPerSecond != 0 ? ".fffffff" : ""));
    }
    std::string text;
    for (const TimePattern::Token& token : TimePattern::Tokenize(pattern, "dhmsfF")) {
        switch (token.field) {
            case 0: text += token.literal; break;
            case 'd': text += TimePattern::WritePadded(Days(), token.count); break;
            case 'h': text += TimePattern::WritePadded(Hours(), token.count); break;
            case 'm': text += TimePattern::WritePadded(Minutes(), token.count); break;
            case 's': text += TimePattern::WritePadded(Seconds(), token.count); break;
            default: text += TimePattern::WriteFraction(m_ticks, token);
        }
    }
    return text;
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    int64_t sum = 0;
    // The builtin returns true when the exact result does not fit, so an overflow throws instead
    // of wrapping.
    if (__builtin_add_overflow(m_ticks, other.m_ticks, &sum)) ThrowOverflow();
    return FromTicks(sum);
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    int64_t difference = 0;
    if (__builtin_sub_overflow(m_ticks, other.m_ticks, &difference)) ThrowOverflow();
    return FromTicks(difference);
}

// Rounds to whole ticks, so 3 ticks times 0.5 give 2. The product is a double, so counts beyond
// 2^53 ticks can lose their lowest digits.
TimeSpan TimeSpan::operator*(double factor) const { return FromUnits(static_cast<double>(m_ticks) * factor, 1); }

}  // namespace engine
