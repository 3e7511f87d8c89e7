#pragma once

#include "engine/core/Errors.h"
#include "engine/core/Value.h"

namespace Tarvo::ConvertExtensions {

/// Converts a loosely typed value to a bool, a number or a text without throwing. A failure writes the default value.
/// Null is no number and no bool, but it does convert to an absent or empty text.
template <class T>
bool TryChangeType(const engine::Value& value, T& result) {
    result = T();
    if constexpr (std::is_same_v<T, engine::Value>) {
        result = value;
        return true;
    } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
        if (value.IsList() || value.IsMap()) return false;
        if (!value.IsNull()) result = value.ToString();
        return true;
    } else {
        if (value.IsList() || value.IsMap() || (value.IsNull() && std::is_scalar_v<T>)) return false;
        try {
            result = value.To<T>();
            return true;
        } catch (const engine::Error&) {
            return false;
        }
    }
}

}  // namespace Tarvo::ConvertExtensions
