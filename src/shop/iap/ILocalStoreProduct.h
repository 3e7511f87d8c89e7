#pragma once

#include "foundation/Prelude.h"

enum class SoundEffect : int;

namespace Tarvo::IAP {

class IIAPTransaction;
class IRemoteStoreProductInfo;
class ReconcilableIAP;

/// A product of the store, as the game describes it.
class ILocalStoreProduct {
public:
    virtual ~ILocalStoreProduct() = default;

    /// The store's id for it; the store front rewrites it in the provider's canonical form on registration.
    virtual std::string ProductIdentifier() const = 0;
    virtual void SetProductIdentifier(std::string productIdentifier) = 0;
    /// Nothing until the price query attaches the store's data.
    virtual Ref<IRemoteStoreProductInfo> RemoteProductInfo() const = 0;
    virtual void SetRemoteProductInfo(Ref<IRemoteStoreProductInfo> info) = 0;
    /// In whole units of the currency; the price when the store gives none.
    virtual int UsdPriceEstimation() const = 0;
    virtual bool IsBestValue() const = 0;
    virtual bool IsPromoPack() const = 0;
    /// Its name in reports, and the key of look-ups by name.
    virtual std::string AnalyticsName() const = 0;
    virtual std::string AnalyticsType() const = 0;
    virtual std::string AnalyticsAmount() const = 0;
    /// Grants the purchase and returns the record of what it gave, or nothing when it keeps none.
    virtual Ref<ReconcilableIAP> Finalise(const Ref<IIAPTransaction>& transaction) = 0;
    virtual std::string GetPackTitle() const = 0;
    virtual SoundEffect SoundToPlayOnPurchase() const = 0;
};

}  // namespace Tarvo::IAP
