#pragma once

#include "engine/core/Json.h"
#include "engine/core/Records.h"
#include "foundation/tasks/TryCatchExtensions.h"

/// Registered records, containers of them and plain values, to and from JSON text. Nothing here throws.
namespace Tarvo::JsonExtensions {

inline constexpr auto JsonDeserializeSettings = engine::Json::Layout::Compact;

template <class T>
OneOf<T, ErrorMessage> Deserialize(std::string_view json) {
    return TryCatchExtensions::InvokeGetResultOrCatchError([&] {
        if constexpr (std::is_same_v<T, engine::Value>) {
            return engine::Json::Parse(json);
        } else {
            return engine::RecordFromValue<T>(engine::Json::Parse(json));
        }
    });
}

/// A reference that leads back to a record being written is written as null.
template <class T>
OneOf<std::string, ErrorMessage> Serialize(const T& object, engine::Json::Layout layout = JsonDeserializeSettings) {
    return TryCatchExtensions::InvokeGetResultOrCatchError([&] {
        if constexpr (std::is_same_v<T, engine::Value>) {
            return engine::Json::Write(object, layout);
        } else {
            return engine::Json::Write(engine::RecordToValue(object), layout);
        }
    });
}

template <class T>
bool TryDeserialize(std::string_view json, T& object) {
    return Deserialize<T>(json).TryGetFirst(object);
}

template <class T>
bool TrySerialize(const T& object, std::string& json) {
    return Serialize(object).TryGetFirst(json);
}

/// Puts a backslash before each double quote, and escapes nothing else.
std::string AddEscapeCharacters(std::string_view json);
std::string RemoveEscapeCharacters(std::string_view text);

}  // namespace Tarvo::JsonExtensions
