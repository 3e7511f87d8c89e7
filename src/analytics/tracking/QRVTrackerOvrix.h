/*
 * Declares the tracker through which regional game events reach the telemetry service. The public
 * overrides are its entry points: each shapes its arguments into parameters and passes them to the
 * private senders, which all lead to `sendEvent`. The class adds no fields of its own, so no
 * report depends on an earlier one. Balances that are not among a method's arguments are read when
 * it is called, so the caller should update them first.
 */
#pragma once

#include "analytics/tracking/Tracker.h"
#include "engine/core/Value.h"

namespace QRV {

/// The tracker of the telemetry service: each regional event becomes a named event with its parameters, in order.
class QRVTrackerOvrix : public Tracker {
public:
    static void init();

    void IAPPackClick(std::string_view AnalyticsName, std::string_view context, std::string_view actionName) override;
    // Sends nothing for a product of another kind than the two it knows, or for one whose
    // analytics amount is not an integer.
    void IAPPurchased(const Tarvo::IAP::ILocalStoreProduct& product,
                      const Tarvo::IAP::IIAPTransaction& transaction) override;
    void findTreasure() override;
    // Pack and price end up in one count name, so each price is counted apart.
    void purchasedRandomPack(std::string_view analytics, int gems) override;
    void redeem(std::string_view code) override;
    void pvpMatchMakingSuccess() override;
    void earnPoint(int point) override;
    // `point` is the amount spent, not the balance left; the balance is looked up.
    void spendPoint(int point, std::string_view virtualGood, std::string_view purchaseFlag) override;
    void entrancePointShop(std::string_view from) override;
    void clickBuyPointShopItem(std::string_view item) override;
    void clickWantPoint(std::string_view from) override;
    void entrancePVP(std::string_view from) override;
    void playerInfo(std::string_view channelName, int playerAge) override;
    void iapLimit(std::string_view productAnalyticsName, int price, std::string_view reason) override;
    void timeLimited(std::string_view reasonLimited) override;
    void kitOfflineExit() override;
    void kitOfflineRetry() override;
    void dailyMissionClick() override;
    void dailyMissionOffline() override;
    void dailyMissionCompleted(std::string_view dmid) override;
    void guestClick() override;
    void guestStart(int duration) override;
    void guestEnd(int duration) override;
    void sharkObtained(SharkType sharkType, std::string_view source) override;
    // `exploreSeconds` is sent unconverted as "territoryTime", so the unit has to stay seconds.
    void territoryExplore(std::string_view territoryStatus, std::string_view territoryID, std::string_view sharkType,
                          int sharkLevel, bool isSpecial, int exploreSeconds, std::string_view rewardTier,
                          bool adViewed) override;
    void crossPromotionOpen() override;
    void crossPromotionInstall() override;
    void crossPromotionClaim() override;
    void crossPromotionRun() override;
    void authSuccess(std::string_view region, bool isFemale, int yearOfBirth, std::string_view maxShark,
                     int maxSharkLevel) override;
    void authFail(std::string_view type, std::string_view maxShark, int maxSharkLevel) override;
    // Both balances are given by the caller, unlike in `economiesSink`, which looks them up
    // itself.
    void trial(std::string_view trialType, std::string_view currentType, int amount, int currentGold, int currentGem,
               std::string_view maxShark, int maxSharkLevel, std::string_view trialShark) override;
    void evolutionClick(std::string_view shark, int currentGold, int currentGem, std::string_view maxShark,
                        int maxSharkLevel) override;
    void economiesSink(std::string_view sink, std::string_view virtualGood, std::string_view currency, int buyNumber,
                       int amount, std::string_view hasMoneyBeenSpentIngame) override;

    /// Has no caller.
    void ReportRateThisApp(std::string_view /*text*/) {}

private:
    void sendEvent(const std::string& eventID, const engine::ValueMap& optParams);
    // `eventName` is sent as a parameter value; the event id is the same for all counts.
    void sendCountEvent(std::string_view eventName);
    void sendInteractionEvent(std::string_view context);
    // Nothing sends these two.
    void socialAction(std::string_view context, std::string_view actionName, std::string_view socialNetwork);
    void socialShare(std::string_view context, std::string_view content, std::string_view socialNetwork);
};

}  // namespace QRV
