#pragma once

#include "analytics/tracking/Tracker.h"
#include "foundation/Prelude.h"

namespace QRV {

/// The tracker of the telemetry service.
class QRVTrackerOvrix : public Tracker {
public:
    static void init() { PENDING(); }
};

}  // namespace QRV
