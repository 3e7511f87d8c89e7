#include "regional/store/LocalStoreProduct.h"

#include "app/localization/Localization.h"
#include "engine/platform/Preferences.h"
#include "regional/identity/OperatorRecords.h"
#include "regional/shell/onetimepacks/FirstchargeUIManager.h"
#include "regional/shell/randomshark/NewRandomSharkManager.h"
#include "regional/store/QuickSave.h"
#include "shop/iap/IIAPTransaction.h"
#include "shop/iap/InAppPurchase.h"
#include "shop/iap/ReconcilableIAP.h"

namespace QRV {

namespace {

std::string LocalText(std::string_view key) { return Localization::instance()->Get(key); }

}  // namespace

LocalStoreProduct::Record LocalStoreProduct::Finalise(const Transaction& transaction) {
    addToInventory(TarvoAnalytics::CURRENCY_SOURCES::IAP);
    notePaidGrant(transaction->TransactionId());
    return doFinalise(transaction);
}

void LocalStoreProduct::notePaidGrant(const std::string& orderId) const {
    // Here, and not where a popup hears of the purchase: a pack delivered late, consolidated or reissued at the next
    // start is noted as well, in the save that holds its grant.
    FirstchargeUIManager::Instance()->recordBought(analyticsName);
    NewRandomSharkManager::Instance()->oweRoll(productIdentifier);
    if (analyticsName == Tarvo::InAppPurchase::weeklyCard || analyticsName == Tarvo::InAppPurchase::monthlyCard) {
        // Until the game server has registered the card; kept at once, as the card is not in the save.
        QuickSave::Instance().AddOrders(orderId, productIdentifier);
        Preferences::Save();
    }
}

std::optional<PurchaseData> LocalStoreProduct::generatePurchaseData() const {
    return PurchaseData{.productID = productIdentifier,
                        .productPrice = usdPriceEstimation,
                        .productName = LocalText(brisak.propName),
                        .productDesc = LocalText(brisak.propDes),
                        .productCode = brisak.propID};
}

bool LocalStoreProduct::canReissue(const std::string& propID) const {
    return !propID.empty() && propID == brisak.propID;
}

bool LocalStoreProduct::redeem(const std::string& redeemCode) {
    if (brisak.packageId.empty() || brisak.packageId != redeemCode) return false;
    addToInventory(TarvoAnalytics::CURRENCY_SOURCES::Redeem);
    return true;
}

std::string LocalStoreProduct::Discount() const {
    return discount.empty() ? "" : Localization::instance()->Get("X_DISCOUNT", discount);
}

std::string LocalStoreProduct::PackName() const { return LocalText(packName); }

std::string LocalStoreProduct::Description() const { return LocalText(description); }

}  // namespace QRV
