/*
 * Declares the providers for two app stores that share one SDK base class. Each overrides the
 * listing and closing of purchases, the spelling of product ids and the log details, while
 * purchases and price queries run through the base. The event handlers are private because only
 * the facade's events should call them.
 */
#pragma once

#include "shop/providers/SdkStoreProvider.h"

namespace Tarvo::IAP {

/// Apple's App Store.
class IAPProvider_iOS : public SdkStoreProvider {
public:
    IAPProvider_iOS();
    // The facade must not be null, as the base constructor calls it at once.
    explicit IAPProvider_iOS(Ref<Facade> facade) : SdkStoreProvider(std::move(facade)) {}

    /// The pending purchases with an id that did not fail.
    void GetUnconsumedPurchases(Products products, Action<Ref<IAPResult>, Transactions> callback) override;
    void ConsumePurchase(Ref<IIAPTransaction> transaction, Action<Ref<IAPResult>> callback) override;
    /// Lower case, but for the old coin and gem packs; the old ads-free id gains its "b".
    std::string SanitiseProductIdentifier(std::string_view productId) const override;
    // Reads the same field that the base class's ToTransaction uses as the id.
    static std::string GetPurchaseTransactionIdentifier(const StoreTransaction& transaction) {
        return transaction.TransactionId;
    }

private:
    std::string Details(const StoreTransaction& transaction, const std::string& productId) const override;
    void OnPendingPurchasesReceived(ResultState state, StoreTransactions transactions);
    void OnTransactionFinished(ResultState state, StoreTransaction transaction);
};

/// Amazon's app store.
class IAPProvider_Amazon : public SdkStoreProvider {
public:
    IAPProvider_Amazon();
    explicit IAPProvider_Amazon(Ref<Facade> facade) : SdkStoreProvider(std::move(facade)) {}

    void GetUnconsumedPurchases(Products products, Action<Ref<IAPResult>, Transactions> callback) override;
    void ConsumePurchase(Ref<IIAPTransaction> transaction, Action<Ref<IAPResult>> callback) override;
    // Ids go to this store exactly as written, with no prefix or change of case.
    std::string SanitiseProductIdentifier(std::string_view productId) const override { return std::string(productId); }

private:
    std::string Details(const StoreTransaction& transaction, const std::string& productId) const override;
    void OnPurchasesReceived(ResultState state, StoreTransactions transactions);
    void OnProductConsumed(ResultState state, StoreTransaction transaction);
};

}  // namespace Tarvo::IAP
