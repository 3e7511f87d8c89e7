#pragma once

#include <deque>

#include "engine/async/Cancellation.h"
#include "engine/core/TimeSpan.h"
#include "foundation/Prelude.h"

namespace Tarvo {

/// Each budget is half a frame at its rate, in whole milliseconds.
namespace TimeSlicingConstants {
inline constexpr TimeSpan TargetMsFor5Fps = TimeSpan::FromTicks(100 * TimeSpan::kTicksPerMillisecond);
inline constexpr TimeSpan TargetMsFor10Fps = TimeSpan::FromTicks(50 * TimeSpan::kTicksPerMillisecond);
inline constexpr TimeSpan TargetMsFor15Fps = TimeSpan::FromTicks(33 * TimeSpan::kTicksPerMillisecond);
inline constexpr TimeSpan TargetMsFor30Fps = TimeSpan::FromTicks(16 * TimeSpan::kTicksPerMillisecond);
inline constexpr TimeSpan TargetMsFor60Fps = TimeSpan::FromTicks(8 * TimeSpan::kTicksPerMillisecond);
inline constexpr TimeSpan TargetMsFor120Fps = TimeSpan::FromTicks(4 * TimeSpan::kTicksPerMillisecond);
}  // namespace TimeSlicingConstants

/// Lets a long loop give the frame back: it awaits `TryTimeSlice` after each piece of work. Hold one by `Ref`.
class ITimeSlicingAwaiter : public Object {
public:
    virtual void Start() = 0;
    virtual Task<> TryTimeSlice() = 0;
};

/// Yields a frame whenever the real time since the start, or since the last resumption, has reached the budget.
class TimeSlicingAwaiter : public ITimeSlicingAwaiter {
public:
    explicit TimeSlicingAwaiter(TimeSpan budget) : _budget(budget) {}
    static Ref<TimeSlicingAwaiter> FromStarted(TimeSpan budget);

    void Start() override { _stopwatch.Restart(); }
    Task<> TryTimeSlice() override;

private:
    Task<> YieldAndRestart();

    Stopwatch _stopwatch;
    const TimeSpan _budget;
};

/// Never yields, so a sliced job runs within one frame.
class NopTimeSlicingAwaiter : public ITimeSlicingAwaiter {
public:
    static NopTimeSlicingAwaiter* Instance();

    void Start() override {}
    Task<> TryTimeSlice() override { return CompletedTask(); }

private:
    NopTimeSlicingAwaiter() = default;
};

/// Runs queued actions within a budget for each frame. Make it with `New`.
class TaskSlicer : public Object {
public:
    explicit TaskSlicer(TimeSpan budget) : _timeSlicingAwaiter(New<TimeSlicingAwaiter>(budget)) {}

    void Add(Action<> action) { _executionQueue.push_back(std::move(action)); }
    /// Cancellation is looked at only after an action, and completes the task normally.
    Task<> Run(CancellationToken cancellationToken = {});

private:
    std::deque<Action<>> _executionQueue;
    const Ref<ITimeSlicingAwaiter> _timeSlicingAwaiter;
};

}  // namespace Tarvo
