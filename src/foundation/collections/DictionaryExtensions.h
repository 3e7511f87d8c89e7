#pragma once

#include "foundation/unions/Optional.h"

namespace Tarvo::DictionaryExtensions {

/// Empty also when the key holds an empty reference.
template <class Map, class Key>
Optional<typename Map::mapped_type> GetOptional(const Map& dictionary, const Key& key) {
    auto found = dictionary.find(key);
    if (found == dictionary.end()) return {};
    return found->second;
}

template <class Map, class Key>
typename Map::mapped_type GetValueOrDefault(const Map& dictionary, const Key& key) {
    return GetOptional(dictionary, key).GetOrDefault();
}

/// Throws `ArgumentError` at the first key that is already present; the pairs before it stay added.
template <class Map, class Pairs>
void AddRange(Map& dictionary, const Pairs& pairs) {
    for (const auto& [key, value] : pairs) {
        if (!dictionary.emplace(key, value).second) {
            throw engine::ArgumentError("The key '" + TextForm(key) + "' has already been added");
        }
    }
}

}  // namespace Tarvo::DictionaryExtensions
