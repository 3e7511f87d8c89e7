#pragma once

#include <memory>

#include "foundation/Prelude.h"

/// Runs heavy work on another thread. The task ends on the main thread in a later frame, with the work's result or its
/// exception. The work must not touch the scene, nor copy a Ref or a Handle.
///
/// On the virtual clock the call waits for the work, so that the task always ends in the same frame.
namespace Tarvo::MorvaneVantorDispatcherExtensions {

Task<> RunOnWorker(std::function<void()> work);

template <class Work, class T = std::invoke_result_t<Work&>>
Task<T> TaskRun(Work work) {
    if constexpr (std::is_void_v<T>) {
        co_await RunOnWorker(std::move(work));
    } else {
        const auto result = std::make_shared<std::optional<T>>();
        co_await RunOnWorker([result, work = std::move(work)]() mutable { *result = work(); });
        co_return std::move(**result);
    }
}

}  // namespace Tarvo::MorvaneVantorDispatcherExtensions
