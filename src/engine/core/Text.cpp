/*
 * Handles UTF-8 text by characters: decoding, cutting, searching, splitting, trimming, changing
 * case and finding near matches. Positions and lengths in the interface count code points, while
 * the code inside works on byte offsets; `Advance` turns a count into an offset and `PositionOf`
 * turns an offset into a count, both by walking the text. The walks rest on `DecodeNext`, which
 * reads a damaged byte as one replacement character, so that bad input never stops them.
 */
#include "engine/core/Text.h"

#include <algorithm>
#include <bit>
#include <clocale>
#include <cwctype>
#include <numeric>
#include <utility>

#include "engine/core/Errors.h"

namespace engine::Text {
namespace {

constexpr size_t kNowhere = std::string_view::npos;

bool IsScalarValue(char32_t character) { return character < 0xD800 || (character > 0xDFFF && character <= 0x10FFFF); }

/// Whether the character just read, which took `bytes`, stood for a damaged byte.
bool IsDamaged(char32_t character, size_t bytes) { return character == kReplacementCharacter && bytes == 1; }

/// The byte offset `count` characters on from `offset`, or kNowhere when the text is too short.
size_t Advance(std::string_view text, size_t offset, int count) {
    // A negative count skips the loop and gives kNowhere. A count that stops exactly at the end of
    // the text is good and gives its size.
    for (; count > 0 && offset < text.size(); --count) DecodeNext(text, offset);
    return count == 0 ? offset : kNowhere;
}

size_t AdvanceOrThrow(std::string_view text, size_t offset, int count) {
    offset = Advance(text, offset, count);
    if (offset == kNowhere) {
        throw RangeError("The piece lies outside a text of " + std::to_string(Length(text)) + " characters");
    }
    return offset;
}

int PositionOf(std::string_view text, size_t offset) {
    return offset == kNowhere ? -1 : Length(text.substr(0, offset));
}

// `find` gets what is left of the text and returns where the next separator starts in it. There is
// one more piece than separators, so "a,,b" gives "a", "" and "b", and an empty text gives one
// empty piece.
template <class Find>
std::vector<std::string> SplitWhere(std::string_view text, size_t separatorSize, Find find) {
    std::vector<std::string> pieces;
    for (size_t end = find(text); end != kNowhere; end = find(text)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separatorSize);
    }
    pieces.emplace_back(text);
    return pieces;
}

/// The byte offsets at which what trimming keeps begins and ends; both are 0 when it keeps nothing.
std::pair<size_t, size_t> KeptBytes(std::string_view text, std::string_view characters) {
    std::u32string trimmed = Decode(characters);
    size_t begin = 0;
    size_t end = 0;
    for (size_t offset = 0; offset < text.size();) {
        size_t start = offset;
        char32_t character = DecodeNext(text, offset);
        // With no characters named, white space is trimmed.
        if (trimmed.empty() ? IsWhiteSpace(character) : trimmed.find(character) != kNowhere) continue;
        // `end` lies behind a kept character and so is above 0 once one is found; 0 marks that
        // none was. For "  a b " the result is 2 and 5.
        if (end == 0) begin = start;
        end = offset;
    }
    return {begin, end};
}

std::string ChangeCase(std::string_view text, wint_t (*change)(wint_t, locale_t)) {
    // Made once and kept for the whole run. Passing a locale of its own keeps the result
    // independent of `setlocale`; the "C" fallback changes ASCII letters only.
    static const locale_t kUnicode = [] {
        locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
        return locale ? locale : newlocale(LC_CTYPE_MASK, "C", nullptr);
    }();
    std::string changed;
    changed.reserve(text.size());
    for (size_t offset = 0; offset < text.size();) {
        size_t start = offset;
        char32_t character = DecodeNext(text, offset);
        if (IsDamaged(character, offset - start)) {
            // Copied as it is, since `Append` would put three bytes in its place.
            changed += text[start];
        } else {
            Append(changed, change(character, kUnicode));
        }
    }
    return changed;
}

// Counts the insertions, deletions and replacements of bytes that turn one text into the other.
// After each letter of `from`, `row[i]` is the distance from the letters so far to the first `i`
// bytes of `to`; "cat" to "cut" ends at 1.
size_t EditDistance(std::string_view from, std::string_view to) {
    std::vector<size_t> row(to.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (char letter : from) {
        size_t diagonal = row[0]++;
        for (size_t i = 0; i < to.size(); ++i) {
            size_t best = std::min({row[i] + 1, row[i + 1] + 1, diagonal + (letter != to[i])});
            // Saves the old entry, the diagonal neighbour of the next column, before the new one
            // covers it.
            diagonal = std::exchange(row[i + 1], best);
        }
    }
    return row.back();
}

}  // namespace

// `offset` must lie inside the text. It moves past a whole sequence only after every check has
// passed; otherwise it moves by one byte, so the next call starts right behind the damaged one.
char32_t DecodeNext(std::string_view text, size_t& offset) {
    constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    auto lead = static_cast<unsigned char>(text[offset++]);
    size_t length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4 || offset + length - 1 > text.size()) return kReplacementCharacter;
    // The shift binds first, and its result masks off the length bits. For "é", bytes C3 A9, the
    // lead leaves 3, and 3 << 6 | 0x29 is 0xE9.
    char32_t character = lead & 0x7F >> length;
    for (char byte : text.substr(offset, length - 1)) {
        if ((byte & 0xC0) != 0x80) return kReplacementCharacter;
        character = character << 6 | (byte & 0x3F);
    }
    // Refuses characters written in more bytes than they need, such as C0 AF for '/', as well as
    // surrogates.
    if (character < kSmallestOfLength[length] || !IsScalarValue(character)) return kReplacementCharacter;
    offset += length - 1;
    return character;
}

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    for (size_t offset = 0; offset < text.size();) characters += DecodeNext(text, offset);
    return characters;
}

void Append(std::string& text, char32_t character) {
    constexpr unsigned char kLeadBits[] = {0x00, 0xC0, 0xE0, 0xF0};
    if (!IsScalarValue(character)) character = kReplacementCharacter;
    // The number of bytes after the lead: 0xE9 needs one, which gives C3 and then A9.
    int following = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
    text += static_cast<char>(kLeadBits[following] | character >> 6 * following);
    while (following-- > 0) text += static_cast<char>(0x80 | (character >> 6 * following & 0x3F));
}

std::string Encode(std::u32string_view characters) {
    std::string text;
    for (char32_t character : characters) Append(text, character);
    return text;
}

// A damaged byte comes back as three bytes and so differs, whereas a replacement character that
// was in the text comes back unchanged.
bool IsValid(std::string_view text) { return Encode(Decode(text)) == text; }

int Length(std::string_view text) {
    int length = 0;
    for (size_t offset = 0; offset < text.size(); ++length) DecodeNext(text, offset);
    return length;
}

// A start equal to the length gives an empty text; a negative or larger one throws.
std::string Substring(std::string_view text, int start) {
    return std::string(text.substr(AdvanceOrThrow(text, 0, start)));
}

std::string Substring(std::string_view text, int start, int length) {
    size_t begin = AdvanceOrThrow(text, 0, start);
    return std::string(text.substr(begin, AdvanceOrThrow(text, begin, length) - begin));
}

// Accepts any length: when the text is too short, `Advance` returns `npos`, which `substr` takes
// as everything.
std::string Left(std::string_view text, int length) {
    return std::string(text.substr(0, Advance(text, 0, std::max(length, 0))));
}

std::string Right(std::string_view text, int length) {
    return Substring(text, std::max(Length(text) - std::max(length, 0), 0));
}

// A start outside the text becomes `npos`, from which `find` finds nothing, so the result is -1.
int IndexOf(std::string_view text, std::string_view piece, int start) {
    return PositionOf(text, text.find(piece, Advance(text, 0, start)));
}

int LastIndexOf(std::string_view text, std::string_view piece) { return PositionOf(text, text.rfind(piece)); }
bool Contains(std::string_view text, std::string_view piece) { return text.find(piece) != kNowhere; }

std::vector<std::string> Split(std::string_view text, char separator) { return SplitAny(text, {&separator, 1}); }

// An empty separator leaves the text whole; searching for it would match at 0 without end.
std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    return SplitWhere(text, separator.size(),
                      [&](std::string_view rest) { return separator.empty() ? kNowhere : rest.find(separator); });
}

// Each byte of `separators` counts by itself, so a separator outside ASCII is not matched as one
// character.
std::vector<std::string> SplitAny(std::string_view text, std::string_view separators) {
    return SplitWhere(text, 1, [&](std::string_view rest) { return rest.find_first_of(separators); });
}

std::vector<std::string> SplitNonEmpty(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces = SplitAny(text, separators);
    std::erase(pieces, "");
    return pieces;
}

std::string Join(std::string_view separator, std::span<const std::string> pieces) {
    std::string text;
    // The first piece is known by its address, so empty pieces still get their separators.
    for (const std::string& piece : pieces) text.append(&piece == pieces.data() ? "" : separator).append(piece);
    return text;
}

// Replacements are not searched again, and an empty `piece` changes nothing.
std::string Replace(std::string_view text, std::string_view piece, std::string_view replacement) {
    return Join(replacement, Split(text, piece));
}

bool IsWhiteSpace(char32_t character) {
    constexpr std::u32string_view kSpaces = U" \t\n\v\f\r\x85\u00A0\u1680\u2028\u2029\u202F\u205F\u3000";
    return kSpaces.find(character) != kNowhere || (character >= 0x2000 && character <= 0x200A);
}

bool IsBlank(std::string_view text) { return KeptBytes(text, {}).second == 0; }

std::string Trim(std::string_view text, std::string_view characters) {
    auto [begin, end] = KeptBytes(text, characters);
    return std::string(text.substr(begin, end - begin));
}

std::string TrimStart(std::string_view text, std::string_view characters) {
    auto [begin, end] = KeptBytes(text, characters);
    // `begin` is 0 as well when nothing is kept, and would then return the whole text.
    return std::string(end == 0 ? "" : text.substr(begin));
}

std::string TrimEnd(std::string_view text, std::string_view characters) {
    return std::string(text.substr(0, KeptBytes(text, characters).second));
}

// Counts characters, not bytes, and never shortens the text.
std::string PadLeft(std::string_view text, int length, char padding) {
    return std::string(std::max(length - Length(text), 0), padding).append(text);
}

std::string PadRight(std::string_view text, int length, char padding) {
    return std::string(text).append(std::max(length - Length(text), 0), padding);
}

std::string ToLower(std::string_view text) { return ChangeCase(text, towlower_l); }
std::string ToUpper(std::string_view text) { return ChangeCase(text, towupper_l); }
bool EqualsIgnoreCase(std::string_view a, std::string_view b) { return a == b || ToLower(a) == ToLower(b); }

bool ContainsIgnoreCase(std::string_view text, std::string_view piece) {
    return Contains(ToLower(text), ToLower(piece));
}

// Returns the first of equally near candidates in its own spelling, however far it is from `name`.
std::optional<std::string> Nearest(std::string_view name, std::span<const std::string> candidates) {
    if (candidates.empty()) return std::nullopt;
    std::string sought = ToLower(name);
    return *std::ranges::min_element(
        candidates, {}, [&](const std::string& candidate) { return EditDistance(sought, ToLower(candidate)); });
}

}  // namespace engine::Text
