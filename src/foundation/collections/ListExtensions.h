#pragma once

#include <vector>

#include "foundation/collections/ArrayExtensions.h"
#include "foundation/unions/Nullable.h"

namespace Tarvo::ListExtensions {

/// Despite its name, true means that the lists differ.
template <class List, class OtherList>
bool ContentsAndOrderEqual(const List& list, const OtherList& otherList) {
    return !std::equal(std::begin(list), std::end(list), std::begin(otherList), std::end(otherList));
}

/// Gives whether it added the element.
template <class T>
bool AddIfDoesNotContain(std::vector<T>& list, const std::type_identity_t<T>& element) {
    if (ArrayExtensions::Contains(list, element)) return false;
    list.push_back(element);
    return true;
}

template <class T, class Items>
void AddRangeIfDoesNotContain(std::vector<T>& list, const Items& collection) {
    for (const auto& element : collection) AddIfDoesNotContain(list, element);
}

template <class T, class Items, class Predicate>
void AddRangePredicate(std::vector<T>& list, const Items& collection, Predicate shouldAddPredicate) {
    for (const auto& element : collection) {
        if (shouldAddPredicate(element)) list.push_back(element);
    }
}

template <class T, class Items>
void AddRangeIfNotNull(std::vector<T>& list, const Items& collection) {
    AddRangePredicate(list, collection, [](const auto& element) { return !IsNoObject(element); });
}

/// For a list of references or handles; an element that is no `TOut` becomes an empty one.
template <class TOut, class TIn>
auto CastAll(const std::vector<TIn>& list) {
    std::vector<decltype(list[0].template As<TOut>())> cast;
    cast.reserve(list.size());
    for (const TIn& element : list) cast.push_back(element.template As<TOut>());
    return cast;
}

/// Inserts before the first entry for which the function of (element, entry) is true, or else at the end. Gives the
/// element's index.
template <class T, class F>
int InsertByFunc(std::vector<T>& list, const std::type_identity_t<T>& element, F shouldAddAtPositionFunc) {
    auto place = std::ranges::find_if(list, [&](const T& entry) { return shouldAddAtPositionFunc(element, entry); });
    auto index = static_cast<int>(place - list.begin());
    list.insert(place, element);
    return index;
}

template <class T>
void RemoveAll(std::vector<T>& list, std::type_identity_t<T> element) {
    std::erase(list, element);
}

/// Takes from the front.
template <class T>
bool TryPop(std::vector<T>& list, T& value) {
    if (!ArrayExtensions::TryGet(list, 0, value)) return false;
    list.erase(list.begin());
    return true;
}

}  // namespace Tarvo::ListExtensions
