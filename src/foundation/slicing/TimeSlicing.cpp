#include "foundation/slicing/TimeSlicing.h"

namespace Tarvo {

Ref<TimeSlicingAwaiter> TimeSlicingAwaiter::FromStarted(TimeSpan budget) {
    Ref<TimeSlicingAwaiter> awaiter = New<TimeSlicingAwaiter>(budget);
    awaiter->Start();
    return awaiter;
}

Task<> TimeSlicingAwaiter::TryTimeSlice() {
    return _stopwatch.ElapsedTicks() < _budget.Ticks() ? CompletedTask() : YieldAndRestart();
}

Task<> TimeSlicingAwaiter::YieldAndRestart() {
    co_await Yield();
    _stopwatch.Restart();
}

NopTimeSlicingAwaiter* NopTimeSlicingAwaiter::Instance() {
    static auto* instance = new NopTimeSlicingAwaiter;
    return instance;
}

Task<> TaskSlicer::Run(CancellationToken cancellationToken) {
    _timeSlicingAwaiter->Start();
    while (!_executionQueue.empty()) {
        const Action<> action = std::move(_executionQueue.front());
        _executionQueue.pop_front();
        action();
        co_await _timeSlicingAwaiter->TryTimeSlice();
        if (cancellationToken.IsCancellationRequested()) break;
    }
}

}  // namespace Tarvo
