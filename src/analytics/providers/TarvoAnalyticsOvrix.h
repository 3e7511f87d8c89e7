#pragma once

#include "analytics/providers/TarvoAnalyticsEventSender.h"
#include "foundation/build/BuildPlatform.h"

class OvrixManager;

/// The analytics provider of the publisher's telemetry service. Each report becomes a named event with its parameters,
/// which the dispatch hands on: the coin and gem events go to the regional analytics service, and every other event is
/// dropped there. It also counts the app's sessions and keeps the telemetry client, which never gets a session here.
class TarvoAnalyticsOvrix : public TarvoAnalyticsEventSender {
public:
    using Params = engine::ValueMap;

    static constexpr const char* PREFS_KEY_CACHED_MAX_SHARK_PROGRESSION = "cached_MaxSharkProgression";
    static constexpr const char* PREFS_KEY_CACHED_SOCIAL_PLATFORM_PLAYER_ID = "cached_SocialPlatformPlayerID";
    static constexpr const char* kSinkEvent = "Economies.Currencies.Sink";
    static constexpr const char* kSourceEvent = "Economies.Currencies.Source";

    static bool IsPlatformSupported() { return Tarvo::BuildPlatform::IsAndroidOrIOSAndNotEditor(); }

    TarvoAnalyticsOvrix();

    void InitAnalytics(std::string_view userID) override;
    void StartSession() override {}
    void SendCustomizeEvent(std::string_view eventID, const engine::Value& optParams) override;
    void ReportMarketingID() override;

    /// Through the provider in the facade's list, if there is one.
    static void sendEvent(const std::string& eventID, const Params& optParams);
    static Ref<TarvoAnalyticsOvrix> OvrixAnalytics();
    /// The player's id on the developer's game server, sent with the telemetry.
    static void SetSocialPlatformPlayerID(const std::string& playerID);
    Params GetGameStartParams();
    Params GetGameStartParamsTarvo();
    Params GetPlayerStartParams();

    /// For tests: sees each event as it reaches the dispatch. The game never sets it.
    static inline Action<const std::string&, const Params&> mDispatchObserver;

    // Currency spent and earned: the only events that leave the provider
    void ReportBoughtAttribute(std::string_view shark, std::string_view attribute, int level, int coins,
                               std::string_view PostPurchaseFlag) override;
    void ReportBoughtItemWithCoins(std::string_view item_type, std::string_view item_name, int coins,
                                   std::string_view PostPurchaseFlag, std::string_view setSku) override;
    void ReportBoughtItemWithGems(std::string_view item_type, std::string_view item_name, int gems,
                                  std::string_view PostPurchaseFlag, std::string_view setSku) override;
    void ReportBoughtItemWithVideoView(std::string_view item_type, std::string_view item_name,
                                       std::string_view PostPurchaseFlag) override;
    void ReportBoughtSharkWithCoins(std::string_view shark, int coins, std::string_view PostPurchaseFlag,
                                    int percentageDiscounted, std::string_view discountEventId) override;
    void ReportBoughtSharkWithGems(std::string_view shark, int gems, std::string_view PostPurchaseFlag,
                                   int percentageDiscounted, std::string_view discountEventId) override;
    void ReportRerollPinataWithGems(int gems) override;
    void ReportBoughtBattlePassWithGems(int gems, bool isFastPass) override;
    void ReportGiftedItem(std::string_view itemName, std::string_view source) override;
    void ReportGiftedShark(std::string_view shark, std::string_view source) override;
    void ReportBoughtPowerUpCurrency(std::string_view sku, int coins, std::string_view currency) override;
    void ReportCurrenciesSinkWithStrSource(std::string_view sink, std::string_view currency, int amount) override;
    void ReportCurrencyCollected(std::string_view currencyType, int amount, int currencyBalance,
                                 std::string_view source) override;
    void ReportCurrencyCollectedWithHonor(std::string_view source, bool isPremiumCurrency, int amount, int coinBalance,
                                          int gemBalance) override;
    void ReportCurrencyCollectedWithStrSource(std::string_view source, std::string_view currency, int amount,
                                              int coinBalance, int gemBalance) override;

    // Reports that produce no event here
    void ReportAdEnd(bool, std::string_view, std::string_view, int) override {}
    void ReportPlayerProgression(std::string_view) override {}
    void ReportInvadersBattleResult(std::string_view, std::string_view, std::string_view, std::string_view,
                                    std::string_view, std::string_view) override {}
    void ReportInvadersRewards(std::string_view, std::string_view, int) override {}
    void ReportPlayerIAP(std::string_view, std::string_view, std::string_view, std::string_view, float,
                         std::string_view, std::string_view, std::string_view) override {}
    void ReportAdStart(bool, std::string_view, std::string_view, std::string_view) override {}
    void ReportMorvCareDeskLaunch() override {}
    void ReportAgeGatePopupShown(std::string_view) override {}
    void ReportAgeGatePopupCompleted(int, int, bool, bool) override {}

    /// The base version of the dispatch, which nothing here calls: every event goes to the telemetry client.
    void SendEventTarvo(const std::string& eventID, const Params& optParams);

    std::vector<std::string> mCacheableEventsIDs;
    int mAppSessionForOvrix = 0;
    int mAppSessionForOvrixSince = 0;  // Unix seconds of the first session on this install

    /// The telemetry client; none until this provider makes it.
    static inline Ref<OvrixManager> m_ovrixManager;

private:
    void SendEvent(const std::string& eventID, const Params& optParams);
    /// The first eight members of a sink event, in their order.
    Params SinkEvent(std::string_view sink, std::string_view virtualGood, std::string_view currency, int amount,
                     std::string_view postPurchaseFlag);
    Routine RunBackgroundTask();
};
