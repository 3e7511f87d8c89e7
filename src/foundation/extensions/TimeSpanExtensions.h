#pragma once

#include "engine/core/TimeSpan.h"

/// Spans with fixed unit letters, for developer screens.
namespace Tarvo::TimeSpanExtensions {

inline constexpr std::string_view ZeroMSString = "00m 00s";

/// The two largest units: "1d 02h".
std::string ToStringWithMostRelevantPairDHMS(engine::TimeSpan span);
/// From the largest unit down to seconds: "03m 04s".
std::string ToStringRelevantDHMS(engine::TimeSpan span);
/// "02:03:04"; days are not shown.
std::string ToStringHMS(engine::TimeSpan span);
inline engine::TimeSpan Min(engine::TimeSpan t1, engine::TimeSpan t2) { return t1 < t2 ? t1 : t2; }
inline engine::TimeSpan Max(engine::TimeSpan t1, engine::TimeSpan t2) { return t1 < t2 ? t2 : t1; }

}  // namespace Tarvo::TimeSpanExtensions
