#pragma once

#include <optional>
#include <string>

#include "engine/core/DateTime.h"

/// The regional layer's helpers for dates, which are local wall-clock times.
namespace DateTimeUlti {

/// A date, or a text that `DateTime::Parse` reads as one.
struct DateOrText : engine::DateTime {
    DateOrText(engine::DateTime date) : DateTime(date) {}
    DateOrText(const char* text) : DateTime(Parse(text)) {}
    DateOrText(const std::string& text) : DateTime(Parse(text)) {}
};

/// `a` minus `b`.
engine::TimeSpan GetTimeSpan(DateOrText a, DateOrText b);
// Bounds are inclusive.
bool CheckDate(engine::DateTime check, std::optional<engine::DateTime> start, std::optional<engine::DateTime> end);
bool IsBetweenPeriod(engine::DateTime check, DateOrText start, DateOrText end);
bool IsOverBeginTime(engine::DateTime check, DateOrText start);

/// Unix seconds, to the nearest.
int64_t GetTimeStamp(engine::DateTime date);
engine::DateTime GetDateTime(int64_t unixSeconds);
/// Throws for a text that is not a whole number.
engine::DateTime GetDateTime(std::string_view unixSeconds);

/// Never negative.
engine::TimeSpan GetLeftoverSecondsByDateTime(engine::DateTime start, engine::DateTime end);
/// Weeks begin on Monday, and the first is the one that holds 1 January.
int GetWeekOfYear(engine::DateTime date);
/// The two largest units; unless `getTime` is set, after the word for "remaining".
std::string GetLeftoverTimeString(engine::TimeSpan span, bool getTime);

}  // namespace DateTimeUlti
