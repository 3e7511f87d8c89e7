/*
 * Turns the patterns of dates and time spans into tokens and writes the digits that fields ask
 * for. A date's pattern goes through Expand, which replaces a one-letter name, before Tokenize
 * cuts it up. Literals are views into the pattern, so its text must outlive the tokens.
 */
#include "engine/core/TimePattern.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/core/Format.h"
#include "engine/core/Text.h"
#include "engine/core/TimeSpan.h"

namespace engine::TimePattern {
namespace {

std::string Expand(std::string_view pattern, const Culture& culture) {
    // A longer pattern is taken as written; an empty one counts as 'G'.
    if (pattern.size() > 1) return std::string(pattern);
    switch (pattern.empty() ? 'G' : pattern[0]) {
        case 'd': return std::string(culture.shortDatePattern);
        case 'D': return std::string(culture.longDatePattern);
        case 't': return std::string(culture.shortTimePattern);
        case 'T': return std::string(culture.longTimePattern);
        case 'g': return Concat(culture.shortDatePattern, " ", culture.shortTimePattern);
        case 'G': return Concat(culture.shortDatePattern, " ", culture.longTimePattern);
        case 'f': return Concat(culture.longDatePattern, " ", culture.shortTimePattern);
        case 'F': return Concat(culture.longDatePattern, " ", culture.longTimePattern);
        case 'o':
        case 'O': return "yyyy-MM-dd'T'HH:mm:ss.fffffffK";
        case 'r':
        case 'R': return "ddd, dd MMM yyyy HH:mm:ss 'GMT'";
        case 's': return "yyyy-MM-dd'T'HH:mm:ss";
        case 'u': return "yyyy-MM-dd HH:mm:ss'Z'";
        default: throw FormatError(Format("\"{0}\" is not a date pattern", pattern));
    }
}

}  // namespace

std::vector<Token> Tokenize(std::string_view pattern, std::string_view fields) {
    std::vector<Token> tokens;
    for (std::string_view rest = pattern; !rest.empty();) {
        char symbol = rest[0];
        size_t length = 1;
        if (fields.find(symbol) != fields.npos) {
            // A run that reaches the end gives npos, which the minimum turns into the remaining
            // size.
            length = std::min(rest.find_first_not_of(symbol), rest.size());
            tokens.push_back({symbol, static_cast<int>(length), {}});
        } else if (symbol == '\'' || symbol == '"') {
            // A missing closing quote gives npos, and adding 1 wraps it to 0, the value tested
            // below. For 'T' the length is 3 and the literal is the one character between the
            // quotes.
            length = rest.find(symbol, 1) + 1;
            if (length == 0) throw FormatError(Format("The pattern \"{0}\" has an unclosed quote", pattern));
            tokens.push_back({.literal = rest.substr(1, length - 2)});
        } else if (symbol == '\\') {
            // A backslash at the very end has nothing to escape and gives an empty literal.
            length = std::min<size_t>(2, rest.size());
            tokens.push_back({.literal = rest.substr(1, 1)});
        } else if (symbol != '%') {  // "%d" is the field, where "d" alone would name a whole pattern
            tokens.push_back({.literal = rest.substr(0, 1)});
        }
        rest.remove_prefix(length);
    }
    return tokens;
}

std::vector<Token> TokenizeDate(std::string_view pattern, const Culture& culture, std::string& storage) {
    // The tokens view this string, so the caller must leave it unchanged while using them.
    storage = Expand(pattern, culture);
    return Tokenize(storage, "yMdHhmsfFtKz");
}

std::string WriteFraction(int64_t ticks, const Token& token) {
    // For 1.05 s the remainder is 500,000 ticks, padded to "0500000". Three 'f' letters write
    // "050", and three 'F' letters write "05".
    std::string digits = WritePadded(ticks % TimeSpan::kTicksPerSecond, kFractionDigits).substr(0, token.count);
    return token.field == 'F' ? Text::TrimEnd(digits, "0") : digits;
}

std::string WritePadded(int64_t number, int digits) { return Text::PadLeft(ToText(std::abs(number)), digits, '0'); }

}  // namespace engine::TimePattern
