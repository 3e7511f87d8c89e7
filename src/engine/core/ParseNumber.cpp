/*
 * Turns text into integers, floating-point numbers, Decimals and booleans, and on failure either
 * throws or returns nothing. The integer and real functions trim the text and call the `Read` for
 * their kind of number. Apart from hexadecimal integers and the names of special reals, this runs
 * a `NumberScanner`, which reduces sign, currency, group marks and exponent to plain digits and a
 * power of ten; `Decimal::Parse` drives the scanner itself. The digits are then rebuilt into text
 * that no longer depends on the culture. A `Failure` travels back with the value, so `Parse` and
 * `TryParse` differ only in how they report it.
 */
#include <algorithm>
#include <charconv>
#include <cstdlib>

#include "engine/core/Decimal.h"
#include "engine/core/Errors.h"
#include "engine/core/Format.h"
#include "engine/core/Text.h"

namespace engine {
namespace {

constexpr int kMaxQuotedLength = 40;
// Caps a written exponent so that its running value cannot overflow: one more step from the cap
// gives at most 10'000'000'009, which fits in 64 bits.
constexpr int64_t kExponentLimit = 1'000'000'000;
// The most decimal digits an `int64_t` can have. A nonzero digit with more zeros than this behind
// it fits no integer read here.
constexpr int kMaxIntegerDigits = 19;

enum class Failure { None, Unreadable, Overflow };

template <class Number>
struct Parsed {
    Number value{};
    Failure failure = Failure::None;
};

/// Splits a number's text into its sign, its digits and the power of ten by which to multiply them.
class NumberScanner {
public:
    // Keeps a view of `text` and a reference to `culture`, so both must outlive the scanner.
    // `Scan` uses up the text, so it can run only once.
    NumberScanner(std::string_view text, NumberStyle style, const Culture& culture)
        : m_rest(text), m_style(style), m_culture(culture) {}

    // Succeeds only when the whole text is used up. Under `Any`, "(1,234.50)" with ',' and '.' as
    // the culture's marks gives the digits "123450", the exponent -2 and a negative sign. Other
    // styles allow nothing but a sign before the digits.
    bool Scan() {
        bool isLoose = m_style == NumberStyle::Any;
        bool inParentheses = isLoose && Take("(");
        if (isLoose) TakeCurrency();
        bool isSigned = inParentheses || TakeSign(isNegative);
        if (isLoose) TakeCurrency();
        if (!TakeDigits()) return false;
        if (isLoose) TakeCurrency();
        // A trailing sign is looked for only when nothing before the digits gave one, since
        // `TakeSign` overwrites `isNegative` and would turn "-5" positive.
        if (isLoose && !isSigned) TakeSign(isNegative);
        isNegative |= inParentheses;
        return (!inParentheses || Take(")")) && m_rest.empty();
    }

    std::string digits;
    int64_t exponent = 0;
    bool isNegative = false;

private:
    bool Take(std::string_view piece) {
        if (!m_rest.starts_with(piece)) return false;
        m_rest.remove_prefix(piece.size());
        return true;
    }

    bool TakeSign(bool& negative) {
        negative = Take("-");
        return negative || Take("+");
    }

    void TakeCurrency() {
        while (Take(" ")) continue;
        Take(m_culture.currencySymbol);
        while (Take(" ")) continue;
    }

    std::string_view TakeRun() {
        std::string_view run = m_rest.substr(0, m_rest.find_first_not_of("0123456789"));
        m_rest.remove_prefix(run.size());
        return run;
    }

    // Group marks are dropped wherever they follow a first digit, with no check on the size of the
    // groups, so "1,23" gives 123. "12.50e3" leaves "1250" and the exponent -2 + 3 = 1, hence
    // 12500.
    bool TakeDigits() {
        digits = TakeRun();
        if (m_style == NumberStyle::Integer) return !digits.empty();
        while (!digits.empty() && Take({&m_culture.groupMark, 1})) digits += TakeRun();
        if (Take({&m_culture.decimalMark, 1})) {
            std::string_view fraction = TakeRun();
            digits += fraction;
            exponent = -std::ssize(fraction);
        }
        return !digits.empty() && (!(Take("e") || Take("E")) || TakeExponent());
    }

    // Adds to the exponent that the fraction has set, so it must run after it. An "e" with no
    // digits behind it fails the scan.
    bool TakeExponent() {
        bool negative = false;
        TakeSign(negative);
        std::string_view run = TakeRun();
        int64_t power = 0;
        for (char digit : run) power = std::min(power * 10 + (digit - '0'), kExponentLimit);
        exponent += negative ? -power : power;
        return !run.empty();
    }

    std::string_view m_rest;
    NumberStyle m_style;
    const Culture& m_culture;
};

template <class Integer>
Parsed<Integer> FromDigits(std::string_view digits, int base) {
    Integer value = 0;
    auto [end, error] = std::from_chars(digits.begin(), digits.end(), value, base);
    // Empty text must be caught here: `from_chars` then stops at the end as if all had been read,
    // and its error would pass for an overflow.
    if (digits.empty() || end != digits.end()) return {0, Failure::Unreadable};
    return {value, error == std::errc() ? Failure::None : Failure::Overflow};
}

template <std::integral Integer>
Parsed<Integer> Read(std::string_view text, NumberStyle style, const Culture& culture) {
    if (style == NumberStyle::Hex) {
        // Reads the bits as unsigned so that the upper half of the range fits: "FFFFFFFF" as an
        // `int` is -1. Neither a sign nor "0x" is accepted.
        auto bits = FromDigits<std::make_unsigned_t<Integer>>(text, 16);
        return {static_cast<Integer>(bits.value), bits.failure};
    }
    NumberScanner number(text, style, culture);
    if (!number.Scan()) return {0, Failure::Unreadable};
    // Trailing zeros move into the exponent, so "1.50e1" becomes "15" with no zeros to add, while
    // "1.5" ends at -1 and is refused.
    size_t significant = number.digits.find_last_not_of('0') + 1;
    // All digits are zero, as `npos + 1` wraps to 0; the value is then 0 whatever the exponent.
    if (significant == 0) return {};
    int64_t zeros = number.exponent + static_cast<int64_t>(number.digits.size() - significant);
    if (zeros < 0 || zeros > kMaxIntegerDigits) return {0, Failure::Overflow};  // a fraction does not fit either
    // The sign goes in before the conversion because the lowest integer has no positive
    // counterpart: "-2147483648" fits an `int`, "2147483648" does not.
    std::string whole = (number.isNegative ? "-" : "") + number.digits.substr(0, significant);
    return FromDigits<Integer>(whole.append(zeros, '0'), 10);
}

template <std::floating_point Real>
Parsed<Real> Read(std::string_view text, NumberStyle style, const Culture& culture) {
    using Limits = std::numeric_limits<Real>;
    // These names must match exactly, case included.
    if (text == "NaN") return {Limits::quiet_NaN()};
    if (text == "Infinity") return {Limits::infinity()};
    if (text == "-Infinity") return {-Limits::infinity()};
    NumberScanner number(text, style, culture);
    if (!number.Scan()) return {0, Failure::Unreadable};
    // With no decimal mark in the text, the C library's locale has no say.
    std::string plain = number.digits + "e" + std::to_string(number.exponent);
    // `strtof` rounds a `float` once, where going through a `double` could round twice. A number
    // too small for the type becomes zero or a subnormal without failing; only an infinite result
    // counts as overflow.
    auto value = static_cast<Real>(std::is_same_v<Real, float> ? std::strtof(plain.c_str(), nullptr)
                                                               : std::strtod(plain.c_str(), nullptr));
    return {number.isNegative ? -value : value, std::isinf(value) ? Failure::Overflow : Failure::None};
}

template <class Number>
std::optional<Number> TryParse(std::string_view text, NumberStyle style, const Culture& culture) {
    auto [value, failure] = Read<Number>(Text::Trim(text), style, culture);
    return failure == Failure::None ? std::optional(value) : std::nullopt;
}

template <class Number>
Number Parse(std::string_view text, NumberStyle style, const Culture& culture) {
    auto [value, failure] = Read<Number>(Text::Trim(text), style, culture);
    if (failure == Failure::None) return value;
    // Quotes the text untrimmed and cuts it by characters, so that no UTF-8 sequence is split.
    std::string quoted = "'" + Text::Left(text, kMaxQuotedLength) + "'";
    if (failure == Failure::Overflow) throw OverflowError(quoted + " does not fit in its type of number");
    throw FormatError(quoted + (std::is_integral_v<Number> ? " is not an integer" : " is not a number"));
}

}  // namespace

int ParseInt(std::string_view text, NumberStyle style, const Culture& culture) {
    return Parse<int>(text, style, culture);
}

std::optional<int> TryParseInt(std::string_view text, NumberStyle style, const Culture& culture) {
    return TryParse<int>(text, style, culture);
}

int64_t ParseInt64(std::string_view text, NumberStyle style, const Culture& culture) {
    return Parse<int64_t>(text, style, culture);
}

std::optional<int64_t> TryParseInt64(std::string_view text, NumberStyle style, const Culture& culture) {
    return TryParse<int64_t>(text, style, culture);
}

float ParseFloat(std::string_view text, NumberStyle style, const Culture& culture) {
    return Parse<float>(text, style, culture);
}

std::optional<float> TryParseFloat(std::string_view text, NumberStyle style, const Culture& culture) {
    return TryParse<float>(text, style, culture);
}

double ParseDouble(std::string_view text, NumberStyle style, const Culture& culture) {
    return Parse<double>(text, style, culture);
}

std::optional<double> TryParseDouble(std::string_view text, NumberStyle style, const Culture& culture) {
    return TryParse<double>(text, style, culture);
}

std::optional<Decimal> Decimal::Parse(std::string_view text, NumberStyle style, const Culture& culture) {
    if (style == NumberStyle::Hex) return std::nullopt;
    // Held in a local because the scanner only views it.
    const std::string trimmed = Text::Trim(text);
    NumberScanner number(trimmed, style, culture);
    if (!number.Scan()) return std::nullopt;
    std::string digits = number.digits;
    // Must come before the zeros are appended, since the exponent can run to a billion.
    if (number.exponent > Decimal::kMaxScale || -number.exponent > Decimal::kMaxScale) return std::nullopt;
    if (number.exponent > 0) digits.append(number.exponent, '0');
    const size_t places = static_cast<size_t>(-std::min<int64_t>(number.exponent, 0));
    // Leading zeros count as no digits, but one stays before the decimal mark.
    const size_t whole = digits.size() - places;
    // For "007.50" the digits are "00750" with 3 whole ones, so 2 zeros go and "7.50" is left. For
    // "0.05" the limit is 0, which keeps the only whole digit.
    const size_t zeros = std::min(digits.find_first_not_of('0'), whole == 0 ? 0 : whole - 1);
    std::string plain = digits.substr(0, whole).substr(zeros);
    // A text such as ".5" has no whole digits.
    if (plain.empty()) plain = "0";
    if (places > 0) plain += "." + digits.substr(whole);
    // The text handed on has '.' as its decimal mark, whatever the culture uses.
    return Parse((number.isNegative ? "-" : "") + plain);
}

bool ParseBool(std::string_view text) {
    if (std::optional<bool> value = TryParseBool(text)) return *value;
    throw FormatError("'" + Text::Left(text, kMaxQuotedLength) + "' is neither true nor false");
}

// Ignores case and outer white space but knows no other words, so "1" is refused.
std::optional<bool> TryParseBool(std::string_view text) {
    std::string word = Text::ToLower(Text::Trim(text));
    if (word != "true" && word != "false") return std::nullopt;
    return word == "true";
}

}  // namespace engine
