/*
 * Turns dotted text into a version of two to four non-negative numbers, or logs an error and gives
 * nothing; the build's own version takes the same path.
 */
#include "app/boot/AppVersion.h"

#include "engine/core/Format.h"
#include "engine/core/Text.h"
#include "engine/platform/BuildInfo.h"
#include "foundation/logging/ZQ.h"

using namespace engine;

std::optional<AppVersion> AppVersion::Read(std::string_view text) {
    constexpr size_t kFewestNumbers = 2, kMostNumbers = 4;
    const std::vector<std::string> pieces = Text::Split(text, '.');
    AppVersion version;
    for (const std::string& piece : pieces) {
        const std::optional<int> number = TryParseInt(piece);
        if (number && *number >= 0) version.m_numbers.push_back(*number);
    }
    const size_t count = version.m_numbers.size();
    // Pieces that fail to parse were skipped, so the counts must agree: "1.x.3" leaves two numbers
    // from three pieces and is refused.
    if (count == pieces.size() && count >= kFewestNumbers && count <= kMostNumbers) return version;
    ZQ::Flow.Error(Concat("\"", text, "\" is not a version"));
    return std::nullopt;
}

std::optional<AppVersion> AppVersion::Current() { return Read(BuildInfo::Version()); }
