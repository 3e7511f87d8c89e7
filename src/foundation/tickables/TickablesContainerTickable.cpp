/*
 * Keeps a list of active tickables and calls them in turn, with two further sets for changes that
 * wait. `Add` and `Remove` only stage; `Tick` walks the active items, then merges additions and
 * applies removals. An item is thus first called in the tick after the one that merged it, and one
 * staged for removal during a tick may still be called in it.
 */
#include "foundation/tickables/TickablesContainerTickable.h"

using namespace engine;

namespace Tarvo {
namespace {

void RequireItemToRemove(const Ref<ITickable>& item) {
    if (!item) throw ArgumentError("Tried to remove ITickable but it was null at TickablesContainerTickable");
}

}  // namespace

void TickablesContainerTickable::ItemSet::Insert(const Ref<ITickable>& item) {
    if (places.emplace(item.Get(), items.size()).second) items.push_back(item);
}

bool TickablesContainerTickable::ItemSet::Erase(const Ref<ITickable>& item) {
    const auto found = places.find(item.Get());
    if (found == places.end()) return false;
    const size_t place = found->second;
    // The last item takes the freed place, so the order can change: erasing A from A, B, C leaves
    // C, B. Writing the place before the erase lets the last item itself be removed without coming
    // back into the map.
    places[items.back().Get()] = place;
    places.erase(found);
    std::swap(items[place], items.back());
    items.pop_back();
    return true;
}

void TickablesContainerTickable::ItemSet::Clear() {
    if (items.empty()) return;
    places.clear();
    items.clear();
}

void TickablesContainerTickable::Add(const Ref<ITickable>& item) {
    if (!item) throw ArgumentError("Tried to add ITickable but it was null at TickablesContainerTickable");
    // The item is still active, so cancelling its removal is all it takes.
    if (_tickablesToRemove.Erase(item)) return;
    if (_tickables.Contains(item))
        throw Error("Tried to add ITickable but it was already at TickablesContainerTickable");
    _tickablesToAdd.Insert(item);
}

void TickablesContainerTickable::Remove(const Ref<ITickable>& item) {
    RequireItemToRemove(item);
    if (_tickables.Contains(item)) _tickablesToRemove.Insert(item);
}

void TickablesContainerTickable::RemoveNow(const Ref<ITickable>& item) {
    RequireItemToRemove(item);
    _tickablesToAdd.Erase(item);
    if (_isTicking) return Remove(item);
    _tickablesToRemove.Erase(item);
    _tickables.Erase(item);
}

void TickablesContainerTickable::Clear() {
    for (const Ref<ITickable>& item : _tickables.items) _tickablesToRemove.Insert(item);
    // Applied at once, even inside a tick, which is why `Tick` reads the size anew at each step.
    ApplyRemovals();
}

void TickablesContainerTickable::ApplyRemovals() {
    for (const Ref<ITickable>& item : _tickablesToRemove.items) _tickables.Erase(item);
    _tickablesToRemove.Clear();
}

void TickablesContainerTickable::Tick() {
    _profileStopwatch.Restart();
    _isTicking = true;
    for (size_t i = 0; i < _tickables.items.size(); ++i) {
        const Ref<ITickable> item = _tickables.items[i];  // a tick may clear the container
        if (item.AsObject()->GetLife()->object) item->Tick();
    }
    _isTicking = false;

    for (const Ref<ITickable>& item : _tickablesToAdd.items) _tickables.Insert(item);
    _tickablesToAdd.Clear();
    ApplyRemovals();
    _profileStopwatch.Stop();
    m_lastTickTime = TimeSpan::FromTicks(_profileStopwatch.ElapsedTicks());
}

}  // namespace Tarvo
