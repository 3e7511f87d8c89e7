#pragma once

#include <atomic>
#include <memory>
#include <vector>

namespace Probex {

/// A list of handlers that the core's callbacks raise, possibly on a core thread. Subscribing and unsubscribing swap
/// in a new list in one compare-and-exchange, so raising needs no lock. One handler subscribed twice runs twice.
template <class... Arguments>
class ProbexEvent {
public:
    /// A plain function, or an object's method made with `Bind`.
    struct Handler {
        void* target = nullptr;
        void (*call)(void* target, Arguments... arguments) = nullptr;

        bool operator==(const Handler&) const = default;
    };

    template <auto Method, class Object>
    static Handler Bind(Object* object) {
        return {object,
                [](void* target, Arguments... arguments) { (static_cast<Object*>(target)->*Method)(arguments...); }};
    }

    template <void (*Function)(Arguments...)>
    static Handler Bind() {
        return {nullptr, [](void*, Arguments... arguments) { Function(arguments...); }};
    }

    void Subscribe(Handler handler) {
        Change([&](List& handlers) { handlers.push_back(handler); });
    }

    /// Removes the latest subscription of that handler, if there is one.
    void Unsubscribe(Handler handler) {
        Change([&](List& handlers) {
            for (auto it = handlers.rbegin(); it != handlers.rend(); ++it) {
                if (*it != handler) continue;
                handlers.erase(std::next(it).base());
                return;
            }
        });
    }

    void Clear() {
        Change([](List& handlers) { handlers.clear(); });
    }

    bool IsEmpty() const {
        const auto handlers = m_handlers.load();
        return !handlers || handlers->empty();
    }

    /// Without subscribers this does nothing.
    void Raise(Arguments... arguments) const {
        const auto handlers = m_handlers.load();
        if (!handlers) return;
        for (const Handler& handler : *handlers) handler.call(handler.target, arguments...);
    }

private:
    using List = std::vector<Handler>;

    template <class Edit>
    void Change(Edit edit) {
        auto current = m_handlers.load();
        while (true) {
            auto changed = std::make_shared<List>(current ? *current : List());
            edit(*changed);
            std::shared_ptr<const List> next = std::move(changed);
            if (m_handlers.compare_exchange_weak(current, next)) return;
        }
    }

    std::atomic<std::shared_ptr<const List>> m_handlers;
};

}  // namespace Probex
