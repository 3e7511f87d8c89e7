#pragma once

#include <vector>

#include "foundation/collections/ArrayExtensions.h"

/// Element moves. An index outside the collection throws `RangeError`.
namespace ExtensionMethods {

template <class Array>
void Swap(Array& array, int first, int second) {
    Tarvo::ArrayExtensions::CheckIndex(array, first);
    Tarvo::ArrayExtensions::CheckIndex(array, second);
    std::iter_swap(std::begin(array) + first, std::begin(array) + second);
}

/// The two elements change places; those between them do not shift.
template <class T>
void Move(std::vector<T>& list, int oldIndex, int newIndex) {
    Swap(list, oldIndex, newIndex);
}

/// A copy without that element.
template <class T>
[[nodiscard]] std::vector<T> RemoveAt(std::vector<T> array, int index) {
    Tarvo::ArrayExtensions::CheckIndex(array, index);
    array.erase(array.begin() + index);
    return array;
}

}  // namespace ExtensionMethods
