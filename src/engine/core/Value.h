#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/OrderedMap.h"

namespace engine {

class Value;
using ValueList = std::vector<Value>;
using ValueMap = OrderedMap<std::string, Value>;

/// The one dynamic value: what JSON, saves, events and the bridge carry. Copies of a list or a map share their
/// contents, so a const Value still gives access to them; Clone makes an independent copy.
///
///     Value reward = ValueMap{{"type", "coins"}, {"amount", 50}};
///     reward.Set("tags", ValueList{"daily", 1});
///     int amount = reward["amount"].ToInt();
class Value {
public:
    enum class Kind : uint8_t { Null, Bool, Int, Int64, Float, Double, String, List, Map };

    Value();
    Value(std::nullptr_t) : Value() {}
    Value(bool value);
    Value(int value);
    Value(unsigned value) : Value(static_cast<int64_t>(value)) {}
    Value(int64_t value);
    Value(long long value) : Value(static_cast<int64_t>(value)) {}
    Value(uint64_t value);  // OverflowError above the largest int64_t
    Value(float value);
    Value(double value);
    Value(const char* text);
    Value(std::string_view text);
    Value(std::string text);
    Value(ValueList list);
    Value(ValueMap map);
    template <class T>
    Value(const std::optional<T>& value) : Value(value ? Value(*value) : Value()) {}
    Value(const void*) = delete;  // a pointer would otherwise become a bool

    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(Value other) noexcept;
    ~Value();

    static Value NewList();
    static Value NewMap();
    /// A new list or map of the items of any container.
    template <class Items>
    static Value ListOf(const Items& items) {
        Value list = NewList();
        for (const auto& item : items) list.Append(Value(item));
        return list;
    }
    template <class Entries>
    static Value MapOf(const Entries& entries) {
        Value map = NewMap();
        for (const auto& [key, item] : entries) map.Set(key, Value(item));
        return map;
    }

    Kind GetKind() const { return m_kind; }
    /// "null", "bool", "int", "long", "float", "double", "string", "list" or "map".
    const char* KindName() const;
    bool IsNull() const { return m_kind == Kind::Null; }
    bool IsBool() const { return m_kind == Kind::Bool; }
    bool IsInteger() const { return m_kind == Kind::Int || m_kind == Kind::Int64; }
    bool IsReal() const { return m_kind == Kind::Float || m_kind == Kind::Double; }
    bool IsNumber() const { return IsInteger() || IsReal(); }
    bool IsString() const { return m_kind == Kind::String; }
    bool IsList() const { return m_kind == Kind::List; }
    bool IsMap() const { return m_kind == Kind::Map; }

    /// The As forms do not convert: any other kind throws CastError. AsInt64 takes both integer kinds.
    bool AsBool() const;
    int64_t AsInt64() const;
    const std::string& AsString() const;
    ValueList& AsList() const;
    ValueMap& AsMap() const;

    /// The To forms convert. Null gives false, 0 or empty text; reals round half to even; text is parsed. They throw
    /// FormatError for unreadable text, OverflowError for a number out of range and CastError for a list or a map.
    bool ToBool() const;
    int ToInt() const;
    int64_t ToInt64() const;
    float ToFloat() const;
    double ToDouble() const;
    /// "True" or "False", 7 digits of a float, 15 of a double, JSON for a list or a map.
    std::string ToString() const;
    /// The To form for T, for generic code.
    template <class T>
    T To() const {
        if constexpr (std::is_same_v<T, bool>) {
            return ToBool();
        } else if constexpr (std::is_same_v<T, int> || std::is_enum_v<T>) {
            return static_cast<T>(ToInt());
        } else if constexpr (std::is_same_v<T, int64_t>) {
            return ToInt64();
        } else if constexpr (std::is_same_v<T, float>) {
            return ToFloat();
        } else if constexpr (std::is_same_v<T, double>) {
            return ToDouble();
        } else if constexpr (std::is_same_v<T, std::string>) {
            return ToString();
        } else {
            return *this;
        }
    }

    /// The entries of a list or a map; 0 for anything else.
    int Count() const;
    /// These three look into a map. In anything else they find nothing; `[]` then gives a null value.
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    Value* Find(std::string_view key) const;
    const Value& operator[](std::string_view key) const;
    /// The member converted to the fallback's type, or the fallback when it is absent or null.
    template <class T>
    T GetOr(std::string_view key, T fallback) const {
        const Value& member = (*this)[key];
        return member.IsNull() ? fallback : member.To<T>();
    }
    std::string GetOr(std::string_view key, const char* fallback) const { return GetOr(key, std::string(fallback)); }
    /// These throw CastError on the wrong kind; At throws KeyError or RangeError for what is absent.
    Value& At(std::string_view key) const;
    Value& At(int index) const;
    const Value& operator[](int index) const { return At(index); }
    void Set(std::string_view key, Value value) const;
    bool Remove(std::string_view key) const;
    void Append(Value value) const;

    Value Clone() const;
    /// Whether both are the very same list or map.
    bool SharesWith(const Value& other) const;
    /// Compares contents. Numbers are equal by value whatever their kind; the order of a map does not count.
    bool operator==(const Value& other) const;

private:
    union Scalar {
        int64_t integer;
        double real;
    };

    Kind m_kind = Kind::Null;
    Scalar m_scalar{0};
    std::shared_ptr<void> m_shared;  // the text, list or map
};

/// Prints JSON, for logs and test failures.
std::ostream& operator<<(std::ostream& stream, const Value& value);

}  // namespace engine
