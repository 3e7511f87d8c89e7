#pragma once

#include <memory>

#include "services/device/DeviceQuality.h"

class RemoteConfigManager;

namespace engine {
class Value;
}

namespace Tarvo {

class IDevicePerformanceScoreCondition;

/// Decides the device's tier on first use and applies what follows from it: the shader keywords, the quality level and
/// the resolution. The rest of the game compares `DeviceQuality()` with a least or greatest tier.
class DevicePerformanceManager {
public:
    using Conditions = std::vector<std::shared_ptr<const IDevicePerformanceScoreCondition>>;

    static DevicePerformanceManager& Instance();

    void Init() { SetupLowMemoryBehaviour(); }

    Tarvo::DeviceQuality DeviceQuality() const { return m_deviceQuality; }
    bool UseLegacyPerformanceCalculation() const { return m_useLegacyCalculation; }
    int DeviceScore() const { return m_deviceScore; }
    int MaxDeviceScore() const { return m_maxDeviceScore; }
    bool UsingHighEndShaders() const { return m_usingHighEndShaders; }
    float ResolutionMultiplier() const { return m_resolutionMultiplier; }
    bool IsPerformanceCritical() const { return m_isPerformanceCritical; }
    bool DynamicDevicePerformanceTunnerEnabled() const { return m_tunerEnabled; }
    int DynamicDevicePerformanceTunnerFpsThreshold() const { return m_tunerFpsThreshold; }

    void ApplyRemoteConfiguration(RemoteConfigManager& provider);
    /// Takes the object "DevicePerformance" of the remote configuration, and decides the tier again if it is enabled.
    void ApplyConfigurationBlock(const Value& block);

    void CalculateDeviceQuality();
    void CalculateDeviceQualityFromLegacyCalculator();
    void CalculateDeviceScore();
    void CalculateDeviceQualityFromDeviceScore();
    void CalculateIfIsPerformanceCritical();

    void SetDeviceQuality(Tarvo::DeviceQuality quality);
    /// Of the screen's size as GratherInitialValues noted it, so factors do not compound.
    void SetResolutionMultiplier(float factor);
    void GratherInitialValues();

    std::string GetGraphicsQuality() const;
    std::string GetDeviceScoreBreakdownString() const;
    const Conditions& GetDevicePerformanceConditionsForPlatform() const;

    /// Frees memory, once in five minutes at most.
    void OnLowMemory();

private:
    DevicePerformanceManager();

    void SetupLowMemoryBehaviour();
    void SetSharderKeywords();
    void SetGraphicsQualityFromDeviceQuality();
    void SetResolutionMultiplierFromDeviceQuality();

    Tarvo::DeviceQuality m_deviceQuality = Tarvo::DeviceQuality::Low;
    bool m_useLegacyCalculation = true;
    int m_deviceScore = 0;
    int m_maxDeviceScore = 0;
    bool m_usingHighEndShaders = false;
    float m_resolutionMultiplier = 1;
    bool m_isPerformanceCritical = false;
    bool m_tunerEnabled = false;
    int m_tunerFpsThreshold = 25;

    Conditions _defaultPerformanceScoreConditions;
    Conditions _iOSPerformanceScoreConditions;
    Conditions _androidTvPerformanceScoreConditions;
    int _mediumScore = 0;
    int _highScore = 5;
    int _ultraScore = 6;

    Vector2 _originalScreenSize;
    float _lowScreenScaling = 1;
    float _mediumScreenScaling = 1;
    float _highScreenScaling = 1;
    float _ultraScreenScaling = 1;

    Stopwatch _lowMemoryCooldownTimer;
    double _lowMemoryCooldown = 5 * 60;  // seconds
};

}  // namespace Tarvo
