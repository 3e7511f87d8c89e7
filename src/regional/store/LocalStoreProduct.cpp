#include "regional/store/LocalStoreProduct.h"

#include "app/localization/Localization.h"
#include "regional/identity/OperatorRecords.h"
#include "shop/iap/ReconcilableIAP.h"

namespace QRV {

namespace {

std::string LocalText(std::string_view key) { return Localization::instance()->Get(key); }

}  // namespace

LocalStoreProduct::Record LocalStoreProduct::Finalise(const Transaction& transaction) {
    addToInventory(TarvoAnalytics::CURRENCY_SOURCES::IAP);
    return doFinalise(transaction);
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
