#pragma once

#include "engine/core/Decimal.h"
#include "shop/iap/IIAPProvider.h"
#include "shop/storesdk/MonetisationCore.h"

namespace Tarvo::IAP {

class IAPTransaction;

/// What the platform stores' providers share: one facade call an operation, a one-shot handler on the event that
/// answers it, and the facade's state turned into a result. No build of this edition makes one.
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
    /// What the store's product costs; 0 where the store's number is not read.
    virtual Decimal PriceOf(const Morvane::Nerith::MonetisationCore::Product& product) const;
    static Ref<IAPResult> FacadeError(ResultState state);
    void AnswerConsumed(ResultState state, const StoreTransaction& transaction);

private:
    void OnInitialised(Morvane::Nerith::MonetisationCore::InitialisationState state);
    void OnInventoryReceived(ResultState state, Morvane::Nerith::MonetisationCore::Products products);
    void OnProductPurchased(ResultState state, StoreTransaction transaction);
};

}  // namespace Tarvo::IAP
