/*
 * Rebuilds an enumeration's names and values at run time from the text of its declaration, then
 * translates between the two. The constructor cuts the list at commas and works out each value
 * with the entries read so far, so an item can refer to an earlier name. Evaluate reads terms with
 * the same TryParse that callers use, and a term it cannot read ends the process.
 */
#include "engine/core/Enum.h"

#include <strings.h>

#include <algorithm>
#include <charconv>

#include "engine/core/Errors.h"

namespace engine {
namespace {

std::string_view Stripped(std::string_view text, std::string_view characters = " \t\r\n") {
    const size_t first = text.find_first_not_of(characters);
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(characters) - first + 1);
}

// Empty pieces are kept, so n separators give n + 1 pieces and an empty text gives one. They are
// views into the text.
std::vector<std::string_view> Pieces(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        pieces.push_back(Stripped(text.substr(0, end)));
    }
    pieces.push_back(Stripped(text));
    return pieces;
}

std::optional<int> WholeNumber(std::string_view text, int base = 10) {
    int value = 0;
    // from_chars accepts a minus sign but not a plus.
    if (text.starts_with('+')) text.remove_prefix(1);
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value, base);
    return error == std::errc() && end == text.end() ? std::optional(value) : std::nullopt;
}

int Evaluate(std::string_view expression, const EnumInfo& earlier) {
    int value = 0;
    // Splitting at | first follows C++, where << binds tighter: 1 << 2 | 1 is 4 | 1 = 5.
    for (std::string_view term : Pieces(expression, '|')) {
        term = Stripped(term, " ()");
        if (const size_t shift = term.find("<<"); shift != term.npos) {
            value |= Evaluate(term.substr(0, shift), earlier) << Evaluate(term.substr(shift + 2), earlier);
            continue;
        }
        const auto number =
            term.starts_with("0x") ? WholeNumber(term.substr(2), 16) : earlier.TryParse(term, Casing::Exact);
        if (!number) Fatal(std::string(earlier.Name()) + " has a value that cannot be read: " + std::string(term));
        value |= *number;
    }
    return value;
}

}  // namespace

EnumInfo::EnumInfo(const char* name, const char* declaration) : m_name(name) {
    int64_t next = 0;
    for (std::string_view item : Pieces(declaration, ',')) {
        if (item.empty()) continue;
        const size_t equals = item.find('=');
        if (equals != item.npos) next = Evaluate(item.substr(equals + 1), *this);
        // Counts on from the last value, so Calm, Angry = 4, Asleep gives 0, 4 and 5. The 64-bit
        // counter can step past the largest int.
        m_entries.push_back({std::string(Stripped(item.substr(0, equals))), static_cast<int>(next++)});
    }
}

// Joined flags count as defined when an entry has exactly that value.
bool EnumInfo::IsDefined(int value) const {
    return std::ranges::find(m_entries, value, &Entry::value) != m_entries.end();
}

std::string EnumInfo::NameOf(int value) const {
    const auto entry = std::ranges::find(m_entries, value, &Entry::value);
    return entry != m_entries.end() ? entry->name : std::to_string(value);
}

std::optional<int> EnumInfo::TryParse(std::string_view text, Casing casing) const {
    // A number is accepted without a look at the entries.
    if (const std::optional<int> number = WholeNumber(Stripped(text))) return number;
    int value = 0;
    for (const std::string_view name : Pieces(text, ',')) {
        const auto entry = std::ranges::find_if(m_entries, [&](const Entry& candidate) {
            // strncasecmp compares just the given length, so without equal sizes a prefix would
            // match.
            if (casing == Casing::Exact || candidate.name.size() != name.size()) return candidate.name == name;
            return strncasecmp(candidate.name.c_str(), name.data(), name.size()) == 0;
        });
        if (entry == m_entries.end()) return std::nullopt;
        // Several names merge as flags: values 1 and 4 give 5.
        value |= entry->value;
    }
    return value;
}

int EnumInfo::Parse(std::string_view text, Casing casing) const {
    if (const std::optional<int> value = TryParse(text, casing)) return *value;
    throw ArgumentError("Requested value '" + std::string(text) + "' was not found.");
}

}  // namespace engine
