#pragma once

#include "shop/storesdk/MonetisationBase.h"

namespace Morvane::Nerith::MonetisationCore::Monetisation {

/// A store whose every answer a tester picks on a full-screen popup of the possible states.
class MonetisationSimulation : public MonetisationBase {
public:
    void Dispose() override { IsInitialised = false; }
    void Initialise() override { PENDING(); }
    void QueryInventory(std::vector<std::string>) override { PENDING(); }
    void PurchaseProduct(std::string) override {
        PENDING();
        ++counter;
    }
    void FinishPendingTransaction(std::string) override { PENDING(); }
    void ConsumeProduct(std::string) override { PENDING(); }
    void RestoreProducts() override { PENDING(); }
    bool IsStoreAvailable() override { return true; }
    bool IsSubscriptionSupported() override { return true; }
    void QueryPurchaseHistory() override { PENDING(); }
    void QueryPendingPurchases() override { PENDING(); }
    void QueryPurchases() override { PENDING(); }
    void EnableDebug(bool) override {}
    void SetApplicationUsername(std::string) override {}

    Products dummyProducts;
    int counter = 0;
};

}  // namespace Morvane::Nerith::MonetisationCore::Monetisation
