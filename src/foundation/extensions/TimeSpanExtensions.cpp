/*
 * Picks a format by the size of the span, testing the largest unit first. Smaller units are cut
 * off and not rounded: 1 day, 2 hours and 59 minutes gives "1d 02h".
 */
#include "foundation/extensions/TimeSpanExtensions.h"

#include "engine/core/Format.h"

using namespace engine;

namespace Tarvo::TimeSpanExtensions {

std::string ToStringWithMostRelevantPairDHMS(TimeSpan span) {
    if (span == TimeSpan::Zero()) return std::string(ZeroMSString);
    // The `%` makes the single `d` a custom format for the day count without padding.
    if (span.TotalDays() >= 1) return Format("{0:%d}d {1:hh}h", span, span);
    if (span.TotalHours() >= 1) return Format("{0:hh}h {1:mm}m", span, span);
    return Format("{0:mm}m {1:ss}s", span, span);
}

std::string ToStringRelevantDHMS(TimeSpan span) {
    if (span.TotalDays() >= 1) return Format("{0:%d}d {1:hh}h {2:mm}m {3:ss}s", span, span, span, span);
    if (span.TotalHours() >= 1) return Format("{0:hh}h {1:mm}m {2:ss}s", span, span, span);
    if (span.TotalMinutes() >= 1) return Format("{0:mm}m {1:ss}s", span, span);
    // Less than a second, negative spans included, gives "0s".
    return span.TotalSeconds() >= 1 ? Format("{0:ss}s", span) : "0s";
}

std::string ToStringHMS(TimeSpan span) { return span.ToString(R"(hh\:mm\:ss)"); }

}  // namespace Tarvo::TimeSpanExtensions
