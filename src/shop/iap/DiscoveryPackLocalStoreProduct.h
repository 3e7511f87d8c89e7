#pragma once

#include "foundation/Prelude.h"
#include "shop/iap/BasicStoreProduct.h"

namespace Tarvo::IAP {

/// A real-money pack of a few shop items, offered for one shop item of the equipment panel.
class DiscoveryPackLocalStoreProduct : public BasicStoreProduct {
public:
    /// One item that the pack gives.
    struct Rewards {
        std::string m_shopItem;
        std::string m_tidLabel1;  // read by nothing
        std::string m_tidLabel2;

        REGISTERED_STRUCT(Rewards);
    };

    bool IsBestValue() const override { return false; }
    bool IsPromoPack() const override { return false; }
    std::string AnalyticsType() const override { return "DiscoveryPack"; }
    std::string AnalyticsAmount() const override { return "1"; }
    /// Gives its items, and keeps the record that does so.
    Ref<ReconcilableIAP> Finalise(const Ref<IIAPTransaction>& transaction) override;
    std::string GetPackTitle() const override;
    SoundEffect SoundToPlayOnPurchase() const override;

    const std::string& ShopItemUsed() const { return m_shopItemUsed; }
    const std::vector<Rewards>& GetRewards() const { return m_rewards; }
    std::vector<std::string> ShopItemRewards() const;

    std::string m_title;         // text key
    std::string m_shopItemUsed;  // the item it is offered for
    std::vector<Rewards> m_rewards;

    REGISTERED(DiscoveryPackLocalStoreProduct, Object);
};

}  // namespace Tarvo::IAP
