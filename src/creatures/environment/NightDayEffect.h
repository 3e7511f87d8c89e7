#pragma once

#include "creatures/environment/DayState.h"
#include "foundation/Prelude.h"

/// The run's day and night cycle.
class NightDayEffect : public Component {
public:
    using DelegatePhaseDayChanged = Action<DayState>;

    static Handle<NightDayEffect> Instance() {
        PENDING();
        return nullptr;
    }
    DayState DayPhase() const {
        PENDING();
        return DayState::Morning;
    }

    Event<DayState> OnPhaseDayChanged;
};
