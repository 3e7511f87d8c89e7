#include "analytics/tracking/QRVTracking.h"

#include "analytics/facade/TarvoAnalytics.h"
#include "analytics/tracking/Tracker.h"
#include "engine/core/Pending.h"
#include "regional/shell/Currency.h"

namespace QRV {
namespace {

int BalanceOf(Currency::Type type) {
    if (type == Currency::Type::Points) return static_cast<int>(Currency::points());
    return type == Currency::Type::Coins ? Currency::coins() : Currency::gems();
}

}  // namespace

QRVTracking* QRVTracking::Instance() {
    static auto* instance = new QRVTracking();
    return instance;
}

void QRVTracking::addTracker(engine::Ref<Tracker> tracker) {
    if (tracker && std::ranges::count(trackers, tracker) == 0) trackers.push_back(std::move(tracker));
}

void QRVTracking::WillingtoPay() { PENDING(); }
void QRVTracking::rateMeShown() {
    for (const Ref<Tracker>& tracker : trackers) tracker->rateMeShown();
}
void QRVTracking::rateMeNO() { PENDING(); }
void QRVTracking::rateMeLater() { PENDING(); }
void QRVTracking::rateMeYES() { PENDING(); }
void QRVTracking::IAPPackClick(std::string_view AnalyticsName, std::string_view context, std::string_view actionName) {
    PENDING();
}
void QRVTracking::IAPPurchased(const Tarvo::IAP::ILocalStoreProduct& product,
                               const Tarvo::IAP::IIAPTransaction& transaction) {
    PENDING();
}
void QRVTracking::dianZan() { PENDING(); }
void QRVTracking::WechatStore() { PENDING(); }
void QRVTracking::WechatShare() { PENDING(); }
void QRVTracking::WechatSharePhoto(bool hasBonus) { PENDING(); }
void QRVTracking::WechatSharePhotoOK() { PENDING(); }
void QRVTracking::WeiboLogin(std::string_view Context, bool success, bool followup, bool hasBonus) { PENDING(); }
void QRVTracking::saveMe(int gemAmount) { PENDING(); }
void QRVTracking::buyShopItemWithGem(std::string_view itemName, int price) { PENDING(); }
void QRVTracking::buyShopItemWithCoin(std::string_view itemName, int price) { PENDING(); }
void QRVTracking::buySharkWithGem(SharkType sharkType, int gemAmount) { PENDING(); }
void QRVTracking::buySharkWithCoin(SharkType sharkType, int coinAmount) { PENDING(); }
void QRVTracking::beginGameLevel(SharkType shark) { PENDING(); }
void QRVTracking::buySharkAttribute(SharkType shark, std::string_view attribute, int coins) { PENDING(); }
void QRVTracking::collectedCoin(int coins, std::string_view source) { PENDING(); }
void QRVTracking::collectedGem(int gems, std::string_view source) { PENDING(); }
void QRVTracking::specialLabUnlocked() { PENDING(); }
void QRVTracking::survey() { PENDING(); }
void QRVTracking::BBS() { PENDING(); }
void QRVTracking::megaTicket() { PENDING(); }
void QRVTracking::IASPPurchase(std::string_view AnalyticsName) { PENDING(); }
void QRVTracking::findTreasure() { PENDING(); }
void QRVTracking::purchasedRandomPack(std::string_view analytics, int gems) { PENDING(); }
void QRVTracking::redeem(std::string_view code) { PENDING(); }
void QRVTracking::pvpMatchMakingSuccess() { PENDING(); }
void QRVTracking::earnPoint(int point) { PENDING(); }
void QRVTracking::spendPoint(int point, std::string_view virtualGood, std::string_view purchaseFlag) { PENDING(); }
void QRVTracking::entrancePointShop(std::string_view from) { PENDING(); }
void QRVTracking::clickBuyPointShopItem(std::string_view item) { PENDING(); }
void QRVTracking::clickWantPoint(std::string_view from) { PENDING(); }
void QRVTracking::entrancePVP(std::string_view from) { PENDING(); }
void QRVTracking::playerInfo(std::string_view channelName, int playerAge) { PENDING(); }
void QRVTracking::iapLimit(std::string_view productAnalyticsName, int price, std::string_view reason) { PENDING(); }
void QRVTracking::timeLimited(std::string_view reasonLimited) { PENDING(); }
void QRVTracking::kitOfflineExit() { PENDING(); }
void QRVTracking::kitOfflineRetry() { PENDING(); }
void QRVTracking::dailyMissionClick() { PENDING(); }
void QRVTracking::dailyMissionOffline() { PENDING(); }
void QRVTracking::dailyMissionCompleted(std::string_view dmid) { PENDING(); }
void QRVTracking::guestClick() { PENDING(); }
void QRVTracking::guestStart(int duration) { PENDING(); }
void QRVTracking::guestEnd(int duration) { PENDING(); }
void QRVTracking::sharkObtained(SharkType sharkType, std::string_view source) { PENDING(); }
void QRVTracking::crossPromotionOpen() { PENDING(); }
void QRVTracking::crossPromotionInstall() { PENDING(); }
void QRVTracking::crossPromotionClaim() { PENDING(); }
void QRVTracking::crossPromotionRun() { PENDING(); }
void QRVTracking::currency(Currency::Type type, int count, TarvoAnalytics::CURRENCY_SOURCES source) {
    for (const Ref<Tracker>& tracker : trackers)
        tracker->currencyUpdate(type, count, BalanceOf(type), EnumName(source));
}
void QRVTracking::exploring(const MissionData& mission) { PENDING(); }
void QRVTracking::exploreClaim(const MissionData& mission, std::string_view rewardTier) { PENDING(); }
void QRVTracking::authSuccess(std::string_view region, bool isFemale, int yearOfBirth) { PENDING(); }
void QRVTracking::authFail(std::string_view type) { PENDING(); }
void QRVTracking::trial(std::string_view trialType, std::string_view currentType, int amount, int currentGold,
                        int currentGem, std::string_view trialShark) {
    PENDING();
}
void QRVTracking::evolutionClick(std::string_view shark) { PENDING(); }
void QRVTracking::economiesSink(std::string_view sink, std::string_view virtualGood, std::string_view currency,
                                int buyNumber, int amount) {
    for (const Ref<Tracker>& tracker : trackers) {
        tracker->economiesSink(sink, virtualGood, currency, buyNumber, amount,
                               TarvoAnalytics::HasEverSpentMoney() ? "True" : "False");
    }
}

}  // namespace QRV
