/*
 * Adds one element or a whole range to a set, leaving it to the set's own insert to ignore
 * duplicates.
 */
#pragma once

namespace Tarvo::HashSetExtensions {

template <class Set>
void AddIfNotPresent(Set& set, const typename Set::value_type& element) {
    set.insert(element);
}

template <class Set, class Items>
void AddRange(Set& set, const Items& elements) {
    for (const auto& element : elements) set.insert(element);
}

}  // namespace Tarvo::HashSetExtensions
