/*
 * Runs routines as stacks of suspended coroutines kept in one list. `Start` takes the first step
 * at once, and `ResumeAll` later steps those whose wait is due at the given point of the frame. A
 * `co_await` reaches `await_transform`, which either records a wait on the run or pushes an inner
 * routine, and `Step` tells the two apart by the depth of the stack.
 */
#include "engine/async/Routine.h"

#include "engine/async/RoutineRun.h"
#include "engine/core/ReportedError.h"
#include "engine/core/Time.h"
#include "engine/core/Timeline.h"
#include "engine/core/Type.h"

namespace engine {
namespace detail {
namespace {

// Taken off every due time, so that rounding in the clock does not cost an extra frame: half a
// second from 2.0 is due at 2.499999.
constexpr double kTimeTolerance = 1e-6;
constexpr float kLongStep = 0.5f;  // milliseconds: a routine's step that the frame timeline names on its own

std::vector<Ref<RoutineRun>>& Runs() {
    static auto* runs = new std::vector<Ref<RoutineRun>>;
    return *runs;
}

}  // namespace

RoutineHandle RoutineRun::Start(Routine routine, const Object* owner) {
    if (!routine) throw ArgumentError("There is no routine to start");
    const Ref<RoutineRun> run = New<RoutineRun>();
    run->m_owner = owner;
    if (owner) run->m_ownerType = owner->GetType().name;
    run->Push(std::move(routine));
    // Listed before the first step, so that `StopOwnedBy` finds the run even when called from
    // within that step.
    Runs().push_back(run);
    run->Step();
    return RoutineHandle(run);
}

void RoutineRun::StopOwnedBy(const Object* owner) {
    for (size_t i = 0; i < Runs().size(); ++i) {
        if (Runs()[i]->m_owner == owner) Runs()[i]->Stop();
    }
}

void RoutineRun::StopAll() {
    for (const Ref<RoutineRun>& run : std::exchange(Runs(), {})) run->Stop();
}

void RoutineRun::ResumeAll(Wait::Kind point) {
    // Ended runs stay listed until here, since removing them while a pass is under way would shift
    // the indices.
    std::erase_if(Runs(), [](const Ref<RoutineRun>& run) { return run->m_ended; });
    // The count is fixed beforehand: a routine started during this pass has had its first step and
    // waits for a later pass.
    for (size_t i = 0, count = Runs().size(); i < count; ++i) {
        RoutineRun* run = Runs()[i].Get();
        if (!run->IsDue(point)) continue;
        if (!Timeline::IsRecording()) {
            run->Step();
            continue;
        }
        // Named by the class of the object that started it.
        const Timeline::Span part(Timeline::Kind::Tasks, run->m_ownerType, kLongStep);
        run->Step();
    }
}

void RoutineRun::Stop() {
    m_ended = true;
    ExpireHandles();
    // A coroutine cannot be destroyed while it executes, nor a condition while it is being called.
    // `Step` and `IsDue` call `Stop` again once control is back with them.
    if (m_running) return;
    m_wait = {};
    // Inner routines go before the ones awaiting them. The stack is moved out first, so a
    // destructor that calls `Stop` again finds it empty.
    for (auto stack = std::exchange(m_stack, {}); !stack.empty();) stack.pop_back();
}

void RoutineRun::Push(Routine inner) {
    inner.m_handle.promise().run = this;
    m_stack.push_back(std::move(inner));
}

void RoutineRun::BeginWait(Wait wait) {
    m_wait = std::move(wait);
    m_waitingSinceFrame = Time::FrameCount();
    const double now = m_wait.kind == Wait::Kind::RealSeconds ? Clock::MonotonicSeconds() : Time::PreciseNow();
    m_dueAt = now + m_wait.seconds - kTimeTolerance;
}

bool RoutineRun::IsDue(Wait::Kind point) {
    using enum Wait::Kind;
    if (m_ended) return false;
    // Outside the `Frame` point only a wait of exactly that kind is due, and at `Frame` the other
    // two points never match.
    if (point != Frame || m_wait.kind == EndOfFrame || m_wait.kind == PhysicsStep) return m_wait.kind == point;
    if (Time::FrameCount() == m_waitingSinceFrame) return false;
    if (m_wait.kind == Seconds) return Time::PreciseNow() >= m_dueAt;
    if (m_wait.kind == RealSeconds) return Clock::MonotonicSeconds() >= m_dueAt;
    if (m_wait.kind == Frame) return true;

    bool holds = false;
    // Makes a `Stop` from inside the condition only mark the run, as clearing `m_wait` would
    // destroy the function being called.
    m_running = true;
    try {
        holds = m_wait.condition();
    } catch (...) {
        LogCurrentException("a routine's condition");
        m_ended = true;
    }
    m_running = false;
    if (m_ended) Stop();
    return holds && !m_ended;
}

void RoutineRun::Step() {
    m_running = true;
    while (!m_ended) {
        // When A awaits B, the depth grows from 1 to 2 and B is resumed at once. When B finishes
        // it is popped and A goes on in the same step. An unchanged depth with an unfinished
        // coroutine means a wait, which ends the step.
        const size_t depth = m_stack.size();
        const auto innermost = m_stack.back().m_handle;
        innermost.resume();
        if (m_stack.size() > depth) continue;
        if (!innermost.done()) break;
        if (const std::exception_ptr error = innermost.promise().error) {
            LogException(error, "a routine");
            // An error ends the whole run: it is logged here and not passed on to the awaiting
            // routine.
            m_ended = true;
        }
        m_stack.pop_back();
        m_ended |= m_stack.empty();
    }
    m_running = false;
    if (m_ended) Stop();
}

Routine RoutinePromise::get_return_object() {
    Routine routine;
    routine.m_handle = std::coroutine_handle<RoutinePromise>::from_promise(*this);
    return routine;
}

RoutinePromise::Pause RoutinePromise::await_transform(Wait wait) {
    if (wait.kind == Wait::Kind::Condition && wait.condition()) return {true};
    run->BeginWait(std::move(wait));
    return {false};
}

RoutinePromise::Pause RoutinePromise::await_transform(Routine inner) {
    // Awaiting an empty routine costs one frame.
    if (!inner) return await_transform(NextFrame());
    run->Push(std::move(inner));
    return {false};
}

RoutinePromise::Pause RoutinePromise::await_transform(RoutineHandle other) {
    return await_transform(Until([other] { return !other; }));
}

}  // namespace detail

void RoutineHandle::Stop() const {
    if (m_run) m_run->Stop();
}

Wait While(std::function<bool()> condition) {
    return Until([condition = std::move(condition)] { return !condition(); });
}

RoutineHandle StartDetachedRoutine(Routine routine) { return detail::RoutineRun::Start(std::move(routine), nullptr); }

}  // namespace engine
