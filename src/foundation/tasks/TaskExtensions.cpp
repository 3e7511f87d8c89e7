/*
 * Runs tasks nobody awaits and builds waits by polling. The `FireAndForget` forms hang a callback
 * on the task's state through `AfterTask`, which passes whatever the callback throws to the
 * dispatcher. The waits test a condition, yield and test again, and `ToCoroutine` joins both: it
 * starts the hand-off, then polls until the task has ended.
 */
#include "foundation/tasks/TaskExtensions.h"

namespace Tarvo {
namespace {

/// Calls back when the task has ended; what the callback throws is raised on the dispatcher.
void AfterTask(const Task<>& task, std::function<void()> callback) {
    task.State()->WhenFinished([callback = std::move(callback)] {
        try {
            callback();
        } catch (...) {
            Dispatcher::Post([error = std::current_exception()] { std::rethrow_exception(error); });
        }
    });
}

Task<> Poll(Callback<bool()> func, CompletionSource<> done) {
    try {
        while (!func()) {
            // Asked only after `func` has answered false. Leaving without touching `done` is what
            // keeps the plain `AwaitUntil` pending.
            if (func.OwnerIsGone()) co_return;
            co_await Yield();
        }
    } catch (...) {
        done.SetException(std::current_exception());
        co_return;
    }
    done.SetResult();
}

}  // namespace

void TaskExtensions::FireAndForget(Task<> task) { FireAndForget(task, Action<>()); }

// The waiter lives inside the task's state, so it may watch the state but must not keep it.
void TaskExtensions::FireAndForget(Task<> task, Action<> onComplete) {
    AfterTask(task, [state = task.State().Get(), onComplete] {
        // Throws before `onComplete` is reached, so that runs for success only.
        state->ThrowIfUnsuccessful();
        onComplete();
    });
}

void TaskExtensions::FireAndForget(Task<> task, Action<std::exception_ptr> onException) {
    AfterTask(task, [state = task.State().Get(), onException] {
        state->observed = true;
        if (state->error) onException(state->error);
    });
}

Task<> TaskExtensions::AwaitUntil(Callback<bool()> func) {
    const CompletionSource<> done;
    // The task `Poll` returns can be dropped, because `Poll` hands the exceptions of `func` to
    // `done`.
    Poll(std::move(func), done);
    return done.GetTask();
}

Task<> TaskExtensions::AwaitUntil(Callback<bool()> func, TimeSpan timeout) {
    // `func` is asked before the clock, so a zero time-out still tests it once.
    const Stopwatch waited = Stopwatch::StartNew();
    while (!func() && waited.ElapsedTicks() < timeout.Ticks()) co_await Yield();
}

Task<> TaskExtensions::AwaitUntil(Callback<bool()> func, CancellationToken cancellationToken) {
    // With a token cancelled beforehand, `func` is not called at all.
    if (cancellationToken.IsCancellationRequested()) co_return;
    while (!func() && !cancellationToken.IsCancellationRequested()) co_await Yield();
}

Routine TaskExtensions::ToCoroutine(Task<> task) {
    FireAndForget(task);
    co_await Until([task] { return task.IsFinished(); });
}

Routine TaskExtensions::ToCoroutine(Task<> task, Action<std::exception_ptr> onException) {
    FireAndForget(task, onException);
    co_await Until([task] { return task.IsFinished(); });
}

Task<> TaskExtensions::WhenAnyWithCancelRest(std::vector<TaskFunc> taskFuncs, CancellationToken cancellationToken) {
    const CancellationSource rest = CancellationSource::Linked({cancellationToken});
    try {
        std::vector<Task<>> tasks;
        // If starting a job throws, the catch below cancels those already started: when the second
        // of three fails so, the first is cancelled and the third never starts.
        for (const TaskFunc& taskFunc : taskFuncs) tasks.push_back(taskFunc(rest.Token()));
        co_await WhenAny(tasks);
    } catch (...) {
        rest.Cancel();
        throw;
    }
    rest.Cancel();
}

Task<> CancellationTokenExtensions::AwaitCancellationRequested(CancellationToken token) {
    return AwaitUntil({kNoOwner, [token] { return token.IsCancellationRequested(); }});
}

}  // namespace Tarvo
