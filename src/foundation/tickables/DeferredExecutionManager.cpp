/*
 * Takes the oldest action off the queue before calling it, so one that throws is not repeated on
 * the next tick.
 */
#include "foundation/tickables/DeferredExecutionManager.h"

namespace Tarvo {

DeferredExecutionManager* DeferredExecutionManager::Instance() {
    static auto* instance = new DeferredExecutionManager;
    return instance;
}

void DeferredExecutionManager::Tick() {
    if (_executionQueue.empty()) return;
    const engine::Action<> action = std::move(_executionQueue.front());
    _executionQueue.pop_front();
    action();
}

}  // namespace Tarvo
