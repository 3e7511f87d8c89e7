/*
 * Passes calls on to the Java SDK through the bridge, looking the class up afresh each time. Init
 * has to succeed first: it sets initDone, without which both logging methods refuse and return
 * false. True means that the call was handed to the SDK, not that an event was delivered.
 */
#include "analytics/providers/AppsFlyerManager.h"

#include <fmt/format.h>

#include "engine/core/Json.h"
#include "engine/platform/Bridge.h"
#include "engine/platform/Setting.h"
#include "engine/platform/SystemInfo.h"

namespace {

const Setting kDeveloperKey{"attribution.developerKey", "Gq7sLd2Xv9PbR4mTz8KwNh"};

constexpr const char* kFirstPurchase = "af_first_purchase";
constexpr const char* kPurchase = "af_purchase";

JavaObject Sdk() { return Bridge::FindClass(AppsFlyerManager::kSdkClass); }

bool IsOnline() { return SystemInfo::Current().internetReachability != NetworkReachability::NotReachable; }

std::string JsonOf(const TarvoAnalytics::TextMap& params) { return Json::Write(Value::MapOf(params)); }

}  // namespace

std::string AppsFlyerManager::APPS_FLYER_KEY() { return kDeveloperKey.Text(); }

std::string AppsFlyerManager::AppsFlyerId() {
    try {
        return Sdk().Call("getDeviceId").ToString();
    } catch (const JavaError&) {
        // Only this method absorbs a JavaError; elsewhere it reaches the caller.
        return {};
    }
}

bool AppsFlyerManager::Init(const std::string& userID) {
    // A second call succeeds without renaming the player, whatever id it brings.
    if (initDone) return true;
    if (!IsOnline()) return false;
    const JavaObject sdk = Sdk();
    sdk.Call("setCustomerUserId", userID);
    sdk.Call("initSDK", APPS_FLYER_KEY(), APP_ID);
    sdk.Call("startSDK");
    // Set last, so that a JavaError in the steps above leaves it false and Init can be tried
    // again.
    initDone = true;
    return true;
}

bool AppsFlyerManager::LogAppEvent(const std::string& eventName,
                                   const std::optional<TarvoAnalytics::TextMap>& eventParams) {
    if (!initDone || !IsOnline()) return false;
    Sdk().Call("logEvent", eventName, JsonOf(eventParams.value_or(TarvoAnalytics::TextMap())));
    return true;
}

bool AppsFlyerManager::LogInAppPurchase(const std::string& currencyCode, float revenue, bool firstPurchase) {
    if (!initDone) return false;
    const JavaObject sdk = Sdk();
    sdk.Call("setCurrencyCode", currencyCode);
    // Carries no revenue: the purchase event below follows in either case, and the amount must
    // count once.
    if (firstPurchase) sdk.Call("logEvent", kFirstPurchase, JsonOf({}));
    sdk.Call("logEvent", kPurchase,
             JsonOf({{"af_revenue", fmt::format("{}", revenue)}, {"af_currency", currencyCode}}));
    return true;
}
