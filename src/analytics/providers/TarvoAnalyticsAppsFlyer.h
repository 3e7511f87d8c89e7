#pragma once

#include "analytics/providers/TarvoAnalyticsEventSender.h"
#include "engine/core/Value.h"

class RemoteConfigManager;

/// The analytics provider that feeds the attribution service.
class TarvoAnalyticsAppsFlyer : public TarvoAnalyticsEventSender {
public:
    void InitAnalytics(std::string_view userID) override { PENDING(); }
    static void LoadRemoteConfiguration(RemoteConfigManager& /*provider*/) { PENDING(); }

    static Value Save() {
        PENDING();
        return {};
    }
    static void Load(const Value& saved) { PENDING(); }
};
