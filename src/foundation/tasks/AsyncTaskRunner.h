#pragma once

#include <deque>

#include "foundation/tasks/TaskCompletionSource.h"
#include "foundation/tasks/TaskExtensions.h"

namespace Tarvo {

class IAsyncSequenceTaskRunner : public Object {
public:
    /// The task ends the way the job ended, or as cancelled when `Cancel` drops the job.
    virtual Task<> RunGetCompleteTask(TaskFunc func) = 0;
    virtual void Run(TaskFunc func) = 0;
    virtual void Cancel() = 0;
};

/// Runs jobs one after another. A job that fails is reported, and the queue goes on.
class AsyncSequenceTaskRunner : public IAsyncSequenceTaskRunner {
public:
    Task<> RunGetCompleteTask(TaskFunc func) override;
    void Run(TaskFunc func) override;
    /// Cancels the running job's token and drops the queued jobs.
    void Cancel() override;
    bool IsRunning() const { return _cancellationTokenSource.has_value(); }

private:
    struct QueueTask {
        std::optional<TaskCompletionSource> CompletionSource;
        Tarvo::TaskFunc TaskFunc;
    };

    void Enqueue(QueueTask entry);
    Task<> RunQueue();

    std::deque<QueueTask> _taskQueue;  // the running job stays at the head
    std::optional<CancellationSource> _cancellationTokenSource;
};

class IAsyncTaskRunner : public Object {
public:
    virtual Task<> Run(const TaskFunc& func) = 0;
    virtual void CancelForever() = 0;
    /// Cancels the jobs started so far; later ones get a fresh token.
    virtual void CancelCurrent() = 0;
};

/// Starts jobs at once, with a token that they share.
class AsyncTaskRunner : public IAsyncTaskRunner {
public:
    Task<> Run(const TaskFunc& func) override;
    void CancelForever() override;
    void CancelCurrent() override;
    /// Lets go of the jobs started so far, without cancelling them.
    void Dispose() { _cancellationTokenSource = {}; }

private:
    CancellationSource _cancellationTokenSource;
    bool _hasRunAny = false;
    bool _isCanceledForever = false;
};

}  // namespace Tarvo
