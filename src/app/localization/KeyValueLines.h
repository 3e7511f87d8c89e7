#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The format of the language file: lines of "key = value".
namespace KeyValueLines {

struct Entry {
    std::string key;
    std::string value;
};

/// The lines, without the control bytes that they start with. Blank lines and "#" comments are left out.
std::vector<std::string_view> Split(std::string_view text);
/// Nothing for a line without a key or without a value.
std::optional<Entry> Parse(std::string_view line);

}  // namespace KeyValueLines
