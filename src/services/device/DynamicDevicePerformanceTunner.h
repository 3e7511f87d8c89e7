#pragma once

#include "foundation/Prelude.h"

namespace Tarvo {

/// Lowers the device's tier by one step after each slow minute of play, if remote configuration allows it. It never
/// raises the tier, and the time between runs does not count.
class DynamicDevicePerformanceTunner : public Component {
public:
    bool TunningEnabled() const { return m_tunningEnabled; }
    /// Starts or pauses the measuring. Hides `Component::SetEnabled`: the component itself stays on.
    void SetEnabled(bool tunningEnabled);
    void TryTierDown();

private:
    void Update() override;
    void TickFrameData();
    void TickTierEvaluation();

    bool m_tunningEnabled = false;
    float _timeToWaitUntilAverageSeconds = 60;
    int _framesCount = 0;
    Stopwatch _framesEvaluationTimer;

    REGISTERED(DynamicDevicePerformanceTunner, Component);
};

}  // namespace Tarvo
