#pragma once

#include "engine/core/Value.h"

/// A map of maps addressed by dotted paths, such as "PowerUps.Enabled". It wraps the map that it is given, so copies
/// of a wrapper read and write the same data. A getter gives its default when the path is absent, and throws when the
/// value there does not convert.
class NestedDictionary {
public:
    NestedDictionary() = default;
    /// Null gives an empty dictionary; anything else but a map throws CastError.
    explicit NestedDictionary(engine::Value data);

    const engine::Value& Data() const { return m_data; }

    bool ContainsKey(std::string_view key) const { return Find(key) != nullptr; }
    /// The value at the path, or nothing when it is absent.
    const engine::Value* Find(std::string_view key) const;
    /// Passes over the parts of the path that are absent. Throws FormatError when it meets a value that is no map.
    engine::Value operator[](std::string_view key) const;
    /// Makes the maps that are missing on the way. Throws FormatError when it meets a value that is no map.
    void Set(std::string_view key, engine::Value value) const;

    bool GetBool(std::string_view key, bool defaultValue = false) const;
    int GetInt(std::string_view key, int defaultValue = 0) const;
    int64_t GetLong(std::string_view key, int64_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0) const;
    double GetDouble(std::string_view key, double defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    engine::Value GetObject(std::string_view key, engine::Value defaultValue = {}) const;
    /// A map or null; any other value throws CastError.
    engine::Value GetDictionary(std::string_view key, engine::Value defaultValue = {}) const;
    std::optional<NestedDictionary> GetNestedDictionary(std::string_view key) const;
    NestedDictionary GetNestedDictionary(std::string_view key, NestedDictionary defaultValue) const;
    std::vector<NestedDictionary> GetNestedDictionaryArray(std::string_view key) const;
    std::vector<NestedDictionary> GetNestedDictionaryArray(std::string_view key,
                                                           std::vector<NestedDictionary> defaultValue) const;

    /// The list at the path. Throws CastError when it is no list, or when `T` is text and an element is not.
    template <class T>
        requires std::is_same_v<T, std::string> || std::is_same_v<T, engine::Value>
    std::vector<T> GetArray(std::string_view key, std::vector<T> defaultValue = {}) const {
        const engine::Value* list = Find(key);
        if (!list) return defaultValue;
        if constexpr (std::is_same_v<T, engine::Value>) {
            return list->AsList();
        } else {
            std::vector<T> texts;
            for (const engine::Value& element : list->AsList()) texts.push_back(element.AsString());
            return texts;
        }
    }

private:
    engine::Value m_data = engine::Value::NewMap();
};
