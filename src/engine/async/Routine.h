#pragma once

#include <exception>
#include <functional>

#include "engine/async/Coroutine.h"
#include "engine/async/Task.h"
#include "engine/core/Handle.h"

namespace engine {

class Routine;

namespace detail {
class RoutineRun;
}

/// A routine that has been started. It tests true until the routine has ended or been stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    RoutineHandle(std::nullptr_t) {}
    explicit RoutineHandle(Handle<detail::RoutineRun> run) : m_run(std::move(run)) {}

    explicit operator bool() const { return static_cast<bool>(m_run); }
    bool operator==(const RoutineHandle& other) const { return m_run == other.m_run; }

    /// Harmless when it has ended. A routine that stops itself goes on until its next wait.
    void Stop() const;

private:
    Handle<detail::RoutineRun> m_run;
};

/// What a routine can `co_await`, besides another `Routine`, a `RoutineHandle` and a `Task`.
struct Wait {
    enum class Kind { Frame, EndOfFrame, PhysicsStep, Seconds, RealSeconds, Condition };

    Kind kind = Kind::Frame;
    double seconds = 0;
    std::function<bool()> condition = nullptr;
};

inline Wait NextFrame() { return {}; }
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }
inline Wait PhysicsStep() { return {Wait::Kind::PhysicsStep}; }
/// Scaled time. Like `RealSeconds`, it always lasts until the next frame at least.
inline Wait Seconds(float seconds) { return {Wait::Kind::Seconds, seconds}; }
inline Wait RealSeconds(float seconds) { return {Wait::Kind::RealSeconds, seconds}; }
/// Tested at once, then once a frame.
inline Wait Until(std::function<bool()> condition) { return {Wait::Kind::Condition, 0, std::move(condition)}; }
Wait While(std::function<bool()> condition);

namespace detail {

class RoutinePromise : public ReceiverKeeper {
public:
    RoutinePromise() = default;
    template <class... Args>
    explicit RoutinePromise(Args&... args) : ReceiverKeeper(args...) {}

    struct Pause {
        bool await_ready() const { return ready; }
        void await_suspend(std::coroutine_handle<>) const {}
        void await_resume() const {}
        bool ready;
    };

    template <class T>
    struct TaskPause : Pause {
        T await_resume() const { return task.Result(); }
        Task<T> task;
    };

    Routine get_return_object();
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    Pause await_transform(Wait wait);
    Pause await_transform(Routine inner);
    Pause await_transform(RoutineHandle other);

    template <class T>
    TaskPause<T> await_transform(Task<T> task) {
        return {await_transform(Until([task] { return task.IsFinished(); })), task};
    }

    RoutineRun* run = nullptr;
    std::exception_ptr error;
};

}  // namespace detail

/// A coroutine that is stepped by frames. Nothing of it runs until a component starts it (`StartRoutine`) or another
/// routine awaits it. It survives disabling that component, and ends when the object is deactivated or destroyed.
class [[nodiscard]] Routine {
public:
    Routine() = default;
    Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, nullptr)) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(m_handle, other.m_handle);
        return *this;
    }
    ~Routine() {
        if (m_handle) m_handle.destroy();
    }

    explicit operator bool() const { return static_cast<bool>(m_handle); }

private:
    friend class detail::RoutinePromise;
    friend class detail::RoutineRun;

    std::coroutine_handle<detail::RoutinePromise> m_handle;
};

/// Starts a routine that belongs to no object.
RoutineHandle StartDetachedRoutine(Routine routine);

}  // namespace engine

template <class... Parameters>
struct std::coroutine_traits<engine::Routine, Parameters...> : engine::detail::CheckParameters<Parameters...> {
    using promise_type = engine::detail::RoutinePromise;
};
