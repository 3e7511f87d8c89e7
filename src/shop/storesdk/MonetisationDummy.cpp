/*
 * Turns store requests into closures that build the made-up data and call the matching handler,
 * then hands them to `Answer`, which a derived class runs with a state of its choosing, inside the
 * call or later. State and data therefore meet only when the closure runs, and `MadeUp` puts an
 * empty value there if the store sends no data.
 */
#include "shop/storesdk/MonetisationDummy.h"

#include "engine/core/Format.h"

namespace Morvane::Nerith::MonetisationCore {

namespace {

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

void MadeUpMonetisation::Initialise() {
    // Set before the event goes out, so that a subscriber sending a request from its handler
    // already finds the store initialised.
    IsInitialised = true;
    OnInitialised(InitialisationState::Success);
}

void MadeUpMonetisation::QueryInventory(std::vector<std::string> productIds) {
    dummyProducts.clear();
    for (std::string& id : productIds) dummyProducts.push_back(Product{.ProductId = std::move(id)});
    // The closure takes only `this`, so the products are read from the member when the reply runs.
    Answer("QueryInventory - ResultState",
           [this](ResultState state) { OnInventoryReceivedHandler(state, MadeUp(dummyProducts)); });
}

void MadeUpMonetisation::PurchaseProduct(std::string productId) {
    // Counted before `Answer`, which may reply inside this call: a handler that asks for the
    // purchases from there finds this one included.
    ++counter;
    Answer("PurchaseProduct - ResultState", [this, productId](ResultState state) {
        OnProductPurchasedHandler(state, MadeUp(CreateDummyTransaction(productId, std::string(kDummyTransactionId))));
    });
}

void MadeUpMonetisation::FinishPendingTransaction(std::string transactionId) {
    // No purchase is remembered, so the answer repeats the caller's transaction id beside a fixed
    // product id.
    Answer("FinishPendingTransaction - ResultState", [this, transactionId](ResultState state) {
        OnTransactionFinishedHandler(state,
                                     MadeUp(CreateDummyTransaction(std::string(kDummyProductId), transactionId)));
    });
}

void MadeUpMonetisation::ConsumeProduct(std::string transactionId) {
    Answer("ConsumeProduct - ResultState", [this, transactionId](ResultState state) {
        OnProductConsumedHandler(state, MadeUp(CreateDummyTransaction(std::string(kDummyProductId), transactionId)));
    });
}

void MadeUpMonetisation::AnswerList(std::string title, void (MonetisationBase::*handler)(ResultState, Transactions)) {
    // `counter` is read when the reply runs. After three purchase requests the list holds
    // `dummy-transaction-0` to `dummy-transaction-2`, whichever products were asked for.
    Answer(std::move(title), [this, handler](ResultState state) {
        (this->*handler)(state, MadeUp(CreateDummyTransactionList(counter)));
    });
}

void MadeUpMonetisation::RestoreProducts() {
    AnswerList("RestoreProduct - ResultState", &MonetisationBase::OnProductsRestoredHandler);
}

void MadeUpMonetisation::QueryPurchaseHistory() {
    AnswerList("QueryPurchaseHistory - ResultState", &MonetisationBase::OnPurchaseHistoryReceivedHandler);
}

void MadeUpMonetisation::QueryPendingPurchases() {
    AnswerList("QueryPendingPurchases - ResultState", &MonetisationBase::OnPendingPurchasesReceivedHandler);
}

void MadeUpMonetisation::QueryPurchases() {
    AnswerList("QueryPurchases - ResultState", &MonetisationBase::OnPurchasesReceivedHandler);
}

}  // namespace Monetisation
}  // namespace Morvane::Nerith::MonetisationCore
