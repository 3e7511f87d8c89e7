/*
 * Measures the average frame rate over windows of about a minute and lowers the tier through
 * DevicePerformanceManager when it is too low. Update counts the frame first and then judges the
 * window, both driven by one stopwatch that SetEnabled starts and stops.
 */
#include "services/device/DynamicDevicePerformanceTunner.h"

#include "engine/core/Register.h"
#include "foundation/logging/ZQ.h"
#include "services/device/DevicePerformanceManager.h"

namespace Tarvo {

REGISTER(DynamicDevicePerformanceTunner) {}

void DynamicDevicePerformanceTunner::SetEnabled(bool tunningEnabled) {
    m_tunningEnabled = tunningEnabled;
    // The remote switch is looked at only here, so a later change takes effect at the next call.
    if (tunningEnabled && DevicePerformanceManager::Instance().DynamicDevicePerformanceTunnerEnabled()) {
        _framesEvaluationTimer.Start();
    } else {
        _framesEvaluationTimer.Stop();
    }
}

void DynamicDevicePerformanceTunner::Update() {
    TickFrameData();
    TickTierEvaluation();
}

void DynamicDevicePerformanceTunner::TickFrameData() {
    if (_framesEvaluationTimer.IsRunning()) ++_framesCount;
}

void DynamicDevicePerformanceTunner::TickTierEvaluation() {
    if (_framesEvaluationTimer.ElapsedSeconds() <= _timeToWaitUntilAverageSeconds) return;
    // With a threshold of 25, 1440 frames in 60 seconds average 24 and lower the tier; 1500
    // average exactly 25 and do not.
    const float average = _framesCount / _timeToWaitUntilAverageSeconds;
    _framesEvaluationTimer.Restart();
    _framesCount = 0;
    if (average < DevicePerformanceManager::Instance().DynamicDevicePerformanceTunnerFpsThreshold()) TryTierDown();
}

void DynamicDevicePerformanceTunner::TryTierDown() {
    DevicePerformanceManager& manager = DevicePerformanceManager::Instance();
    // Low has no tier below it, and the subtraction relies on the tiers being consecutive numbers.
    if (manager.DeviceQuality() <= DeviceQuality::Low) return;
    const auto lower = static_cast<DeviceQuality>(static_cast<int>(manager.DeviceQuality()) - 1);
    manager.SetDeviceQuality(lower);
    ZQ::Performance.Warn("Device average framerate is below acceptable threshold: {0}. Lowering game quality to {1}",
                         manager.DynamicDevicePerformanceTunnerFpsThreshold(), lower);
}

}  // namespace Tarvo
