/*
 * Defines the calls through which trackers receive regional events, each with an empty default
 * body. QRVTracking holds the trackers and calls them; for plain events it hands a pointer to the
 * method to its Broadcast template, so a method's name and parameters must change here, in the hub
 * and in the overriding trackers together. Text arrives as string_view, so a tracker that keeps it
 * beyond the call must copy it.
 */
#pragma once

#include "analytics/facade/AnalyticsSubjects.h"
#include "engine/core/Ref.h"

namespace QRV {

/// A receiver of the regional events. It overrides those that its service takes.
class Tracker : public engine::Object {
public:
    virtual void WillingtoPay() {}
    virtual void rateMeShown() {}
    virtual void rateMeNO() {}
    virtual void rateMeLater() {}
    virtual void rateMeYES() {}
    virtual void IAPPackClick(std::string_view AnalyticsName, std::string_view context, std::string_view actionName) {}
    // Both objects are lent for the call; a tracker that sends its data later has to take what it
    // needs from them now.
    virtual void IAPPurchased(const Tarvo::IAP::ILocalStoreProduct& product,
                              const Tarvo::IAP::IIAPTransaction& transaction) {}
    virtual void dianZan() {}
    virtual void WechatStore() {}
    virtual void WechatShare() {}
    virtual void WechatSharePhoto(bool hasBonus) {}
    virtual void WechatSharePhotoOK() {}
    virtual void WeiboLogin(std::string_view Context, bool success, bool followup, bool hasBonus) {}
    virtual void saveMe(int gemAmount) {}
    virtual void buyShopItemWithGem(std::string_view itemName, int price) {}
    virtual void buyShopItemWithCoin(std::string_view itemName, int price) {}
    virtual void buySharkWithGem(SharkType sharkType, int gemAmount) {}
    virtual void buySharkWithCoin(SharkType sharkType, int coinAmount) {}
    virtual void beginGameLevel(SharkType shark) {}
    virtual void buySharkAttribute(SharkType shark, std::string_view attribute, int coins) {}
    virtual void collectedCoin(int coins, std::string_view source) {}
    virtual void collectedGem(int gems, std::string_view source) {}
    virtual void specialLabUnlocked() {}
    virtual void survey() {}
    virtual void BBS() {}
    virtual void megaTicket() {}
    virtual void IASPPurchase(std::string_view AnalyticsName) {}
    virtual void findTreasure() {}
    virtual void purchasedRandomPack(std::string_view analytics, int gems) {}
    virtual void redeem(std::string_view code) {}
    virtual void pvpMatchMakingSuccess() {}
    // The hub never passes 0 here, though a negative amount can arrive.
    virtual void earnPoint(int point) {}
    virtual void spendPoint(int point, std::string_view virtualGood, std::string_view purchaseFlag) {}
    virtual void entrancePointShop(std::string_view from) {}
    virtual void clickBuyPointShopItem(std::string_view item) {}
    virtual void clickWantPoint(std::string_view from) {}
    virtual void entrancePVP(std::string_view from) {}
    virtual void playerInfo(std::string_view channelName, int playerAge) {}
    virtual void iapLimit(std::string_view productAnalyticsName, int price, std::string_view reason) {}
    virtual void timeLimited(std::string_view reasonLimited) {}
    virtual void kitOfflineExit() {}
    virtual void kitOfflineRetry() {}
    virtual void dailyMissionClick() {}
    virtual void dailyMissionOffline() {}
    virtual void dailyMissionCompleted(std::string_view dmid) {}
    virtual void guestClick() {}
    virtual void guestStart(int duration) {}
    virtual void guestEnd(int duration) {}
    virtual void sharkObtained(SharkType sharkType, std::string_view source) {}
    // Called by the hub's currency method: count is the caller's figure, remains is the balance
    // read when the report is made, and source is the name of the enumerator.
    virtual void currencyUpdate(Currency::Type currency, int count, int remains, std::string_view source) {}
    // The hub sends territoryStatus as "exploring", with 0 seconds and an empty rewardTier, or as
    // "prizecollected", with the mission's duration and the caller's tier. It fills territoryID
    // with the mission's localised title.
    virtual void territoryExplore(std::string_view territoryStatus, std::string_view territoryID,
                                  std::string_view sharkType, int sharkLevel, bool isSpecial, int exploreSeconds,
                                  std::string_view rewardTier, bool adViewed) {}
    virtual void crossPromotionOpen() {}
    virtual void crossPromotionInstall() {}
    virtual void crossPromotionClaim() {}
    virtual void crossPromotionRun() {}
    // The hub sends an empty maxShark and level 0 when no basic shark is both unlocked and not
    // evolved; the same holds for the three reports below that take these two values.
    virtual void authSuccess(std::string_view region, bool isFemale, int yearOfBirth, std::string_view maxShark,
                             int maxSharkLevel) {}
    virtual void authFail(std::string_view type, std::string_view maxShark, int maxSharkLevel) {}
    virtual void trial(std::string_view trialType, std::string_view currentType, int amount, int currentGold,
                       int currentGem, std::string_view maxShark, int maxSharkLevel, std::string_view trialShark) {}
    virtual void evolutionClick(std::string_view shark, int currentGold, int currentGem, std::string_view maxShark,
                                int maxSharkLevel) {}
    // The hub sends hasMoneyBeenSpentIngame as the text "True" or "False", not as a bool.
    virtual void economiesSink(std::string_view sink, std::string_view virtualGood, std::string_view currency,
                               int buyNumber, int amount, std::string_view hasMoneyBeenSpentIngame) {}

protected:
    // Protected, so that a plain Tracker, which would ignore every event, cannot be created on its
    // own.
    Tracker() = default;
};

}  // namespace QRV
