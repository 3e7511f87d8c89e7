#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Culture.h"

/// What the readers and writers of dates and spans share.
namespace engine::TimePattern {

inline constexpr int kFractionDigits = 7;

/// A run of one field letter, such as "yyyy", or literal text when `field` is 0.
struct Token {
    char field = 0;
    int count = 0;
    std::string_view literal;
};

/// Cuts a pattern into runs of the letters in `fields` and literals. Throws FormatError for an unclosed quote.
std::vector<Token> Tokenize(std::string_view pattern, std::string_view fields);
/// The same for a date's pattern, which may be a one-letter name. `storage` keeps what the tokens point into.
std::vector<Token> TokenizeDate(std::string_view pattern, const Culture& culture, std::string& storage);
/// The first digits of the fraction of a second; an 'F' field drops trailing zeros.
std::string WriteFraction(int64_t ticks, const Token& token);
std::string WritePadded(int64_t number, int digits);

}  // namespace engine::TimePattern
