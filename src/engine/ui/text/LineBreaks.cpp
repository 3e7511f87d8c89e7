/*
 * Sorts single characters by looking them up in short fixed sets or comparing code points, and
 * builds from these tests the rule for where a line may end.
 */
#include "engine/ui/text/LineBreaks.h"

#include <string_view>

namespace engine {

namespace {

constexpr std::u32string_view kBlanks = U" \t\r\n\u200b\u3000";
constexpr std::u32string_view kNeverFirst = U"，。、！？；：）》」』】”’…％～·,.!?;:)]}%";
constexpr std::u32string_view kNeverLast = U"（《「『【“‘￥¥([{";
constexpr std::u32string_view kClauseEnds = U"，。、！？；：…";
constexpr char32_t kFirstIdeographic = 0x2e80;

bool IsAmong(std::u32string_view set, char32_t character) { return set.find(character) != set.npos; }

bool IsDigit(char32_t character) { return character >= U'0' && character <= U'9'; }

}  // namespace

bool IsBlankCharacter(char32_t character) { return IsAmong(kBlanks, character); }

bool IsIdeographic(char32_t character) { return character >= kFirstIdeographic; }

bool EndsClause(char32_t character) { return IsAmong(kClauseEnds, character); }

bool MayBreakBetween(char32_t before, char32_t after) {
    // The bans come before the permissions below, so 中 and a following ， stay together although
    // both count as ideographic. Refusing a blank as `after` keeps a run of blanks on the line it
    // ends.
    if (IsBlankCharacter(after) || IsAmong(kNeverFirst, after) || IsAmong(kNeverLast, before)) return false;
    if (IsDigit(before) && IsIdeographic(after)) return false;  // a number keeps its unit: 16时, 3个
    return IsBlankCharacter(before) || IsIdeographic(before) || IsIdeographic(after);
}

}  // namespace engine
