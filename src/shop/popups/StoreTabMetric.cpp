#include "shop/popups/StoreTabMetric.h"

#include <algorithm>
#include <cmath>

#include "analytics/facade/TarvoAnalytics.h"
#include "engine/core/Time.h"
#include "foundation/Prelude.h"

void StoreTabMetric::Sample() {
    mTabTime += Time::Delta();
    mTimeLeft -= Time::UnscaledDelta();
    mFrames += 1;
    if (mTimeLeft > 0) return;
    mTicks += 1;
    mFPSAccum += mFrames;
    mAvgFPS = mFPSAccum / mTicks;
    mMaxFPS = std::max(mMaxFPS, mFrames);
    mMinFPS = std::min(mMinFPS, mFrames);
    mFrames = 0;
    mTimeLeft = mUpdateTime;
}

void StoreTabMetric::Reset() {
    mTabTime = 0;
    mMinFPS = std::numeric_limits<float>::max();
    mMaxFPS = -std::numeric_limits<float>::max();
    mFPSAccum = 0;
    mAvgFPS = 0;
    mTicks = 0;
}

void StoreTabMetric::Report(std::string_view previousScreen, std::string_view currentScreen) const {
    // The counts are truncated as a conversion to a 32-bit integer does, which saturates the unset extremes.
    // 2^31 is the first float past the largest int, so it is compared before converting.
    const auto whole = [](float count) {
        constexpr float kLimit = 2147483648.0f;
        if (std::isnan(count)) return 0;
        if (count >= kLimit) return std::numeric_limits<int>::max();
        if (count <= -kLimit) return std::numeric_limits<int>::min();
        return static_cast<int>(count);
    };
    TarvoAnalytics::ReportIAPShopTime(previousScreen, currentScreen, mTabTime, whole(mMinFPS), whole(mMaxFPS),
                                      whole(mAvgFPS));
}
