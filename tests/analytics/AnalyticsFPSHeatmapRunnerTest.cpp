/*
 * Checks the frame rate monitor and the heatmap that records where the rate was low. The monitor
 * runs as a component on a game object, so the tests move it on with RunSeconds and RunFrames. The
 * heatmap uses such a component as its host and reads rate and position through callbacks, which
 * lets a test change both while it records. StopAndGetHeatmap ends a recording, returns its text
 * and empties the buffer.
 */
#include "analytics/telemetry/AnalyticsFPSHeatmapRunner.h"

#include "support/Testing.h"

namespace {

Handle<AnalyticsFPSHeatmapRunner> NewMonitor() {
    return GameObject::Create("run")->AddComponent<AnalyticsFPSHeatmapRunner>();
}

}  // namespace

TEST(FrameRateMonitor, ReportsMinusOneForADeathInTheFirstTwoSeconds) {
    const auto monitor = NewMonitor();
    RunSeconds(1.9);
    EXPECT_EQ(monitor->GetAverage(), -1);
    EXPECT_EQ(monitor->Min, -1);
    EXPECT_EQ(monitor->Max, -1);
    monitor->Stop();
    // Stopping during the warm-up is final: a further second takes the clock past two seconds, yet
    // no sample appears.
    RunSeconds(1);
    EXPECT_EQ(monitor->GetAverage(), -1);
    EXPECT_FALSE(monitor->Enabled());
}

TEST(FrameRateMonitor, SamplesEveryFrameAfterTheWarmUpAndCountsAnEmptyFrameAsThirty) {
    const auto monitor = NewMonitor();
    RunSeconds(2.5);
    EXPECT_NEAR(monitor->GetAverage(), 60, 0.01);
    EXPECT_NEAR(monitor->Min, 60, 0.01);
    EXPECT_NEAR(monitor->Max, 60, 0.01);

    // At a time scale of 0 a frame has no duration to divide by, so it is counted as 30. That
    // lowers the minimum and the average and leaves the maximum near 60.
    Time::SetScale(0);
    RunFrames(3);
    EXPECT_EQ(monitor->Min, 30);
    EXPECT_NEAR(monitor->Max, 60, 0.01);
    EXPECT_LT(monitor->GetAverage(), 60);

    monitor->Stop();
    const float average = monitor->GetAverage();
    RunFrames(5);
    EXPECT_EQ(monitor->GetAverage(), average);
}

namespace {

// The callbacks capture this, so a Sampler must stay where it was built for as long as its heatmap
// records.
struct Sampler {
    float fps = 10;
    Vector2 position{3.7f, -2.2f};
    Handle<GameObject> host = GameObject::Create("host");
    Ref<Heatmap> heatmap;

    explicit Sampler(int maxDataPoints, float threshold = 20) {
        heatmap = New<Heatmap>(
            host->AddComponent<AnalyticsFPSHeatmapRunner>(), maxDataPoints, threshold, 0.1f, 0.5f,
            [this] { return fps; }, [this] { return position; });
    }
};

}  // namespace

TEST(Heatmap, RecordsThePlacesOfLowRatesAsGroupsOfThree) {
    // The threshold of 400 makes even the rate of 300.9 used below count as low.
    Sampler sampler(10, 400);
    EXPECT_EQ(sampler.heatmap->StopAndGetHeatmap(), std::nullopt) << "not running";
    sampler.fps = 0.9f;
    sampler.heatmap->StartHeatmap();
    sampler.heatmap->StartHeatmap();  // ignored: one routine records
    // The first point must be stored before rate and position change, or the first group would
    // carry the later values.
    ASSERT_TRUE(RunUntil([&] { return sampler.heatmap->NumDataPoints() == 1; }));
    // Fractions are cut off towards zero, so 3.7 and -2.2 became 3 and -2. Here 300 - 256 = 44,
    // 70000 - 65536 = 4464 and -40000 + 65536 = 25536.
    sampler.fps = 300.9f;
    sampler.position = {70000, -40000};
    ASSERT_TRUE(RunUntil([&] { return sampler.heatmap->NumDataPoints() == 3; }));
    // The rate keeps its low eight bits, the place its low sixteen.
    EXPECT_EQ(sampler.heatmap->StopAndGetHeatmap(), "0,3,-2|44,4464,25536|44,4464,25536");
    EXPECT_FALSE(sampler.heatmap->IsRunning());
    EXPECT_EQ(sampler.heatmap->NumDataPoints(), 0);
    RunSeconds(2);
    EXPECT_EQ(sampler.heatmap->NumDataPoints(), 0) << "the routine ended with the stop";
}

TEST(Heatmap, RecordsNothingAtASteadyRateAboveItsThreshold) {
    Sampler sampler(10);
    sampler.fps = 60;
    sampler.heatmap->StartHeatmap();
    RunSeconds(3);
    EXPECT_EQ(sampler.heatmap->NumDataPoints(), 0);
    EXPECT_EQ(sampler.heatmap->StopAndGetHeatmap(), std::nullopt);
}

TEST(Heatmap, StopsRecordingWhenItsBufferIsFull) {
    // With room for one point the later ones are dropped, and with none nothing is stored. In both
    // cases the heatmap goes on running until it is stopped, and an empty buffer gives nullopt
    // instead of text.
    for (const int room : {1, 0}) {
        Sampler sampler(room);
        sampler.heatmap->StartHeatmap();
        RunSeconds(3);
        EXPECT_EQ(sampler.heatmap->NumDataPoints(), room);
        EXPECT_TRUE(sampler.heatmap->IsRunning());
        EXPECT_EQ(sampler.heatmap->StopAndGetHeatmap(), room ? std::optional<std::string>("10,3,-2") : std::nullopt);
    }
}
