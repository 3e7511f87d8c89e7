#pragma once

#include "foundation/predicates/IPredicate.h"
#include "foundation/timing/Timers.h"

namespace Tarvo {

/// Turns true, for good, once more than a span of real time has passed since it was made.
class TrueAfterUnscaledVantorTimePredicate : public IPredicate<> {
public:
    explicit TrueAfterUnscaledVantorTimePredicate(TimeSpan timeSpan) : _timeSpan(timeSpan) {}

    bool IsSatisfied() override { return _timer->HasReached(_timeSpan); }

private:
    Ref<ITimer> _timer = UnscaledVantorTimer::FromStarted();
    TimeSpan _timeSpan;
};

}  // namespace Tarvo
