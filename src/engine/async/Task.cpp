/*
 * Implements tasks, the ways to combine them, and the dispatcher queue that carries work to a
 * later run. A coroutine's end goes through `Conclude` to `TaskState::Finish`, which calls the
 * waiters on the spot. Unfinished coroutines form a linked list headed by `g_newestTask`, from
 * which `DropAll` destroys them.
 */
#include "engine/async/Task.h"

#include <algorithm>
#include <mutex>

#include "engine/core/ReportedError.h"
#include "engine/core/Timeline.h"

namespace engine {
namespace {

detail::TaskPromiseBase* g_newestTask = nullptr;
bool g_tasksDropped = false;

constexpr float kLongWork = 0.5f;  // milliseconds: work that the timeline names on its own

struct Posted {
    std::function<void()> work;
    const char* poster;  // the function that posted it, of static storage
};

struct DispatchQueue {
    std::mutex mutex;
    std::vector<Posted> work;
};

DispatchQueue& TheQueue() {
    static auto* queue = new DispatchQueue;
    return *queue;
}

// Rethrowing is how the type inside an exception pointer is found. The pointer must not be null,
// which `Finish` checks first.
bool IsCancellation(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const CancelledError&) {
        return true;
    } catch (...) {
        return false;
    }
}

/// After shutdown a waiter's frame is gone, although a task or the dispatcher may still list it.
auto Resumer(std::coroutine_handle<> waiter) {
    return [waiter] {
        if (!g_tasksDropped) waiter.resume();
    };
}

// Completes however `task` ends, so that awaiting it never throws the task's own error. It counts
// as observed from here on, and the caller has to report the failure.
Task<> Finished(const Task<>& task) {
    CompletionSource<> source;
    task.State()->observed = true;
    task.State()->WhenFinished([source] { source.SetResult(); });
    return source.GetTask();
}

}  // namespace

namespace detail {

TaskState::~TaskState() {
    if (status == Status::Failed && !observed) LogException(error, "a task");
}

bool TaskState::Finish(std::exception_ptr failure) {
    if (status != Status::Pending) return false;
    // A waiter may drop the last other reference to this state.
    const Ref<TaskState> keep = this;
    error = std::move(failure);
    status = !error ? Status::Completed : IsCancellation(error) ? Status::Cancelled : Status::Failed;
    // The status is final by now, so a waiter added from inside this loop through `WhenFinished`
    // runs at once.
    for (const auto& waiter : std::exchange(m_waiters, {})) Guarded("a task's waiter", waiter);
    return true;
}

void TaskState::WhenFinished(std::function<void()> waiter) {
    if (status == Status::Pending) {
        m_waiters.push_back(std::move(waiter));
    } else {
        waiter();
    }
}

// Only for a pending task: on an ended one the waiter would stay listed and never be resumed.
// `Task::await_ready` sees to that for `co_await`.
void TaskState::ResumeWhenFinished(std::coroutine_handle<> waiter) { m_waiters.push_back(Resumer(waiter)); }

void TaskState::ThrowIfUnsuccessful() {
    if (status == Status::Pending) throw StateError("The task has not ended yet.");
    observed = true;
    if (error) std::rethrow_exception(error);
}

void TaskPromiseBase::Begin(std::coroutine_handle<> handle, TaskState* state) {
    m_handle = handle;
    m_state = state;
    m_next = std::exchange(g_newestTask, this);
    if (m_next) m_next->m_previous = this;
}

// Without a handle `Begin` never ran and there is nothing to unlink. Unlinking the head moves
// `g_newestTask` on, which is what ends the loop in `DropAll`.
TaskPromiseBase::~TaskPromiseBase() {
    if (!m_handle) return;
    (m_previous ? m_previous->m_next : g_newestTask) = m_next;
    if (m_next) m_next->m_previous = m_previous;
}

void TaskPromiseBase::Conclude() noexcept {
    // Destroying the coroutine frees this promise too, so what is needed afterwards is copied to
    // locals. The coroutine's own locals are thus gone before any waiter runs.
    const Ref<TaskState> state = m_state;
    const std::exception_ptr error = m_error;
    m_handle.destroy();
    state->Finish(error);
}

void TaskPromiseBase::DropAll() {
    // Set first, because destructors run by the loop may end other tasks, whose waiters must not
    // be resumed.
    g_tasksDropped = true;
    while (g_newestTask) g_newestTask->m_handle.destroy();
}

}  // namespace detail

Task<> CompletedTask() {
    static const auto* completed = new Task<>([]() -> Task<> { co_return; }());
    return *completed;
}

Task<> WhenAll(std::vector<Task<>> tasks) {
    for (const Task<>& task : tasks) co_await Finished(task);
    // `Result` also throws for a cancelled task, so failures get a pass of their own: for a
    // cancelled task followed by a failed one, the failure is thrown.
    for (const Task<>& task : tasks) {
        if (task.IsFailed()) task.Result();
    }
    for (const Task<>& task : tasks) task.Result();
}

Task<int> WhenAny(const std::vector<Task<>>& tasks) {
    if (tasks.empty() || std::ranges::any_of(tasks, [](const Task<>& task) { return !task; })) {
        throw ArgumentError("The tasks argument contains no tasks, or an empty one.");
    }
    CompletionSource<int> first;
    for (int i = 0; i < std::ssize(tasks); ++i) {
        tasks[i].State()->observed = true;
        // Called at once for a task that has already ended, so among several of those the lowest
        // index wins: pending, ended, ended gives 1. Later calls change nothing.
        tasks[i].State()->WhenFinished([first, i] { first.TrySetResult(i); });
    }
    return first.GetTask();
}

void Yield::await_suspend(std::coroutine_handle<> waiter) const { Dispatcher::Post(Resumer(waiter), where); }

void Dispatcher::Post(std::function<void()> work, std::source_location where) {
    const std::lock_guard lock(TheQueue().mutex);
    TheQueue().work.push_back({std::move(work), where.function_name()});
}

void Dispatcher::Run() {
    std::vector<Posted> batch;
    {
        const std::lock_guard lock(TheQueue().mutex);
        // The work runs after the lock is released, so it can post more. That lands in the emptied
        // queue and waits for the next run, which is why a loop around `Yield` does not hold up
        // this one.
        batch.swap(TheQueue().work);
    }
    for (const Posted& posted : batch) {
        if (!Timeline::IsRecording()) {
            Guarded("the dispatcher", posted.work);
            continue;
        }
        const Timeline::Span part(Timeline::Kind::Tasks, Timeline::FunctionName(posted.poster), kLongWork);
        Guarded("the dispatcher", posted.work);
    }
}

}  // namespace engine
