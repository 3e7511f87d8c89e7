/*
 * Keeps one list of delayed calls and runs those whose moment in scaled time has come. Cancelling
 * or finishing a call only empties its owner handle; RunDue skips such entries and erases them at
 * its end, so indices hold while a running call adds or cancels others.
 */
#include "engine/scene/DelayedCalls.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace engine::DelayedCalls {
namespace {

constexpr double kTimeTolerance = 1e-6;

struct Entry {
    Handle<Object> owner;  // emptied when the call is over
    Action<> call;
    double dueAt;
    float interval;

    bool Matches(const Object* who, const Action<>* what) const { return owner == who && (!what || call == *what); }
};

std::vector<Entry>& Entries() {
    static auto* entries = new std::vector<Entry>;
    return *entries;
}

}  // namespace

void Add(Handle<Object> owner, Action<> call, float delay, float interval) {
    Entries().push_back({std::move(owner), std::move(call), Time::PreciseNow() + delay, interval});
}

void Cancel(const Object* owner, const Action<>* call) {
    for (Entry& entry : Entries()) {
        if (entry.Matches(owner, call)) entry.owner = nullptr;
    }
}

bool IsPending(const Object* owner, const Action<>* call) {
    return std::ranges::any_of(Entries(), [&](const Entry& entry) { return entry.Matches(owner, call); });
}

void RunDue() {
    const double now = Time::PreciseNow();
    for (size_t i = 0, count = Entries().size(); i < count; ++i) {
        Entry& entry = Entries()[i];
        if (!entry.owner || entry.dueAt > now + kTimeTolerance) continue;
        if (entry.interval > 0) {
            // One run per RunDue, however late: with dueAt 1.0, interval 0.1 and now 1.35, the
            // next moment is 1.350002, not 1.1.
            entry.dueAt = std::max(entry.dueAt + entry.interval, now + 2 * kTimeTolerance);
        } else {
            entry.owner = nullptr;
        }
        // The call is copied because it may add entries, which can move the vector that holds it.
        Guarded("a delayed call", Action<>(entry.call));
    }
    std::erase_if(Entries(), [](const Entry& entry) { return !entry.owner; });
}

}  // namespace engine::DelayedCalls
