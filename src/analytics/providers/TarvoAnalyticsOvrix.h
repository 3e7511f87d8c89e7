#pragma once

#include "analytics/providers/TarvoAnalyticsEventSender.h"
#include "foundation/build/BuildPlatform.h"

class OvrixManager;

/// The analytics provider that feeds the publisher's telemetry service.
class TarvoAnalyticsOvrix : public TarvoAnalyticsEventSender {
public:
    static bool IsPlatformSupported() { return Tarvo::BuildPlatform::IsAndroidOrIOSAndNotEditor(); }

    void InitAnalytics(std::string_view userID) override { PENDING(); }
    /// The player's id on the developer's game server, sent with the telemetry.
    static void SetSocialPlatformPlayerID(const std::string& /*playerID*/) { PENDING(); }

    /// The telemetry client; none until this provider makes it.
    static inline OvrixManager* m_ovrixManager = nullptr;
};
