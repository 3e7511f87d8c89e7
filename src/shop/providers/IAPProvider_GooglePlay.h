#pragma once

#include <set>

#include "shop/iap/IIAPProvider.h"
#include "shop/storesdk/MonetisationCore.h"

namespace Tarvo::IAP {

class IAPTransaction;

/// The platform store's provider, over the store SDK's facade. It keeps the products whose purchase is pending or
/// under way, mirrored in a preference that the boot reads before it consolidates. This edition installs the
/// operator's provider instead, and only the boot's pending check runs here.
class IAPProvider_GooglePlay : public Object, public IIAPProvider {
public:
    using Facade = Morvane::Nerith::MonetisationCore::MonetisationCore;
    using StoreTransaction = Morvane::Nerith::MonetisationCore::Transaction;

    static constexpr int64_t MicrosPerCurrencyUnit = 1000000;
    static constexpr std::string_view kPendingPurchasesKey = "IAP.hasPendingPurchases";

    IAPProvider_GooglePlay();
    /// Over a facade of the caller's choice.
    explicit IAPProvider_GooglePlay(Ref<Facade> facade);

    void EnsureAvailable(Action<Ref<IAPResult>> callback) override;
    void QueryInventory(Products products, Action<Ref<IAPResult>, PriceInfos> callback) override;
    void GetUnconsumedPurchases(Products products, Action<Ref<IAPResult>, Transactions> callback) override;
    void StartPurchase(Ref<ILocalStoreProduct> product, Action<Ref<IAPResult>, Ref<IIAPTransaction>> callback) override;
    void ConsumePurchase(Ref<IIAPTransaction> transaction, Action<Ref<IAPResult>> callback) override;
    /// "new." in front, all in lower case.
    std::string SanitiseProductIdentifier(std::string_view productId) const override;
    void SetUserID(std::string_view) override {}
    void DebugOnGUI() {}

    /// A purchase is pending here, or an earlier run left the preference set.
    static bool HasPendingPurchases();
    static void ResetPendingPurchasesFlag();
    static void UpdatePendingPurchasesFlag(std::string_view productId, bool pending);
    /// An owned purchase of the product being bought, or none.
    void CheckForPendingTransaction(Action<std::optional<StoreTransaction>> callback);

    /// "SANDBOX_" with the product and time when the store gave no order id.
    static Ref<IAPTransaction> ToTransaction(const StoreTransaction& transaction);

    Ref<Facade> monetisation;
    bool mPendingTransactionsLoaded = false;
    static inline std::set<std::string, std::less<>> mSkusInPendingState;
    Action<Ref<IAPResult>> mCallbackOnInitialised;
    Action<Ref<IAPResult>, PriceInfos> mInventoryCallback;
    Action<Ref<IAPResult>, Transactions> mCallbackOnPurchasesReceived;
    Action<Ref<IAPResult>, Ref<IIAPTransaction>> mCallbackOnProductPurchased;
    Action<Ref<IAPResult>> mCallbackOnProductConsumed;
    Action<std::optional<StoreTransaction>> mCallbackOnCheckForPendingTransaction;
    std::string purchasingProductId;
    bool consumeFromMakePurchase = false;

private:
    using ResultState = Morvane::Nerith::MonetisationCore::ResultState;
    using StoreProducts = Morvane::Nerith::MonetisationCore::Products;
    using StoreTransactions = Morvane::Nerith::MonetisationCore::Transactions;

    void OnInitialised(Morvane::Nerith::MonetisationCore::InitialisationState state);
    void OnInventoryReceived(ResultState state, StoreProducts products);
    void OnPurchasesReceived(ResultState state, StoreTransactions transactions);
    void OnPendingTransactionChecked(ResultState state, StoreTransactions transactions);
    void OnProductPurchased(ResultState state, StoreTransaction transaction);
    void OnProductConsumed(ResultState state, StoreTransaction transaction);
    void BuyWith(std::optional<StoreTransaction> earlier);
};

}  // namespace Tarvo::IAP
