#include "foundation/tasks/AsyncTaskRunner.h"

namespace Tarvo {
namespace {

/// Also turns what the job throws before it has a task into a failed one.
Task<> RunJob(TaskFunc func, CancellationToken token) {
    if (func) co_await func(token);
}

}  // namespace

Task<> AsyncSequenceTaskRunner::RunGetCompleteTask(TaskFunc func) {
    const TaskCompletionSource source;
    Enqueue({source, std::move(func)});
    return source.GetTask();
}

void AsyncSequenceTaskRunner::Run(TaskFunc func) { Enqueue({std::nullopt, std::move(func)}); }

void AsyncSequenceTaskRunner::Enqueue(QueueTask entry) {
    _taskQueue.push_back(std::move(entry));
    if (!IsRunning()) FireAndForget(RunQueue());
}

Task<> AsyncSequenceTaskRunner::RunQueue() {
    const CancellationToken token = _cancellationTokenSource.emplace().Token();
    while (!_taskQueue.empty()) {
        const QueueTask entry = _taskQueue.front();
        const Task<> job = RunJob(entry.TaskFunc, token);
        FireAndForget(job);
        co_await AsyncOperationExtensions::AwaitComplete(job);
        if (token.IsCancellationRequested()) co_return;

        if (const auto& source = entry.CompletionSource) {
            source->TrySetException(job.Exception());
            source->GetTask().Exception();  // the job's own failure is the one that gets reported
        }
        if (token.IsCancellationRequested()) co_return;  // by a waiter that was just resumed
        _taskQueue.pop_front();
    }
    _cancellationTokenSource.reset();
}

void AsyncSequenceTaskRunner::Cancel() {
    if (!IsRunning()) return;
    const std::deque<QueueTask> dropped = std::exchange(_taskQueue, {});
    std::exchange(_cancellationTokenSource, std::nullopt)->Cancel();
    for (const QueueTask& entry : dropped) {
        if (entry.CompletionSource) entry.CompletionSource->TrySetCancelled();
    }
}

Task<> AsyncTaskRunner::Run(const TaskFunc& func) {
    if (_isCanceledForever || _cancellationTokenSource.IsCancellationRequested()) {
        const TaskCompletionSource cancelled;
        cancelled.SetCancelled();
        return cancelled.GetTask();
    }
    _hasRunAny = true;
    const Task<> task = func(_cancellationTokenSource.Token());
    FireAndForget(task);
    return task;
}

void AsyncTaskRunner::CancelForever() {
    _isCanceledForever = true;
    _cancellationTokenSource.Cancel();
}

void AsyncTaskRunner::CancelCurrent() {
    if (_isCanceledForever || !_hasRunAny || _cancellationTokenSource.IsCancellationRequested()) return;
    _hasRunAny = false;
    _cancellationTokenSource.Cancel();
    _cancellationTokenSource = {};
}

}  // namespace Tarvo
