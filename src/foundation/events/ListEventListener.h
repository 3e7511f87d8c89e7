#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "foundation/utilities/TextForm.h"

namespace Tarvo {

/// Implemented by an `engine::Object` that wants events of type `T`.
template <class T>
class IEventListener {
public:
    virtual ~IEventListener() = default;
    virtual void EventFired(const T& event) = 0;
};

/// True during the run of a yearly game event, in which missions count nothing. The game's events say when, from the
/// start of the program; without them, never.
bool AreListenerListsMuted();
void SetListenerListsMutedWhen(bool (*muted)());

/// Passes each event on to its listeners, in the order in which they subscribed, and keeps them alive meanwhile.
/// Listeners may come and go during a delivery: a new one gets the event too, and a removed one no longer does.
template <class T>
class ListEventListener : public engine::Object, public IEventListener<T> {
public:
    using Listener = engine::Ref<IEventListener<T>>;

    void AddListener(const Listener& listener) {
        if (!listener) return;
        if (std::find(m_listeners.begin(), m_listeners.end(), listener) != m_listeners.end()) {
            engine::Log::Warning("Cannot add duplicate listener: " + TextForm(listener));
            return;
        }
        m_listeners.push_back(listener);
    }

    void RemoveListener(const Listener& listener) {
        auto found = std::find(m_listeners.begin(), m_listeners.end(), listener);
        if (found == m_listeners.end()) return;
        for (Delivery* delivery = m_delivery; delivery; delivery = delivery->outer) {
            if (found - m_listeners.begin() < delivery->next) --delivery->next;
        }
        m_listeners.erase(found);
    }

    void EventFired(const T& event) override {
        if (AreListenerListsMuted()) return;
        Delivery delivery{this, m_delivery};
        m_delivery = &delivery;
        while (delivery.next < std::ssize(m_listeners)) {
            Listener listener = m_listeners[delivery.next++];
            listener->EventFired(event);
        }
    }

private:
    /// How far one call of `EventFired` has come. A listener may fire another event, so these nest.
    struct Delivery {
        engine::Ref<ListEventListener> list;
        Delivery* outer;
        std::ptrdiff_t next = 0;

        ~Delivery() { list->m_delivery = outer; }
    };

    std::vector<Listener> m_listeners;
    Delivery* m_delivery = nullptr;
};

}  // namespace Tarvo
