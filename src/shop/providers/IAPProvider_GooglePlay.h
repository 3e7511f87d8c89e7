#pragma once

#include <set>

#include "shop/providers/SdkStoreProvider.h"

namespace Tarvo::IAP {

/// The platform store's provider, over the store SDK's facade. It keeps the products whose purchase is pending or
/// under way, mirrored in a preference that the boot reads before it consolidates. This edition installs the
/// operator's provider instead, and only the boot's pending check runs here.
class IAPProvider_GooglePlay : public SdkStoreProvider {
public:
    static constexpr int64_t MicrosPerCurrencyUnit = 1000000;
    static constexpr std::string_view kPendingPurchasesKey = "IAP.hasPendingPurchases";

    IAPProvider_GooglePlay();
    /// Over a facade of the caller's choice.
    explicit IAPProvider_GooglePlay(Ref<Facade> facade);

    void GetUnconsumedPurchases(Products products, Action<Ref<IAPResult>, Transactions> callback) override;
    void StartPurchase(Ref<ILocalStoreProduct> product, Action<Ref<IAPResult>, Ref<IIAPTransaction>> callback) override;
    void ConsumePurchase(Ref<IIAPTransaction> transaction, Action<Ref<IAPResult>> callback) override;
    /// "new." in front, all in lower case.
    std::string SanitiseProductIdentifier(std::string_view productId) const override;

    /// A purchase is pending here, or an earlier run left the preference set.
    static bool HasPendingPurchases();
    static void ResetPendingPurchasesFlag();
    static void UpdatePendingPurchasesFlag(std::string_view productId, bool pending);
    /// An owned purchase of the product being bought, or none.
    void CheckForPendingTransaction(Action<std::optional<StoreTransaction>> callback);

    /// "SANDBOX_" with the product and time when the store gave no order id.
    static Ref<IAPTransaction> ToTransaction(const StoreTransaction& transaction);

    bool mPendingTransactionsLoaded = false;
    static inline std::set<std::string, std::less<>> mSkusInPendingState;
    Action<std::optional<StoreTransaction>> mCallbackOnCheckForPendingTransaction;

private:
    /// The store's price in micros, exactly.
    Decimal PriceOf(const Morvane::Nerith::MonetisationCore::Product& product) const override;
    std::string Details(const StoreTransaction& transaction, const std::string& productId) const override;
    void OnPurchasesReceived(ResultState state, StoreTransactions transactions);
    void OnPendingTransactionChecked(ResultState state, StoreTransactions transactions);
    void OnProductPurchased(ResultState state, StoreTransaction transaction);
    void OnProductConsumed(ResultState state, StoreTransaction transaction);
    void BuyWith(std::optional<StoreTransaction> earlier);
};

}  // namespace Tarvo::IAP
