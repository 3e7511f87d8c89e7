#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/core/Callback.h"

namespace Tarvo {

template <class T>
class Pooled;

/// Hands out items and takes them back, first returned first reused. It makes a new one only when none is free, and
/// never shrinks. `T` is a `Ref`, a `Handle` or a shared pointer.
template <class T>
class Pool {
public:
    explicit Pool(std::function<T()> createAction) : _createAction(std::move(createAction)) {}

    /// Runs on every item handed out, new or reused.
    engine::Event<const T&> GetAction;
    /// Runs on every item accepted back.
    engine::Event<const T&> ReturnAction;

    T Get(bool& isNew) {
        isNew = false;
        T item;
        if (_available.empty()) {
            item = _createAction();
            _all.push_back(item);
            isNew = true;
        } else {
            item = std::move(_available.front());
            _available.erase(_available.begin());
        }
        GetAction(item);
        return item;
    }

    T Get() {
        bool isNew = false;
        return Get(isNew);
    }

    [[nodiscard]] Pooled<T> GetPooled() { return {*this, Get()}; }

    /// Ignores an item that another pool made.
    void Return(T item) {
        if (Holds(_all, item)) ReturnFast(std::move(item));
    }

    /// Does not check where the item came from, but still ignores a second return.
    void ReturnFast(T item) {
        if (Holds(_available, item)) return;
        ReturnAction(item);
        _available.push_back(std::move(item));
    }

    /// Also takes back items that their borrowers still hold.
    void ReturnAll() {
        for (size_t i = 0, count = _all.size(); i < count; ++i) ReturnFast(_all[i]);
    }

private:
    static bool Holds(const std::vector<T>& items, const T& item) {
        return std::find(items.begin(), items.end(), item) != items.end();
    }

    std::vector<T> _available;
    std::vector<T> _all;
    std::function<T()> _createAction;
};

/// A borrowed item that goes back to its pool at the end of the scope. The pool must outlive it.
template <class T>
class Pooled {
public:
    Pooled(Pool<T>& pool, T value) : Value(std::move(value)), _pool(&pool) {}
    Pooled(const Pooled&) = delete;
    ~Pooled() { Dispose(); }

    /// Only the first call counts: by the second, someone else may have borrowed the item.
    void Return() {
        if (Pool<T>* pool = std::exchange(_pool, nullptr)) pool->Return(Value);
    }
    void Dispose() { Return(); }

    const T Value;

private:
    Pool<T>* _pool;
};

/// A pool of lists or texts, each emptied when it is handed out.
template <class Container>
class ContainerPool : public Pool<std::shared_ptr<Container>> {
public:
    ContainerPool() : Pool<std::shared_ptr<Container>>([] { return std::make_shared<Container>(); }) {
        this->GetAction += [](const std::shared_ptr<Container>& container) { container->clear(); };
    }
};

}  // namespace Tarvo
