/*
 * Implements the dynamic value as a kind, a scalar for bools and numbers, and a shared pointer to
 * untyped storage for text, lists and maps. The As methods check the kind before they cast that
 * pointer, and the conversions, lookups and changes go through them. Clone and comparison walk
 * nested values recursively, counting the depth.
 */
#include "engine/core/Value.h"

#include <algorithm>
#include <ostream>

#include "engine/core/Errors.h"
#include "engine/core/Format.h"
#include "engine/core/Json.h"

namespace engine {
namespace {

constexpr double kInt64Limit = 0x1p63;

[[noreturn]] void ThrowCast(const Value& value, std::string_view wanted) {
    throw CastError(Format("Expected {0}, but found {1}", wanted, value.KindName()));
}

[[noreturn]] void ThrowOverflow(FormatArgument number, std::string_view type) {
    throw OverflowError(Format("{0} does not fit in {1}", ToText(number), type));
}

/// A value that holds itself would otherwise be followed for ever.
void CheckDepth(int depth) {
    // The outermost value is at depth 0, so a value at depth kMaxDepth itself still passes.
    if (depth > Json::kMaxDepth) throw FormatError("The value is nested too deeply");
}

// Only lists and maps are rebuilt. Copied text stays shared, which does not show, as AsString
// gives read-only access. A list reachable by two paths becomes two separate lists in the clone.
Value CloneAt(const Value& value, int depth) {
    CheckDepth(depth);
    if (value.IsList()) {
        ValueList list;
        for (const Value& item : value.AsList()) list.push_back(CloneAt(item, depth + 1));
        return list;
    }
    if (!value.IsMap()) return value;
    ValueMap map;
    for (const auto& [key, item] : value.AsMap()) map.emplace(key, CloneAt(item, depth + 1));
    return map;
}

bool EqualAt(const Value& a, const Value& b, int depth) {
    CheckDepth(depth);
    // Integers are compared before the general number case, since double cannot tell
    // 9007199254740993 from 9007199254740992.
    if (a.IsInteger() && b.IsInteger()) return a.AsInt64() == b.AsInt64();
    if (a.IsNumber() && b.IsNumber()) return a.ToDouble() == b.ToDouble();
    if (a.GetKind() != b.GetKind() || a.Count() != b.Count()) return false;
    // Shared contents count as equal without being walked, so a list that holds itself, or a NaN,
    // still equals its own copy.
    if (a.IsNull() || a.SharesWith(b)) return true;
    if (a.IsBool()) return a.AsBool() == b.AsBool();
    if (a.IsString()) return a.AsString() == b.AsString();
    auto equal = [depth](const Value& left, const Value& right) { return EqualAt(left, right, depth + 1); };
    if (a.IsList()) return std::ranges::equal(a.AsList(), b.AsList(), equal);
    // The counts already match, so finding each key of one map in the other is enough, and order
    // plays no part.
    return std::ranges::all_of(a.AsMap(), [&](const auto& entry) {
        const Value* other = b.Find(entry.first);
        return other && equal(entry.second, *other);
    });
}

}  // namespace

Value::Value() = default;
Value::Value(bool value) : m_kind(Kind::Bool), m_scalar{.integer = value} {}
Value::Value(int value) : m_kind(Kind::Int), m_scalar{.integer = value} {}
Value::Value(int64_t value) : m_kind(Kind::Int64), m_scalar{.integer = value} {}

Value::Value(uint64_t value) : Value(static_cast<int64_t>(value)) {
    // A number above the largest int64_t turns negative in the cast: 9223372036854775808 becomes
    // the lowest int64_t. The message still shows the number as it was given.
    if (m_scalar.integer < 0) ThrowOverflow(value, "a long");
}

Value::Value(float value) : m_kind(Kind::Float), m_scalar{.real = value} {}
Value::Value(double value) : m_kind(Kind::Double), m_scalar{.real = value} {}
Value::Value(const char* text) : Value(text ? Value(std::string(text)) : Value()) {}
Value::Value(std::string_view text) : Value(std::string(text)) {}
Value::Value(std::string text) : m_kind(Kind::String), m_shared(std::make_shared<std::string>(std::move(text))) {}
Value::Value(ValueList list) : m_kind(Kind::List), m_shared(std::make_shared<ValueList>(std::move(list))) {}
Value::Value(ValueMap map) : m_kind(Kind::Map), m_shared(std::make_shared<ValueMap>(std::move(map))) {}
Value::Value(const Value&) = default;

// The source becomes null in kind as well as in contents; left as a string or a list, it would
// have its As methods follow an empty pointer.
Value::Value(Value&& other) noexcept
    : m_kind(std::exchange(other.m_kind, Kind::Null)),
      m_scalar(std::exchange(other.m_scalar, Scalar{0})),
      m_shared(std::move(other.m_shared)) {}

// The argument is already a copy, so assigning a value one of its own members works: the old
// contents are released only when the argument goes, after the swap.
Value& Value::operator=(Value other) noexcept {
    m_kind = other.m_kind;
    m_scalar = other.m_scalar;
    m_shared.swap(other.m_shared);
    return *this;
}

Value::~Value() = default;

Value Value::NewList() { return ValueList(); }
Value Value::NewMap() { return ValueMap(); }

const char* Value::KindName() const {
    // Indexed by Kind, so the order must follow the enum.
    constexpr const char* kNames[] = {"null", "bool", "int", "long", "float", "double", "string", "list", "map"};
    return kNames[static_cast<int>(m_kind)];
}

bool Value::AsBool() const {
    if (!IsBool()) ThrowCast(*this, "a bool");
    return m_scalar.integer != 0;
}

int64_t Value::AsInt64() const {
    if (!IsInteger()) ThrowCast(*this, "an integer");
    return m_scalar.integer;
}

const std::string& Value::AsString() const {
    if (!IsString()) ThrowCast(*this, "a string");
    return *static_cast<const std::string*>(m_shared.get());
}

ValueList& Value::AsList() const {
    if (!IsList()) ThrowCast(*this, "a list");
    return *static_cast<ValueList*>(m_shared.get());
}

ValueMap& Value::AsMap() const {
    if (!IsMap()) ThrowCast(*this, "a map");
    return *static_cast<ValueMap*>(m_shared.get());
}

bool Value::ToBool() const {
    if (IsList() || IsMap()) ThrowCast(*this, "a bool");
    // Any number but 0 is true, so 0.5 is too, although ToInt64 would round it to 0.
    return IsString() ? ParseBool(AsString()) : ToDouble() != 0;
}

int Value::ToInt() const {
    int64_t number = ToInt64();
    if (!std::in_range<int>(number)) ThrowOverflow(number, "an int");
    return static_cast<int>(number);
}

int64_t Value::ToInt64() const {
    if (IsList() || IsMap()) ThrowCast(*this, "a number");
    if (IsString()) return ParseInt64(AsString());
    // Null, bools and both integer kinds end here; null's scalar is 0 and a bool's is 0 or 1.
    if (!IsReal()) return m_scalar.integer;
    double rounded = Round(m_scalar.real);
    // The upper bound is strict because 2^63 is one more than int64_t holds, while -2^63 just
    // fits. Testing for what is in range and negating it also turns NaN away, as its comparisons
    // are false.
    if (!(rounded >= -kInt64Limit && rounded < kInt64Limit)) ThrowOverflow(rounded, "an integer");
    return static_cast<int64_t>(rounded);
}

float Value::ToFloat() const { return IsString() ? ParseFloat(AsString()) : static_cast<float>(ToDouble()); }

double Value::ToDouble() const {
    if (IsString()) return ParseDouble(AsString());
    // Null and bools come through ToInt64 as well, which also throws the CastError for lists and
    // maps. Integers beyond 2^53 may lose their last digits here.
    return IsReal() ? m_scalar.real : static_cast<double>(ToInt64());
}

std::string Value::ToString() const {
    switch (m_kind) {
        case Kind::Null: return {};
        case Kind::Bool: return ToText(AsBool());
        case Kind::String: return AsString();
        case Kind::List:
        case Kind::Map: return Json::Write(*this);
        default: return ToText(*this, {}, Culture::Invariant());
    }
}

int Value::Count() const { return static_cast<int>(IsList() ? AsList().size() : (IsMap() ? AsMap().size() : 0)); }

Value* Value::Find(std::string_view key) const { return IsMap() ? AsMap().Find(key) : nullptr; }

const Value& Value::operator[](std::string_view key) const {
    // One null outlives the call, so the reference stays valid and lookups can be chained through
    // absent members. An absent member looks the same as one that is null; Find tells them apart.
    static const Value kNull;
    const Value* member = Find(key);
    return member ? *member : kNull;
}

Value& Value::At(std::string_view key) const { return AsMap().at(key); }

Value& Value::At(int index) const {
    // Fetched before the range check, so that anything but a list gives CastError rather than
    // RangeError.
    ValueList& list = AsList();
    if (index < 0 || index >= Count()) throw RangeError(Format("Index {0} is outside a list of {1}", index, Count()));
    return list[index];
}

void Value::Set(std::string_view key, Value value) const { AsMap().insert_or_assign(key, std::move(value)); }
bool Value::Remove(std::string_view key) const { return AsMap().erase(key) != 0; }
void Value::Append(Value value) const { AsList().push_back(std::move(value)); }

Value Value::Clone() const { return CloneAt(*this, 0); }
// False for two strings even when they share their text, and for two nulls.
bool Value::SharesWith(const Value& other) const { return (IsList() || IsMap()) && m_shared == other.m_shared; }
bool Value::operator==(const Value& other) const { return EqualAt(*this, other, 0); }

std::ostream& operator<<(std::ostream& stream, const Value& value) { return stream << Json::Write(value); }

}  // namespace engine
