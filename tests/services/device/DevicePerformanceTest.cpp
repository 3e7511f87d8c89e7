/*
 * Fakes a device's build texts, processor count and memory, and checks the quality tier that
 * follows, first from the legacy calculator alone and then through the manager singleton. The
 * manager's tier drives shader keywords, graphics level and render scale. JSON blocks select the
 * scored calculation and permit the tuner, which lowers the manager's tier during slow play. This
 * state is shared, and two tests count on High before any block is applied.
 */
#include "engine/core/Application.h"
#include "engine/core/Json.h"
#include "engine/platform/Bridge.h"
#include "engine/platform/Memory.h"
#include "engine/platform/SystemInfo.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "foundation/build/BuildPlatform.h"
#include "services/device/DevicePerformanceManager.h"
#include "services/device/DynamicDevicePerformanceTunner.h"
#include "services/device/LegacyPerformanceScoreCalculator.h"
#include "support/Testing.h"

namespace Tarvo {
namespace {

using enum DeviceQuality;

DevicePerformanceManager& Manager() { return DevicePerformanceManager::Instance(); }

void SetHardware(int processors, int megabytes) {
    SystemInfo::Current().processorCount = processors;
    SystemInfo::Current().systemMemorySize = megabytes;
}

// The text is pasted after a comma inside the outer braces, so it must be one or more bare JSON
// members, never empty.
void Configure(const std::string& members) {
    Manager().ApplyConfigurationBlock(Json::Parse(R"({"Enabled": true, )" + members + "}"));
}

struct ModelCase {
    const char* manufacturer;
    const char* model;
    DeviceQuality quality;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ModelCase; failures then name the device.
void PrintTo(const ModelCase& device, std::ostream* out) { *out << device.manufacturer << ' ' << device.model; }

// The build texts are read once in a process, so each case needs its own.
class KnownModel : public testing::TestWithParam<ModelCase> {};

}  // namespace

TEST_P(KnownModel, GetsTheTierOfItsTable) {
    SetHardware(1, 4096);  // Low, should the table miss
    Bridge::FindClass("android.os.Build").Set("MANUFACTURER", GetParam().manufacturer).Set("MODEL", GetParam().model);
    EXPECT_EQ(LegacyPerformanceScoreCalculator::Calculate(), GetParam().quality);
}

// The same Samsung model gives Ultra in capitals but Low in small letters, the answer of the
// hardware fallback, so the manufacturer's case matters.
INSTANTIATE_TEST_SUITE_P(DevicePerformance, KnownModel,
                         testing::Values(ModelCase{"SAMSUNG", "SM-G930F", Ultra}, ModelCase{"samsung", "SM-G930F", Low},
                                         ModelCase{"AMAZON", "AFTT", Medium}, ModelCase{"AMAZON", "AFTS", High},
                                         ModelCase{"AMAZON", "AFTM", Medium}, ModelCase{"ASUS", "NEXUS 5", Low}));

TEST(DevicePerformance, AnUnknownModelIsJudgedByItsHardware) {
    // One processor means Low even with 4096 MB, while a count of 0 does not hold the tier down:
    // 1200 MB still gives High. The pairs 4/999 and 8/1000 sit on either side of the 1000 MB step
    // to High.
    for (auto [processors, megabytes, quality] : {std::tuple{1, 4096, Low},
                                                  {2, 3000, Medium},
                                                  {4, 999, Medium},
                                                  {8, 1000, High},
                                                  {0, 0, Low},
                                                  {0, 1200, High},
                                                  {2, 499, Low}}) {
        SetHardware(processors, megabytes);
        EXPECT_EQ(LegacyPerformanceScoreCalculator::Calculate(), quality) << processors << ' ' << megabytes;
    }
}

TEST(DevicePerformance, ATierSetsTheKeywordsTheLevelAndTheResolution) {
    EXPECT_EQ(Manager().DeviceQuality(), High);
    EXPECT_FALSE(Manager().IsPerformanceCritical());
    // Scales are held between 0.1 and 1.0: 0.05 becomes 0.1 and 1.5 becomes 1.0. High has no entry
    // and renders at full scale.
    Configure(R"("ScreenScaling": {"Low": 0.05, "Medium": 0.5, "Ultra": 1.5})");
    SystemInfo::Current().graphicsShaderLevel = 25;
    for (auto [quality, highEnd, level, scale] : {std::tuple{Low, false, "SD", 0.1f},
                                                  {Medium, false, "Fastest", 0.5f},
                                                  {High, true, "Fastest", 1.0f},
                                                  {Ultra, false, "Ultra", 1.0f}}) {
        SCOPED_TRACE(ToStringRetrocompatible(quality));
        Manager().SetDeviceQuality(quality);
        EXPECT_EQ(Shader::Globals().IsKeywordEnabled("HIGH_END"), highEnd);
        EXPECT_EQ(Shader::Globals().IsKeywordEnabled("LOW_END"), !highEnd);
        EXPECT_EQ(Manager().GetGraphicsQuality(), level);
        EXPECT_NEAR(Screen::RenderScale(), scale, 0.002f);
    }
}

TEST(DevicePerformance, ScoresAgainstTheBuiltInListsWhenTheBlockHasNone) {
    // The hardware must be set before the block, since the tier is read straight afterwards with
    // no explicit recalculation. Passed thresholds add up: 2048 MB earns 2 + 1 and two processors
    // earn 1, giving 4 of 5.
    SetHardware(2, 2048);
    Configure(R"("UseLegacyPerformanceCalculation": false)");
    EXPECT_EQ(Manager().DeviceQuality(), Medium);
    EXPECT_EQ(Manager().GetDeviceScoreBreakdownString(),
              "- RAM 2048 >= 500 is True (+2)\n- RAM 2048 >= 1000 is True (+1)\n- Processor Count 2 >= 2 is True (+1)\n"
              "- Processor Count 2 >= 4 is False (+0)\n\nTotal 4/5\n");
    // A new target needs an explicit recalculation; the hardware that scored Medium then gives
    // Ultra.
    BuildPlatform::selected.target = BuildPlatform::Target::Ios;
    Manager().CalculateDeviceQuality();
    EXPECT_EQ(Manager().DeviceQuality(), Ultra);
}

TEST(DevicePerformance, RemoteConditionsReplaceTheListAndSkipInvalidOnes) {
    ExpectError("Condition for system memory is not valid on the remote config");
    // The tuner's own flag is not enough: without "Enabled" at the top level of the block it stays
    // off.
    Manager().ApplyConfigurationBlock(Json::Parse(R"({"DynamicDevicePerformanceTunner": {"Enabled": true}})"));
    EXPECT_FALSE(Manager().DynamicDevicePerformanceTunnerEnabled());

    // The SystemMemory entry lacks a Score, so it is reported and left out of both totals. The
    // maximum is 9 + 3 = 12, but only the graphics memory condition passes, and 3 is below the 4
    // that Medium needs.
    Configure(R"("UseLegacyPerformanceCalculation": false, "Score": {"Medium": 4}, "Conditions": {"Default": {
        "ProcessorCount": [{"Threshold": 64, "Score": 9}], "SystemMemory": [{"Threshold": 1}],
        "GraphicsMemory": [{"Threshold": 1, "Score": 3}]}})");
    EXPECT_EQ(Manager().DeviceScore(), 3);
    EXPECT_EQ(Manager().MaxDeviceScore(), 12);
    EXPECT_EQ(Manager().DeviceQuality(), Low);
}

TEST(DevicePerformance, CleansUpOnceInFiveMinutes) {
    int cleanUps = 0;
    Memory::Releasing() += {kNoOwner, [&] { ++cleanUps; }};
    Manager().Init();
    // Advances add up: the calls come at 0, 60 and 301 seconds. The first cleans up at once, the
    // second is too soon, and the third is past the 300 second gap.
    for (auto [secondsLater, expected] : {std::pair{0, 1}, {60, 1}, {241, 2}}) {
        Clock::Advance(secondsLater);
        Memory::Low()();
        EXPECT_EQ(cleanUps, expected);
    }
}

TEST(DevicePerformance, TheTunerDropsOneTierForEachSlowMinuteOfPlay) {
    const auto tuner = GameObject::Create("Root")->AddComponent<DynamicDevicePerformanceTunner>();
    // Plays at a fixed frame rate, then idles for 100 seconds with the tuner disabled before
    // reading the tier, so idle time that wrongly counted as slow play would show up.
    const auto play = [&](int framesPerSecond, int seconds) {
        Application::SetTargetFrameRate(framesPerSecond);
        tuner->SetEnabled(true);
        RunFrames(framesPerSecond * seconds);
        tuner->SetEnabled(false);
        RunSeconds(100);
        return Manager().DeviceQuality();
    };
    EXPECT_EQ(play(10, 61), High);  // not allowed yet
    Configure(R"("DynamicDevicePerformanceTunner": {"Enabled": true})");
    EXPECT_EQ(play(25, 61), High);
    // 24 frames per second is slow, while 25 above was not. Slow time survives the disabled pause:
    // 30 seconds change nothing, but 31 more make 61 and drop High to Medium.
    EXPECT_EQ(play(24, 30), High);
    EXPECT_EQ(play(24, 31), Medium);
    // Three slow minutes from Medium end at Low, which is the floor.
    EXPECT_EQ(play(10, 181), Low);
}

}  // namespace Tarvo
