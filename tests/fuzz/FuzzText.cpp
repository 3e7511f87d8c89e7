/*
 * Tries the input as each kind of text value, writes back what was understood and reads it again,
 * expecting an equal value.
 */
#include <cstdint>

#include "engine/core/DateTime.h"
#include "engine/core/Errors.h"
#include "engine/core/Format.h"
#include "engine/core/Json.h"

using namespace engine;

/// JSON, numbers, dates and format patterns are either read or refused, and what is read survives being written.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // The second read uses Parse outside a try block, so written text that is refused also ends
    // the run.
    if (auto value = Json::TryParse(text); value && Json::Parse(Json::Write(*value)) != *value) __builtin_trap();
    // NaN is left out because it never compares equal to itself.
    if (auto real = TryParseDouble(text, NumberStyle::Any); real && !std::isnan(*real)) {
        if (ParseDouble(ToText(*real, "R")) != *real) __builtin_trap();
    }
    if (auto whole = TryParseInt64(text, NumberStyle::Any); whole && ParseInt64(ToText(*whole)) != *whole)
        __builtin_trap();
    if (auto date = DateTime::TryParse(text, DateStyle::Universal)) {
        if (DateTime::Parse(date->ToString("o"), DateStyle::Universal) != *date) __builtin_trap();
    }
    if (auto span = TimeSpan::TryParse(text); span && TimeSpan::Parse(span->ToString()) != *span) __builtin_trap();
    try {
        // The input is the pattern here, applied to extreme values of several types; only
        // FormatError is accepted.
        Format(text, -1234.5, INT64_MIN, DateTime::MaxValue(), TimeSpan::MinValue(), 1e-30f);
    } catch (const FormatError&) {
    }
    return 0;
}
