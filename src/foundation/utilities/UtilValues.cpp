/*
 * Formats durations as text, converts between dates and Unix seconds, and reads colours and prices
 * from text. The two countdown functions share one list of parts, built from days down to minutes,
 * and differ in how they add seconds and shorten it. Price reading cuts the text down to its
 * number and then tries several cultures in turn until one accepts it. The clamping helpers change
 * their argument in place.
 */
#include "foundation/utilities/UtilValues.h"

#include <algorithm>

#include "engine/core/Text.h"
#include "foundation/logging/Debug.h"
#include "foundation/text/TextSource.h"
#include "foundation/text/TimeString.h"

namespace Util {
namespace {

constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kNoBreakSpace = "\u00A0";
constexpr size_t kGroupSize = 3;

std::string NoTimeLeft() { return "00" + TimeString::UI_MINUTE_SHORT() + " 00" + TimeString::UI_SECOND_SHORT(); }

/// The days, hours and minutes that are not zero, each with its unit.
std::vector<std::string> PartsAboveSeconds(TimeSpan span) {
    std::vector<std::string> parts;
    if (span.Days() > 0) parts.push_back(Concat(span.Days(), TimeString::UI_DAY_SHORT()));
    if (span.Hours() > 0) parts.push_back(Concat(span.Hours(), TimeString::UI_HOUR_SHORT()));
    if (span.Minutes() > 0) parts.push_back(Concat(span.Minutes(), TimeString::UI_MINUTE_SHORT()));
    return parts;
}

std::string SecondsPart(TimeSpan span) { return Concat(span.Seconds(), TimeString::UI_SECOND_SHORT()); }

/// A group mark that is not followed by three digits is another culture's decimal mark, as in "4,99".
std::optional<float> TryReadPrice(std::string_view number, const Culture& culture) {
    // Refused before parsing, so that "1e5" is not taken for a number with an exponent.
    if (number.find_first_of("eE") != number.npos) return std::nullopt;
    if (size_t mark = number.rfind(culture.groupMark); mark != number.npos) {
        std::string_view rest = number.substr(mark + 1);
        // Counts the digits right after the last group mark. With a comma as that mark, "1,234.56"
        // passes with "234", while "1.234,56" is refused for having two digits there.
        if (rest.substr(0, rest.find_first_not_of(kDigits)).size() != kGroupSize) return std::nullopt;
    }
    return TryParseFloat(number, NumberStyle::Any, culture);
}

}  // namespace

std::string TimeLeftToString(int seconds, bool hideSeconds, bool hideSecondsIfHours) {
    if (seconds <= 0) return NoTimeLeft();
    auto span = TimeSpan::FromSeconds(seconds);
    std::vector<std::string> parts = PartsAboveSeconds(span);
    // Below a minute this is false, so `hideSeconds` cannot remove the one part such a time has.
    // It is false again from an hour on: 3605 seconds still end in their 5 seconds.
    bool isMinutesOnly = span.TotalMinutes() >= 1 && span.TotalHours() < 1;
    if (!hideSecondsIfHours && !(hideSeconds && isMinutesOnly)) parts.push_back(SecondsPart(span));
    return Text::Join(" ", parts);
}

std::string TimeLeftToString2Units(int seconds) {
    if (seconds <= 0) return NoTimeLeft();
    auto span = TimeSpan::FromSeconds(seconds);
    std::vector<std::string> parts = PartsAboveSeconds(span);
    if (span.Seconds() > 0) parts.push_back(SecondsPart(span));
    // The parts run from largest to smallest, so cutting the tail keeps the largest two: 90061
    // seconds are 1 day, 1 hour, 1 minute and 1 second, and the first two stay.
    if (parts.size() > 2) parts.resize(2);
    return Text::Join(" ", parts);
}

std::string TimespanToFriendlyString(TimeSpan span, std::string_view formatString,
                                     std::string_view lessThanAMinuteString) {
    auto write = [&](int count, const char* singularKey, const char* pluralKey) {
        return Format(formatString, count, Tarvo::LocalizedText(count == 1 ? singularKey : pluralKey));
    };
    // Rounding comes before the choice of unit, so 40 minutes (0.67 hours) already read as 1 hour,
    // and minutes appear just for shorter spans. Days are counted in: two days give 48 hours.
    int hours = RoundToInt(static_cast<float>(span.TotalHours()));
    if (hours >= 1) return write(hours, "IG_EPOCH_HOUR", "IG_EPOCH_HOURS");
    if (span.Minutes() >= 1) return write(span.Minutes(), "IG_EPOCH_MINUTE", "IG_EPOCH_MINUTES");
    return std::string(lessThanAMinuteString);
}

int GetUnixTimestamp() { return GetUnixTimestamp(DateTime::UtcNow()); }

int GetUnixTimestamp(DateTime dateTime) { return ToInt(static_cast<double>(dateTime.ToUnixSeconds())); }

DateTime GetDateTimeFromUnixTimestamp(int secondsSince1970) {
    return DateTime::FromUnixSeconds(secondsSince1970).WithKind(DateTimeKind::Unspecified);
}

Color HexToColor(std::string_view hex, uint8_t alpha) {
    auto channel = [&](int start) {
        // Two hex digits make one channel: "FF8000" gives 255, 128 and 0.
        return static_cast<uint8_t>(ParseInt(Text::Substring(hex, start, 2), NumberStyle::Hex));
    };
    return Color::FromBytes(channel(0), channel(2), channel(4), alpha);
}

std::string ToHexString(int n) { return Format("{0:X}", n); }

float ExtractPriceFromString(std::string_view dirtyPrice) {
    // Logs without leaving: the search below finds no digit in an empty text, and the result is 0.
    if (dirtyPrice.empty()) Debug::LogError(Concat("Unable to parse price: ", dirtyPrice, " ", "The text is empty"));
    size_t first = dirtyPrice.find_first_of(kDigits);
    if (first == dirtyPrice.npos) return 0;
    size_t last = dirtyPrice.find_last_of(kDigits);
    // Cutting from the first digit to the last drops currency signs on either side, and a leading
    // minus too. No-break spaces go because they can separate groups of thousands.
    std::string number = Text::Replace(dirtyPrice.substr(first, last - first + 1), kNoBreakSpace, "");
    Culture swapped = Culture::Invariant();
    std::swap(swapped.decimalMark, swapped.groupMark);
    // The order settles ambiguous texts: "1,234" is 1.234 if the current culture has a decimal
    // comma, but 1234 if its comma marks groups. "4,99" fails for the invariant culture and is
    // read as 4.99 by the swapped one.
    for (const Culture& culture : {Culture::Current(), Culture::Invariant(), swapped}) {
        if (std::optional<float> price = TryReadPrice(number, culture)) return *price;
    }
    return 0;
}

bool SubClamp(float& f, float subVal, float clampVal) {
    f = std::max(f - subVal, clampVal);
    // Exact comparison works because `std::max` returns one of its two operands unchanged. Taking
    // 5 from 3 with a limit of 0 stores 0 and gives true; landing exactly on the limit counts as
    // well.
    return f == clampVal;
}

bool AddClamp(float& f, float addVal, float clampVal) {
    f = std::min(f + addVal, clampVal);
    return f == clampVal;
}

}  // namespace Util
