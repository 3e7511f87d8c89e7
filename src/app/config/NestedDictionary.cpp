/*
 * Walks dotted paths through nested maps, for reading and for writing. The typed getters build on
 * Find and convert what it points at, or give the default when it finds nothing. The index
 * operator and Set walk on their own because they treat a missing part differently: the one passes
 * over it, the other creates it.
 */
#include "app/config/NestedDictionary.h"

#include "engine/core/Errors.h"
#include "engine/core/Format.h"

using namespace engine;

namespace {

constexpr size_t kNoDot = std::string_view::npos;

template <class T>
T Converted(const Value* value, T defaultValue) {
    return value ? value->To<T>() : defaultValue;
}

// Names the path up to the part that failed: for "A.B.C" with a number at B, the message speaks of
// "A.B".
void RequireMap(const Value& value, std::string_view key, size_t partEnd, std::string_view problem) {
    if (!value.IsMap()) throw FormatError(Concat("Object at key ", key.substr(0, partEnd), problem, key));
}

}  // namespace

NestedDictionary::NestedDictionary(Value data) {
    if (data.IsNull()) return;
    // Called only for the CastError it throws when the value is not a map.
    data.AsMap();
    m_data = std::move(data);
}

const Value* NestedDictionary::Find(std::string_view key) const {
    const Value* current = &m_data;
    // For "A.B.C" the loop steps into A and then B, cutting each off the key, and leaves C for the
    // last lookup. A missing part ends the walk with a null pointer.
    for (size_t dot = key.find('.'); current && dot != kNoDot; dot = key.find('.')) {
        current = current->Find(key.substr(0, dot));
        key.remove_prefix(dot + 1);
    }
    return current ? current->Find(key) : nullptr;
}

Value NestedDictionary::operator[](std::string_view key) const {
    const Value* current = &m_data;
    size_t start = 0;
    for (size_t dot; (dot = key.find('.', start)) != kNoDot; start = dot + 1) {
        // With B missing, "A.B.C" reads C directly from A.
        if (const Value* inner = current->Find(key.substr(start, dot - start))) {
            RequireMap(*inner, key, dot, " is not a dictionary and does not contain a value for: ");
            current = inner;
        }
    }
    return (*current)[key.substr(start)];
}

// Can be const because it writes into the wrapped map and leaves m_data itself in place; other
// wrappers of that map see the change.
void NestedDictionary::Set(std::string_view key, Value value) const {
    const Value* current = &m_data;
    size_t start = 0;
    for (size_t dot; (dot = key.find('.', start)) != kNoDot; start = dot + 1) {
        const std::string_view part = key.substr(start, dot - start);
        if (!current->Contains(part)) current->Set(part, Value::NewMap());
        current = current->Find(part);
        RequireMap(*current, key, dot, " is not a dictionary and can not store value with key: ");
    }
    current->Set(key.substr(start), std::move(value));
}

bool NestedDictionary::GetBool(std::string_view key, bool defaultValue) const {
    return Converted(Find(key), defaultValue);
}

int NestedDictionary::GetInt(std::string_view key, int defaultValue) const {
    return Converted(Find(key), defaultValue);
}

int64_t NestedDictionary::GetLong(std::string_view key, int64_t defaultValue) const {
    return Converted(Find(key), defaultValue);
}

float NestedDictionary::GetFloat(std::string_view key, float defaultValue) const {
    return static_cast<float>(GetDouble(key, defaultValue));
}

double NestedDictionary::GetDouble(std::string_view key, double defaultValue) const {
    return Converted(Find(key), defaultValue);
}

std::string NestedDictionary::GetString(std::string_view key, std::string_view defaultValue) const {
    return Converted(Find(key), std::string(defaultValue));
}

Value NestedDictionary::GetObject(std::string_view key, Value defaultValue) const {
    return Converted(Find(key), std::move(defaultValue));
}

Value NestedDictionary::GetDictionary(std::string_view key, Value defaultValue) const {
    const Value* value = Find(key);
    if (!value) return defaultValue;
    // A null that is present stays null; the default is just for an absent path.
    return value->IsNull() ? Value() : NestedDictionary(*value).Data();
}

std::optional<NestedDictionary> NestedDictionary::GetNestedDictionary(std::string_view key) const {
    const Value* value = Find(key);
    // A null at the path gives an empty dictionary, not an empty optional.
    return value ? std::optional(NestedDictionary(*value)) : std::nullopt;
}

NestedDictionary NestedDictionary::GetNestedDictionary(std::string_view key, NestedDictionary defaultValue) const {
    return GetNestedDictionary(key).value_or(std::move(defaultValue));
}

std::vector<NestedDictionary> NestedDictionary::GetNestedDictionaryArray(std::string_view key) const {
    return GetNestedDictionaryArray(key, {});
}

std::vector<NestedDictionary> NestedDictionary::GetNestedDictionaryArray(
    std::string_view key, std::vector<NestedDictionary> defaultValue) const {
    const Value* list = Find(key);
    if (!list) return defaultValue;
    // Wraps the elements one by one, so a null becomes an empty dictionary and anything else that
    // is no map throws CastError.
    return {list->AsList().begin(), list->AsList().end()};
}
