#pragma once

#include <algorithm>
#include <vector>

#include "foundation/collections/LazySequence.h"
#include "foundation/unions/Optional.h"

/// Searches, conversions and lazy views of anything that can be walked. A failed `Try` form writes the default value.
/// The random picks are in RandomPicks.h.
namespace Tarvo::EnumerableExtensions {

/// Gives whether it has written a valid result.
template <class TIn, class TOut>
using TrySelectDelegate = std::function<bool(const TIn&, TOut&)>;

inline constexpr auto kAnyElement = [](const auto&) { return true; };

template <class Items, class Predicate, class T>
bool TryGetFirst(Items&& sequence, Predicate predicate, T& element) {
    auto found = std::ranges::find_if(sequence, predicate);
    bool isFound = found != std::ranges::end(sequence);
    element = isFound ? T(*found) : T();
    return isFound;
}

template <class Items, class T>
bool TryGetFirst(Items&& sequence, T& element) {
    return TryGetFirst(sequence, kAnyElement, element);
}

template <class Items, class Predicate>
Optional<ElementOf<Items>> FirstOptional(Items&& sequence, Predicate predicate) {
    auto found = std::ranges::find_if(sequence, predicate);
    if (found == std::ranges::end(sequence)) return {};
    return ElementOf<Items>(*found);
}

template <class Items, class Predicate>
bool Contains(Items&& sequence, Predicate predicate) {
    return std::ranges::any_of(sequence, predicate);
}

inline void CheckCount(int count) {
    if (count < 0) throw engine::RangeError("The count must be non-negative.");
}

/// These two stop as soon as the answer is known, so the sequence may be endless.
template <class Items, class Predicate = decltype(kAnyElement)>
bool HasLessThanOrEqual(Items&& sequence, int count, Predicate predicate = {}) {
    CheckCount(count);
    return !Contains(sequence, [&](const auto& element) { return predicate(element) && count-- == 0; });
}

template <class Items, class Predicate = decltype(kAnyElement)>
bool HasMoreThanOrEqual(Items&& sequence, int count, Predicate predicate = {}) {
    CheckCount(count);
    return count == 0 || !HasLessThanOrEqual(sequence, count - 1, predicate);
}

/// The best element so far is replaced by each later one for which `replaces(best, later)` holds.
template <class Items, class Replaces, class T>
bool TryGetBest(Items&& sequence, Replaces replaces, T& best) {
    best = T();
    bool isFound = false;
    for (const auto& element : sequence) {
        if (!std::exchange(isFound, true) || replaces(best, element)) best = element;
    }
    return isFound;
}

template <class Items, class T>
bool TryGetMax(Items&& sequence, T& value) {
    return TryGetBest(sequence, std::less<>(), value);
}

template <class Items, class T>
bool TryGetMin(Items&& sequence, T& value) {
    return TryGetBest(sequence, std::greater<>(), value);
}

template <class Items>
ElementOf<Items> MaxOrDefault(Items&& sequence) {
    ElementOf<Items> value{};
    TryGetMax(sequence, value);
    return value;
}

template <class Items>
ElementOf<Items> MinOrDefault(Items&& sequence) {
    ElementOf<Items> value{};
    TryGetMin(sequence, value);
    return value;
}

/// `comparer` gives less than 0 when its first key is the smaller. Among equal minima the last one wins.
template <class Items, class KeyOf, class Comparer>
ElementOf<Items> MinObjectOrDefault(Items&& sequence, KeyOf toCompareFunc, Comparer comparer) {
    ElementOf<Items> smallest{};
    std::optional<std::decay_t<decltype(toCompareFunc(smallest))>> smallestKey;
    for (const auto& element : sequence) {
        auto key = toCompareFunc(element);
        if (smallestKey && comparer(*smallestKey, key) < 0) continue;
        smallest = element;
        smallestKey = std::move(key);
    }
    return smallest;
}

template <class Items, class Comparer>
ElementOf<Items> MinObjectOrDefault(Items&& sequence, Comparer comparer) {
    return MinObjectOrDefault(sequence, std::identity(), comparer);
}

template <class Items>
std::vector<ElementOf<Items>> ToVector(Items&& sequence) {
    std::vector<ElementOf<Items>> elements;
    for (const auto& element : sequence) elements.push_back(element);
    return elements;
}

/// A reference to the sequence itself when it is named and knows its size; else a copy of its elements.
template <class Items>
decltype(auto) ToReadOnlyCollection(Items&& sequence) {
    if constexpr (std::is_lvalue_reference_v<Items> && std::ranges::sized_range<Items>) {
        return std::as_const(sequence);
    } else {
        return ToVector(sequence);
    }
}

/// The same, for a result that can be indexed.
template <class Items>
decltype(auto) ToReadOnlyList(Items&& sequence) {
    if constexpr (std::ranges::random_access_range<Items>) {
        return ToReadOnlyCollection(std::forward<Items>(sequence));
    } else {
        return ToVector(sequence);
    }
}

/// Matches equal elements one for one, and appends what is left over to the two lists.
template <class Old, class New, class T>
void GetDifferenceRef(Old&& oldSequence, New&& newSequence, std::vector<T>& addedElements,
                      std::vector<T>& removedElements) {
    for (const T& element : oldSequence) removedElements.push_back(element);
    for (const T& element : newSequence) {
        auto match = std::find(removedElements.begin(), removedElements.end(), element);
        if (match == removedElements.end()) {
            addedElements.push_back(element);
        } else {
            removedElements.erase(match);
        }
    }
}

template <class Old, class New, class T>
void GetDifference(Old&& oldSequence, New&& newSequence, std::vector<T>& addedElements,
                   std::vector<T>& removedElements) {
    addedElements.clear();
    removedElements.clear();
    GetDifferenceRef(oldSequence, newSequence, addedElements, removedElements);
}

/// Stops at the first element whose selection fails, and leaves `results` empty then.
template <class Items, class TrySelect, class TOut>
bool TrySelectAll(Items&& sequence, TrySelect trySelectDelegate, std::vector<TOut>& results) {
    results.clear();
    for (const auto& element : sequence) {
        TOut result{};
        if (!trySelectDelegate(element, result)) {
            results.clear();
            return false;
        }
        results.push_back(std::move(result));
    }
    return true;
}

/// A lazy sequence whose elements `step` makes from a walk over `sequence`. Each walk starts with a fresh copy of
/// `step`.
template <class TOut, class Items, class Step>
LazySequence<TOut> Derive(Items&& sequence, Step step) {
    return LazySequence<TOut>([source = Lazily(std::forward<Items>(sequence)), step] {
        return [next = source.Walk(), step]() mutable -> std::optional<TOut> { return step(next); };
    });
}

inline LazySequence<int> RangeStartEnd(int fromIncluding, int toExcluding) {
    return Lazily(std::views::iota(fromIncluding, std::max(fromIncluding, toExcluding)));
}

/// Ends with the shorter sequence.
template <class First, class Second>
auto Zip(First&& first, Second&& second) {
    using Pair = std::pair<ElementOf<First>, ElementOf<Second>>;
    return LazySequence<Pair>(
        [firsts = Lazily(std::forward<First>(first)), seconds = Lazily(std::forward<Second>(second))] {
            return [nextFirst = firsts.Walk(), nextSecond = seconds.Walk()]() -> std::optional<Pair> {
                auto left = nextFirst();
                auto right = left ? nextSecond() : std::nullopt;
                if (!right) return std::nullopt;
                return Pair(*left, *right);
            };
        });
}

/// Pairs each element with itself.
template <class Items>
auto Zip(Items&& sequence) {
    auto elements = ToVector(sequence);
    return Zip(decltype(elements)(elements), decltype(elements)(elements));
}

template <class Items>
auto ZipIndex(Items&& sequence) {
    return Zip(std::forward<Items>(sequence), std::views::iota(0));
}

template <class Items>
auto ZipIsFirst(Items&& sequence) {
    return Zip(std::forward<Items>(sequence), std::views::iota(0) | std::views::transform(std::logical_not<>()));
}

/// Reads one element ahead of the pair that it gives.
template <class Items, class T = ElementOf<Items>>
auto ZipIsLast(Items&& sequence) {
    using Pair = std::pair<T, bool>;
    return Derive<Pair>(std::forward<Items>(sequence),
                        [ahead = std::optional<T>()](auto& next) mutable -> std::optional<Pair> {
                            std::optional<T> current = ahead ? ahead : next();
                            if (!current) return std::nullopt;
                            ahead = next();
                            return Pair(*current, !ahead);
                        });
}

template <class Items, class T = ElementOf<ElementOf<Items>>>
LazySequence<T> Flatten(Items&& sequences) {
    using Walker = typename LazySequence<T>::Walker;
    return Derive<T>(std::forward<Items>(sequences), [inner = Walker()](auto& next) mutable {
        std::optional<T> element = inner ? inner() : std::nullopt;
        while (!element) {
            auto sequence = next();
            if (!sequence) break;
            inner = Lazily(std::move(*sequence)).Walk();
            element = inner();
        }
        return element;
    });
}

/// Each element `count` times in a row.
template <class Items, class T = ElementOf<Items>>
LazySequence<T> RepeatElements(Items&& sequence, int count) {
    return Flatten(Derive<std::vector<T>>(std::forward<Items>(sequence), [count](auto& next) {
        CheckCount(count);
        std::optional<T> element = next();
        return element ? std::optional(std::vector<T>(count, *element)) : std::nullopt;
    }));
}

template <class TOut, class Items, class TrySelect>
LazySequence<TOut> SelectValid(Items&& sequence, TrySelect trySelectDelegate) {
    return Derive<TOut>(std::forward<Items>(sequence), [trySelectDelegate](auto& next) -> std::optional<TOut> {
        while (auto element = next()) {
            if (TOut result{}; trySelectDelegate(*element, result)) return result;
        }
        return std::nullopt;
    });
}

template <class Items, class T = ElementOf<Items>>
LazySequence<T> WhereNotNull(Items&& sequence) {
    return SelectValid<T>(std::forward<Items>(sequence), [](const T& element, T& result) {
        result = element;
        return !IsNoObject(element);
    });
}

}  // namespace Tarvo::EnumerableExtensions
