#pragma once

#include <deque>

#include "foundation/Prelude.h"

namespace Tarvo::Spawning {

/// Spreads the making and removing of objects over frames, so that a large batch causes no hitch.
class SpawnersWorkloadManager {
public:
    static constexpr double MillisecondsBudget = 2.0;

    static SpawnersWorkloadManager& Instance();
    virtual ~SpawnersWorkloadManager() = default;

    /// An item whose owner is gone by its turn does nothing.
    void Schedule(Action<> action, bool prioritize);
    /// Runs items, those with priority first, until one has taken the frame beyond its budget.
    virtual void Tick();
    int PendingTasks() const { return static_cast<int>(_queue.size() + _priorityQueue.size()); }

private:
    std::deque<Action<>> _queue;
    std::deque<Action<>> _priorityQueue;
    Stopwatch _frameStopwatch;
};

}  // namespace Tarvo::Spawning
