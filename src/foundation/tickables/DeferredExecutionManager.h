#pragma once

#include <deque>

#include "foundation/tickables/ITickable.h"

namespace Tarvo {

/// Spreads a burst of work over frames: each tick runs the oldest queued action.
class DeferredExecutionManager : public engine::Object, public ITickable {
public:
    static DeferredExecutionManager* Instance();

    void Add(engine::Action<> action) { _executionQueue.push_back(std::move(action)); }
    void Tick() override;

private:
    std::deque<engine::Action<>> _executionQueue;
};

}  // namespace Tarvo
