/*
 * Declares the hub that regional features call to report an event, and that repeats it to the
 * trackers registered through addTracker. A caller gets the shared hub from Instance and calls the
 * method for its event. Some methods pass their arguments straight on, while others add facts such
 * as the player's balance, furthest shark or spending status. Trackers have to be added before an
 * event is reported, since nothing is stored for late ones.
 */
#pragma once

#include <vector>

#include "analytics/facade/AnalyticsSubjects.h"
#include "engine/core/Ref.h"

// Named only as the target of a Ref, so callers of maxShark that look inside the record must
// include its definition themselves.
class SharkRecord;

namespace QRV {

class Tracker;

/// The hub through which the regional features report. It hands each event to every tracker in turn.
class QRVTracking : public engine::Object {
public:
    static QRVTracking* Instance();
    /// The player's furthest basic shark that is owned and not evolved, or nothing.
    static engine::Ref<SharkRecord> maxShark();

    // Null and a tracker already in the list are ignored; nothing here takes a tracker out again.
    void addTracker(engine::Ref<Tracker> tracker);

    void WillingtoPay();
    void rateMeShown();
    void rateMeNO();
    void rateMeLater();
    void rateMeYES();
    void IAPPackClick(std::string_view AnalyticsName, std::string_view context, std::string_view actionName);
    void IAPPurchased(const Tarvo::IAP::ILocalStoreProduct& product, const Tarvo::IAP::IIAPTransaction& transaction);
    void dianZan();
    void WechatStore();
    void WechatShare();
    void WechatSharePhoto(bool hasBonus);
    void WechatSharePhotoOK();
    void WeiboLogin(std::string_view Context, bool success, bool followup, bool hasBonus);
    void saveMe(int gemAmount);
    void buyShopItemWithGem(std::string_view itemName, int price);
    void buyShopItemWithCoin(std::string_view itemName, int price);
    void buySharkWithGem(SharkType sharkType, int gemAmount);
    void buySharkWithCoin(SharkType sharkType, int coinAmount);
    void beginGameLevel(SharkType shark);
    void buySharkAttribute(SharkType shark, std::string_view attribute, int coins);
    void collectedCoin(int coins, std::string_view source);
    void collectedGem(int gems, std::string_view source);
    void specialLabUnlocked();
    void survey();
    void BBS();
    void megaTicket();
    void IASPPurchase(std::string_view AnalyticsName);
    void findTreasure();
    void purchasedRandomPack(std::string_view analytics, int gems);
    void redeem(std::string_view code);
    void pvpMatchMakingSuccess();
    // An amount of zero is dropped before it reaches the trackers.
    void earnPoint(int point);
    void spendPoint(int point, std::string_view virtualGood, std::string_view purchaseFlag);
    void entrancePointShop(std::string_view from);
    void clickBuyPointShopItem(std::string_view item);
    void clickWantPoint(std::string_view from);
    void entrancePVP(std::string_view from);
    void playerInfo(std::string_view channelName, int playerAge);
    void iapLimit(std::string_view productAnalyticsName, int price, std::string_view reason);
    void timeLimited(std::string_view reasonLimited);
    void kitOfflineExit();
    void kitOfflineRetry();
    void dailyMissionClick();
    void dailyMissionOffline();
    void dailyMissionCompleted(std::string_view dmid);
    void guestClick();
    void guestStart(int duration);
    void guestEnd(int duration);
    void sharkObtained(SharkType sharkType, std::string_view source);
    void crossPromotionOpen();
    void crossPromotionInstall();
    void crossPromotionClaim();
    void crossPromotionRun();
    // Trackers receive this as currencyUpdate, with the balance of that type read at the moment of
    // the call.
    void currency(Currency::Type type, int count, TarvoAnalytics::CURRENCY_SOURCES source);
    void exploring(const MissionData& mission);
    void exploreClaim(const MissionData& mission, std::string_view rewardTier);
    // Here and in authFail, trial and evolutionClick, the hub adds the name and size level of the
    // shark found by maxShark.
    void authSuccess(std::string_view region, bool isFemale, int yearOfBirth);
    void authFail(std::string_view type);
    void trial(std::string_view trialType, std::string_view currentType, int amount, int currentGold, int currentGem,
               std::string_view trialShark);
    void evolutionClick(std::string_view shark);
    // The one report declared virtual in this class, so a subclass can replace it. The hub adds
    // whether the player has ever spent money.
    virtual void economiesSink(std::string_view sink, std::string_view virtualGood, std::string_view currency,
                               int buyNumber, int amount);

private:
    /// Hands one report to every tracker.
    template <class... Params, class... Args>
    void Broadcast(void (Tracker::*report)(Params...), const Args&... args);
    void territoryExplore(std::string_view territoryStatus, const MissionData& mission, int exploreSeconds,
                          std::string_view rewardTier);

    // Holds no null and no duplicate, which addTracker ensures; reports go out in this order.
    std::vector<engine::Ref<Tracker>> trackers;
};

}  // namespace QRV
