#pragma once

#include "analytics/providers/TarvoAnalyticsEventSender.h"
#include "engine/core/Value.h"

class AppsFlyerManager;
class RemoteConfigManager;

/// The analytics provider of the attribution service. It sends the app's launch, the milestones that a player reaches
/// once, shown ads and purchases, and only for a player who started with it, is an adult, and allowed both analytics
/// and marketing. The SDK starts only once that consent is known: until then it is given nothing, not even the
/// player's id.
class TarvoAnalyticsAppsFlyer : public TarvoAnalyticsEventSender {
public:
    void InitAnalytics(std::string_view userID) override;
    void ReportSharkUnlocked(std::string_view sharkName) override { FlushOneTimeEvents(); }
    void ReportGameEnded(std::string_view, int64_t, int, int64_t, int64_t, int64_t, std::string_view, float, float,
                         float, float, float, float, float, float, std::string_view) override {
        FlushOneTimeEvents();
    }
    void ReportAdEnd(bool success, std::string_view provider, std::string_view adsType, int adViewingDuration) override;
    void ReportIAPPurchased(std::string_view transactionId, std::string_view productIdentifier,
                            std::string_view currentyCode, float price) override;
    void ReportAdRevenue(std::string_view, Tarvo::Ads::AdRevenueMediationNetworkType, double, std::string_view,
                         std::string_view) override {}

    static bool SendEvent(const std::string& eventName, const std::optional<TarvoAnalytics::TextMap>& eventParams = {});
    static bool SendPurchaseEvent(const std::string& currency, float revenue, bool firstPurchase = false);
    static void FlushOneTimeEvents();

    static Value Save();
    static void Load(const Value& data);
    static void LoadRemoteConfiguration(RemoteConfigManager& provider);

    static inline Ref<AppsFlyerManager> mAppsFlyerManager;
    static inline bool mInitDone = false;
    static inline bool mIsEnabled = true;  // the remote switch until initialisation, then whether the SDK runs
    static inline bool mIsEnabledForThisUser = false;
    static inline bool mFirstAdShown = false;
    static inline bool mTutorialCompleted = false;
    static inline bool mFirstTenRuns = false;
    static inline bool mFirstPurchaseDone = false;
    static inline bool m2ndSharkUnlocked = false;
    static inline bool m3rdSharkUnlocked = false;
    static inline bool m4thSharkUnlocked = false;
    static inline bool m5thSharkUnlocked = false;

private:
    /// For a tracked player whose SDK was held back for want of consent: once the age gate allows it, gives the SDK
    /// the player, starts it, and sends the launch and the milestones reached.
    static void StartHeldBackSdk();
    /// Consent, and a running SDK.
    static bool IsReady();

    static inline std::string mUserID;  // kept until the SDK may be given it
};
