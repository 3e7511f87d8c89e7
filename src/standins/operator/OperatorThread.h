#pragma once

#include <future>
#include <memory>
#include <mutex>
#include <utility>

#include "engine/async/Worker.h"

namespace standins::OperatorThread {

/// Held by each statement on the operator's file, `standins/operator.db`, on whichever thread it runs: the book of
/// orders and the gift codes' uses are two connections to it, which SQLite would refuse as busy at the same time.
std::mutex& FileInUse();

/// Puts `done` last in the operator's queue, and gives what was last before it.
std::shared_future<void> QueueBehind(std::shared_future<void> done);

/// Runs `work` away from the game's thread, as the operator's own server would, once the work handed to it before is
/// done, and goes on in a later frame with its result (see RunOnWorker): its file's writes wait for the disk, and what
/// it is asked goes in the order asked.
template <class Work>
engine::Task<std::invoke_result_t<Work>> InTurn(Work work) {
    auto done = std::make_shared<std::promise<void>>();
    std::shared_future<void> before = QueueBehind(done->get_future().share());
    return engine::RunOnWorker([before = std::move(before), done = std::move(done), work = std::move(work)]() mutable {
        before.wait();
        struct Next {
            std::shared_ptr<std::promise<void>> done;
            ~Next() { done->set_value(); }  // also when the work fails
        } next{std::move(done)};
        return work();
    });
}

}  // namespace standins::OperatorThread
