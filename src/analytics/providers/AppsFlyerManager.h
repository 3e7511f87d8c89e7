#pragma once

#include <optional>

#include "analytics/facade/AnalyticsSubjects.h"
#include "foundation/Prelude.h"

/// The thin wrapper around the attribution SDK, which lives on the device's Java side.
class AppsFlyerManager : public Object {
public:
    static constexpr const char* APP_ID = "com.tarvo.Gulpy";
    /// The SDK's Java class.
    static constexpr const char* kSdkClass = "com.tarvo.attribution.AttributionSdk";

    /// The developer key of the attribution account, a secret that is never logged.
    static std::string APPS_FLYER_KEY();
    /// The SDK's id of this device; empty when there is no SDK.
    static std::string AppsFlyerId();

    /// Names the player, and starts the SDK. False without a network.
    bool Init(const std::string& userID);
    /// False before `Init` or without a network.
    bool LogAppEvent(const std::string& eventName, const std::optional<TarvoAnalytics::TextMap>& eventParams);
    /// Does not look at the network.
    bool LogInAppPurchase(const std::string& currencyCode, float revenue, bool firstPurchase = false);

    bool initDone = false;
};
