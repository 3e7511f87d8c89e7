/*
 * Does exact decimal arithmetic on a signed 128-bit mantissa and a count of places, the value
 * being mantissa / 10^scale. Parsing and the operators build their results through FromParts,
 * which enforces the limits of 28 digits and 28 places. Addition and comparison first bring both
 * numbers to one scale with Aligned. Intermediate values may be longer than 28 digits, which is
 * why scaling up checks for room in 128 bits first.
 */
#include "engine/core/Decimal.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Errors.h"

namespace engine {

namespace {

using Wide = __int128;

/// 10^28 - 1: the largest mantissa kept.
constexpr Wide kMaxMantissa = [] {
    Wide value = 1;
    for (int i = 0; i < Decimal::kMaxScale; ++i) value *= 10;
    return value - 1;
}();

// The exponent must not exceed 38, as 10^39 does not fit 128 bits; callers pass at most 28.
Wide PowerOfTen(int exponent) {
    Wide value = 1;
    for (int i = 0; i < exponent; ++i) value *= 10;
    return value;
}

Wide Magnitude(Wide value) { return value < 0 ? -value : value; }

void CheckFits(Wide mantissa) {
    if (Magnitude(mantissa) > kMaxMantissa) throw OverflowError("a decimal beyond 28 digits");
}

/// `value` × 10^`exponent`, or nothing when that leaves 127 bits.
std::optional<Wide> Scaled(Wide value, int exponent) {
    constexpr Wide kWidest = ~(Wide(1) << 127);
    const Wide factor = PowerOfTen(exponent);
    // Divides the limit instead of multiplying the value, because signed overflow is undefined and
    // could not be tested afterwards.
    if (Magnitude(value) > kWidest / factor) return std::nullopt;
    return value * factor;
}

/// Both mantissas at the larger of the two scales; nothing when one of them does not fit.
std::optional<std::pair<Wide, Wide>> Aligned(Wide a, int scaleA, Wide b, int scaleB) {
    // The number with fewer places is scaled up, so no digit is lost: 6.00 and 0.5 become 600 and
    // 50 at scale 2.
    if (scaleA < scaleB) {
        if (auto x = Scaled(a, scaleB - scaleA)) return std::pair{*x, b};
        return std::nullopt;
    }
    if (auto y = Scaled(b, scaleA - scaleB)) return std::pair{a, *y};
    return std::nullopt;
}

std::string DigitsOf(Wide magnitude) {
    if (magnitude == 0) return "0";
    std::string digits;
    for (; magnitude > 0; magnitude /= 10) digits += static_cast<char>('0' + static_cast<int>(magnitude % 10));
    std::reverse(digits.begin(), digits.end());
    return digits;
}

}  // namespace

Decimal Decimal::FromParts(Wide mantissa, int scale) {
    if (scale < 0 || scale > kMaxScale) throw OverflowError(fmt::format("a decimal with {} places", scale));
    CheckFits(mantissa);
    Decimal result;
    result.m_mantissa = mantissa;
    result.m_scale = scale;
    return result;
}

std::optional<Decimal> Decimal::Parse(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    Wide mantissa = 0;
    int scale = 0;
    int digits = 0;  // significant ones, which the mantissa must hold
    bool anyDigit = false;
    bool point = false;
    for (const char c : text) {
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (c < '0' || c > '9') return std::nullopt;
        anyDigit = true;
        // Leading zeros cost no digit but, after the point, do cost a place: 0.05 has one digit
        // and scale 2. At most 28 digits keep the mantissa within the limit, so FromParts does not
        // throw below.
        if ((mantissa != 0 || c != '0') && ++digits > kMaxScale) return std::nullopt;
        if (point && scale == kMaxScale) return std::nullopt;
        mantissa = mantissa * 10 + (c - '0');
        if (point) ++scale;
    }
    if (!anyDigit) return std::nullopt;
    return FromParts(negative ? -mantissa : mantissa, scale);
}

Decimal Decimal::FromText(std::string_view text) {
    if (auto value = Parse(text)) return *value;
    throw FormatError(fmt::format("\"{}\" is not a decimal number", text));
}

std::string Decimal::ToString() const {
    std::string digits = DigitsOf(Magnitude(m_mantissa));
    if (m_scale > 0) {
        // Pads until a digit stands before the point: mantissa 5 at scale 2 becomes 005, then
        // 0.05.
        if (static_cast<int>(digits.size()) <= m_scale) digits.insert(0, m_scale + 1 - digits.size(), '0');
        digits.insert(digits.size() - m_scale, ".");
    }
    return m_mantissa < 0 ? "-" + digits : digits;
}

int64_t Decimal::ToInt64() const {
    const Wide whole = m_mantissa / PowerOfTen(m_scale);
    if (whole > INT64_MAX || whole < INT64_MIN) throw OverflowError("a decimal beyond 64 bits");
    return static_cast<int64_t>(whole);
}

double Decimal::ToDouble() const { return static_cast<double>(m_mantissa) / std::pow(10.0, m_scale); }

Decimal operator+(const Decimal& a, const Decimal& b) {
    const auto aligned = Aligned(a.m_mantissa, a.m_scale, b.m_mantissa, b.m_scale);
    if (!aligned) throw OverflowError("a decimal sum beyond 28 digits");
    return Decimal::FromParts(aligned->first + aligned->second, std::max(a.m_scale, b.m_scale));
}

Decimal operator*(const Decimal& a, const Decimal& b) {
    // Both factors are below 10^28, so their product fits before it is checked.
    const double estimate = static_cast<double>(a.m_mantissa) * static_cast<double>(b.m_mantissa);
    // Two 28-digit mantissas could multiply to about 10^56, while 128 bits end near 1.7 × 10^38.
    // The estimate in double rules that out before the exact product is formed, and FromParts
    // applies the tighter digit limit. Scales add, so 1.50 × 2.0 gives 3.000.
    if (std::fabs(estimate) > 1e37) throw OverflowError("a decimal product beyond 28 digits");
    return Decimal::FromParts(a.m_mantissa * b.m_mantissa, a.m_scale + b.m_scale);
}

Decimal operator/(const Decimal& a, const Decimal& b) {
    if (b.m_mantissa == 0) throw ArgumentError("a decimal divided by zero");
    const Wide divisor = Magnitude(b.m_mantissa);
    Wide quotient = Magnitude(a.m_mantissa) / divisor;
    Wide remainder = Magnitude(a.m_mantissa) % divisor;
    // Long division on magnitudes, one more digit per step. The scale may start below zero: 6 /
    // 0.05 begins as 6 / 5 = 1, remainder 1, at scale -2, steps to 12 at -1, and the loop for
    // negative scales makes it 120.
    int scale = a.m_scale - b.m_scale;
    // Both mantissas are below 10^28, so ten times a remainder still fits.
    while (remainder != 0 && scale < Decimal::kMaxScale && quotient <= kMaxMantissa / 10) {
        quotient = quotient * 10 + remainder * 10 / divisor;
        remainder = remainder * 10 % divisor;
        ++scale;
    }
    // A remainder left here means that the digits or places ran out. An exact half goes up when
    // the last digit is odd.
    if (remainder != 0 && (2 * remainder > divisor || (2 * remainder == divisor && quotient % 2 == 1))) ++quotient;
    for (; scale < 0; ++scale) {
        if (quotient > kMaxMantissa / 10) throw OverflowError("a decimal quotient beyond 28 digits");
        quotient *= 10;
    }
    // Drops places that the quotient does not need: 6.00 / 2 goes from 300 at scale 2 to 3 at
    // scale 0.
    for (; scale > 0 && quotient % 10 == 0; --scale) quotient /= 10;
    if (quotient > kMaxMantissa) {  // rounding carried into a 29th digit
        quotient = (quotient + 5) / 10;
        --scale;
    }
    const bool negative = (a.m_mantissa < 0) != (b.m_mantissa < 0);
    return Decimal::FromParts(negative ? -quotient : quotient, scale);
}

int Decimal::Compare(const Decimal& a, const Decimal& b) {
    const auto aligned = Aligned(a.m_mantissa, a.m_scale, b.m_mantissa, b.m_scale);
    if (!aligned) {
        // The one that would not fit dwarfs the other, which is below 10^28, so its sign decides.
        const Decimal& larger = a.m_scale < b.m_scale ? a : b;
        const int sign = larger.m_mantissa < 0 ? -1 : 1;
        return &larger == &a ? sign : -sign;
    }
    const auto [x, y] = *aligned;
    return x < y ? -1 : (x > y ? 1 : 0);
}

}  // namespace engine
