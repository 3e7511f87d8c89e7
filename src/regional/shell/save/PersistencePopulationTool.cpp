/*
 * Writes and reads typed values in one map of the save, and keeps 64-bit numbers as text. The
 * writers meet in the overload that takes a Value, and the reader of each type undoes what its
 * writer did. A reader changes nothing in the map it is given.
 */
#include "regional/shell/save/PersistencePopulationTool.h"

#include <algorithm>
#include <limits>

using namespace engine;

namespace QRV::PersistencePopulationTool {

void addValue(const Value& dictionary, std::string_view key, DateTime value) {
    // The ticks are a 64-bit number, so the overload below turns them into text.
    addValue(dictionary, key, value.Ticks());
}

void addValue(const Value& dictionary, std::string_view key, Value value) {
    // Only the Int64 kind becomes text; an int stays a number.
    dictionary.Set(key, value.GetKind() == Value::Kind::Int64 ? Value(value.ToString()) : value);
}

DateTime getValue(const Value& dictionary, std::string_view key, DateTime defaultValue) {
    return dictionary[key].IsNull() ? defaultValue : DateTime::FromTicks(dictionary[key].ToInt64());
}

bool getValue(const Value& dictionary, std::string_view key, bool defaultValue) {
    return dictionary.GetOr(key, defaultValue);
}

std::string getValue(const Value& dictionary, std::string_view key, std::string_view defaultValue) {
    return dictionary.GetOr(key, std::string(defaultValue));
}

// Without this overload a literal default would pick the bool one, since a pointer converts to
// bool before it converts to a string_view.
std::string getValue(const Value& dictionary, std::string_view key, const char* defaultValue) {
    return dictionary.GetOr(key, defaultValue);
}

int getValue(const Value& dictionary, std::string_view key, int defaultValue) {
    using Limits = std::numeric_limits<int>;
    // A double holds every int exactly, so clamping loses nothing in range: a stored 3000000000
    // reads as 2147483647.
    const double stored = dictionary.GetOr<double>(key, defaultValue);
    return Value(std::clamp<double>(stored, Limits::min(), Limits::max())).ToInt();
}

int64_t getValue(const Value& dictionary, std::string_view key, int64_t defaultValue) {
    return dictionary.GetOr(key, defaultValue);
}

Value getValue(const Value& dictionary, std::string_view key) {
    // A new map is not attached to `dictionary`; the caller has to add it for its contents to be
    // kept.
    return dictionary[key].IsMap() ? dictionary[key] : Value::NewMap();
}

}  // namespace QRV::PersistencePopulationTool
