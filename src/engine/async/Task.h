#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <source_location>
#include <vector>

#include "engine/async/Coroutine.h"
#include "engine/core/Errors.h"

namespace engine {

template <class T = void>
class Task;

namespace detail {

/// What a task, its producer and its waiters share.
class TaskState : public Object {
public:
    enum class Status { Pending, Completed, Failed, Cancelled };

    /// Logs a failure that nobody has looked at.
    ~TaskState() override;

    /// Ends the task and runs its waiters. A null error completes it. False when it had already ended.
    bool Finish(std::exception_ptr failure);
    void WhenFinished(std::function<void()> waiter);
    void ResumeWhenFinished(std::coroutine_handle<> waiter);
    void ThrowIfUnsuccessful();

    Status status = Status::Pending;
    std::exception_ptr error;
    bool observed = false;

private:
    std::vector<std::function<void()>> m_waiters;
};

template <class T>
struct TaskResult : TaskState {
    std::optional<T> value;
};

template <>
struct TaskResult<void> : TaskState {};

/// Lists the unfinished coroutines, so that shutdown can drop them.
class TaskPromiseBase : public ReceiverKeeper {
public:
    using ReceiverKeeper::ReceiverKeeper;
    ~TaskPromiseBase();

    struct FinalStep {
        bool await_ready() noexcept { return false; }
        void await_suspend(std::coroutine_handle<>) noexcept { promise->Conclude(); }
        void await_resume() noexcept {}
        TaskPromiseBase* promise;
    };

    std::suspend_never initial_suspend() noexcept { return {}; }
    FinalStep final_suspend() noexcept { return {this}; }
    void unhandled_exception() { m_error = std::current_exception(); }

    static void DropAll();

protected:
    void Begin(std::coroutine_handle<> handle, TaskState* state);
    Ref<TaskState> m_state;

private:
    void Conclude() noexcept;

    std::coroutine_handle<> m_handle;
    std::exception_ptr m_error;
    TaskPromiseBase* m_previous = nullptr;
    TaskPromiseBase* m_next = nullptr;
};

template <class T>
struct TaskPromiseResult : TaskPromiseBase {
    using TaskPromiseBase::TaskPromiseBase;
    void return_value(T value) { static_cast<TaskResult<T>&>(*m_state).value.emplace(std::move(value)); }
};

template <>
struct TaskPromiseResult<void> : TaskPromiseBase {
    using TaskPromiseBase::TaskPromiseBase;
    void return_void() {}
};

template <class T>
struct TaskPromise : TaskPromiseResult<T> {
    TaskPromise() = default;
    template <class... Args>
    explicit TaskPromise(Args&... args) : TaskPromiseResult<T>(args...) {}

    Task<T> get_return_object() {
        Ref<TaskResult<T>> state = New<TaskResult<T>>();
        this->Begin(std::coroutine_handle<TaskPromise>::from_promise(*this), state.Get());
        return Task<T>(state);
    }
};

}  // namespace detail

/// Work on the main thread that may end in a later frame: completed, failed or cancelled. A task coroutine starts at
/// once and runs to its first real wait. Its end resumes whoever awaits it, inside the call that ended it. Copies refer
/// to the same work, dropping them does not stop it, and a failure that nobody looks at is logged.
template <class T>
class Task {
public:
    /// No task at all; using it throws.
    Task() = default;
    explicit Task(Ref<detail::TaskResult<T>> state) : m_state(std::move(state)) {}

    /// Any task can be treated as one without a result.
    template <class U>
        requires std::is_void_v<T> && (!std::is_void_v<U>)
    Task(const Task<U>& other) : m_state(other.State()) {}

    explicit operator bool() const { return static_cast<bool>(m_state); }
    bool operator==(const Task& other) const { return m_state == other.m_state; }

    /// True in all three final states.
    bool IsFinished() const { return m_state->status != Status::Pending; }
    bool IsCompleted() const { return m_state->status == Status::Completed; }
    bool IsFailed() const { return m_state->status == Status::Failed; }
    bool IsCancelled() const { return m_state->status == Status::Cancelled; }

    /// Why it failed or was cancelled, else null. Asking counts as having dealt with the failure.
    std::exception_ptr Exception() const {
        m_state->observed = true;
        return m_state->error;
    }

    /// Throws the task's exception, or `StateError` while it is pending.
    T Result() const {
        m_state->ThrowIfUnsuccessful();
        if constexpr (!std::is_void_v<T>) return *static_cast<detail::TaskResult<T>&>(*m_state).value;
    }

    bool await_ready() const { return IsFinished(); }
    void await_suspend(std::coroutine_handle<> waiter) const { m_state->ResumeWhenFinished(waiter); }
    T await_resume() const { return Result(); }

    const Ref<detail::TaskState>& State() const { return m_state; }

private:
    using Status = detail::TaskState::Status;
    Ref<detail::TaskState> m_state;
};

/// A task that is ended by hand. Copies end the same task. `Set...` throws `StateError` when it has already ended, and
/// `TrySet...` answers false.
template <class T = void>
class CompletionSource {
public:
    Task<T> GetTask() const { return Task<T>(m_state); }

    template <class... Result>
    bool TrySetResult(Result&&... result) const {
        if (m_state->status != detail::TaskState::Status::Pending) return false;
        if constexpr (!std::is_void_v<T>) m_state->value.emplace(std::forward<Result>(result)...);
        return m_state->Finish(nullptr);
    }
    bool TrySetException(std::exception_ptr error) const { return m_state->Finish(std::move(error)); }
    bool TrySetCancelled() const { return TrySetException(std::make_exception_ptr(CancelledError())); }

    template <class... Result>
    void SetResult(Result&&... result) const {
        Require(TrySetResult(std::forward<Result>(result)...));
    }
    void SetException(std::exception_ptr error) const { Require(TrySetException(std::move(error))); }
    void SetCancelled() const { Require(TrySetCancelled()); }

private:
    static void Require(bool ended) {
        if (!ended) throw StateError("The task has already ended.");
    }

    Ref<detail::TaskResult<T>> m_state = New<detail::TaskResult<T>>();
};

Task<> CompletedTask();

template <class T>
Task<T> CompletedTask(T result) {
    CompletionSource<T> source;
    source.SetResult(std::move(result));
    return source.GetTask();
}

/// Ends when all have ended: with the first failure in list order, else cancelled if one was, else completed.
Task<> WhenAll(std::vector<Task<>> tasks);

/// Gives the index of the first task to end, however it ended. Throws `ArgumentError` for no tasks or an empty one.
Task<int> WhenAny(const std::vector<Task<>>& tasks);

/// `co_await Yield()` goes on at the dispatcher's next run, which the frame timeline names after the function that
/// yielded.
struct Yield {
    explicit Yield(std::source_location where = std::source_location::current()) : where(where) {}
    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<> waiter) const;
    void await_resume() const {}

    std::source_location where;
};

/// Runs once a frame, after the update hooks, over what was queued before it began.
namespace Dispatcher {

/// Any thread may call it. Handles and references belong to the main thread: work from another must not copy them.
/// The frame timeline names work that takes long after the function that posted it.
void Post(std::function<void()> work, std::source_location where = std::source_location::current());
void Run();

}  // namespace Dispatcher
}  // namespace engine

template <class T, class... Parameters>
struct std::coroutine_traits<engine::Task<T>, Parameters...> : engine::detail::CheckParameters<Parameters...> {
    using promise_type = engine::detail::TaskPromise<T>;
};
