#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct Culture;
enum class NumberStyle;

/// An exact base-10 number for money: a whole mantissa and a count of decimal places, so 6.00 stays 6.00 and 0.1 + 0.2
/// is 0.3. It keeps up to 28 places and 28 digits; a result beyond that throws `OverflowError`.
class Decimal {
public:
    static constexpr int kMaxScale = 28;

    Decimal() = default;
    Decimal(int64_t whole) : m_mantissa(whole) {}  // NOLINT: a whole number is a decimal
    /// `mantissa` × 10^-`scale`.
    static Decimal FromParts(__int128 mantissa, int scale);

    /// Reads "-12", "30", "6.00", "+0.5" or ".5"; no exponent, no separators. Nothing for anything else.
    static std::optional<Decimal> Parse(std::string_view text);
    /// A number's text in a culture, as TryParseDouble reads it (Format.h), kept exact; nothing when it is no number or
    /// needs more than 28 digits.
    static std::optional<Decimal> Parse(std::string_view text, NumberStyle style, const Culture& culture);
    /// Whatever `Parse` reads; `FormatError` for anything else.
    static Decimal FromText(std::string_view text);

    /// Every kept place is written, so 6.00 gives "6.00" and 30 gives "30".
    std::string ToString() const;
    /// Towards zero; `OverflowError` beyond 64 bits.
    int64_t ToInt64() const;
    double ToDouble() const;
    int Scale() const { return m_scale; }
    bool IsZero() const { return m_mantissa == 0; }

    Decimal operator-() const { return FromParts(-m_mantissa, m_scale); }
    friend Decimal operator+(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& a, const Decimal& b) { return a + -b; }
    friend Decimal operator*(const Decimal& a, const Decimal& b);
    /// Exact when 28 digits hold the quotient, else rounded to the nearest, halves to even, in its last digit; with
    /// no more places than it needs. `ArgumentError` for a zero divisor.
    friend Decimal operator/(const Decimal& a, const Decimal& b);

    /// By value: 6 equals 6.00.
    friend bool operator==(const Decimal& a, const Decimal& b) { return Compare(a, b) == 0; }
    friend auto operator<=>(const Decimal& a, const Decimal& b) { return Compare(a, b) <=> 0; }

private:
    static int Compare(const Decimal& a, const Decimal& b);

    __int128 m_mantissa = 0;
    int m_scale = 0;
};

}  // namespace engine
