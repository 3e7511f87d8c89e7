#pragma once

#include "engine/core/DateTime.h"

/// Points in time as RFC 3339 text, such as "2024-05-01T12:34:56.789Z".
namespace Tarvo::Rfc3339DateTime {

std::string_view Rfc3339DateTimeFormat();
/// What reading accepts.
std::span<const std::string_view> Rfc3339DateTimePatterns();

/// The result is in UTC, as which a text without a zone mark is taken. A failure writes the smallest date.
bool TryParse(std::string_view s, engine::DateTime& result);
/// Throws `FormatError`.
engine::DateTime Parse(std::string_view s);
/// Throws `ArgumentError` for a time that is not marked as UTC.
std::string ToString(engine::DateTime utcDateTime);

}  // namespace Tarvo::Rfc3339DateTime
