/*
 * Turns a store transaction for the ads-free offer into a ReconcilableIAP record, hands that to
 * AdsFreeOfferPackManager, and supplies the offer's title, sound and text form. The record carries
 * no coins, gems or shark; its type and the offer's id say what was bought.
 */
#include "shop/iap/AdsFreeOfferLocalStoreProduct.h"

#include "shop/iap/CurrencyLocalStoreProduct.h"

#include "app/localization/Localization.h"
#include "app/sound/SoundEffect.h"
#include "engine/core/Register.h"
#include "foundation/logging/ZQ.h"
#include "sharks/SharkType.h"
#include "shop/iap/IIAPTransaction.h"
#include "shop/iap/InAppPurchase.h"
#include "shop/iap/ReconcilableIAP.h"
#include "shop/packs/AdsFreeOfferPackManager.h"

using Tarvo::IAP::ReconcilableIAP;

REGISTER(AdsFreeOfferLocalStoreProduct) {
    FIELD(m_analyticsName);
    FIELD(m_productIdentifier);
    FIELD(m_usdPriceEstimation);
}

Ref<ReconcilableIAP> AdsFreeOfferLocalStoreProduct::Finalise(const Ref<Tarvo::IAP::IIAPTransaction>& transaction) {
    const std::string id = transaction->ProductIdentifier();
    // An unknown product id is only logged. The record is still made and consumed, since none of
    // its fields come from this lookup.
    if (!Tarvo::InAppPurchase::Instance()->GetByProductId(id)) {
        ZQ::AdsFreeOffer.Error("Cannot find StoreProductID: '" + id);
    }
    const auto record =
        New<ReconcilableIAP>(ReconcilableIAP::EType::AdsFreeOfferReconcilableData, transaction->TransactionId(), 0, 0,
                             SharkType::none, std::nullopt, std::nullopt, AdsFreeOfferPackManager::AdsFreeOfferId, "");
    // The manager consumes the same record object that the caller gets back.
    AdsFreeOfferPackManager::Instance()->ConsumePurchase(record);
    return record;
}

std::string AdsFreeOfferLocalStoreProduct::GetPackTitle() const {
    return Localization::instance()->Get("TID_POPUP_NOADS_TITLE");
}

SoundEffect AdsFreeOfferLocalStoreProduct::SoundToPlayOnPurchase() const { return SoundEffect::sfx_BuyGems; }

std::string AdsFreeOfferLocalStoreProduct::ToString() const {
    return Tarvo::IAP::LocalStoreProductText(*this, "A DiscoveryPack by ");
}
