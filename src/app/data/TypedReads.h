#pragma once

// Reads from string-keyed maps that never throw. A stored null counts as a missing key, and a `dict` that is no map has
// no keys. `T` is bool, int, int64_t, float, double, std::string or Value.

#include "engine/core/Enum.h"
#include "engine/core/Value.h"
#include "foundation/extensions/ConvertExtensions.h"

namespace GameDataUtils {

/// A missing key gives `defaultValue`, but a value that does not convert gives zero.
template <class T>
bool TryConvertValue(const engine::Value& dict, std::string_view key, T& value,
                     std::type_identity_t<T> defaultValue = {}) {
    const engine::Value& stored = dict[key];
    if (stored.IsNull()) {
        value = std::move(defaultValue);
        return false;
    }
    return Tarvo::ConvertExtensions::TryChangeType(stored, value);
}

template <class T>
T GetValue(const engine::Value& dict, std::string_view key, T defaultValue = {}) {
    T value{};
    return TryConvertValue(dict, key, value) ? value : defaultValue;
}

}  // namespace GameDataUtils

namespace MyExtensions {

/// `value` is zero when the answer is false.
template <class T>
bool TryGetValue(const engine::Value& dict, std::string_view key, T& value) {
    return GameDataUtils::TryConvertValue(dict, key, value);
}

}  // namespace MyExtensions

namespace MyUtils {

/// Reads a name in any letter case, or a number.
template <engine::NamedEnum E>
E ParseEnum(std::string_view strValue, E defaultValue) {
    return engine::TryParseEnum<E>(strValue, engine::Casing::Ignore).value_or(defaultValue);
}

}  // namespace MyUtils
