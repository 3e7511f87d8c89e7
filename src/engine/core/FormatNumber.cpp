#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <utility>

#include "engine/core/Errors.h"
#include "engine/core/Format.h"
#include "engine/core/Text.h"

namespace engine {
namespace {

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
constexpr int kIntegerDigits = 20;
constexpr int kDefaultDecimals = 2;
constexpr int kDefaultExponentDecimals = 6;
constexpr int kSmallestPlainExponent = -4;
constexpr int kGroupSize = 3;

/// A number as decimal digits, 0.digits times ten to the power of `point`. Rounding these, not the binary value, is
/// what makes 2.675 show as 2.68.
struct DigitRun {
    std::string digits;  // no zero at either end, so empty for zero
    int point = 0;
    bool isNegative = false;

    DigitRun(std::string allDigits, int point, bool isNegative)
        : digits(std::move(allDigits)), point(point), isNegative(isNegative) {
        Tidy();
    }

    /// With no count, as many digits as it takes to read the number back.
    template <class Real>
    static DigitRun FromReal(Real value, std::optional<int> count) {
        char buffer[128];
        char* end =
            count ? std::to_chars(buffer, std::end(buffer), std::abs(value), std::chars_format::scientific, *count - 1)
                        .ptr
                  : std::to_chars(buffer, std::end(buffer), std::abs(value), std::chars_format::scientific).ptr;
        char* exponent = std::find(buffer, end, 'e');
        std::string digits(buffer, exponent);
        std::erase(digits, '.');
        return {digits, std::stoi(std::string(exponent + 1, end)) + 1, value < 0};
    }

    void Tidy() {
        digits.erase(digits.find_last_not_of('0') + 1);
        if (!digits.empty()) return;
        point = 0;
        isNegative = false;
    }

    void Shift(int places) { point += digits.empty() ? 0 : places; }

    /// Halves go away from zero.
    void KeepDigits(int count) {
        if (count >= std::ssize(digits)) return;
        bool roundUp = count >= 0 && digits[count] >= '5';
        digits.resize(std::max(count, 0));
        if (roundUp) {
            digits.erase(digits.find_last_not_of('9') + 1);
            if (digits.empty()) {
                digits = "0";
                ++point;
            }
            ++digits.back();
        }
        Tidy();
    }

    /// The digits from index `begin` up to `end`, with zeros beyond both ends of the number.
    std::string Slice(int begin, int end) const {
        std::string slice;
        for (int i = begin; i < end; ++i) slice += i >= 0 && i < std::ssize(digits) ? digits[i] : '0';
        return slice;
    }

    std::string Whole(int minDigits) const { return Slice(std::min(0, point - minDigits), point); }
    std::string Fraction(int decimals) const { return Slice(point, point + decimals); }
    std::string Sign() const { return isNegative ? "-" : ""; }
};

/// A one-letter format with its precision, such as "N0". The letter is 0 for a picture.
struct Standard {
    char letter = 0;
    bool isLowerCase = false;
    std::optional<int> precision;

    explicit Standard(std::string_view format) {
        if (format.empty()) format = "G";
        std::string_view digits = format.substr(1);
        auto first = static_cast<unsigned char>(format[0]);
        if (!std::isalpha(first) || digits.size() > 2 || digits.find_first_not_of("0123456789") != digits.npos) return;
        letter = static_cast<char>(std::toupper(first));
        isLowerCase = letter != format[0];
        if (!digits.empty()) precision = ParseInt(digits);
    }
};

std::string Grouped(std::string whole, char mark) {
    for (auto at = std::ssize(whole) - kGroupSize; at > 0; at -= kGroupSize) whole.insert(at, 1, mark);
    return whole;
}

std::string WriteFixed(DigitRun number, int decimals, bool grouped, const Culture& culture,
                       std::string_view prefix = {}) {
    number.KeepDigits(number.point + decimals);
    std::string text = number.Sign().append(prefix);
    text += grouped ? Grouped(number.Whole(1), culture.groupMark) : number.Whole(1);
    return decimals > 0 ? text + culture.decimalMark + number.Fraction(decimals) : text;
}

std::string WriteScientific(DigitRun number, int decimals, int exponentDigits, Standard format,
                            const Culture& culture) {
    number.KeepDigits(decimals + 1);
    int exponent = number.digits.empty() ? 0 : number.point - 1;
    number.Shift(-exponent);
    return WriteFixed(number, decimals, false, culture) +
           fmt::format("{}{:+0{}}", format.isLowerCase ? 'e' : 'E', exponent, exponentDigits + 1);
}

std::string WriteGeneral(DigitRun number, int plainDigits, Standard format, const Culture& culture) {
    auto count = static_cast<int>(number.digits.size());
    if (number.point > plainDigits || number.point - 1 < kSmallestPlainExponent) {
        return WriteScientific(number, count - 1, 2, format, culture);
    }
    return WriteFixed(number, std::max(count - number.point, 0), false, culture);
}

/// One section of a picture such as "#,##0.0# kg": the places for digits, each with the literal text before it.
class Picture {
public:
    explicit Picture(std::string_view section) {
        for (size_t at = 0; at < section.size(); ++at) {
            char symbol = section[at];
            if (symbol == '0' || symbol == '#') {
                AddPlace(symbol == '0');
            } else if (symbol == '.') {
                if (!std::exchange(m_hasPoint, true)) m_beforePoint = std::exchange(m_suffix, {});
            } else if (symbol == ',') {
                if (!m_hasPoint && !m_whole.empty()) ++m_trailingCommas;
            } else if (symbol == '\\') {
                m_suffix += section.substr(++at, 1);
            } else if (symbol == '\'' || symbol == '"') {
                size_t close = std::min(section.find(symbol, at + 1), section.size());
                m_suffix += section.substr(at + 1, close - at - 1);
                at = close;
            } else {
                if (symbol == '%') m_shift += 2;
                m_suffix += symbol;
            }
        }
    }

    /// Scales and rounds the number as this picture shows it.
    DigitRun Fit(DigitRun number) const {
        number.Shift(m_shift - kGroupSize * m_trailingCommas);
        number.KeepDigits(number.point + static_cast<int>(m_fraction.size()));
        return number;
    }

    /// Takes a fitted number, and writes no sign.
    std::string Write(const DigitRun& number, const Culture& culture) const {
        bool hasDigits = m_hasPoint || !m_whole.empty();
        if (!hasDigits) return m_suffix;
        return WriteWhole(number.Whole(m_minWhole), culture) + WriteFraction(number, culture) + m_suffix;
    }

private:
    void AddPlace(bool required) {
        (m_hasPoint ? m_fraction : m_whole).push_back(std::exchange(m_suffix, {}));
        if (m_hasPoint) {
            if (required) m_minFraction = m_fraction.size();
            return;
        }
        if (required || m_minWhole > 0) ++m_minWhole;
        if (std::exchange(m_trailingCommas, 0) > 0) m_grouped = true;
    }

    std::string WriteWhole(const std::string& digits, const Culture& culture) const {
        auto places = std::ssize(m_whole);
        auto count = std::ssize(digits);
        std::string text = places > 0 ? m_whole.front() : m_beforePoint;
        for (auto left = std::max(places, count); left > 0; --left) {
            if (left < places) text += m_whole[places - left];
            if (left > count) continue;
            text += digits[count - left];
            if (m_grouped && left > 1 && left % kGroupSize == 1) text += culture.groupMark;
        }
        return places > 0 ? text + m_beforePoint : text;
    }

    std::string WriteFraction(const DigitRun& number, const Culture& culture) const {
        std::string digits = number.Fraction(static_cast<int>(m_fraction.size()));
        digits.resize(std::max(digits.find_last_not_of('0') + 1, m_minFraction));
        std::string text(digits.empty() ? 0 : 1, culture.decimalMark);
        for (size_t place = 0; place < m_fraction.size(); ++place) {
            text += m_fraction[place];
            if (place < digits.size()) text += digits[place];
        }
        return text;
    }

    std::vector<std::string> m_whole, m_fraction;
    std::string m_beforePoint, m_suffix;
    int m_minWhole = 0;
    size_t m_minFraction = 0;
    int m_shift = 0;
    int m_trailingCommas = 0;  // each divides by a thousand
    bool m_hasPoint = false;
    bool m_grouped = false;
};

/// A picture may have up to three sections, "positive;negative;zero". A negative section brings its own sign.
std::string WritePicture(const DigitRun& number, std::string_view format, const Culture& culture) {
    std::vector<std::string> sections = Text::Split(format, ';');
    sections.resize(3);
    bool usesNegativeSection = number.isNegative && !sections[1].empty();
    Picture picture(sections[usesNegativeSection ? 1 : 0]);
    DigitRun fitted = picture.Fit(number);
    if (fitted.digits.empty()) return Picture(sections[sections[2].empty() ? 0 : 2]).Write(fitted, culture);
    return (usesNegativeSection ? "" : fitted.Sign()) + picture.Write(fitted, culture);
}

std::string WriteDecimal(DigitRun number, int typeDigits, std::string_view format, const Culture& culture) {
    Standard standard(format);
    int decimals = standard.precision.value_or(kDefaultDecimals);
    switch (standard.letter) {
        case 0: return WritePicture(number, format, culture);
        case 'C': return WriteFixed(number, decimals, true, culture, culture.currencySymbol);
        case 'E':
            return WriteScientific(number, standard.precision.value_or(kDefaultExponentDecimals), 3, standard, culture);
        case 'F': return WriteFixed(number, decimals, false, culture);
        case 'N': return WriteFixed(number, decimals, true, culture);
        case 'P': number.Shift(2); return WriteFixed(number, decimals, true, culture).append(culture.percentSuffix);
        case 'R': return WriteGeneral(number, std::max<int>(typeDigits, number.digits.size()), Standard("R"), culture);
        case 'G': {
            int count = standard.precision > 0 ? *standard.precision : typeDigits;
            number.KeepDigits(count);
            return WriteGeneral(number, count, standard, culture);
        }
        default: throw FormatError(fmt::format("\"{}\" is not a format for this number", format));
    }
}

template <class Real>
std::string WriteReal(Real value, int typeDigits, std::string_view format, const Culture& culture) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    Standard standard(format);
    std::optional<int> count = typeDigits;
    if (standard.letter == 'R') count.reset();
    if (standard.letter == 'G' && standard.precision > typeDigits) count = standard.precision;
    return WriteDecimal(DigitRun::FromReal(value, count), typeDigits, format, culture);
}

}  // namespace

std::string FormatArgument::WriteInteger(uint64_t bits, bool isSigned, int bytes, std::string_view format,
                                         const Culture& culture) {
    bool isNegative = isSigned && static_cast<int64_t>(bits) < 0;
    if (format.empty()) return isNegative ? std::to_string(static_cast<int64_t>(bits)) : std::to_string(bits);
    Standard standard(format);
    int width = std::max(standard.precision.value_or(1), 1);
    if (standard.letter == 'X') {
        std::string hex = fmt::format("{:0{}X}", bits & UINT64_MAX >> (64 - 8 * bytes), width);
        return standard.isLowerCase ? Text::ToLower(hex) : hex;
    }
    std::string digits = std::to_string(isNegative ? 0 - bits : bits);
    DigitRun number(digits, static_cast<int>(digits.size()), isNegative);
    if (standard.letter == 'D') return number.Sign() + number.Whole(width);
    return WriteDecimal(number, kIntegerDigits, format, culture);
}

std::string FormatArgument::WriteKnown(float value, std::string_view format, const Culture& culture) {
    return WriteReal(value, kFloatDigits, format, culture);
}

std::string FormatArgument::WriteKnown(double value, std::string_view format, const Culture& culture) {
    return WriteReal(value, kDoubleDigits, format, culture);
}

}  // namespace engine
