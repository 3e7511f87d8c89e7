#pragma once

#include "foundation/collections/ArrayExtensions.h"
#include "foundation/unions/Nullable.h"

namespace Tarvo::ReadOnlyListExtensions {

using ArrayExtensions::ClampIndex;
using ArrayExtensions::TryGet;
using ArrayExtensions::TryGetClamped;

template <class List>
auto TryGetOrDefault(const List& list, int index) {
    std::ranges::range_value_t<List> item{};
    TryGet(list, index, item);
    return item;
}

/// Unlike the array form, a negative index is never the last.
template <class List>
bool IsLastIndex(const List& list, int index) {
    return index >= 0 && ArrayExtensions::IsLastIndex(list, index);
}

/// Finds the first entry that equals `sought`, or that satisfies it when it is a predicate. Empty entries are skipped,
/// unless an empty one is sought. A failure writes index 0.
template <class List, class Sought>
bool TryGetItemIndex(const List& list, const Sought& sought, int& index) {
    using T = std::ranges::range_value_t<List>;
    auto found = std::ranges::find_if(list, [&](const T& entry) -> bool {
        if constexpr (std::predicate<Sought, const T&>) {
            return !IsNoObject(entry) && sought(entry);
        } else {
            return IsNoObject(entry) ? IsNoObject(T(sought)) : entry == sought;
        }
    });
    index = found == std::end(list) ? 0 : static_cast<int>(found - std::begin(list));
    return found != std::end(list);
}

}  // namespace Tarvo::ReadOnlyListExtensions
