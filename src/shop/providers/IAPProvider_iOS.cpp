/*
 * Adapts the shared SDK provider to two app stores, supplying what differs: how open purchases are
 * listed, how one is closed, how product ids are written and what a failure log contains. Starting
 * a purchase and querying prices are left to the base class. In both, listing and closing keep the
 * callback in a field, subscribe and then call the facade; the handler unsubscribes before it
 * answers. Closing ends in the base class's AnswerConsumed, so results and logs take the same
 * form.
 */
#include "shop/providers/IAPProvider_iOS.h"

#include <array>

#include "analytics/facade/AnalyticsContext.h"
#include "analytics/telemetry/OvrixManager.h"
#include "app/logging/LogEntries.h"
#include "engine/core/Format.h"
#include "engine/core/Text.h"
#include "shop/iap/IAPResult.h"
#include "shop/iap/IAPTransaction.h"
#include "shop/iap/ILocalStoreProduct.h"
#include "shop/iap/RemoteStoreProductInfo.h"

namespace Tarvo::IAP {

namespace {

using namespace Morvane::Nerith::MonetisationCore;
using Code = IAPResult::Code;

/// The old packs, whose ids the App Store keeps as they were written.
constexpr std::array kKeptCaseSuffixes = {
    ".donatepromo1", ".coins1",      ".coins2",      ".coins3",      ".coins4",      ".coins5",
    ".coins7",       ".coinspromo1", ".coinspromo2", ".coinspromo3", ".coinspromo4", ".coinspromo5",
    ".gems1",        ".gems2",       ".gems3",       ".gems4",       ".gems5",       ".gems7",
    ".gemspromo1",   ".gemspromo2",  ".gemspromo3",  ".gemspromo4",  ".gemspromo5"};
constexpr std::string_view kOldAdsFree = "com.tarvo.gulpy.adsfree1";
constexpr std::string_view kAdsFree = "com.tarvo.gulpy.adsfree1b";

}  // namespace

IAPProvider_iOS::IAPProvider_iOS() : IAPProvider_iOS(New<Facade>(SimulationMode::AlwaysSuccessOnEditor)) {}

// Asks for pending purchases rather than for all purchases, and ignores the product list it is
// given.
void IAPProvider_iOS::GetUnconsumedPurchases(Products, Action<Ref<IAPResult>, Transactions> callback) {
    mCallbackOnPurchasesReceived = std::move(callback);
    monetisation->OnPendingPurchasesReceived += {this, &IAPProvider_iOS::OnPendingPurchasesReceived};
    monetisation->QueryPendingPurchases();
}

void IAPProvider_iOS::OnPendingPurchasesReceived(ResultState state, StoreTransactions transactions) {
    // Taken off before the callback, so that a request started from inside it does not lose its
    // new subscription.
    monetisation->OnPendingPurchasesReceived -= {this, &IAPProvider_iOS::OnPendingPurchasesReceived};
    // A failed query gives the error with an empty list, so the callback has to check the result
    // to tell it from having no purchases.
    if (state != ResultState::Success) return mCallbackOnPurchasesReceived(FacadeError(state), {});
    Transactions pending;
    for (const StoreTransaction& transaction : transactions) {
        // Only the exact text "Failed" is left out; any other state passes, an empty one included.
        if (!transaction.TransactionId.empty() && transaction.Apple.TransactionState != "Failed")
            pending.push_back(ToTransaction(transaction));
    }
    mCallbackOnPurchasesReceived(New<IAPResult>(Code::Success), pending);
}

// On this store, consuming means finishing the pending transaction, so the event and the facade
// call differ from the other providers'.
void IAPProvider_iOS::ConsumePurchase(Ref<IIAPTransaction> transaction, Action<Ref<IAPResult>> callback) {
    mCallbackOnProductConsumed = std::move(callback);
    consumeFromMakePurchase = transaction->fromMakePurchase();
    monetisation->OnTransactionFinished += {this, &IAPProvider_iOS::OnTransactionFinished};
    monetisation->FinishPendingTransaction(transaction->Token());
}

void IAPProvider_iOS::OnTransactionFinished(ResultState state, StoreTransaction transaction) {
    monetisation->OnTransactionFinished -= {this, &IAPProvider_iOS::OnTransactionFinished};
    AnswerConsumed(state, transaction);
}

// Suffixes are compared with the id as given, case included. "X.coins1" is kept, while "X.coins6"
// is not in the list and becomes "x.coins6". The leading dot makes the whole last part match, so
// "X.mycoins1" is lowered as well.
std::string IAPProvider_iOS::SanitiseProductIdentifier(std::string_view productId) const {
    const bool keepsCase =
        std::ranges::any_of(kKeptCaseSuffixes, [&](std::string_view suffix) { return productId.ends_with(suffix); });
    const std::string sanitised = keepsCase ? std::string(productId) : Text::ToLower(productId);
    // Compared after lowering, so any casing of the old ads-free id is replaced. An id that
    // already ends in "adsfree1b" is not equal to the old one and gains no second "b".
    return sanitised == kOldAdsFree ? std::string(kAdsFree) : sanitised;
}

// Ends with the receipt, so a failed purchase can be traced from the log entry.
std::string IAPProvider_iOS::Details(const StoreTransaction& transaction, const std::string& productId) const {
    return Concat(productId, ":", transaction.TransactionId, ":", transaction.Apple.TransactionReceipt);
}

IAPProvider_Amazon::IAPProvider_Amazon() : IAPProvider_Amazon(New<Facade>(SimulationMode::AlwaysSuccessOnEditor)) {}

void IAPProvider_Amazon::GetUnconsumedPurchases(Products, Action<Ref<IAPResult>, Transactions> callback) {
    mCallbackOnPurchasesReceived = std::move(callback);
    monetisation->OnPurchasesReceived += {this, &IAPProvider_Amazon::OnPurchasesReceived};
    monetisation->QueryPurchases();
}

void IAPProvider_Amazon::OnPurchasesReceived(ResultState state, StoreTransactions transactions) {
    monetisation->OnPurchasesReceived -= {this, &IAPProvider_Amazon::OnPurchasesReceived};
    if (state != ResultState::Success) return mCallbackOnPurchasesReceived(FacadeError(state), {});
    Transactions owned;
    // Every reported purchase is passed on with no check of state or id, unlike the App Store
    // listing above.
    for (const StoreTransaction& transaction : transactions) owned.push_back(ToTransaction(transaction));
    mCallbackOnPurchasesReceived(New<IAPResult>(Code::Success), owned);
}

// The transaction's token names the purchase to consume; where it came from is saved first for the
// wording of a failure log.
void IAPProvider_Amazon::ConsumePurchase(Ref<IIAPTransaction> transaction, Action<Ref<IAPResult>> callback) {
    mCallbackOnProductConsumed = std::move(callback);
    consumeFromMakePurchase = transaction->fromMakePurchase();
    monetisation->OnProductConsumed += {this, &IAPProvider_Amazon::OnProductConsumed};
    monetisation->ConsumeProduct(transaction->Token());
}

void IAPProvider_Amazon::OnProductConsumed(ResultState state, StoreTransaction transaction) {
    monetisation->OnProductConsumed -= {this, &IAPProvider_Amazon::OnProductConsumed};
    AnswerConsumed(state, transaction);
}

// The transaction id stands in for an order id too, which gives the same four-part layout as the
// Google Play details.
std::string IAPProvider_Amazon::Details(const StoreTransaction& transaction, const std::string& productId) const {
    return Concat(transaction.TransactionId, ":", productId, ":", transaction.TransactionId, ":",
                  transaction.Amazon.Receipt);
}

}  // namespace Tarvo::IAP
