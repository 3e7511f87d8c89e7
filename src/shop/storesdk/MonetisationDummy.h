#pragma once

#include "shop/storesdk/MonetisationBase.h"

namespace Morvane::Nerith::MonetisationCore::Util::DummyHelper {

/// A transaction with only these two set.
Transaction CreateDummyTransaction(std::string productId, std::string transactionId);
/// "dummy-product-0" / "dummy-transaction-0" and on; none below 1.
Transactions CreateDummyTransactionList(int quantity);

}  // namespace Morvane::Nerith::MonetisationCore::Util::DummyHelper

namespace Morvane::Nerith::MonetisationCore::Monetisation {

/// A store where everything succeeds at once, inside the call. Every list answer holds as many made-up purchases as
/// were bought so far.
class MonetisationDummySuccess : public MonetisationBase {
public:
    void Dispose() override { IsInitialised = false; }
    void Initialise() override;
    void QueryInventory(std::vector<std::string> productIds) override;
    void PurchaseProduct(std::string productId) override;
    void FinishPendingTransaction(std::string transactionId) override;
    void ConsumeProduct(std::string transactionId) override;
    void RestoreProducts() override;
    bool IsStoreAvailable() override { return true; }
    bool IsSubscriptionSupported() override { return true; }
    void QueryPurchaseHistory() override;
    void QueryPendingPurchases() override;
    void QueryPurchases() override;
    void EnableDebug(bool) override {}
    void SetApplicationUsername(std::string) override {}

    /// Handed out by every inventory answer, and emptied and filled again by the next query.
    Products dummyProducts;
    int counter = 0;  // purchases asked for, whatever their answer
};

/// A store that starts and then fails every request with `ServiceUnavailable`, at once.
class MonetisationDummyError : public MonetisationBase {
public:
    void Dispose() override { IsInitialised = false; }
    void Initialise() override;
    void QueryInventory(std::vector<std::string> productIds) override;
    void PurchaseProduct(std::string productId) override;
    void FinishPendingTransaction(std::string transactionId) override;
    void ConsumeProduct(std::string transactionId) override;
    void RestoreProducts() override;
    bool IsStoreAvailable() override { return false; }
    bool IsSubscriptionSupported() override { return false; }
    void QueryPurchaseHistory() override;
    void QueryPendingPurchases() override;
    void QueryPurchases() override;
    void EnableDebug(bool) override {}
    void SetApplicationUsername(std::string) override {}
};

}  // namespace Morvane::Nerith::MonetisationCore::Monetisation
