#pragma once

#include <unordered_map>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/TimeSpan.h"
#include "foundation/tickables/ITickable.h"

namespace Tarvo {

/// A set of tickables that is one itself. Additions and removals are staged and applied at the end of a tick, so the
/// set never changes while it is walked. A member that has been destroyed is no longer called.
class TickablesContainerTickable : public engine::Object, public ITickable {
public:
    void Add(const engine::Ref<ITickable>& item);
    void Remove(const engine::Ref<ITickable>& item);
    /// Acts at once outside a tick, and cancels a staged addition in any case.
    void RemoveNow(const engine::Ref<ITickable>& item);
    /// Removes the active items; staged additions stay.
    void Clear();

    int TickablesCount() const { return static_cast<int>(_tickables.items.size()); }
    engine::TimeSpan LastTickTime() const { return m_lastTickTime; }

    void Tick() override;

private:
    /// A set whose order does not depend on addresses, so that runs repeat.
    struct ItemSet {
        bool Contains(const engine::Ref<ITickable>& item) const { return places.contains(item.Get()); }
        void Insert(const engine::Ref<ITickable>& item);
        bool Erase(const engine::Ref<ITickable>& item);
        void Clear();

        std::vector<engine::Ref<ITickable>> items;
        std::unordered_map<const ITickable*, size_t> places;
    };

    void ApplyRemovals();

    ItemSet _tickablesToAdd;
    ItemSet _tickablesToRemove;
    ItemSet _tickables;
    engine::Stopwatch _profileStopwatch;
    engine::TimeSpan m_lastTickTime;
    bool _isTicking = false;
};

}  // namespace Tarvo
