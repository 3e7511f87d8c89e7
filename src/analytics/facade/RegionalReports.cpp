/*
 * Combines the common Tarvo reports with calls to two regional trackers, QRVTracking and
 * IAPCNManager. Purchases and shark buys go to both the common report and QRV, while level starts,
 * level ends and payments go to IAPCNManager. A started game runs the common report first and
 * then, on a first install only, the level start.
 */
#include "analytics/facade/AnalyticsSenders.h"
#include "analytics/tracking/QRVTracking.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "foundation/logging/Debug.h"
#include "regional/identity/IAPCNManager.h"

namespace TarvoAnalytics {
namespace {

// Shark values count from 0 and level names from 1, so the value 0 gives "shark1". Start and
// finish share this helper so that both calls name the same level.
std::string LevelName(SharkType shark) { return Concat("shark", static_cast<int>(shark) + 1); }

}  // namespace

// QRV is told first, so during its call the dollar and purchase totals do not yet include this
// purchase.
void ReportIAPPurchased(const Tarvo::IAP::ILocalStoreProduct& product, const Tarvo::IAP::IIAPTransaction& transaction) {
    QRV::QRVTracking::Instance()->IAPPurchased(product, transaction);
    ReportIAPPurchasedTarvo(product, transaction);
}

void ReportBoughtSharkWithCoins(SharkType sharkType, int coins, const SharkDiscount* sharkDiscount,
                                std::string_view sourceType) {
    ReportBoughtSharkWithCoinsTarvo(sharkType, coins, sharkDiscount, sourceType);
    QRV::QRVTracking::Instance()->sharkObtained(sharkType, "BuyWithCoins");
}

void ReportBoughtSharkWithGems(SharkType sharkType, int gems, const SharkDiscount* sharkDiscount,
                               std::string_view sourceType) {
    ReportBoughtSharkWithGemsTarvo(sharkType, gems, sharkDiscount, sourceType);
    QRV::QRVTracking::Instance()->sharkObtained(sharkType, "BuyWithGems");
}

void ReportBoughtAttribute(SharkType sharkType, std::string_view attribute, int level, int coins) {
    ReportBoughtAttributeTarvo(sharkType, attribute, level, coins);
}

void reportSpendPoint(int point, std::string_view virtualGood) {
    QRV::QRVTracking::Instance()->spendPoint(point, virtualGood, PostPurchaseFlag());
}

bool hasEverSpentMoney() { return HasEverSpentMoney(); }

void ReportGameStarted(SharkType shark) {
    ReportGameStartedTarvo(shark);
    reportStartLevelIfIsFirstTimeInstall(shark);
}

void reportStartLevelIfIsFirstTimeInstall(SharkType shark) {
    if (m_IsFirstTimeInstall) ReportStartLevel(shark);
}

void ReportStartLevel(SharkType shark) {
    IAPCNManager::Instance().UMStart(LevelName(shark));
    Debug::Log("start level : " + LevelName(shark));
}

void ReportFinishLevel(SharkType shark) {
    IAPCNManager::Instance().UMEnd(LevelName(shark));
    Debug::Log("finish level : " + LevelName(shark));
}

void ReportIAPResult(std::string_view package, std::string_view result) {
    // This needs an exact match, so changing the result text where it is produced would stop
    // payments from being passed on.
    if (result != "Successful (Pre-verification)" || package.empty()) return;
    const std::optional<std::string> price = IAPCNManager::Instance().GetItemPrice(std::string(package), false);
    // Comparing an optional with text is true only if it holds that text, so an empty price
    // returns here while an absent one goes on.
    if (price == "") return;
    Log::Info(Concat("TarvoAnalytics: UMPay strPrice = ", price));
    // The leading zero does not change a plain number, "06" being 6. The last dot-separated part
    // of the package serves as the item name: "a.b.gems" gives "gems".
    IAPCNManager::Instance().UMPay(ParseInt(Concat("0", price)), Text::Split(package, '.').back(), 1);
}

void ReportIAPPackageSuccess(std::string_view) {}

}  // namespace TarvoAnalytics
