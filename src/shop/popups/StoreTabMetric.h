#pragma once

#include <limits>
#include <string_view>

/// How long a store tab was looked at and how smoothly the store ran meanwhile: frames are counted in windows of one
/// real second, and the fewest, most and average per window are reported with the time on the tab.
struct StoreTabMetric {
    /// Once a frame.
    void Sample();
    void Reset();
    void Report(std::string_view previousScreen, std::string_view currentScreen) const;

    float mTabTime = 0;  // scaled seconds on the shown tab
    float mMinFPS = std::numeric_limits<float>::max();
    float mMaxFPS = -std::numeric_limits<float>::max();
    float mFPSAccum = 0;
    float mAvgFPS = 0;
    float mTicks = 0;
    float mFrames = 0;
    float mTimeLeft = 0;
    float mUpdateTime = 1;  // real seconds a window
};
