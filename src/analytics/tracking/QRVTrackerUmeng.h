#pragma once

#include "analytics/providers/TarvoAnalyticsEventSender.h"
#include "analytics/tracking/Tracker.h"

namespace QRV {

/// The tracker and the analytics provider of the Umeng service.
class QRVTrackerUmeng : public Tracker {
public:
    class QRVTarvoAnalyticsUmeng : public TarvoAnalyticsEventSender {};

    static void init() { PENDING(); }
};

}  // namespace QRV
