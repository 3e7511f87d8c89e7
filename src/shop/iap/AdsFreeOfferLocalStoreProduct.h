#pragma once

#include "foundation/Prelude.h"
#include "shop/iap/ILocalStoreProduct.h"

/// The store product that switches adverts off for good.
class AdsFreeOfferLocalStoreProduct : public Object, public Tarvo::IAP::ILocalStoreProduct {
public:
    std::string ProductIdentifier() const override { return m_productIdentifier; }
    void SetProductIdentifier(std::string productIdentifier) override {
        m_productIdentifier = std::move(productIdentifier);
    }
    Ref<Tarvo::IAP::IRemoteStoreProductInfo> RemoteProductInfo() const override { return m_remoteProductInfo; }
    void SetRemoteProductInfo(Ref<Tarvo::IAP::IRemoteStoreProductInfo> info) override {
        m_remoteProductInfo = std::move(info);
    }
    int UsdPriceEstimation() const override { return m_usdPriceEstimation; }
    bool IsBestValue() const override { return false; }
    bool IsPromoPack() const override { return false; }
    std::string AnalyticsName() const override { return m_analyticsName; }
    std::string AnalyticsType() const override { return "Standard"; }
    std::string AnalyticsAmount() const override { return "0"; }
    /// Switches the adverts off, and keeps the record that does so.
    Ref<Tarvo::IAP::ReconcilableIAP> Finalise(const Ref<Tarvo::IAP::IIAPTransaction>& transaction) override;
    std::string GetPackTitle() const override;
    SoundEffect SoundToPlayOnPurchase() const override;
    std::string ToString() const;

    std::string m_analyticsName;
    std::string m_productIdentifier;
    int m_usdPriceEstimation = 0;

private:
    Ref<Tarvo::IAP::IRemoteStoreProductInfo> m_remoteProductInfo;

    REGISTERED(AdsFreeOfferLocalStoreProduct, Object);
};
