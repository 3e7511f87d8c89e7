#pragma once

#include "engine/platform/Bridge.h"
#include "shop/storesdk/Logger.h"
#include "shop/storesdk/MonetisationBase.h"

namespace Morvane::Nerith::MonetisationCore::Monetisation {

/// The Java side's callback interface. Its answers come on a Java thread: there it only logs and queues, and the JSON
/// is read and the event raised on the main thread, in the order of the answers. A JSON text that cannot be read gives
/// its event with `Error` and nothing, so that the request is still answered.
class MonetisationGoogleEvents : public Object {
public:
    static constexpr std::string_view kInterface = "com.morvane.nerith.monetisationcore.MonetisationEvents";

    MonetisationGoogleEvents();

    /// The proxy that the Java side calls by method name.
    const JavaObject& Proxy() const { return m_proxy; }

    LogHelper log{"Morvane.Nerith.MonetisationCore.Monetisation.MonetisationGoogleEvents"};
    SdkEvent<InitialisationState> OnInitialised;
    SdkEvent<ResultState, Products> OnInventoryReceived;
    SdkEvent<ResultState, Transaction> OnProductPurchased;
    SdkEvent<ResultState, Transaction> OnTransactionFinished;
    SdkEvent<ResultState, Transaction> OnProductConsumed;
    SdkEvent<ResultState, Transactions> OnPurchaseHistoryReceived;
    SdkEvent<ResultState, Transactions> OnPendingPurchasesReceived;
    SdkEvent<ResultState, Transactions> OnPurchasesReceived;

private:
    JavaObject m_proxy;
};

/// The Google store, reached through the Java side of the store SDK.
class MonetisationGoogle : public MonetisationBase {
public:
    static constexpr std::string_view kJavaClass = "com.morvane.nerith.monetisationcore.Monetisation";

    void Dispose() override;
    void Initialise() override;
    void QueryInventory(std::vector<std::string> productIds) override;
    void PurchaseProduct(std::string productId) override;
    void FinishPendingTransaction(std::string transactionId) override;
    void ConsumeProduct(std::string transactionId) override;
    /// Answered at once with `DeveloperError`: the Google store restores nothing.
    void RestoreProducts() override;
    bool IsStoreAvailable() override;
    bool IsSubscriptionSupported() override;
    void QueryPurchaseHistory() override;
    void QueryPendingPurchases() override;
    void QueryPurchases() override;
    void EnableDebug(bool enable) override;
    void SetApplicationUsername(std::string username) override;

    Ref<MonetisationGoogleEvents> monetisationEvents;
    JavaObject monetisation;

private:
    void Subscribe();
    void Unsubscribe();
};

namespace AndroidJavaExtensions {
/// A Java `String[]` of the texts, made through the platform's reflection.
JavaValue ToJavaArray(const std::vector<std::string>& texts);
}  // namespace AndroidJavaExtensions

}  // namespace Morvane::Nerith::MonetisationCore::Monetisation
