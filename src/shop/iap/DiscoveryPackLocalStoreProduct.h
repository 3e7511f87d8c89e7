#pragma once

#include "foundation/Prelude.h"
#include "shop/iap/ILocalStoreProduct.h"

namespace Tarvo::IAP {

/// A real-money pack of a few shop items, offered for one shop item of the equipment panel.
class DiscoveryPackLocalStoreProduct : public Object, public ILocalStoreProduct {
public:
    /// One item that the pack gives.
    struct Rewards {
        std::string m_shopItem;
        std::string m_tidLabel1;  // read by nothing
        std::string m_tidLabel2;

        REGISTERED_STRUCT(Rewards);
    };

    std::string ProductIdentifier() const override { return m_productIdentifier; }
    void SetProductIdentifier(std::string productIdentifier) override {
        m_productIdentifier = std::move(productIdentifier);
    }
    Ref<IRemoteStoreProductInfo> RemoteProductInfo() const override { return m_remoteProductInfo; }
    void SetRemoteProductInfo(Ref<IRemoteStoreProductInfo> info) override { m_remoteProductInfo = std::move(info); }
    int UsdPriceEstimation() const override { return m_usdPriceEstimation; }
    bool IsBestValue() const override { return false; }
    bool IsPromoPack() const override { return false; }
    std::string AnalyticsName() const override { return m_analyticsName; }
    std::string AnalyticsType() const override { return "DiscoveryPack"; }
    std::string AnalyticsAmount() const override { return "1"; }
    /// Gives its items, and keeps the record that does so.
    Ref<ReconcilableIAP> Finalise(const Ref<IIAPTransaction>& transaction) override;
    std::string GetPackTitle() const override;
    SoundEffect SoundToPlayOnPurchase() const override;

    const std::string& ShopItemUsed() const { return m_shopItemUsed; }
    const std::vector<Rewards>& GetRewards() const { return m_rewards; }
    std::vector<std::string> ShopItemRewards() const;

    std::string m_analyticsName;  // also the pack's name
    std::string m_productIdentifier;
    int m_usdPriceEstimation = 0;
    std::string m_title;         // text key
    std::string m_shopItemUsed;  // the item it is offered for
    std::vector<Rewards> m_rewards;

private:
    Ref<IRemoteStoreProductInfo> m_remoteProductInfo;

    REGISTERED(DiscoveryPackLocalStoreProduct, Object);
};

}  // namespace Tarvo::IAP
