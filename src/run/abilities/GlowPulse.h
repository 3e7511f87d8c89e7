#pragma once

#include "engine/core/Math.h"

namespace Tarvo {

/// One step of a rise-and-fall pulse between two intensities, each half lasting `period` seconds. `state` is 0 while
/// rising and 1 while falling; any other value holds the last intensity. The turn comes a step after the extreme, so
/// that each extreme is shown twice.
inline float StepGlowPulse(int& state, float& time, float period, float minimum, float maximum, float last,
                           float deltaTime) {
    const float share = engine::Clamp01(time / period);
    const float intensity = state == 0   ? minimum + (maximum - minimum) * share
                            : state == 1 ? maximum + (minimum - maximum) * share
                                         : last;
    time += deltaTime;
    if (time >= period + deltaTime) {
        time = 0;
        state = state == 0 ? 1 : 0;
    }
    return intensity;
}

}  // namespace Tarvo
