#pragma once

#include "foundation/collections/ArrayExtensions.h"
#include "foundation/random/IRandomGenerator.h"

/// A vector's x is always drawn before its y.
namespace Tarvo::RandomGeneratorExtensions {

inline engine::Vector2 NewVector2(IRandomGenerator& generator) { return {generator.NewFloat(), generator.NewFloat()}; }

inline engine::Vector2 NewVector2(IRandomGenerator& generator, engine::Vector2 min, engine::Vector2 max) {
    return {generator.NewFloat(min.x, max.x), generator.NewFloat(min.y, max.y)};
}

inline engine::Vector2Int NewVector2Int(IRandomGenerator& generator) {
    return {generator.NewInt(), generator.NewInt()};
}

inline engine::Vector2Int NewVector2Int(IRandomGenerator& generator, engine::Vector2Int minInclusive,
                                        engine::Vector2Int maxExclusive) {
    return {generator.NewInt(minInclusive.x, maxExclusive.x), generator.NewInt(minInclusive.y, maxExclusive.y)};
}

inline bool NewPercentageRoll(IRandomGenerator& generator, float normalizedPercentage) {
    return generator.NewFloat(0, 1) <= engine::Clamp01(normalizedPercentage);
}

/// Fails only for an empty list.
template <class List, class T>
bool TryGetRandom(IRandomGenerator& generator, const List& list, T& value) {
    return ArrayExtensions::TryGet(list, generator.NewInt(0, static_cast<int>(std::size(list))), value);
}

}  // namespace Tarvo::RandomGeneratorExtensions
