#pragma once

#include <algorithm>
#include <iterator>

#include "engine/core/Errors.h"
#include "engine/core/Math.h"

/// Look-ups in anything that has a size and an index. A failed `Try` form writes the default value.
namespace Tarvo::ArrayExtensions {

/// Throws `RangeError` when the array has no such index.
template <class Array>
void CheckIndex(const Array& array, int index) {
    if (index < 0 || index >= std::ssize(array)) {
        throw engine::RangeError("Index " + std::to_string(index) + " is outside the collection");
    }
}

template <class Array, class T>
bool TryGet(const Array& array, int index, T& item) {
    bool isInside = index >= 0 && index < std::ssize(array);
    item = isInside ? T(array[index]) : T();
    return isInside;
}

/// An empty array gives 0 for a negative index, else -1.
template <class Array>
int ClampIndex(const Array& array, int index) {
    return engine::Clamp(index, 0, static_cast<int>(std::size(array)) - 1);
}

template <class Array, class T>
bool TryGetClamped(const Array& array, int index, T& item) {
    return TryGet(array, ClampIndex(array, index), item);
}

template <class Array>
bool IsLastIndex(const Array& array, int index) {
    return index == std::ssize(array) - 1;
}

template <class Array>
bool IsFirstOrLastIndex(const Array& array, int index) {
    return index == 0 || IsLastIndex(array, index);
}

template <class Array>
int GetNextOrSmallestIndex(const Array& array, int index) {
    return index < std::ssize(array) - 1 ? index + 1 : 0;
}

template <class Array>
int GetPreviousOrLargestIndex(const Array& array, int index) {
    return (index > 0 ? index : static_cast<int>(std::size(array))) - 1;
}

template <class Array, class T>
bool Contains(const Array& array, const T& value) {
    return std::find(std::begin(array), std::end(array), value) != std::end(array);
}

/// Resets every element; the length stays.
template <class Array>
void Clear(Array& array) {
    std::ranges::fill(array, std::ranges::range_value_t<Array>());
}

template <class Array, class F>
void ForEach(Array&& array, F action) {
    std::ranges::for_each(array, action);
}

/// For a grid stored row after row. Only the resulting index is ever checked, so x may run into the next row.
inline int GetFlattened2dArrayIndex(int x, int y, int arrayWidth) { return x + y * arrayWidth; }

inline int GetFlattened2dArrayIndex(engine::Vector2Int position, int arrayWidth) {
    return GetFlattened2dArrayIndex(position.x, position.y, arrayWidth);
}

template <class Array>
auto GetFlattened2dArrayElement(const Array& array, engine::Vector2Int position, int arrayWidth) {
    int index = GetFlattened2dArrayIndex(position, arrayWidth);
    CheckIndex(array, index);
    return array[index];
}

template <class Array>
auto GetFlattenedArrayElement(const Array& array, engine::Vector2Int position, engine::Vector2Int size) {
    return GetFlattened2dArrayElement(array, position, size.x);
}

template <class Array, class T>
bool TryGetFlattened2dArrayElement(const Array& array, engine::Vector2Int position, int arrayWidth, T& element) {
    return TryGet(array, GetFlattened2dArrayIndex(position, arrayWidth), element);
}

template <class Array, class T>
bool TryGetFlattenedArrayElement(const Array& array, engine::Vector2Int position, engine::Vector2Int size, T& element) {
    return TryGetFlattened2dArrayElement(array, position, size.x, element);
}

}  // namespace Tarvo::ArrayExtensions
