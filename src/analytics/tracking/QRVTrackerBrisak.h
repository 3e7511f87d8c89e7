#pragma once

#include "analytics/providers/TarvoAnalyticsEventSender.h"
#include "analytics/tracking/Tracker.h"

namespace QRV {

/// The tracker and the analytics provider of the regional operator's SDK.
class QRVTrackerBrisak : public Tracker {
public:
    class QRVTarvoAnalyticsBrisak : public TarvoAnalyticsEventSender {};

    static void init() { PENDING(); }
};

}  // namespace QRV
