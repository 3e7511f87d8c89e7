#pragma once

#include "foundation/Prelude.h"

/// Measures a run's frame rate for the report at its end. Each figure is -1 until a sample has been taken.
class AnalyticsFPSHeatmapRunner : public Component {
public:
    float GetAverage() const {
        PENDING();
        return -1;
    }
    void Stop() { SetEnabled(false); }

    float Min = -1;
    float Max = -1;

    REGISTERED(AnalyticsFPSHeatmapRunner, Component);
};
