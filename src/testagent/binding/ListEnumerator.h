#pragma once

#include <cstdint>

#include "testagent/binding/pbxcoresharpPINVOKE.h"

namespace Probex {

/// Walks a list of the core's, the same way for every kind of element: it steps while the list keeps the size that it
/// had when the walk began and stops at the next step once it changed. `Held` keeps the current element, as the
/// list's `getitem` gives it.
template <class List, class Held>
class ListEnumerator {
public:
    explicit ListEnumerator(List& collection) : collectionRef(&collection), currentSize(collection.Count()) {}

    bool MoveNext() {
        const std::int32_t size = collectionRef->Count();
        if (currentIndex + 1 < size && size == currentSize) {
            ++currentIndex;
            currentObject = collectionRef->getitem(currentIndex);
            return true;
        }
        currentObject = Held();
        return false;
    }

    /// An invalid-operation error before the first step, after the last, or once the list changed.
    auto& Current() const {
        if (currentIndex == -1) throw InvalidOperation("Enumeration not started.");
        if (currentIndex > currentSize - 1) throw InvalidOperation("Enumeration finished.");
        if (!currentObject) throw InvalidOperation("Collection modified.");
        return *currentObject;
    }

    /// An invalid-operation error once the list changed.
    void Reset() {
        currentObject = Held();
        currentIndex = -1;
        if (collectionRef->Count() != currentSize) throw InvalidOperation("Collection modified.");
    }

    void Dispose() {
        currentObject = Held();
        currentIndex = -1;
    }

private:
    static CoreException InvalidOperation(const char* message) {
        return CoreException(CoreErrorKind::InvalidOperation, message);
    }

    List* collectionRef;
    std::int32_t currentIndex = -1;
    Held currentObject;
    std::int32_t currentSize;
};

}  // namespace Probex
