#pragma once

#include <source_location>

#include "engine/async/Cancellation.h"
#include "engine/core/TimeSpan.h"
#include "foundation/Prelude.h"

namespace Tarvo {

/// Work that is started with a token and ends with its task.
using TaskFunc = Callback<Task<>(CancellationToken)>;

namespace TaskExtensions {

/// Lets a task run unawaited. Its failure or cancellation is raised, and so logged, at the dispatcher's next run.
void FireAndForget(Task<> task);
void FireAndForget(Task<> task, Action<> onComplete);
/// Failure and cancellation go to `onException` instead, or nowhere when that is empty.
void FireAndForget(Task<> task, Action<std::exception_ptr> onException);

template <class T>
    requires(!std::is_void_v<T>)
void FireAndForget(Task<T> task, Action<std::type_identity_t<T>> onComplete) {
    FireAndForget(Task<>(task), Action<>(kNoOwner, [task, onComplete] { onComplete(task.Result()); }));
}

/// These test `func` at once and then once a frame. A time-out or a cancellation completes them like success. Once the
/// owner of `func` is gone, the plain form is dropped and never ends.
Task<> AwaitUntil(Callback<bool()> func);
Task<> AwaitUntil(Callback<bool()> func, TimeSpan timeout);
Task<> AwaitUntil(Callback<bool()> func, CancellationToken cancellationToken);

inline Yield AwaitNextFrame(std::source_location where = std::source_location::current()) { return Yield(where); }

/// A routine that ends when the task has, however it ended; a failure goes the way of `FireAndForget`.
Routine ToCoroutine(Task<> task);
Routine ToCoroutine(Task<> task, Action<std::exception_ptr> onException);

/// Starts every job, and cancels the others when the first has ended.
Task<> WhenAnyWithCancelRest(std::vector<TaskFunc> taskFuncs, CancellationToken cancellationToken);

}  // namespace TaskExtensions

namespace CancellationTokenExtensions {
Task<> AwaitCancellationRequested(CancellationToken token);
}

}  // namespace Tarvo

using Tarvo::TaskExtensions::AwaitNextFrame;
using Tarvo::TaskExtensions::AwaitUntil;
using Tarvo::TaskExtensions::FireAndForget;
