/*
 * Turns a finished store transaction into a reconcilable record and hands it to the battle pass
 * manager, which applies the pass or holds it for a later season. The local id carried by the
 * record is what links the sale to a pass. The operator's purchase data and its reissue and redeem
 * checks draw on the separate brisak details.
 */
#include "liveops/battlepass/BattlePassLocalStoreProduct.h"

#include "app/localization/Localization.h"
#include "app/sound/SoundEffect.h"
#include "engine/core/Register.h"
#include "foundation/logging/ZQ.h"
#include "liveops/battlepass/BattlePassManager.h"
#include "regional/identity/OperatorRecords.h"
#include "sharks/SharkType.h"
#include "shop/iap/CurrencyLocalStoreProduct.h"
#include "shop/iap/IIAPTransaction.h"
#include "shop/iap/InAppPurchase.h"
#include "shop/iap/ReconcilableIAP.h"

namespace Tarvo::IAP {

REGISTER(BattlePassLocalStoreProduct) {
    FIELD(m_analyticsName);
    FIELD(m_productIdentifier);
    FIELD(m_usdPriceEstimation);
    FIELD(m_tidTitle);
    FIELD(m_localId);
}

SoundEffect BattlePassLocalStoreProduct::SoundToPlayOnPurchase() const { return SoundEffect::sfx_BuyGems; }

std::string BattlePassLocalStoreProduct::GetPackTitle() const { return Localization::instance()->Get(m_tidTitle); }

Ref<ReconcilableIAP> BattlePassLocalStoreProduct::Finalise(const Ref<IIAPTransaction>& transaction) {
    const std::string id = transaction->ProductIdentifier();
    // An unknown product is only logged. The record is still built and consumed, so a completed
    // payment is not dropped because of a failed lookup.
    if (!InAppPurchase::Instance()->GetByProductId(id)) ZQ::BattlePass.Error("Cannot find StoreProductID: '" + id);
    const auto record =
        New<ReconcilableIAP>(ReconcilableIAP::EType::BattlePassReconcilableData, transaction->TransactionId(), 0, 0,
                             SharkType::none, std::nullopt, std::nullopt, "", m_localId);
    BattlePassManager::Instance()->ConsumePurchase(record);
    return record;
}

std::string BattlePassLocalStoreProduct::ToString() const { return LocalStoreProductText(*this, "A BattlePass by "); }

std::optional<PurchaseData> BattlePassLocalStoreProduct::generatePurchaseData() const {
    Localization& texts = *Localization::instance();
    return PurchaseData{.productID = m_productIdentifier,
                        .productPrice = m_usdPriceEstimation,
                        .productName = texts.Get(brisak.propName),
                        .productDesc = texts.Get(brisak.propDes),
                        .productCode = brisak.propID};
}

// The empty check keeps a product without an operator id from matching an empty request.
bool BattlePassLocalStoreProduct::canReissue(const std::string& propID) const {
    return !propID.empty() && brisak.propID == propID;
}

// Only compares the code with the package id and grants nothing itself; an empty package id
// matches no code.
bool BattlePassLocalStoreProduct::redeem(const std::string& redeemCode) {
    return !brisak.packageId.empty() && brisak.packageId == redeemCode;
}

}  // namespace Tarvo::IAP
