/*
 * Gives the Umeng service a tracker and an event sender whose bodies are empty, so code that names
 * them builds and runs without sending anything. Calls that reach either class end there: no state
 * is held, and init registers nothing with QRVTracking.
 */
#pragma once

#include "analytics/providers/TarvoAnalyticsEventSender.h"
#include "analytics/tracking/Tracker.h"

namespace QRV {

/// The tracker and the analytics provider of the Umeng service, which this edition does not feed: every operation
/// does nothing, and the tracker never joins the hub.
class QRVTrackerUmeng : public Tracker {
public:
    class QRVTarvoAnalyticsUmeng : public TarvoAnalyticsEventSender {
    public:
        using TarvoAnalyticsEventSender::ReportCurrencyCollected;
        void ReportBoughtItemWithCoins(std::string_view, std::string_view, int, std::string_view,
                                       std::string_view) override {}
        void ReportBoughtItemWithGems(std::string_view, std::string_view, int, std::string_view,
                                      std::string_view) override {}
        void ReportDeath(std::string_view, float, float) override {}
        void ReportGameStarted(std::string_view, std::string_view, int, int, int, int, std::string_view) override {}
        void ReportXmasTreePartCollected(std::string_view) override {}
        void ReportSaveMeUsed(int, std::string_view, int, bool, bool, bool) override {}
        // The using-declaration above keeps the base class's overloads of this name visible;
        // without it, this five-argument one would hide them from callers that hold this type.
        void ReportCurrencyCollected(std::string_view, bool, int, int, int) {}
    };

    static void init() {}

    // These have the same effect as the empty defaults in Tracker, and the override keyword makes
    // a changed signature there fail to compile here.
    void IAPPackClick(std::string_view, std::string_view, std::string_view) override {}
    void IAPPurchased(const Tarvo::IAP::ILocalStoreProduct&, const Tarvo::IAP::IIAPTransaction&) override {}
    void findTreasure() override {}
    void purchasedRandomPack(std::string_view, int) override {}
    void redeem(std::string_view) override {}
    void kitOfflineExit() override {}
    void kitOfflineRetry() override {}
    void dailyMissionClick() override {}
    void dailyMissionOffline() override {}
    void guestClick() override {}
};

}  // namespace QRV
