#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// Declares an enumeration that knows its names: `ENUM(Mood, Calm, Angry = 4, Asleep);`. A value may be a decimal or
/// hexadecimal literal, `1 << n`, an earlier name, or several of those joined by `|`.
#define ENUM(Name, ...) ENGINE_ENUM(inline, Name, __VA_ARGS__)

/// The same, inside a class.
#define CLASS_ENUM(Name, ...) ENGINE_ENUM(friend, Name, __VA_ARGS__)

#define ENGINE_ENUM(Specifier, Name, ...)                                     \
    enum class Name : int { __VA_ARGS__ };                                    \
    [[maybe_unused]] Specifier const ::engine::EnumInfo& DescribeEnum(Name) { \
        static const ::engine::EnumInfo info(#Name, #__VA_ARGS__);            \
        return info;                                                          \
    }                                                                         \
    static_assert(true)

namespace engine {

enum class Casing { Exact, Ignore };

/// The names and values of one enumeration, in the order of declaration.
class EnumInfo {
public:
    struct Entry {
        std::string name;
        int value;
    };

    EnumInfo(const char* name, const char* declaration);

    const char* Name() const { return m_name; }
    const std::vector<Entry>& Entries() const { return m_entries; }
    bool IsDefined(int value) const;

    /// The first name with this value, or the number when there is none.
    std::string NameOf(int value) const;

    /// Reads a name, names joined by commas, or any number.
    std::optional<int> TryParse(std::string_view text, Casing casing) const;
    int Parse(std::string_view text, Casing casing) const;

private:
    const char* m_name;
    std::vector<Entry> m_entries;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { DescribeEnum(value); };

template <NamedEnum E>
std::string EnumName(E value) {
    return DescribeEnum(value).NameOf(static_cast<int>(value));
}

/// Throws `ArgumentError` for a text that is neither a name nor a number.
template <NamedEnum E>
E ParseEnum(std::string_view text, Casing casing = Casing::Exact) {
    return static_cast<E>(DescribeEnum(E{}).Parse(text, casing));
}

template <NamedEnum E>
std::optional<E> TryParseEnum(std::string_view text, Casing casing = Casing::Exact) {
    const std::optional<int> value = DescribeEnum(E{}).TryParse(text, casing);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <NamedEnum E>
bool IsDefined(E value) {
    return DescribeEnum(value).IsDefined(static_cast<int>(value));
}

template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const EnumInfo::Entry& entry : DescribeEnum(E{}).Entries()) values.push_back(static_cast<E>(entry.value));
    return values;
}

}  // namespace engine
