#pragma once

#include "engine/async/Cancellation.h"
#include "foundation/Prelude.h"
#include "foundation/unions/Optional.h"

namespace Tarvo {

using TaskCompletionSource = CompletionSource<>;

namespace TaskCompletionSourceExtensions {

/// Cancelling the token cancels the source's task, unless that has ended.
template <class T>
void LinkCancellationToken(const CompletionSource<T>& taskCompletionSource, const CancellationToken& ct) {
    ct.Register({kNoOwner, [taskCompletionSource] { taskCompletionSource.TrySetCancelled(); }});
}

/// Cancelling the token completes the source's task with `result`.
template <class T>
void LinkCancellationTokenAsCompleteWithResult(const CompletionSource<T>& taskCompletionSource,
                                               const CancellationToken& ct, std::type_identity_t<T> result) {
    ct.Register({kNoOwner, [taskCompletionSource, result] { taskCompletionSource.TrySetResult(result); }});
}

template <class T>
void LinkCancellationTokenAsCompleteDefaultResult(const CompletionSource<T>& taskCompletionSource,
                                                  const CancellationToken& ct) {
    ct.Register({kNoOwner, [taskCompletionSource] { taskCompletionSource.TrySetResult(); }});
}

/// Cancellation counts as a normal end.
template <class T>
Task<> AwaitCancellableTask(CompletionSource<T> taskCompletionSource) {
    try {
        co_await taskCompletionSource.GetTask();
    } catch (const CancelledError&) {
    }
}

/// Cancellation gives nothing.
template <class T>
Task<Optional<T>> AwaitCancellableTaskWithResult(CompletionSource<T> taskCompletionSource) {
    try {
        co_return Optional<T>::Some(co_await taskCompletionSource.GetTask());
    } catch (const CancelledError&) {
        co_return Optional<T>();
    }
}

}  // namespace TaskCompletionSourceExtensions

namespace AsyncOperationExtensions {

/// Waits for an operation of the engine, and gives it back. A token that is cancelled beforehand completes the wait at
/// once; one cancelled later cancels the wait, but not the operation.
template <class T>
Task<Task<T>> AwaitComplete(Task<T> asyncOperation, CancellationToken cancellationToken = {}) {
    if (asyncOperation.IsFinished() || cancellationToken.IsCancellationRequested()) co_return asyncOperation;
    const TaskCompletionSource ended;
    TaskCompletionSourceExtensions::LinkCancellationToken(ended, cancellationToken);
    asyncOperation.State()->WhenFinished([ended] { ended.TrySetResult(); });
    co_await ended.GetTask();
    co_return asyncOperation;
}

}  // namespace AsyncOperationExtensions
}  // namespace Tarvo
