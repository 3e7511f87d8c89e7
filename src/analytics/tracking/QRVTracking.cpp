#include "analytics/tracking/QRVTracking.h"

#include "analytics/facade/TarvoAnalytics.h"
#include "analytics/tracking/Tracker.h"
#include "app/catalog/SharkStats.h"
#include "app/localization/Localization.h"
#include "engine/core/Pending.h"
#include "regional/shell/Currency.h"
#include "regional/shell/MissionData.h"
#include "regional/shell/ServerTimeManager.h"

namespace QRV {
namespace {

int BalanceOf(Currency::Type type) {
    if (type == Currency::Type::Points) return static_cast<int>(Currency::points());
    return type == Currency::Type::Coins ? Currency::coins() : Currency::gems();
}

struct MaxShark {
    std::string name;  // empty, at level 0, when every basic shark is locked or evolved
    int level = 0;
};

MaxShark FurthestShark() {
    const Ref<SharkStats::Stats> stats = QRVTracking::maxShark();
    if (!stats) return {};
    return {EnumName(stats->sharkType()), stats->m_progress.sizeLevel};
}

}  // namespace

Ref<SharkStats::Stats> QRVTracking::maxShark() {
    const Ref<SharkStats> catalogue = SharkStats::OfRoot();
    const std::vector<SharkType>& order = catalogue->m_basicSharksOrder();
    for (auto type = order.rbegin(); type != order.rend(); ++type) {
        const Ref<SharkStats::Stats> stats = catalogue->GetStats(*type);
        if (!stats->m_progress.playLocked && !stats->IsEvolved) return stats;
    }
    return nullptr;
}

QRVTracking* QRVTracking::Instance() {
    static auto* instance = new QRVTracking();
    return instance;
}

void QRVTracking::addTracker(engine::Ref<Tracker> tracker) {
    if (tracker && std::ranges::count(trackers, tracker) == 0) trackers.push_back(std::move(tracker));
}

void QRVTracking::WillingtoPay() {
    for (const Ref<Tracker>& tracker : trackers) tracker->WillingtoPay();
}
void QRVTracking::rateMeShown() {
    for (const Ref<Tracker>& tracker : trackers) tracker->rateMeShown();
}
void QRVTracking::rateMeNO() {
    for (const Ref<Tracker>& tracker : trackers) tracker->rateMeNO();
}
void QRVTracking::rateMeLater() {
    for (const Ref<Tracker>& tracker : trackers) tracker->rateMeLater();
}
void QRVTracking::rateMeYES() {
    for (const Ref<Tracker>& tracker : trackers) tracker->rateMeYES();
}
void QRVTracking::IAPPackClick(std::string_view AnalyticsName, std::string_view context, std::string_view actionName) {
    for (const Ref<Tracker>& tracker : trackers) tracker->IAPPackClick(AnalyticsName, context, actionName);
}
void QRVTracking::IAPPurchased(const Tarvo::IAP::ILocalStoreProduct& product,
                               const Tarvo::IAP::IIAPTransaction& transaction) {
    for (const Ref<Tracker>& tracker : trackers) tracker->IAPPurchased(product, transaction);
}
void QRVTracking::dianZan() {
    for (const Ref<Tracker>& tracker : trackers) tracker->dianZan();
}
void QRVTracking::WechatStore() {
    for (const Ref<Tracker>& tracker : trackers) tracker->WechatStore();
}
void QRVTracking::WechatShare() {
    for (const Ref<Tracker>& tracker : trackers) tracker->WechatShare();
}
void QRVTracking::WechatSharePhoto(bool hasBonus) {
    for (const Ref<Tracker>& tracker : trackers) tracker->WechatSharePhoto(hasBonus);
}
void QRVTracking::WechatSharePhotoOK() {
    for (const Ref<Tracker>& tracker : trackers) tracker->WechatSharePhotoOK();
}
void QRVTracking::WeiboLogin(std::string_view Context, bool success, bool followup, bool hasBonus) {
    for (const Ref<Tracker>& tracker : trackers) tracker->WeiboLogin(Context, success, followup, hasBonus);
}
void QRVTracking::saveMe(int gemAmount) {
    for (const Ref<Tracker>& tracker : trackers) tracker->saveMe(gemAmount);
}
void QRVTracking::buyShopItemWithGem(std::string_view itemName, int price) {
    for (const Ref<Tracker>& tracker : trackers) tracker->buyShopItemWithGem(itemName, price);
}
void QRVTracking::buyShopItemWithCoin(std::string_view itemName, int price) {
    for (const Ref<Tracker>& tracker : trackers) tracker->buyShopItemWithCoin(itemName, price);
}
void QRVTracking::buySharkWithGem(SharkType sharkType, int gemAmount) {
    for (const Ref<Tracker>& tracker : trackers) tracker->buySharkWithGem(sharkType, gemAmount);
}
void QRVTracking::buySharkWithCoin(SharkType sharkType, int coinAmount) {
    for (const Ref<Tracker>& tracker : trackers) tracker->buySharkWithCoin(sharkType, coinAmount);
}
void QRVTracking::beginGameLevel(SharkType shark) {
    for (const Ref<Tracker>& tracker : trackers) tracker->beginGameLevel(shark);
}
void QRVTracking::buySharkAttribute(SharkType shark, std::string_view attribute, int coins) {
    for (const Ref<Tracker>& tracker : trackers) tracker->buySharkAttribute(shark, attribute, coins);
}
void QRVTracking::collectedCoin(int coins, std::string_view source) {
    for (const Ref<Tracker>& tracker : trackers) tracker->collectedCoin(coins, source);
}
void QRVTracking::collectedGem(int gems, std::string_view source) {
    for (const Ref<Tracker>& tracker : trackers) tracker->collectedGem(gems, source);
}
void QRVTracking::specialLabUnlocked() {
    for (const Ref<Tracker>& tracker : trackers) tracker->specialLabUnlocked();
}
void QRVTracking::survey() {
    for (const Ref<Tracker>& tracker : trackers) tracker->survey();
}
void QRVTracking::BBS() {
    for (const Ref<Tracker>& tracker : trackers) tracker->BBS();
}
void QRVTracking::megaTicket() {
    for (const Ref<Tracker>& tracker : trackers) tracker->megaTicket();
}
void QRVTracking::IASPPurchase(std::string_view AnalyticsName) {
    for (const Ref<Tracker>& tracker : trackers) tracker->IASPPurchase(AnalyticsName);
}
void QRVTracking::findTreasure() {
    for (const Ref<Tracker>& tracker : trackers) tracker->findTreasure();
}
void QRVTracking::purchasedRandomPack(std::string_view analytics, int gems) {
    for (const Ref<Tracker>& tracker : trackers) tracker->purchasedRandomPack(analytics, gems);
}
void QRVTracking::redeem(std::string_view code) {
    for (const Ref<Tracker>& tracker : trackers) tracker->redeem(code);
}
void QRVTracking::pvpMatchMakingSuccess() {
    for (const Ref<Tracker>& tracker : trackers) tracker->pvpMatchMakingSuccess();
}
void QRVTracking::earnPoint(int point) {
    if (point == 0) return;
    for (const Ref<Tracker>& tracker : trackers) tracker->earnPoint(point);
}
void QRVTracking::spendPoint(int point, std::string_view virtualGood, std::string_view purchaseFlag) {
    for (const Ref<Tracker>& tracker : trackers) tracker->spendPoint(point, virtualGood, purchaseFlag);
}
void QRVTracking::entrancePointShop(std::string_view from) {
    for (const Ref<Tracker>& tracker : trackers) tracker->entrancePointShop(from);
}
void QRVTracking::clickBuyPointShopItem(std::string_view item) {
    for (const Ref<Tracker>& tracker : trackers) tracker->clickBuyPointShopItem(item);
}
void QRVTracking::clickWantPoint(std::string_view from) {
    for (const Ref<Tracker>& tracker : trackers) tracker->clickWantPoint(from);
}
void QRVTracking::entrancePVP(std::string_view from) {
    for (const Ref<Tracker>& tracker : trackers) tracker->entrancePVP(from);
}
void QRVTracking::playerInfo(std::string_view channelName, int playerAge) {
    for (const Ref<Tracker>& tracker : trackers) tracker->playerInfo(channelName, playerAge);
}
void QRVTracking::iapLimit(std::string_view productAnalyticsName, int price, std::string_view reason) {
    for (const Ref<Tracker>& tracker : trackers) tracker->iapLimit(productAnalyticsName, price, reason);
}
void QRVTracking::timeLimited(std::string_view reasonLimited) {
    for (const Ref<Tracker>& tracker : trackers) tracker->timeLimited(reasonLimited);
}
void QRVTracking::kitOfflineExit() {
    for (const Ref<Tracker>& tracker : trackers) tracker->kitOfflineExit();
}
void QRVTracking::kitOfflineRetry() {
    for (const Ref<Tracker>& tracker : trackers) tracker->kitOfflineRetry();
}
void QRVTracking::dailyMissionClick() {
    for (const Ref<Tracker>& tracker : trackers) tracker->dailyMissionClick();
}
void QRVTracking::dailyMissionOffline() {
    for (const Ref<Tracker>& tracker : trackers) tracker->dailyMissionOffline();
}
void QRVTracking::dailyMissionCompleted(std::string_view dmid) {
    for (const Ref<Tracker>& tracker : trackers) tracker->dailyMissionCompleted(dmid);
}
void QRVTracking::guestClick() {
    for (const Ref<Tracker>& tracker : trackers) tracker->guestClick();
}
void QRVTracking::guestStart(int duration) {
    for (const Ref<Tracker>& tracker : trackers) tracker->guestStart(duration);
}
void QRVTracking::guestEnd(int duration) {
    for (const Ref<Tracker>& tracker : trackers) tracker->guestEnd(duration);
}
void QRVTracking::sharkObtained(SharkType sharkType, std::string_view source) {
    for (const Ref<Tracker>& tracker : trackers) tracker->sharkObtained(sharkType, source);
}
void QRVTracking::crossPromotionOpen() {
    for (const Ref<Tracker>& tracker : trackers) tracker->crossPromotionOpen();
}
void QRVTracking::crossPromotionInstall() {
    for (const Ref<Tracker>& tracker : trackers) tracker->crossPromotionInstall();
}
void QRVTracking::crossPromotionClaim() {
    for (const Ref<Tracker>& tracker : trackers) tracker->crossPromotionClaim();
}
void QRVTracking::crossPromotionRun() {
    for (const Ref<Tracker>& tracker : trackers) tracker->crossPromotionRun();
}
void QRVTracking::currency(Currency::Type type, int count, TarvoAnalytics::CURRENCY_SOURCES source) {
    for (const Ref<Tracker>& tracker : trackers)
        tracker->currencyUpdate(type, count, BalanceOf(type), EnumName(source));
}
void QRVTracking::exploring(const MissionData& mission) { territoryExplore("exploring", mission, 0, ""); }
void QRVTracking::exploreClaim(const MissionData& mission, std::string_view rewardTier) {
    const double seconds = mission.duration(ServerTimeManager::Now()).TotalSeconds();
    territoryExplore("prizecollected", mission, static_cast<int>(seconds), rewardTier);
}
void QRVTracking::territoryExplore(std::string_view territoryStatus, const MissionData& mission, int exploreSeconds,
                                   std::string_view rewardTier) {
    const std::optional<SharkType> explorer = TryParseEnum<SharkType>(mission.explorer());
    const int sharkLevel = TarvoAnalytics::GetSharkProgressionAbsoluteInt(explorer.value_or(SharkType::none));
    for (const Ref<Tracker>& tracker : trackers) {
        tracker->territoryExplore(territoryStatus, Localization::instance()->Get(mission.title), mission.explorer(),
                                  sharkLevel, mission.matchSpecialCondition(), exploreSeconds, rewardTier,
                                  mission.isAd());
    }
}
void QRVTracking::authSuccess(std::string_view region, bool isFemale, int yearOfBirth) {
    for (const Ref<Tracker>& tracker : trackers) {
        const MaxShark furthest = FurthestShark();
        tracker->authSuccess(region, isFemale, yearOfBirth, furthest.name, furthest.level);
    }
}
void QRVTracking::authFail(std::string_view type) {
    for (const Ref<Tracker>& tracker : trackers) {
        const MaxShark furthest = FurthestShark();
        tracker->authFail(type, furthest.name, furthest.level);
    }
}
void QRVTracking::trial(std::string_view trialType, std::string_view currentType, int amount, int currentGold,
                        int currentGem, std::string_view trialShark) {
    for (const Ref<Tracker>& tracker : trackers) {
        const MaxShark furthest = FurthestShark();
        tracker->trial(trialType, currentType, amount, currentGold, currentGem, furthest.name, furthest.level,
                       trialShark);
    }
}
void QRVTracking::evolutionClick(std::string_view shark) {
    for (const Ref<Tracker>& tracker : trackers) {
        const MaxShark furthest = FurthestShark();
        tracker->evolutionClick(shark, Currency::coins(), Currency::gems(), furthest.name, furthest.level);
    }
}
void QRVTracking::economiesSink(std::string_view sink, std::string_view virtualGood, std::string_view currency,
                                int buyNumber, int amount) {
    for (const Ref<Tracker>& tracker : trackers) {
        tracker->economiesSink(sink, virtualGood, currency, buyNumber, amount,
                               TarvoAnalytics::HasEverSpentMoney() ? "True" : "False");
    }
}

}  // namespace QRV
