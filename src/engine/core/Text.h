#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Operations on UTF-8 text. Lengths and positions count characters, never bytes. A damaged byte counts as one
/// character and is kept as it is.
namespace engine::Text {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

/// The character at byte `offset`, which moves past it. A damaged byte reads as kReplacementCharacter.
char32_t DecodeNext(std::string_view text, size_t& offset);
std::u32string Decode(std::string_view text);
void Append(std::string& text, char32_t character);
std::string Encode(std::u32string_view characters);
bool IsValid(std::string_view text);

int Length(std::string_view text);
/// These throw RangeError when the piece does not lie inside the text.
std::string Substring(std::string_view text, int start);
std::string Substring(std::string_view text, int start, int length);
/// The first or last `length` characters, or all when there are fewer.
std::string Left(std::string_view text, int length);
std::string Right(std::string_view text, int length);
/// These give -1 when `piece` is absent.
int IndexOf(std::string_view text, std::string_view piece, int start = 0);
int LastIndexOf(std::string_view text, std::string_view piece);
bool Contains(std::string_view text, std::string_view piece);

/// Empty pieces are kept, so an empty text gives one empty piece.
std::vector<std::string> Split(std::string_view text, char separator);
std::vector<std::string> Split(std::string_view text, std::string_view separator);
/// Splits at each of the ASCII characters in `separators`.
std::vector<std::string> SplitAny(std::string_view text, std::string_view separators);
/// As SplitAny, but drops the empty pieces.
std::vector<std::string> SplitNonEmpty(std::string_view text, std::string_view separators);
std::string Join(std::string_view separator, std::span<const std::string> pieces);
/// Replaces every occurrence, from left to right. An empty `piece` changes nothing.
std::string Replace(std::string_view text, std::string_view piece, std::string_view replacement);

bool IsWhiteSpace(char32_t character);
/// Empty, or nothing but white space.
bool IsBlank(std::string_view text);
/// These remove white space, or else any of the given `characters`.
std::string Trim(std::string_view text, std::string_view characters = {});
std::string TrimStart(std::string_view text, std::string_view characters = {});
std::string TrimEnd(std::string_view text, std::string_view characters = {});
std::string PadLeft(std::string_view text, int length, char padding = ' ');
std::string PadRight(std::string_view text, int length, char padding = ' ');

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool ContainsIgnoreCase(std::string_view text, std::string_view piece);

/// The candidate that needs the fewest edits to become `name`, for "did you mean" messages.
std::optional<std::string> Nearest(std::string_view name, std::span<const std::string> candidates);

}  // namespace engine::Text
