/*
 * Turns a charged purchase of a discovery pack into a record of the items it gives. Finalise looks
 * the pack up in the InAppPurchase catalogue by the transaction's product id, so the product found
 * there supplies the rewards, not the object it is called on. DiscoveryPackManager receives the
 * same record that the caller gets back.
 */
#include "shop/iap/DiscoveryPackLocalStoreProduct.h"

#include "app/localization/Localization.h"
#include "app/sound/SoundEffect.h"
#include "engine/core/Register.h"
#include "foundation/logging/ZQ.h"
#include "sharks/SharkType.h"
#include "shop/iap/IIAPTransaction.h"
#include "shop/iap/InAppPurchase.h"
#include "shop/iap/ReconcilableIAP.h"
#include "shop/packs/DiscoveryPackManager.h"

namespace Tarvo::IAP {

REGISTER(DiscoveryPackLocalStoreProduct::Rewards) {
    FIELD(m_shopItem);
    FIELD(m_tidLabel1);
    FIELD(m_tidLabel2);
}

REGISTER(DiscoveryPackLocalStoreProduct) {
    // These three are members of BasicStoreProduct, listed here along with the class's own.
    FIELD(m_analyticsName);
    FIELD(m_productIdentifier);
    FIELD(m_usdPriceEstimation);
    FIELD(m_title);
    FIELD(m_shopItemUsed);
    FIELD(m_rewards);
}

std::vector<std::string> DiscoveryPackLocalStoreProduct::ShopItemRewards() const {
    std::vector<std::string> items;
    for (const Rewards& reward : m_rewards) items.push_back(reward.m_shopItem);
    return items;
}

Ref<ReconcilableIAP> DiscoveryPackLocalStoreProduct::Finalise(const Ref<IIAPTransaction>& transaction) {
    const std::string id = transaction->ProductIdentifier();
    ReconcilableIAP::Counts items;
    if (const auto product = InAppPurchase::Instance()->GetByProductId(id).As<DiscoveryPackLocalStoreProduct>()) {
        // A pack that lists the same item twice still records 1 of it, since the second insert
        // overwrites the first; ShopItemRewards keeps both.
        for (const Rewards& reward : product->m_rewards) items.insert_or_assign(reward.m_shopItem, 1);
    } else {
        // Reached also when the id belongs to another type of product; the record is then made
        // without items.
        ZQ::DiscoveryPack.Error("Cannot find StoreProductID: '" + id);
    }
    const auto record =
        New<ReconcilableIAP>(ReconcilableIAP::EType::DiscoveryPackReconcilableData, transaction->TransactionId(), 0, 0,
                             SharkType::none, items, std::nullopt, "", "");
    DiscoveryPackManager::Instance()->ConsumePurchase(record);
    return record;
}

std::string DiscoveryPackLocalStoreProduct::GetPackTitle() const { return Localization::instance()->Get(m_title); }

SoundEffect DiscoveryPackLocalStoreProduct::SoundToPlayOnPurchase() const { return SoundEffect::sfx_BuyCoins; }

}  // namespace Tarvo::IAP
