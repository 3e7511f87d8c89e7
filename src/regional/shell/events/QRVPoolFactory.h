/*
 * Prefills its vector through `GrowTo`, then lets `Unpool` and `Pool` both work at the back, so
 * the item returned last is handed out first.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

/// A stack of spare items, which makes a new one when it has none left.
template <class T>
class QRVPoolFactory {
public:
    QRVPoolFactory(std::function<T()> constructAction, std::function<void(T&)> destroyAction, int initialAllocation)
        : m_constructAction(std::move(constructAction)), m_destroyAction(std::move(destroyAction)) {
        m_pooledItems.reserve(std::max(initialAllocation, 0));
        GrowTo(initialAllocation);
    }

    T Unpool() {
        // An item made here is not stored; it joins the spares only if the caller hands it to
        // `Pool`.
        if (m_pooledItems.empty()) return m_constructAction();
        T item = std::move(m_pooledItems.back());
        m_pooledItems.pop_back();
        return item;
    }

    void Pool(T item) { m_pooledItems.push_back(std::move(item)); }

    void GrowTo(int capacity) {
        while (std::ssize(m_pooledItems) < capacity) m_pooledItems.push_back(m_constructAction());
    }

    void ShrinkTo(int capacity) {
        // A negative capacity counts as zero. With 5 spares and a capacity of 2, three are
        // destroyed from the back, each before its slot is popped.
        while (std::ssize(m_pooledItems) > std::max(capacity, 0)) {
            if (m_destroyAction) m_destroyAction(m_pooledItems.back());
            m_pooledItems.pop_back();
        }
        m_pooledItems.shrink_to_fit();
    }

private:
    std::function<T()> m_constructAction;
    std::function<void(T&)> m_destroyAction;
    std::vector<T> m_pooledItems;
};
