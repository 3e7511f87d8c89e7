/*
 * Parses dotted version numbers into a fixed array of four parts, where unused places hold -1, and
 * orders versions by comparing those arrays.
 */
#pragma once

#include <array>
#include <compare>
#include <optional>
#include <string_view>

#include "engine/core/Errors.h"
#include "engine/core/Format.h"
#include "engine/core/Text.h"

namespace engine {

/// Two to four numbers joined by dots, compared part by part. A missing part is lower than 0, so 1.2 < 1.2.0.
class Version {
public:
    static std::optional<Version> TryParse(std::string_view text) {
        Version version;
        const std::vector<std::string> parts = Text::Split(text, '.');
        // Also keeps the loop below within the array: "1" and "1.2.3.4.5" both end here.
        if (parts.size() < 2 || parts.size() > version.m_parts.size()) return std::nullopt;
        for (size_t i = 0; i < parts.size(); ++i) {
            // An unreadable part becomes -1, so one test rejects both "1.x" and "1.-2".
            version.m_parts[i] = TryParseInt(parts[i]).value_or(kMissing);
            if (version.m_parts[i] < 0) return std::nullopt;
        }
        return version;
    }

    static Version Parse(std::string_view text) {
        if (const std::optional<Version> version = TryParse(text)) return *version;
        throw FormatError(Concat("'", text, "' is not a version"));
    }

    // Compares m_parts from the first on: 1.2 is {1, 2, -1, -1}, below 1.2.0 as {1, 2, 0, -1}.
    auto operator<=>(const Version&) const = default;

private:
    static constexpr int kMissing = -1;

    std::array<int, 4> m_parts{kMissing, kMissing, kMissing, kMissing};
};

}  // namespace engine
