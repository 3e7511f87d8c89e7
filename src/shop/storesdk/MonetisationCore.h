#pragma once

#include "shop/storesdk/MonetisationBase.h"

namespace Morvane::Nerith::MonetisationCore {

/// What a store provider talks to: it forwards each request to one store backend and relays the answers as its own
/// events. Until the backend has answered its set-up with `Success`, the gated requests are dropped unanswered.
class MonetisationCore : public Object, public MonetisationEvents {
public:
    /// The Google store's backend whatever the mode: no build of this game simulates a store.
    explicit MonetisationCore(SimulationMode simulationMode);
    /// Over a backend of the caller's choice.
    explicit MonetisationCore(Ref<MonetisationBase> backend);
    ~MonetisationCore() override;

    void Initialise();
    bool IsInitialized() const { return monetisation->IsInitialised; }
    void QueryInventory(std::vector<std::string> productIds);
    void PurchaseProduct(std::string productId);
    void FinishPendingTransaction(std::string transactionId);
    void ConsumeProduct(std::string transactionId);
    void RestoreProducts();
    /// False while uninitialised, without asking the store.
    bool IsStoreAvailable();
    bool IsSubscriptionSupported();
    void QueryPurchaseHistory();
    void QueryPendingPurchases();
    void QueryPurchases();
    /// Also switches the store SDK's debug lines.
    void EnableDebug(bool enable);
    void SetApplicationUsername(std::string username);
    /// Drops every subscriber and disposes of the backend.
    void Dispose();

    const Ref<MonetisationBase>& Backend() const { return monetisation; }

private:
    void Relay();
    void Unrelay();

    Ref<MonetisationBase> monetisation;
};

}  // namespace Morvane::Nerith::MonetisationCore
