/*
 * Cuts a language file's text into lines, and a line into its key and value. Split returns views
 * into the caller's text, which must outlive them, while an Entry owns its strings.
 */
#include "app/localization/KeyValueLines.h"

#include <algorithm>

#include "engine/core/Text.h"

using namespace engine;

std::vector<std::string_view> KeyValueLines::Split(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        // Without the cast, the bytes of Chinese text would be negative where char is signed, and
        // be dropped as control bytes.
        if (static_cast<unsigned char>(text.front()) < ' ') {
            text.remove_prefix(1);
            continue;
        }
        const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
        if (!line.starts_with('#') && !Text::IsBlank(line)) lines.push_back(line);
        text.remove_prefix(line.size());
    }
    return lines;
}

// Only the first run of "=" after the key splits the line, so "a = b = c" gives "a" and "b = c".
std::optional<KeyValueLines::Entry> KeyValueLines::Parse(std::string_view line) {
    const size_t keyStart = line.find_first_not_of('=');
    const size_t keyEnd = line.find('=', keyStart);
    const size_t valueStart = line.find_first_not_of('=', keyEnd);
    if (valueStart == std::string_view::npos) return std::nullopt;
    return Entry{Text::Trim(line.substr(keyStart, keyEnd - keyStart)),
                 Text::Replace(Text::Trim(line.substr(valueStart)), "\\n", "\n")};
}
