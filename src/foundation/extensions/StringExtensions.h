/*
 * Small text helpers that return new strings and leave their input as it was.
 */
#pragma once

#include "engine/core/Text.h"

namespace Tarvo::StringExtensions {

inline std::string EmptyIfNull(const std::optional<std::string>& text) { return text.value_or(""); }

inline std::string CapitalizeFirstLetter(std::string_view text) {
    std::string first = engine::Text::Left(text, 1);
    // The rest is cut by the byte length of the original letter, so a letter of several bytes is
    // skipped whole.
    return engine::Text::ToUpper(first).append(text.substr(first.size()));
}

/// Tabs and other white space stay.
inline std::string ToLowerNoSpaces(std::string_view text) {
    return engine::Text::ToLower(engine::Text::Replace(text, " ", ""));
}

}  // namespace Tarvo::StringExtensions
