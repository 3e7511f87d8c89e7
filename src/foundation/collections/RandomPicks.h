#pragma once

#include "foundation/collections/ArrayExtensions.h"
#include "foundation/collections/EnumerableExtensions.h"
#include "foundation/random/IRandomGenerator.h"

/// Random picks from a sequence. The source is an `IRandomGenerator` or a plain `engine::RandomGenerator`; a lazy
/// result draws from it when walked, so it must still exist then.
namespace Tarvo::EnumerableExtensions {

inline int DrawIndex(IRandomGenerator& source, size_t count) { return source.NewInt(0, static_cast<int>(count)); }
inline int DrawIndex(engine::RandomGenerator& source, size_t count) { return source.Range(0, static_cast<int>(count)); }
inline int DrawKey(IRandomGenerator& source) { return source.NewInt(); }
inline int DrawKey(engine::RandomGenerator& source) { return source.Range(0, engine::kIntMax); }

/// The elements ordered by one random key each.
template <class Items, class Source, class T = ElementOf<Items>>
std::vector<T> OrderRandomly(Items&& sequence, Source& source) {
    std::vector<std::pair<int, T>> keyed;
    for (const T& element : sequence) keyed.emplace_back(DrawKey(source), element);
    std::ranges::stable_sort(keyed, {}, &std::pair<int, T>::first);
    return ToVector(keyed | std::views::values);
}

template <class Items, class Source>
int TakeRandomIndex(Items&& sequence, Source& source) {
    return DrawIndex(source, std::size(ToReadOnlyList(sequence)));
}

/// Throws `RangeError` for an empty sequence.
template <class Items, class Source>
ElementOf<Items> TakeRandom(Items&& sequence, Source& source) {
    const auto& list = ToReadOnlyList(sequence);
    int index = TakeRandomIndex(list, source);
    ArrayExtensions::CheckIndex(list, index);
    return list[index];
}

template <class Items, class Source, class T = ElementOf<Items>>
LazySequence<T> TakeRandomNonRepeating(Items&& sequence, Source& source, int count) {
    return LazySequence<T>([elements = Lazily(std::forward<Items>(sequence)), &source, count] {
        return Lazily(OrderRandomly(elements, source) | std::views::take(std::max(count, 0))).Walk();
    });
}

template <class Items, class T = ElementOf<Items>>
std::vector<T> TakeRandomRepeating(Items&& sequence, IRandomGenerator& generator, int count) {
    std::vector<T> shuffled = OrderRandomly(sequence, generator);
    CheckCount(count);
    std::vector<T> picks;
    while (std::ssize(picks) < count) picks.push_back(TakeRandom(shuffled, generator));
    return picks;
}

template <class Items>
LazySequence<ElementOf<Items>> TakeRandom(Items&& sequence, IRandomGenerator& generator, int count, bool isRepeating) {
    if (isRepeating) return Lazily(TakeRandomRepeating(sequence, generator, count));
    return TakeRandomNonRepeating(std::forward<Items>(sequence), generator, count);
}

/// Picks with a chance in proportion to the weight. Throws `StateError` when there is nothing to pick.
template <class Items, class Weight>
ElementOf<Items> TakeRandomWeighted(Items&& sequence, IRandomGenerator& generator, Weight getWeight) {
    const auto& list = ToReadOnlyList(sequence);
    float total = 0;
    for (const auto& element : list) total += getWeight(element);
    float target = total * generator.NewFloat(0, 1);
    for (const auto& element : list) {
        target -= getWeight(element);
        if (target <= 0) return element;
    }
    // Rounding can leave a little of the target over.
    for (const auto& element : list | std::views::reverse) {
        if (getWeight(element) > 0) return element;
    }
    throw engine::StateError("This should never happen. No element was selected.");
}

}  // namespace Tarvo::EnumerableExtensions
