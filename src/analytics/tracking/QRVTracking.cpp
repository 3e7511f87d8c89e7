/*
 * Passes regional game events on to the registered trackers, in the order in which they joined.
 * Plain reports go through Broadcast with their arguments unchanged. Reports that need extra
 * facts, such as a balance, the furthest shark or a mission's details, loop over the trackers
 * themselves and look the facts up at the time of the report. Both kinds read the one list that
 * addTracker fills, so an event reported before a tracker joins never reaches it.
 */
#include "analytics/tracking/QRVTracking.h"

#include "analytics/facade/TarvoAnalytics.h"
#include "analytics/tracking/Tracker.h"
#include "app/catalog/SharkStats.h"
#include "app/localization/Localization.h"
#include "engine/core/Pending.h"
#include "regional/shell/currency/Currency.h"
#include "regional/shell/exploration/MissionData.h"
#include "regional/shell/time/ServerTimeManager.h"

namespace QRV {
namespace {

// A type that is neither Points nor Coins is answered with the gem balance, so a new currency type
// needs its own case here, or its reports would carry the gem count.
int BalanceOf(Currency::Type type) {
    if (type == Currency::Type::Points) return static_cast<int>(Currency::points());
    return type == Currency::Type::Coins ? Currency::coins() : Currency::gems();
}

struct MaxShark {
    std::string name;  // empty, at level 0, when every basic shark is locked or evolved
    int level = 0;
};

// maxShark may find nothing, so the null check must come before the record is read. The name is
// returned as an owned string because trackers receive it as a string_view, which must stay valid
// during their call.
MaxShark FurthestShark() {
    const Ref<SharkStats::Stats> stats = QRVTracking::maxShark();
    if (!stats) return {};
    return {EnumName(stats->sharkType()), stats->m_progress.sizeLevel};
}

}  // namespace

// Walks the catalogue's basic order from its end, so the first shark that passes both tests is the
// furthest one. With the order A, B, C, D, where D is locked and C has evolved, the walk skips D
// and C and returns B. Size level and the shark being played have no influence.
Ref<SharkStats::Stats> QRVTracking::maxShark() {
    const Ref<SharkStats> catalogue = SharkStats::OfRoot();
    const std::vector<SharkType>& order = catalogue->m_basicSharksOrder();
    for (auto type = order.rbegin(); type != order.rend(); ++type) {
        const Ref<SharkStats::Stats> stats = catalogue->GetStats(*type);
        if (!stats->m_progress.playLocked && !stats->IsEvolved) return stats;
    }
    return nullptr;
}

// The hub is built on the first call and never deleted here, so it can still be reached while
// static objects are destroyed at exit.
QRVTracking* QRVTracking::Instance() {
    static auto* instance = new QRVTracking();
    return instance;
}

// Params comes from the tracker's method and Args from the caller, so the two are deduced apart
// and each argument converts at the call. The arguments are never moved, since the next tracker
// needs them whole. A call through a member pointer still dispatches virtually, so a tracker's
// override runs. Passing &Tracker::name works without a cast only while that name has no overload.
template <class... Params, class... Args>
void QRVTracking::Broadcast(void (Tracker::*report)(Params...), const Args&... args) {
    // A tracker must not call addTracker from inside a report: push_back could reallocate the
    // vector and invalidate this loop's iterators.
    for (const Ref<Tracker>& tracker : trackers) ((*tracker).*report)(args...);
}

// Null and duplicates are dropped, so the report loops can dereference without a check and no
// tracker hears one event twice. The count runs before the move, while the Ref still holds its
// tracker.
void QRVTracking::addTracker(engine::Ref<Tracker> tracker) {
    if (tracker && std::ranges::count(trackers, tracker) == 0) trackers.push_back(std::move(tracker));
}

// With no tracker registered, the loop in Broadcast runs zero times and a plain report like this
// one does nothing.
void QRVTracking::WillingtoPay() { Broadcast(&Tracker::WillingtoPay); }
void QRVTracking::rateMeShown() { Broadcast(&Tracker::rateMeShown); }
void QRVTracking::rateMeNO() { Broadcast(&Tracker::rateMeNO); }
void QRVTracking::rateMeLater() { Broadcast(&Tracker::rateMeLater); }
void QRVTracking::rateMeYES() { Broadcast(&Tracker::rateMeYES); }
void QRVTracking::IAPPackClick(std::string_view AnalyticsName, std::string_view context, std::string_view actionName) {
    Broadcast(&Tracker::IAPPackClick, AnalyticsName, context, actionName);
}
// Both objects travel through Broadcast by const reference, so they are neither copied nor sliced
// on the way to the trackers.
void QRVTracking::IAPPurchased(const Tarvo::IAP::ILocalStoreProduct& product,
                               const Tarvo::IAP::IIAPTransaction& transaction) {
    Broadcast(&Tracker::IAPPurchased, product, transaction);
}
void QRVTracking::dianZan() { Broadcast(&Tracker::dianZan); }
void QRVTracking::WechatStore() { Broadcast(&Tracker::WechatStore); }
void QRVTracking::WechatShare() { Broadcast(&Tracker::WechatShare); }
void QRVTracking::WechatSharePhoto(bool hasBonus) { Broadcast(&Tracker::WechatSharePhoto, hasBonus); }
void QRVTracking::WechatSharePhotoOK() { Broadcast(&Tracker::WechatSharePhotoOK); }
void QRVTracking::WeiboLogin(std::string_view Context, bool success, bool followup, bool hasBonus) {
    Broadcast(&Tracker::WeiboLogin, Context, success, followup, hasBonus);
}
void QRVTracking::saveMe(int gemAmount) { Broadcast(&Tracker::saveMe, gemAmount); }
void QRVTracking::buyShopItemWithGem(std::string_view itemName, int price) {
    Broadcast(&Tracker::buyShopItemWithGem, itemName, price);
}
void QRVTracking::buyShopItemWithCoin(std::string_view itemName, int price) {
    Broadcast(&Tracker::buyShopItemWithCoin, itemName, price);
}
void QRVTracking::buySharkWithGem(SharkType sharkType, int gemAmount) {
    Broadcast(&Tracker::buySharkWithGem, sharkType, gemAmount);
}
void QRVTracking::buySharkWithCoin(SharkType sharkType, int coinAmount) {
    Broadcast(&Tracker::buySharkWithCoin, sharkType, coinAmount);
}
void QRVTracking::beginGameLevel(SharkType shark) { Broadcast(&Tracker::beginGameLevel, shark); }
void QRVTracking::buySharkAttribute(SharkType shark, std::string_view attribute, int coins) {
    Broadcast(&Tracker::buySharkAttribute, shark, attribute, coins);
}
void QRVTracking::collectedCoin(int coins, std::string_view source) {
    Broadcast(&Tracker::collectedCoin, coins, source);
}
void QRVTracking::collectedGem(int gems, std::string_view source) { Broadcast(&Tracker::collectedGem, gems, source); }
void QRVTracking::specialLabUnlocked() { Broadcast(&Tracker::specialLabUnlocked); }
void QRVTracking::survey() { Broadcast(&Tracker::survey); }
void QRVTracking::BBS() { Broadcast(&Tracker::BBS); }
void QRVTracking::megaTicket() { Broadcast(&Tracker::megaTicket); }
void QRVTracking::IASPPurchase(std::string_view AnalyticsName) { Broadcast(&Tracker::IASPPurchase, AnalyticsName); }
void QRVTracking::findTreasure() { Broadcast(&Tracker::findTreasure); }
void QRVTracking::purchasedRandomPack(std::string_view analytics, int gems) {
    Broadcast(&Tracker::purchasedRandomPack, analytics, gems);
}
void QRVTracking::redeem(std::string_view code) { Broadcast(&Tracker::redeem, code); }
void QRVTracking::pvpMatchMakingSuccess() { Broadcast(&Tracker::pvpMatchMakingSuccess); }
// Zero stops here, while other amounts pass, negative ones included: 5 and -5 both reach the
// trackers.
void QRVTracking::earnPoint(int point) {
    if (point == 0) return;
    for (const Ref<Tracker>& tracker : trackers) tracker->earnPoint(point);
}
void QRVTracking::spendPoint(int point, std::string_view virtualGood, std::string_view purchaseFlag) {
    Broadcast(&Tracker::spendPoint, point, virtualGood, purchaseFlag);
}
void QRVTracking::entrancePointShop(std::string_view from) { Broadcast(&Tracker::entrancePointShop, from); }
void QRVTracking::clickBuyPointShopItem(std::string_view item) { Broadcast(&Tracker::clickBuyPointShopItem, item); }
void QRVTracking::clickWantPoint(std::string_view from) { Broadcast(&Tracker::clickWantPoint, from); }
void QRVTracking::entrancePVP(std::string_view from) { Broadcast(&Tracker::entrancePVP, from); }
void QRVTracking::playerInfo(std::string_view channelName, int playerAge) {
    Broadcast(&Tracker::playerInfo, channelName, playerAge);
}
void QRVTracking::iapLimit(std::string_view productAnalyticsName, int price, std::string_view reason) {
    Broadcast(&Tracker::iapLimit, productAnalyticsName, price, reason);
}
void QRVTracking::timeLimited(std::string_view reasonLimited) { Broadcast(&Tracker::timeLimited, reasonLimited); }
void QRVTracking::kitOfflineExit() { Broadcast(&Tracker::kitOfflineExit); }
void QRVTracking::kitOfflineRetry() { Broadcast(&Tracker::kitOfflineRetry); }
void QRVTracking::dailyMissionClick() { Broadcast(&Tracker::dailyMissionClick); }
void QRVTracking::dailyMissionOffline() { Broadcast(&Tracker::dailyMissionOffline); }
void QRVTracking::dailyMissionCompleted(std::string_view dmid) { Broadcast(&Tracker::dailyMissionCompleted, dmid); }
void QRVTracking::guestClick() { Broadcast(&Tracker::guestClick); }
void QRVTracking::guestStart(int duration) { Broadcast(&Tracker::guestStart, duration); }
void QRVTracking::guestEnd(int duration) { Broadcast(&Tracker::guestEnd, duration); }
void QRVTracking::sharkObtained(SharkType sharkType, std::string_view source) {
    Broadcast(&Tracker::sharkObtained, sharkType, source);
}
void QRVTracking::crossPromotionOpen() { Broadcast(&Tracker::crossPromotionOpen); }
void QRVTracking::crossPromotionInstall() { Broadcast(&Tracker::crossPromotionInstall); }
void QRVTracking::crossPromotionClaim() { Broadcast(&Tracker::crossPromotionClaim); }
void QRVTracking::crossPromotionRun() { Broadcast(&Tracker::crossPromotionRun); }
// The balance is read while reporting, so the caller's order decides its meaning. With 100 coins
// and 20 earned, reporting after the credit gives a count of 20 and a balance of 120; reporting
// before it gives 20 and 100.
void QRVTracking::currency(Currency::Type type, int count, TarvoAnalytics::CURRENCY_SOURCES source) {
    for (const Ref<Tracker>& tracker : trackers)
        tracker->currencyUpdate(type, count, BalanceOf(type), EnumName(source));
}
void QRVTracking::exploring(const MissionData& mission) { territoryExplore("exploring", mission, 0, ""); }
void QRVTracking::exploreClaim(const MissionData& mission, std::string_view rewardTier) {
    // The mission's duration is asked for at ServerTimeManager's current time, and the cast below
    // drops the fraction: 90.8 seconds are reported as 90.
    const double seconds = mission.duration(ServerTimeManager::Now()).TotalSeconds();
    territoryExplore("prizecollected", mission, static_cast<int>(seconds), rewardTier);
}
void QRVTracking::territoryExplore(std::string_view territoryStatus, const MissionData& mission, int exploreSeconds,
                                   std::string_view rewardTier) {
    // The explorer is text that may name no SharkType. The parse then yields nothing and the level
    // is looked up for SharkType::none, while the trackers still get the text as it stands.
    const std::optional<SharkType> explorer = TryParseEnum<SharkType>(mission.explorer());
    const int sharkLevel = TarvoAnalytics::GetSharkProgressionAbsoluteInt(explorer.value_or(SharkType::none));
    for (const Ref<Tracker>& tracker : trackers) {
        tracker->territoryExplore(territoryStatus, Localization::instance()->Get(mission.title), mission.explorer(),
                                  sharkLevel, mission.matchSpecialCondition(), exploreSeconds, rewardTier,
                                  mission.isAd());
    }
}
// The furthest shark is looked up inside the loop, so the shark catalogue is read only when a
// tracker is registered. Moving the lookup out would make it run for an empty list as well.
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
        // The furthest shark's name and level go before trialShark; both names are text, so
        // swapping them would still compile.
        tracker->trial(trialType, currentType, amount, currentGold, currentGem, furthest.name, furthest.level,
                       trialShark);
    }
}
// Coins and gems are read here, so a caller that also changes them must report first if the
// trackers are to see the old amounts.
void QRVTracking::evolutionClick(std::string_view shark) {
    for (const Ref<Tracker>& tracker : trackers) {
        const MaxShark furthest = FurthestShark();
        tracker->evolutionClick(shark, Currency::coins(), Currency::gems(), furthest.name, furthest.level);
    }
}
// The spending flag is sent as text because the tracker's last parameter is a string_view.
void QRVTracking::economiesSink(std::string_view sink, std::string_view virtualGood, std::string_view currency,
                                int buyNumber, int amount) {
    for (const Ref<Tracker>& tracker : trackers) {
        tracker->economiesSink(sink, virtualGood, currency, buyNumber, amount,
                               TarvoAnalytics::HasEverSpentMoney() ? "True" : "False");
    }
}

}  // namespace QRV
