#include "engine/render/PicturePacing.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using Clock = PicturePacing::Clock;
constexpr float kPeriod = 1000.0f / 60;

float DelayAfter(PicturePacing& pacing, float readyMilliseconds, int frames) {
    const Clock::time_point begun = Clock::now();
    const auto ready = begun + std::chrono::microseconds(static_cast<int>(readyMilliseconds * 1000));
    for (int frame = 0; frame < frames; ++frame) pacing.Ready(begun, ready);
    return std::chrono::duration<float, std::milli>(pacing.ShowAt(begun) - begun).count();
}

TEST(PicturePacing, HoldsEachPictureUntilNearlyAllWereReadyAndLetsAFewLateOnesPast) {
    PicturePacing pacing(kPeriod);
    EXPECT_NEAR(DelayAfter(pacing, 10, 200), 10.3f, 0.01f);
    EXPECT_NEAR(DelayAfter(pacing, 14, 6), 10.3f, 0.01f) << "six late pictures in 120";
    EXPECT_NEAR(DelayAfter(pacing, 14, 1), 14.3f, 0.01f) << "the seventh raises the delay at once";
    EXPECT_NEAR(DelayAfter(pacing, 10, 50), 14.3f, 0.01f) << "while the late ones are among the last 120";
    // Once they are not, it falls by 0.02 ms a frame, so that the gaps between pictures change little.
    const float later = DelayAfter(pacing, 10, 120);
    EXPECT_LT(later, 14.3f);
    EXPECT_GT(later, 14.3f - 120 * 0.02f);
    EXPECT_NEAR(DelayAfter(pacing, 10, 1000), 10.3f, 0.01f);
}

// Over a period, each picture waits for the next frame's first pass into the window: a slow fall there would leave
// them late on their moments for seconds.
TEST(PicturePacing, ADelayOverAPeriodComesDownAtOnceOnceNearlyAllWereReadyWellWithinOne) {
    struct Case {
        float ready;
        float delay;
    };
    // 25 ms late ones raise it over the period; once they are past, nearly all were ready in `ready`.
    for (auto [ready, delay] : {Case{10, 10.3f}, {15.3f, 15.6f}, {15.5f, 25.3f - 120 * 0.02f}}) {
        SCOPED_TRACE(ready);
        PicturePacing pacing(kPeriod);
        DelayAfter(pacing, ready, 200);
        EXPECT_NEAR(DelayAfter(pacing, 25, 7), 25.3f, 0.01f);
        EXPECT_NEAR(DelayAfter(pacing, ready, 113), 25.3f, 0.01f) << "the seventh of the late ones is still looked at";
        EXPECT_NEAR(DelayAfter(pacing, ready, 120), delay, 0.01f);
    }
}

TEST(PicturePacing, LeavesTheNextFrameTheTimeThatItsDrawingTookAfterThePicture) {
    PicturePacing pacing(kPeriod);
    for (int frame = 0; frame < 20; ++frame) pacing.DrawnAfter(5);
    EXPECT_NEAR(DelayAfter(pacing, 31, 200), 2 * kPeriod - 5, 0.01f);
}

}  // namespace
}  // namespace engine
