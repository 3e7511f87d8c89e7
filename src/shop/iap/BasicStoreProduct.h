#pragma once

#include "foundation/Prelude.h"
#include "shop/iap/ILocalStoreProduct.h"

namespace Tarvo::IAP {

/// What the store's own products keep alike: their id, the store's data once the price query attaches it, the price
/// estimate and the name in reports.
class BasicStoreProduct : public Object, public ILocalStoreProduct {
public:
    std::string ProductIdentifier() const override { return m_productIdentifier; }
    void SetProductIdentifier(std::string productIdentifier) override {
        m_productIdentifier = std::move(productIdentifier);
    }
    Ref<IRemoteStoreProductInfo> RemoteProductInfo() const override { return m_remoteProductInfo; }
    void SetRemoteProductInfo(Ref<IRemoteStoreProductInfo> info) override { m_remoteProductInfo = std::move(info); }
    int UsdPriceEstimation() const override { return m_usdPriceEstimation; }
    std::string AnalyticsName() const override { return m_analyticsName; }
    bool HasLoaded() const { return static_cast<bool>(m_remoteProductInfo); }

    std::string m_analyticsName;  // also the name of a discovery pack
    std::string m_productIdentifier;
    int m_usdPriceEstimation = 0;  // whole yuan: for a coin or gem pack also what the operator is asked to charge

private:
    Ref<IRemoteStoreProductInfo> m_remoteProductInfo;
};

}  // namespace Tarvo::IAP
