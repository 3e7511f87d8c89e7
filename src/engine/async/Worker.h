#pragma once

#include <future>

#include "engine/async/Task.h"
#include "engine/core/Time.h"
#include "engine/core/Workers.h"

namespace engine {

/// Runs `work` on a background thread of the game's priority, where it must touch no `Object`, and goes on in a later
/// frame with its result.
/// On the virtual clock that is always the dispatcher's next run, so that a game repeats.
template <class Work>
Task<std::invoke_result_t<Work>> RunOnWorker(Work work) {
    auto result = Workers::Soon(std::move(work), Workers::Priority::Normal);
    do {
        co_await Yield();
    } while (!Clock::IsVirtual() && result.wait_for(std::chrono::seconds(0)) != std::future_status::ready);
    co_return result.get();
}

}  // namespace engine
