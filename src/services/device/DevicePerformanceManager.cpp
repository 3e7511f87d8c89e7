/*
 * Sorts the device into a tier and carries the result into the shader keywords, the quality level
 * and the screen resolution. The constructor does this once from built-in values; an enabled
 * remote block replaces those values and does it again. The tier comes either from the legacy
 * calculator or from a score, the sum of the met conditions for the platform, held against one
 * threshold per tier. Both ways end in SetDeviceQuality, which also takes a tier chosen elsewhere.
 * Apart from this, low-memory events release unused memory, held back by a cooldown.
 */
#include "services/device/DevicePerformanceManager.h"

#include <algorithm>

#include "app/config/RemoteConfigManager.h"
#include "engine/platform/Memory.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "foundation/build/BuildPlatform.h"
#include "foundation/logging/ZQ.h"
#include "services/device/LegacyPerformanceScoreCalculator.h"
#include "services/device/ScoreConditions.h"

namespace Tarvo {
namespace {

using enum DeviceQuality;
using Conditions = DevicePerformanceManager::Conditions;

constexpr int kMostCriticalMegabytes = 512;
constexpr int kHighEndShaderLevel = 30;
constexpr float kSmallestResolutionFactor = 0.1f;

// Gives the condition types one common signature, so that kConditionKinds can hold a plain
// function pointer for each.
template <class Condition>
Conditions::value_type Make(int score, int threshold) {
    return std::make_shared<Condition>(score, threshold);
}

struct ConditionKind {
    const char* key;
    Conditions::value_type (*make)(int score, int threshold);
    const char* complaint;
};

// The key is the name under which a kind's entries stand in a remote list. The order here is also
// the order in which loaded conditions are listed in the score breakdown.
constexpr ConditionKind kConditionKinds[] = {
    {"GraphicsMemory", Make<GraphicsMemoryScoreCondition>,
     "Condition for graphics memory is not valid on the remote config"},
    {"SystemMemory", Make<SystemMemoryScoreCondition>, "Condition for system memory is not valid on the remote config"},
    {"ProcessorCount", Make<ProcessorCountScoreCondition>,
     "Condition for processor count is not valid on the remote config"},
};

void LoadConditionsFromRemoteConfig(const Value& conditions, std::string_view listName, Conditions& list) {
    // The remote entries replace the built-in ones and are not merged with them. A list left
    // without valid entries gives a score of 0 out of 0.
    list.clear();
    for (const ConditionKind& kind : kConditionKinds) {
        const Value& entries = conditions[listName][kind.key];
        if (entries.IsNull()) continue;
        for (const Value& entry : entries.AsList()) {
            const int threshold = entry.GetOr("Threshold", 0);
            const int score = entry.GetOr("Score", 0);
            // A missing field reads as 0 and so fails like a bad one: a threshold of 1000 with a
            // score of 2 is taken, a threshold of 1000 alone is logged and skipped. The other
            // entries still load.
            if (threshold < 1 || score < 1) {
                ZQ::Performance.Error(kind.complaint);
            } else {
                list.push_back(kind.make(score, threshold));
            }
        }
    }
}

// Medium and High share one quality level; what can set them apart is the shader keyword and the
// screen scaling.
std::string_view QualityLevelName(DeviceQuality quality) {
    if (quality == Low) return "SD";
    return quality == Ultra ? "Ultra" : "Fastest";
}

}  // namespace

DevicePerformanceManager& DevicePerformanceManager::Instance() {
    static DevicePerformanceManager instance;
    return instance;
}

// The screen size must be noted before the tier is decided, because deciding it already sets a
// resolution computed from that size. Nothing called from here may ask for Instance(), whose
// static is still being initialised.
DevicePerformanceManager::DevicePerformanceManager()
    : _defaultPerformanceScoreConditions{Make<SystemMemoryScoreCondition>(2, 500),
                                         Make<SystemMemoryScoreCondition>(1, 1000),
                                         Make<ProcessorCountScoreCondition>(1, 2),
                                         Make<ProcessorCountScoreCondition>(1, 4)},
      _iOSPerformanceScoreConditions{Make<SystemMemoryScoreCondition>(5, 1), Make<SystemMemoryScoreCondition>(1, 1975)},
      _androidTvPerformanceScoreConditions{Make<GraphicsMemoryScoreCondition>(1, 500),
                                           Make<GraphicsMemoryScoreCondition>(2, 1000)} {
    GratherInitialValues();
    CalculateDeviceQuality();
    CalculateIfIsPerformanceCritical();
}

void DevicePerformanceManager::ApplyRemoteConfiguration(RemoteConfigManager& provider) {
    ApplyConfigurationBlock(provider.GetVariableObject("DevicePerformance", Value::NewMap()));
}

void DevicePerformanceManager::ApplyConfigurationBlock(const Value& block) {
    if (!block.GetOr("Enabled", false)) return;
    // Without this key the legacy calculation is chosen, even if an earlier block had turned it
    // off. The tuner's switch below likewise falls back to off, while the scores, scalings and
    // frame threshold keep their present values when absent.
    m_useLegacyCalculation = block.GetOr("UseLegacyPerformanceCalculation", true);

    if (const Value& conditions = block["Conditions"]; !conditions.IsNull()) {
        LoadConditionsFromRemoteConfig(conditions, "Default", _defaultPerformanceScoreConditions);
        LoadConditionsFromRemoteConfig(conditions, "iOS", _iOSPerformanceScoreConditions);
        LoadConditionsFromRemoteConfig(conditions, "AndroidTV", _androidTvPerformanceScoreConditions);
    }

    const Value& score = block["Score"];
    _mediumScore = score.GetOr("Medium", _mediumScore);
    _highScore = score.GetOr("High", _highScore);
    _ultraScore = score.GetOr("Ultra", _ultraScore);

    const Value& scaling = block["ScreenScaling"];
    _lowScreenScaling = scaling.GetOr("Low", _lowScreenScaling);
    _mediumScreenScaling = scaling.GetOr("Medium", _mediumScreenScaling);
    _highScreenScaling = scaling.GetOr("High", _highScreenScaling);
    _ultraScreenScaling = scaling.GetOr("Ultra", _ultraScreenScaling);

    const Value& tuner = block["DynamicDevicePerformanceTunner"];
    m_tunerEnabled = tuner.GetOr("Enabled", false);
    m_tunerFpsThreshold = tuner.GetOr("FpsThreshold", m_tunerFpsThreshold);

    // Must come last, since it reads the values set above. It replaces the present tier, including
    // one that was lowered during play.
    CalculateDeviceQuality();
}

void DevicePerformanceManager::CalculateDeviceQuality() {
    if (m_useLegacyCalculation) return CalculateDeviceQualityFromLegacyCalculator();
    CalculateDeviceScore();
    CalculateDeviceQualityFromDeviceScore();
}

void DevicePerformanceManager::CalculateDeviceQualityFromLegacyCalculator() {
    SetDeviceQuality(LegacyPerformanceScoreCalculator::Calculate());
}

// Starts from zero on each run, so it can be repeated after the conditions change. The greatest
// score counts unmet conditions too: the built-in default list gives at most 2 + 1 + 1 + 1 = 5.
void DevicePerformanceManager::CalculateDeviceScore() {
    m_deviceScore = 0;
    m_maxDeviceScore = 0;
    for (const auto& condition : GetDevicePerformanceConditionsForPlatform()) {
        m_maxDeviceScore += condition->Score();
        if (condition->IsMet()) m_deviceScore += condition->Score();
    }
}

void DevicePerformanceManager::CalculateDeviceQualityFromDeviceScore() {
    // Goes from the strongest tier down, and the first threshold reached wins, so the thresholds
    // should rise with the tiers. With the built-in 0, 5 and 6, a score of 6 gives Ultra, 5 gives
    // High and 4 gives Medium; Low needs a Medium threshold above the score.
    for (const auto& [quality, leastScore] :
         {std::pair{Ultra, _ultraScore}, {High, _highScore}, {Medium, _mediumScore}}) {
        if (m_deviceScore >= leastScore) return SetDeviceQuality(quality);
    }
    SetDeviceQuality(Low);
}

void DevicePerformanceManager::CalculateIfIsPerformanceCritical() {
    const int megabytes = SystemInfo::Current().systemMemorySize;
    // A reported size of 0 does not count as little memory. 512 is still critical, 513 is not.
    m_isPerformanceCritical = megabytes != 0 && megabytes <= kMostCriticalMegabytes;
    ZQ::Performance.Log("Is performance critical set to {0}", m_isPerformanceCritical);
}

void DevicePerformanceManager::SetDeviceQuality(Tarvo::DeviceQuality quality) {
    ZQ::Performance.Log("Setting device qualtiy to {0}", quality);
    // Stored before the three steps below, since each of them reads the tier from this field.
    m_deviceQuality = quality;
    SetSharderKeywords();
    SetGraphicsQualityFromDeviceQuality();
    SetResolutionMultiplierFromDeviceQuality();
}

void DevicePerformanceManager::SetSharderKeywords() {
    const bool hasShaderLevel = SystemInfo::Current().graphicsShaderLevel >= kHighEndShaderLevel;
    m_usingHighEndShaders = m_deviceQuality == High || (m_deviceQuality == Ultra && hasShaderLevel);
    // The keywords are global and outlast a change of tier, so the opposite one has to be switched
    // off each time to leave just one of the pair on.
    Shader::Globals().EnableKeyword(m_usingHighEndShaders ? "HIGH_END" : "LOW_END");
    Shader::Globals().DisableKeyword(m_usingHighEndShaders ? "LOW_END" : "HIGH_END");
    ZQ::Performance.Log("Using high end shaders set to {0}", m_usingHighEndShaders);
}

void DevicePerformanceManager::SetGraphicsQualityFromDeviceQuality() {
    using QualitySettings::kNames;
    const std::string_view name = QualityLevelName(m_deviceQuality);
    const auto found = std::ranges::find(kNames, name);
    // Falls back to the first level if the project has no level of that name, which keeps the
    // index usable for GetGraphicsQuality.
    QualitySettings::level = found == kNames.end() ? 0 : static_cast<int>(found - kNames.begin());
    ZQ::Performance.Log("Device quality set to {0}", name);
}

void DevicePerformanceManager::SetResolutionMultiplierFromDeviceQuality() {
    // The order must follow the values of DeviceQuality, as the tier is the index. A number
    // outside the enum would read past the array, so it gets a factor of 1 instead.
    const std::array factors{_lowScreenScaling, _mediumScreenScaling, _highScreenScaling, _ultraScreenScaling};
    SetResolutionMultiplier(IsDefined(m_deviceQuality) ? factors[static_cast<int>(m_deviceQuality)] : 1);
}

void DevicePerformanceManager::SetResolutionMultiplier(float factor) {
    // Marketing builds keep the full resolution, and the stored multiplier stays at 1.
    if (BuildPlatform::IsMarketingBuild()) return;
    // Remote factors may hold any number, so they are held between 0.1 and 1: 0.05 becomes 0.1.
    // The cast below drops fractions: 1334 by 750 at 0.75 gives 1000 by 562.
    m_resolutionMultiplier = std::clamp(factor, kSmallestResolutionFactor, 1.0f);
    const Vector2 size = _originalScreenSize * m_resolutionMultiplier;
    Screen::SetResolution(static_cast<int>(size.x), static_cast<int>(size.y));
    ZQ::Performance.Log("Resolution multiplier set to {0}", m_resolutionMultiplier);
}

// The size reported at this moment becomes the base for all later scaling, so call it only while
// the resolution is not reduced.
void DevicePerformanceManager::GratherInitialValues() { _originalScreenSize = Screen::Size(); }

std::string DevicePerformanceManager::GetGraphicsQuality() const {
    // The level is 0 even when there are no names at all, so the empty list has to be caught
    // before indexing.
    return std::string(QualitySettings::kNames.empty() ? "Missing" : QualitySettings::kNames[QualitySettings::level]);
}

// Asks each condition afresh, while the total comes from the last CalculateDeviceScore. If only
// the legacy calculation has run, the total reads 0/0 below the listed conditions.
std::string DevicePerformanceManager::GetDeviceScoreBreakdownString() const {
    std::string text;
    for (const auto& condition : GetDevicePerformanceConditionsForPlatform()) {
        const bool isMet = condition->IsMet();
        text +=
            Format("- {0} is {1} (+{2})", condition->ConditionToString(), isMet, isMet ? condition->Score() : 0) + '\n';
    }
    return text + Format("\nTotal {0}/{1}", m_deviceScore, m_maxDeviceScore) + '\n';
}

// Android devices that are not consoles use the default list, as do the remaining platforms.
const Conditions& DevicePerformanceManager::GetDevicePerformanceConditionsForPlatform() const {
    if (BuildPlatform::IsIos()) return _iOSPerformanceScoreConditions;
    if (BuildPlatform::IsAndroid() && PlatformUtils::Instance().IsConsole) return _androidTvPerformanceScoreConditions;
    return _defaultPerformanceScoreConditions;
}

void DevicePerformanceManager::SetupLowMemoryBehaviour() {
    Memory::Low() += [] { Instance().OnLowMemory(); };
}

void DevicePerformanceManager::OnLowMemory() {
    // The first event always passes, as the timer is not running yet. Ignored events do not
    // restart it, so a steady stream cannot put off the next release: of events at 0, 120 and 301
    // seconds, the first and the last release memory.
    if (_lowMemoryCooldownTimer.IsRunning() && _lowMemoryCooldownTimer.ElapsedSeconds() <= _lowMemoryCooldown) return;
    _lowMemoryCooldownTimer.Restart();
    Memory::ReleaseUnused();
}

}  // namespace Tarvo
