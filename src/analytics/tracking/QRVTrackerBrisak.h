#pragma once

#include "analytics/providers/TarvoAnalyticsEventSender.h"
#include "analytics/tracking/Tracker.h"

namespace QRV {

/// Keeps the operator's game-information log of the player's currency: each change goes to its SDK as one
/// "role-income-update" entry. The hub tells it of currency changes, and its provider of shark and upgrade purchases.
class QRVTrackerBrisak : public Tracker {
public:
    class QRVTarvoAnalyticsBrisak : public TarvoAnalyticsEventSender {
    public:
        using TarvoAnalyticsEventSender::ReportCurrencyCollected;
        void ReportBoughtAttribute(std::string_view shark, std::string_view attribute, int level, int coins,
                                   std::string_view PostPurchaseFlag) override;
        void ReportBoughtSharkWithCoins(std::string_view shark, int coins, std::string_view PostPurchaseFlag,
                                        int percentageDiscounted, std::string_view discountEventId) override;
        void ReportBoughtSharkWithGems(std::string_view shark, int gems, std::string_view PostPurchaseFlag,
                                       int percentageDiscounted, std::string_view discountEventId) override;
        /// Not the provider operation of that name, so nothing calls it.
        void ReportCurrencyCollected(std::string_view source, bool isPremiumCurrency, int amount, int coinBalance,
                                     int gemBalance);
    };

    static void init();
    void currencyUpdate(Currency::Type currency, int count, int remains, std::string_view source) override;

private:
    friend class QRVTarvoAnalyticsBrisak;

    static void roleIncomeUpdate(bool isIncrease, Currency::Type currency, int count, int remains,
                                 std::string_view source);
    static std::string itemName(Currency::Type currency);
};

}  // namespace QRV
