#pragma once

#include "shop/iap/IIAPProvider.h"
#include "shop/storesdk/MonetisationCore.h"

namespace Tarvo::IAP {

class IAPTransaction;

/// What the App Store and Amazon providers share: one facade call an operation, a one-shot handler on the event that
/// answers it, and the facade's state turned into a result. Neither keeps pending purchases or looks at a purchase's
/// state; no build of this edition makes either.
class SdkStoreProvider : public Object, public IIAPProvider {
public:
    using Facade = Morvane::Nerith::MonetisationCore::MonetisationCore;
    using StoreTransaction = Morvane::Nerith::MonetisationCore::Transaction;

    explicit SdkStoreProvider(Ref<Facade> facade);

    void EnsureAvailable(Action<Ref<IAPResult>> callback) override;
    void QueryInventory(Products products, Action<Ref<IAPResult>, PriceInfos> callback) override;
    void StartPurchase(Ref<ILocalStoreProduct> product, Action<Ref<IAPResult>, Ref<IIAPTransaction>> callback) override;
    void SetUserID(std::string_view) override {}
    void DebugOnGUI() {}

    static Ref<IAPTransaction> ToTransaction(const StoreTransaction& transaction);

    Ref<Facade> monetisation;
    Action<Ref<IAPResult>> mCallbackOnInitialised;
    Action<Ref<IAPResult>, PriceInfos> mInventoryCallback;
    Action<Ref<IAPResult>, Transactions> mCallbackOnPurchasesReceived;
    std::string purchasingProductId;
    Action<Ref<IAPResult>, Ref<IIAPTransaction>> mCallbackOnProductPurchased;
    bool consumeFromMakePurchase = false;
    Action<Ref<IAPResult>> mCallbackOnProductConsumed;

protected:
    using ResultState = Morvane::Nerith::MonetisationCore::ResultState;
    using StoreTransactions = Morvane::Nerith::MonetisationCore::Transactions;

    /// The failure report's details for this store.
    virtual std::string Details(const StoreTransaction& transaction, const std::string& productId) const = 0;
    void AnswerConsumed(ResultState state, const StoreTransaction& transaction);

private:
    void OnInitialised(Morvane::Nerith::MonetisationCore::InitialisationState state);
    void OnInventoryReceived(ResultState state, Morvane::Nerith::MonetisationCore::Products products);
    void OnProductPurchased(ResultState state, StoreTransaction transaction);
};

/// Apple's App Store.
class IAPProvider_iOS : public SdkStoreProvider {
public:
    IAPProvider_iOS();
    explicit IAPProvider_iOS(Ref<Facade> facade) : SdkStoreProvider(std::move(facade)) {}

    /// The pending purchases with an id that did not fail.
    void GetUnconsumedPurchases(Products products, Action<Ref<IAPResult>, Transactions> callback) override;
    void ConsumePurchase(Ref<IIAPTransaction> transaction, Action<Ref<IAPResult>> callback) override;
    /// Lower case, but for the old coin and gem packs; the old ads-free id gains its "b".
    std::string SanitiseProductIdentifier(std::string_view productId) const override;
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
    std::string SanitiseProductIdentifier(std::string_view productId) const override { return std::string(productId); }

private:
    std::string Details(const StoreTransaction& transaction, const std::string& productId) const override;
    void OnPurchasesReceived(ResultState state, StoreTransactions transactions);
    void OnProductConsumed(ResultState state, StoreTransaction transaction);
};

}  // namespace Tarvo::IAP
