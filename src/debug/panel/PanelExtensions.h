#pragma once

#include "foundation/extensions/StringExtensions.h"

/// Small helpers of the debug panel.
namespace MorvaneDebugPanel::StringExtensions {

using Tarvo::StringExtensions::ToLowerNoSpaces;

/// The part from `start` for `length` characters, with the end clamped into the text. A start outside the text, or
/// an end before it, is an error of the text operation.
inline std::string SubstringSafe(const std::optional<std::string>& text, int start, int length) {
    if (!text || text->empty()) return {};
    const int end = std::clamp(start + length, 0, engine::Text::Length(*text));
    return engine::Text::Substring(*text, start, end - start);
}

}  // namespace MorvaneDebugPanel::StringExtensions
