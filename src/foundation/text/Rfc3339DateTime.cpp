/*
 * Converts between `DateTime` and RFC 3339 text: reading tries a list of patterns until one fits,
 * and writing uses a single form with three fraction digits. Anything finer than a millisecond is
 * therefore lost in writing.
 */
#include "foundation/text/Rfc3339DateTime.h"

#include "engine/core/Errors.h"
#include "engine/core/Format.h"

using namespace engine;

namespace Tarvo::Rfc3339DateTime {
namespace {

constexpr std::string_view format = "yyyy-MM-dd'T'HH:mm:ss.fffK";
constexpr std::string_view formats[] = {
    "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK",
    "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'ffffffK",
    "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffK",
    "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'ffffK",
    "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffK",
    "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'ffK",
    "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fK",
    "yyyy'-'MM'-'dd'T'HH':'mm':'ssK",
    "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK",
    "yyyy'-'MM'-'dd HH':'mm':'ss'Z'",
    "yyyy'-'MM'-'dd'T'HH':'mm':'ss",
};

}  // namespace

std::string_view Rfc3339DateTimeFormat() { return format; }
std::span<const std::string_view> Rfc3339DateTimePatterns() { return formats; }

bool TryParse(std::string_view s, DateTime& result) {
    // Stops at the first pattern that fits; `result` is not touched until then.
    for (std::string_view pattern : formats) {
        if (std::optional<DateTime> moment = DateTime::TryParseExact(s, pattern, DateStyle::Universal)) {
            result = *moment;
            return true;
        }
    }
    // Written on failure too, so a default placed in `result` beforehand does not survive.
    result = DateTime::MinValue();
    return false;
}

DateTime Parse(std::string_view s) {
    DateTime result;
    if (TryParse(s, result)) return result;
    throw FormatError(Format("{0} is not a valid RFC 3339 string representation of a date and time.", s));
}

std::string ToString(DateTime utcDateTime) {
    // Another kind of time is refused, not converted, so the caller must turn a local time into
    // UTC first.
    if (utcDateTime.Kind() != DateTimeKind::Utc) throw ArgumentError("utcDateTime");
    return utcDateTime.ToString(format, Culture::Invariant());
}

}  // namespace Tarvo::Rfc3339DateTime
