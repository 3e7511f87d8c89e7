#pragma once

#include "foundation/Prelude.h"

namespace Tarvo {
class IAPResult;
}

namespace Tarvo::IAP {

class IIAPTransaction;
class ILocalStoreProduct;
class IRemoteStoreProductInfo;

/// The store behind the store front. Every operation runs on the main thread and calls its callback exactly once,
/// there, possibly before it returns.
class IIAPProvider {
public:
    using Products = std::vector<Ref<ILocalStoreProduct>>;
    using Transactions = std::vector<Ref<IIAPTransaction>>;
    /// Shorter than the request, with empty entries, or nothing when the query failed.
    using PriceInfos = std::optional<std::vector<Ref<IRemoteStoreProductInfo>>>;

    virtual ~IIAPProvider() = default;

    /// Connects when needed; answers `Success` at once when already available.
    virtual void EnsureAvailable(Action<Ref<IAPResult>> callback) = 0;
    virtual void QueryInventory(Products products, Action<Ref<IAPResult>, PriceInfos> callback) = 0;
    /// The charged purchases not yet reported delivered; never empty-handed on success.
    virtual void GetUnconsumedPurchases(Products products, Action<Ref<IAPResult>, Transactions> callback) = 0;
    /// The store's payment; on success the transaction is there, on failure the result says why.
    virtual void StartPurchase(Ref<ILocalStoreProduct> product,
                               Action<Ref<IAPResult>, Ref<IIAPTransaction>> callback) = 0;
    /// Tells the store the purchase has been delivered.
    virtual void ConsumePurchase(Ref<IIAPTransaction> transaction, Action<Ref<IAPResult>> callback) = 0;
    /// The form in which the store front keeps and compares product ids.
    virtual std::string SanitiseProductIdentifier(std::string_view productId) const = 0;
    virtual void SetUserID(std::string_view userId) = 0;
};

}  // namespace Tarvo::IAP
