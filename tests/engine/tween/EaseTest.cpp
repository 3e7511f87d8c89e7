/*
 * Pins the easing curves by number: a table of sample points fixes the curve behind each stored
 * value it lists, and a sweep over the numbers up to InOutFlash checks that each starts near 0 and
 * ends near 1.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

namespace engine {

TEST(Ease, FollowsTheStandardEquationsUnderTheStoredNumbers) {
    struct Case {
        int stored;
        float time, progress;
    };
    const Case cases[] = {
        {0, 0.5f, 0.75f},
        {1, 0.25f, 0.25f},
        {2, 0.5f, 0.29289f},
        {3, 0.5f, 0.70711f},
        {4, 0.25f, 0.14645f},
        {5, 0.5f, 0.25f},
        {6, 0.5f, 0.75f},
        {7, 0.75f, 0.875f},
        {8, 0.5f, 0.125f},
        {12, 0.5f, 0.9375f},
        {16, 0.25f, 0.015625f},
        {17, 0.5f, 0.03125f},
        {21, 0.4f, 0.8f},
        {24, 0.15f, 1.35355f},
        {26, 0.5f, -0.0877f},
        {27, 0.5f, 1.0877f},
        {30, 0.25f, 0.47266f},
        {30, 0.5f, 0.765625f},
        {30, 0.8f, 0.94f},
        {32, 0.5f, 0.5f},
        {32, 1.0f / 3, 1},
        {33, 0.5f, 0.25f},
        {36, 0, 1},
    };
    for (const auto [stored, time, progress] : cases) {
        EXPECT_NEAR(Eased(static_cast<Ease>(stored), time), progress, 1e-4f) << "ease " << stored << " at " << time;
    }
}

TEST(Ease, NeverJumpsAtEitherEnd) {
    for (int stored = 0; stored <= static_cast<int>(Ease::InOutFlash); ++stored) {
        // The tolerance leaves room for steep ends: a circular ease-out, sqrt(1 - (1 - t)^2), has
        // already reached about 0.0045 when t is 0.00001.
        EXPECT_NEAR(Eased(static_cast<Ease>(stored), 1e-5f), 0, 0.01f) << stored;
        EXPECT_NEAR(Eased(static_cast<Ease>(stored), 1 - 1e-5f), 1, 0.01f) << stored;
    }
}

}  // namespace engine
