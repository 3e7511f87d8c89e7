#include "shop/storesdk/MonetisationDummy.h"

#include "engine/core/Format.h"

namespace Morvane::Nerith::MonetisationCore {

namespace {

constexpr ResultState kRefused = ResultState::ServiceUnavailable;
constexpr std::string_view kDummyTransactionId = "dummy-transaction-id";
constexpr std::string_view kDummyProductId = "dummy-product-id";

}  // namespace

Transaction Util::DummyHelper::CreateDummyTransaction(std::string productId, std::string transactionId) {
    return Transaction{.ProductId = std::move(productId), .TransactionId = std::move(transactionId)};
}

Transactions Util::DummyHelper::CreateDummyTransactionList(int quantity) {
    Transactions transactions;
    for (int i = 0; i < quantity; ++i) {
        transactions.push_back(
            CreateDummyTransaction(Format("dummy-product-{0}", i), Format("dummy-transaction-{0}", i)));
    }
    return transactions;
}

namespace Monetisation {

using Util::DummyHelper::CreateDummyTransaction;
using Util::DummyHelper::CreateDummyTransactionList;

void MonetisationDummySuccess::Initialise() {
    IsInitialised = true;
    OnInitialised(InitialisationState::Success);
}

void MonetisationDummySuccess::QueryInventory(std::vector<std::string> productIds) {
    dummyProducts.clear();
    for (std::string& id : productIds) dummyProducts.push_back(Product{.ProductId = std::move(id)});
    OnInventoryReceived(ResultState::Success, dummyProducts);
}

void MonetisationDummySuccess::PurchaseProduct(std::string productId) {
    ++counter;
    OnProductPurchased(ResultState::Success,
                       CreateDummyTransaction(std::move(productId), std::string(kDummyTransactionId)));
}

void MonetisationDummySuccess::FinishPendingTransaction(std::string transactionId) {
    OnTransactionFinished(ResultState::Success,
                          CreateDummyTransaction(std::string(kDummyProductId), std::move(transactionId)));
}

void MonetisationDummySuccess::ConsumeProduct(std::string transactionId) {
    OnProductConsumed(ResultState::Success,
                      CreateDummyTransaction(std::string(kDummyProductId), std::move(transactionId)));
}

void MonetisationDummySuccess::RestoreProducts() {
    OnProductsRestored(ResultState::Success, CreateDummyTransactionList(counter));
}

void MonetisationDummySuccess::QueryPurchaseHistory() {
    OnPurchaseHistoryReceived(ResultState::Success, CreateDummyTransactionList(counter));
}

void MonetisationDummySuccess::QueryPendingPurchases() {
    OnPendingPurchasesReceived(ResultState::Success, CreateDummyTransactionList(counter));
}

void MonetisationDummySuccess::QueryPurchases() {
    OnPurchasesReceived(ResultState::Success, CreateDummyTransactionList(counter));
}

void MonetisationDummyError::Initialise() {
    IsInitialised = true;
    OnInitialised(InitialisationState::Success);
}

void MonetisationDummyError::QueryInventory(std::vector<std::string>) { OnInventoryReceived(kRefused, {}); }

void MonetisationDummyError::PurchaseProduct(std::string) { OnProductPurchased(kRefused, {}); }

void MonetisationDummyError::FinishPendingTransaction(std::string) { OnTransactionFinished(kRefused, {}); }

void MonetisationDummyError::ConsumeProduct(std::string) { OnProductConsumed(kRefused, {}); }

void MonetisationDummyError::RestoreProducts() { OnProductsRestored(kRefused, {}); }

void MonetisationDummyError::QueryPurchaseHistory() { OnPurchaseHistoryReceived(kRefused, {}); }

void MonetisationDummyError::QueryPendingPurchases() { OnPendingPurchasesReceived(kRefused, {}); }

void MonetisationDummyError::QueryPurchases() { OnPurchasesReceived(kRefused, {}); }

}  // namespace Monetisation
}  // namespace Morvane::Nerith::MonetisationCore
