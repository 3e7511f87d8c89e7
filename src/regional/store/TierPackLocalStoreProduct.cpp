/*
 * Describes a tier pack for the store out of its brisak: names pass through the localization, the
 * price is left at 0, and ids are compared exactly.
 */
#include "regional/store/TierPackLocalStoreProduct.h"

#include "app/localization/Localization.h"
#include "regional/identity/OperatorRecords.h"

namespace QRV {

std::optional<PurchaseData> TierPackLocalStoreProduct::generatePurchaseData() const {
    Localization& texts = *Localization::instance();
    return PurchaseData{.productID = "",
                        .productPrice = 0,
                        .productName = texts.Get(brisak.propName),
                        .productDesc = texts.Get(brisak.propDes),
                        .productCode = brisak.propID};
}

bool TierPackLocalStoreProduct::canReissue(const std::string& propID) const {
    // Without the first test an empty id would match a pack whose propID was left empty.
    return !propID.empty() && propID == brisak.propID;
}

bool TierPackLocalStoreProduct::redeem(const std::string& redeemCode) {
    return !brisak.packageId.empty() && brisak.packageId == redeemCode;
}

std::string TierPackLocalStoreProduct::Discount() const {
    return Localization::instance()->Get("X_DISCOUNT", discount);
}

}  // namespace QRV
