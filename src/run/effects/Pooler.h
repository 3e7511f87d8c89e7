#pragma once

#include <algorithm>

#include "foundation/Prelude.h"

/// A stack of idle items. `T` is a handle to something with a `State()` that every give-back advances.
template <class T>
class Pooler {
public:
    T SpawnObject() {
        if (m_pooledObjects.empty()) return CreateFunc();
        T item = std::move(m_pooledObjects.back());
        m_pooledObjects.pop_back();
        return item;
    }

    void DespawnObject(const T& toPool) {
        toPool->State().ChangeState();
        if (std::ranges::find(m_pooledObjects, toPool) == m_pooledObjects.end()) m_pooledObjects.push_back(toPool);
    }

    void ClearSomeOfPool(int numToDestroy) {
        for (; numToDestroy > 0 && !m_pooledObjects.empty(); --numToDestroy) DestroyFunc(SpawnObject());
    }
    void ClearEntirePool() { ClearSomeOfPool(static_cast<int>(m_pooledObjects.size())); }

    Callback<T()> CreateFunc;
    Action<T> DestroyFunc;

private:
    std::vector<T> m_pooledObjects;
};
