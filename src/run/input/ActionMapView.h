/*
 * Connects receiver objects to the actions of one input map. A derived view names its action and
 * method pairs through `Bind`, and these pairs are what adding or removing a receiver later walks
 * through. Binding therefore has to be finished before the first receiver is added, or that
 * receiver misses the later actions.
 */
#pragma once

#include <algorithm>

#include "engine/input/InputActionSet.h"
#include "foundation/Prelude.h"

/// One action map, with the receivers that hear every phase of each of its actions.
template <class Receiver>
class ActionMapView {
public:
    const Ref<InputActionMap>& Get() const { return m_map; }
    void Enable() { m_map->Enable(); }
    void Disable() { m_map->Disable(); }
    bool enabled() const { return m_map->Enabled(); }

    void AddCallbacks(const Handle<Receiver>& receiver) {
        // A receiver added twice would hear every phase twice.
        if (!receiver || std::ranges::count(m_receivers, receiver) != 0) return;
        m_receivers.push_back(receiver);
        ForEachPhase(receiver, [](auto& phase, const auto& listener) { phase += listener; });
    }

    void RemoveCallbacks(const Handle<Receiver>& receiver) {
        if (std::erase(m_receivers, receiver) == 0 || !receiver) return;
        ForEachPhase(receiver, [](auto& phase, const auto& listener) { phase -= listener; });
    }

    // Leaves the given receiver as the only one, or none when it is null. The loop passes a copy
    // of the last handle, since removal erases the very element that a reference would point to.
    void SetCallbacks(const Handle<Receiver>& receiver) {
        while (!m_receivers.empty()) RemoveCallbacks(Handle(m_receivers.back()));
        AddCallbacks(receiver);
    }

protected:
    using Method = void (Receiver::*)(const InputAction::Context&);

    ActionMapView(const InputActionSet& set, std::string_view map) : m_map(set.GetMap(map)) {}

    /// Throws `KeyError` when the map lacks the action.
    Ref<InputAction> Bind(const std::string& name, Method method) {
        const Ref<InputAction> action = m_map->FindAction(name);
        // Fails while the view is being built, not later at the first key press.
        if (!action) throw KeyError("The action map '" + m_map->name + "' has no action '" + name + "'");
        m_methods.emplace_back(action, method);
        return action;
    }

private:
    template <class Change>
    void ForEachPhase(const Handle<Receiver>& receiver, Change change) {
        for (const auto& [action, method] : m_methods) {
            // Built afresh from the same receiver and method on adding and on removing, so no
            // listener has to be stored.
            const Action<const InputAction::Context&> listener{receiver, method};
            for (auto* phase : {&action->started, &action->performed, &action->canceled}) change(*phase, listener);
        }
    }

    Ref<InputActionMap> m_map;
    std::vector<std::pair<Ref<InputAction>, Method>> m_methods;
    std::vector<Handle<Receiver>> m_receivers;
};
