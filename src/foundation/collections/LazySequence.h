#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <ranges>

namespace Tarvo {

/// A sequence that does no work until it is walked, and does it anew on every walk.
template <class T>
class LazySequence {
public:
    /// Gives the next element of one walk, or nothing at its end.
    using Walker = std::function<std::optional<T>()>;

    class Iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        explicit Iterator(Walker next) : m_next(std::move(next)), m_current(m_next()) {}

        const T& operator*() const { return *m_current; }
        Iterator& operator++() {
            m_current = m_next();
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return !m_current; }

    private:
        Walker m_next;
        std::optional<T> m_current;
    };

    explicit LazySequence(std::function<Walker()> start) : m_start(std::move(start)) {}

    Walker Walk() const { return m_start(); }
    Iterator begin() const { return Iterator(Walk()); }
    std::default_sentinel_t end() const { return {}; }

private:
    std::function<Walker()> m_start;
};

template <class Items>
using ElementOf = std::ranges::range_value_t<Items>;

/// Any range as a lazy sequence. A temporary is kept; a named range is referred to, and must outlive the result.
template <class Items>
LazySequence<ElementOf<Items>> Lazily(Items&& items) {
    using T = ElementOf<Items>;
    auto source = std::make_shared<std::views::all_t<Items>>(std::views::all(std::forward<Items>(items)));
    return LazySequence<T>([source] {
        return [source, at = source->begin(), started = false]() mutable -> std::optional<T> {
            if (std::exchange(started, true) && at != source->end()) ++at;
            return at == source->end() ? std::nullopt : std::optional<T>(std::in_place, *at);
        };
    });
}

}  // namespace Tarvo
