#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Culture.h"
#include "engine/core/Math.h"

/// Values to text and back, in the notation that the text tables use:
///
///     Format("{0:N0} coins, {1:00}:{2:00}", 12345, 3, 7)  // "12,345 coins, 03:07"
///     ToText(0.256f, "P0")                                // "26%"
///     ParseInt(" 42 ")    TryParseFloat("1e3")
///
/// A number's format is a letter with an optional precision (C, D, E, F, G, N, P, R, X) or a picture such as "0.0#"
/// or "#,##0". With none, a float shows 7 digits and a double 15; "R" shows as many as reading it back needs.
namespace engine {

class DateTime;
class TimeSpan;
class Value;
struct Color;

/// One argument of a format: a number, bool, text, date, span, vector, Value, enumeration, optional, or anything
/// with a ToString member. It refers to its value, so it lives only as long as the call.
class FormatArgument {
public:
    template <class T>
    FormatArgument(const T& value) : m_value(&value), m_write(&Write<T>) {}

    std::string ToText(std::string_view format, const Culture& culture) const {
        return m_write(m_value, format, culture);
    }

private:
    template <class T>
    static std::string Write(const void* pointer, std::string_view format, const Culture& culture) {
        const T& value = *static_cast<const T*>(pointer);
        if constexpr (std::is_same_v<T, bool>) {
            return value ? "True" : "False";
        } else if constexpr (std::is_same_v<T, char>) {
            return std::string(1, value);
        } else if constexpr (std::is_integral_v<T>) {
            return WriteInteger(static_cast<uint64_t>(value), std::is_signed_v<T>, sizeof(T), format, culture);
        } else if constexpr (std::is_enum_v<T>) {
            return WriteEnum(value, format, culture);
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return std::string(std::string_view(value));
        } else if constexpr (requires { value.has_value(); }) {
            return value.has_value() ? FormatArgument(*value).ToText(format, culture) : std::string();
        } else if constexpr (requires { value.ToString(format, culture); }) {
            return value.ToString(format, culture);
        } else if constexpr (requires { value.ToString(); } && !std::is_same_v<T, Value>) {
            return value.ToString();
        } else if constexpr (requires { value->ToString(); }) {
            return value ? value->ToString() : std::string();
        } else if constexpr (requires { value.what(); }) {
            return value.what();
        } else {
            return WriteKnown(value, format, culture);
        }
    }

    template <class T>
    static std::string WriteEnum(T value, std::string_view format, const Culture& culture) {
        if constexpr (requires { DescribeEnum(value); }) {
            if (format.empty()) return DescribeEnum(value).NameOf(static_cast<int>(value));
        }
        return FormatArgument(+static_cast<std::underlying_type_t<T>>(value)).ToText(format, culture);
    }

    static std::string WriteInteger(uint64_t bits, bool isSigned, int bytes, std::string_view format, const Culture&);
    static std::string WriteKnown(float value, std::string_view format, const Culture& culture);
    static std::string WriteKnown(double value, std::string_view format, const Culture& culture);
    static std::string WriteKnown(Vector2 value, std::string_view format, const Culture& culture);
    static std::string WriteKnown(Vector3 value, std::string_view format, const Culture& culture);
    static std::string WriteKnown(const Color& value, std::string_view format, const Culture& culture);
    static std::string WriteKnown(const Value& value, std::string_view format, const Culture& culture);

    const void* m_value;
    std::string (*m_write)(const void*, std::string_view, const Culture&);
};

/// The text of one value. Throws FormatError for a format that the value does not take.
inline std::string ToText(FormatArgument value, std::string_view format = {},
                          const Culture& culture = Culture::Current()) {
    return value.ToText(format, culture);
}

/// Fills in "{index[,width][:format]}"; "{{" and "}}" are braces. Spare arguments are allowed. Throws FormatError
/// for a malformed pattern or a missing argument.
std::string FormatWith(const Culture& culture, std::string_view pattern, std::span<const FormatArgument> arguments);

template <class... Arguments>
std::string Format(const Culture& culture, std::string_view pattern, const Arguments&... arguments) {
    const std::array<FormatArgument, sizeof...(Arguments)> list{FormatArgument(arguments)...};
    return FormatWith(culture, pattern, list);
}

template <class... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments) {
    return Format(Culture::Current(), pattern, arguments...);
}

/// Format with arguments that are only known while running.
template <class T>
std::string FormatList(std::string_view pattern, const std::vector<T>& arguments) {
    return FormatWith(Culture::Current(), pattern, std::vector<FormatArgument>(arguments.begin(), arguments.end()));
}

/// The texts of all the arguments, one after another.
template <class... Arguments>
std::string Concat(const Arguments&... arguments) {
    std::string text;
    ((text += ToText(arguments)), ...);
    return text;
}

/// The texts of a container's items, with `separator` between them.
template <class Items>
std::string JoinTexts(std::string_view separator, const Items& items) {
    std::string text;
    std::string_view before;
    for (const auto& item : items) {
        text.append(before).append(ToText(item));
        before = separator;
    }
    return text;
}

/// What a number's text may hold besides digits, surrounding white space and a leading sign.
enum class NumberStyle {
    Integer,  // nothing
    Float,    // a decimal mark, group marks, an exponent
    Any,      // those, a trailing sign, parentheses for a negative number, the currency symbol
    Hex,      // hexadecimal digits, and no sign
};

/// The Parse forms throw FormatError for unreadable text, and OverflowError for a number that does not fit.
int ParseInt(std::string_view text, NumberStyle = NumberStyle::Integer, const Culture& = Culture::Invariant());
int64_t ParseInt64(std::string_view text, NumberStyle = NumberStyle::Integer, const Culture& = Culture::Invariant());
float ParseFloat(std::string_view text, NumberStyle = NumberStyle::Float, const Culture& = Culture::Invariant());
double ParseDouble(std::string_view text, NumberStyle = NumberStyle::Float, const Culture& = Culture::Invariant());
/// "true" or "false" in any case.
bool ParseBool(std::string_view text);

std::optional<int> TryParseInt(std::string_view text, NumberStyle = NumberStyle::Integer,
                               const Culture& = Culture::Invariant());
std::optional<int64_t> TryParseInt64(std::string_view text, NumberStyle = NumberStyle::Integer,
                                     const Culture& = Culture::Invariant());
std::optional<float> TryParseFloat(std::string_view text, NumberStyle = NumberStyle::Float,
                                   const Culture& = Culture::Invariant());
std::optional<double> TryParseDouble(std::string_view text, NumberStyle = NumberStyle::Float,
                                     const Culture& = Culture::Invariant());
std::optional<bool> TryParseBool(std::string_view text);

}  // namespace engine
