/*
 * Buys, lists and consumes products through the store SDK's facade while tracking which products
 * may have an unfinished purchase. A purchase first looks for an earlier transaction of the same
 * product, and BuyWith then either answers from that one or starts a new one. Requests keep the
 * caller's callback in a field, subscribe to a facade event and then ask; the handler unsubscribes
 * and answers. The pending set is static and mirrored in a preference, so it is shared by all
 * instances and its flag outlives the run.
 */
#include "shop/providers/IAPProvider_GooglePlay.h"

#include "analytics/facade/AnalyticsContext.h"
#include "analytics/telemetry/OvrixManager.h"
#include "app/logging/LogEntries.h"
#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "engine/platform/Preferences.h"
#include "shop/iap/IAPResult.h"
#include "shop/iap/IAPTransaction.h"
#include "shop/iap/ILocalStoreProduct.h"
#include "shop/iap/RemoteStoreProductInfo.h"

namespace Tarvo::IAP {

namespace {

using namespace Morvane::Nerith::MonetisationCore;
using Code = IAPResult::Code;

constexpr std::string_view kPrefix = "new.";
// The two states acted on here. A listing skips a transaction in any other state, and a fresh
// purchase in any other state is answered with an error.
constexpr int kPurchased = 1;
constexpr int kPending = 2;

/// The "purchaseState" of the store's own JSON, or "?".
std::string StateInJson(const std::string& json) {
    // Empty text, text that does not parse, a value that is not a map and a missing key all end as
    // "?", so a log line can still be written.
    const std::optional<Value> parsed = json.empty() ? std::nullopt : Json::TryParse(json);
    if (!parsed || !parsed->IsMap() || !parsed->Contains("purchaseState")) return "?";
    return std::to_string((*parsed)["purchaseState"].ToInt());
}

}  // namespace

IAPProvider_GooglePlay::IAPProvider_GooglePlay()
    : IAPProvider_GooglePlay(New<Facade>(SimulationMode::AlwaysSuccessOnEditor)) {}

IAPProvider_GooglePlay::IAPProvider_GooglePlay(Ref<Facade> facade) : SdkStoreProvider(std::move(facade)) {}

// The preference covers the time before the store has been asked in this run, when the set is
// still empty.
bool IAPProvider_GooglePlay::HasPendingPurchases() {
    return !mSkusInPendingState.empty() || Preferences::GetInt(kPendingPurchasesKey, 0) != 0;
}

void IAPProvider_GooglePlay::ResetPendingPurchasesFlag() {
    mSkusInPendingState.clear();
    Preferences::SetInt(kPendingPurchasesKey, 0);
}

// Adding a product twice or removing an absent one changes nothing in the set. The preference is
// rewritten each time and drops to 0 only when the last product is gone: with two pending,
// clearing one leaves it at 1.
void IAPProvider_GooglePlay::UpdatePendingPurchasesFlag(std::string_view productId, bool pending) {
    if (pending) {
        mSkusInPendingState.emplace(productId);
    } else if (const auto found = mSkusInPendingState.find(productId); found != mSkusInPendingState.end()) {
        // Erased through the iterator because the set can look up a string_view directly, while
        // erasing by key would need a std::string.
        mSkusInPendingState.erase(found);
    }
    Preferences::SetInt(kPendingPurchasesKey, mSkusInPendingState.empty() ? 0 : 1);
}

// The made-up id keeps purchases apart by product and time: "new.gems1" bought at 1700 becomes
// "SANDBOX_new.gems1_1700".
Ref<IAPTransaction> IAPProvider_GooglePlay::ToTransaction(const StoreTransaction& transaction) {
    const std::string id = !transaction.Google.OrderId.empty()
                               ? transaction.Google.OrderId
                               : Concat("SANDBOX_", transaction.ProductId, "_", transaction.PurchaseTime);
    return New<IAPTransaction>(transaction.ProductId, id, transaction.TransactionId);
}

// Running it on its own result changes nothing: "Coins1" becomes "new.coins1", which already has
// the prefix and stays the same.
std::string IAPProvider_GooglePlay::SanitiseProductIdentifier(std::string_view productId) const {
    if (productId.starts_with(kPrefix)) return Text::ToLower(productId);
    return Text::ToLower(std::string(kPrefix) + std::string(productId));
}

// Divides as Decimal so that no binary rounding gets in: 4990000 micros are exactly 4.99.
Decimal IAPProvider_GooglePlay::PriceOf(const Product& product) const {
    return Decimal(product.Google.PriceAmountMicros) / Decimal(MicrosPerCurrencyUnit);
}

// A transaction with neither product nor transaction id counts as absent, even when the caller
// supplies a fallback `productId`.
std::string IAPProvider_GooglePlay::Details(const Transaction& transaction, const std::string& productId) const {
    if (transaction.ProductId.empty() && transaction.TransactionId.empty()) return "transaction_is_null";
    return Concat(transaction.Google.OrderId, ":", productId, ":", transaction.TransactionId, ":",
                  transaction.Google.OriginalJson);
}

// The product list is ignored: the query covers whatever the store reports. The subscription comes
// before the query so that an answer raised during the call is not missed.
void IAPProvider_GooglePlay::GetUnconsumedPurchases(Products, Action<Ref<IAPResult>, Transactions> callback) {
    mCallbackOnPurchasesReceived = std::move(callback);
    monetisation->OnPurchasesReceived += {this, &IAPProvider_GooglePlay::OnPurchasesReceived};
    monetisation->QueryPurchases();
}

void IAPProvider_GooglePlay::OnPurchasesReceived(ResultState state, StoreTransactions transactions) {
    // Removed before the callback runs, so that a new request made from inside it keeps its own
    // subscription.
    monetisation->OnPurchasesReceived -= {this, &IAPProvider_GooglePlay::OnPurchasesReceived};
    // A failed query leaves the marks alone and does not count as loaded, so the first successful
    // one still does the reset below.
    if (state != ResultState::Success) return mCallbackOnPurchasesReceived(FacadeError(state), {});
    // The first good answer replaces what an earlier run left in the preference. Later answers
    // must not reset, as that would drop the marks BuyWith sets for purchases under way. The reset
    // comes before the loop, which adds the pending products back.
    if (!mPendingTransactionsLoaded) ResetPendingPurchasesFlag();
    mPendingTransactionsLoaded = true;
    Transactions owned;
    for (const StoreTransaction& transaction : transactions) {
        if (transaction.Google.PurchaseState == kPurchased) {
            UpdatePendingPurchasesFlag(transaction.ProductId, false);
            owned.push_back(ToTransaction(transaction));
        } else if (transaction.Google.PurchaseState == kPending) {
            // Pending purchases are marked but left out of the list, so the caller receives only
            // those that are paid.
            UpdatePendingPurchasesFlag(transaction.ProductId, true);
        }
    }
    mCallbackOnPurchasesReceived(New<IAPResult>(Code::Success), owned);
}

void IAPProvider_GooglePlay::CheckForPendingTransaction(Action<std::optional<StoreTransaction>> callback) {
    // Once the purchases are loaded, an unmarked product has nothing to look up and the store is
    // not asked. purchasingProductId must be set before this call, as StartPurchase does.
    if (mPendingTransactionsLoaded && !mSkusInPendingState.contains(purchasingProductId)) return callback(std::nullopt);
    mCallbackOnCheckForPendingTransaction = std::move(callback);
    monetisation->OnPurchasesReceived += {this, &IAPProvider_GooglePlay::OnPendingTransactionChecked};
    monetisation->QueryPurchases();
}

// Passes on the first transaction of the product, whatever its state. A failed query is answered
// like an empty one, so the purchase then goes ahead.
void IAPProvider_GooglePlay::OnPendingTransactionChecked(ResultState state, StoreTransactions transactions) {
    monetisation->OnPurchasesReceived -= {this, &IAPProvider_GooglePlay::OnPendingTransactionChecked};
    if (state == ResultState::Success) {
        for (const StoreTransaction& transaction : transactions) {
            if (transaction.ProductId == purchasingProductId) return mCallbackOnCheckForPendingTransaction(transaction);
        }
    }
    mCallbackOnCheckForPendingTransaction(std::nullopt);
}

void IAPProvider_GooglePlay::StartPurchase(Ref<ILocalStoreProduct> product,
                                           Action<Ref<IAPResult>, Ref<IIAPTransaction>> callback) {
    mCallbackOnProductPurchased = std::move(callback);
    purchasingProductId = product->ProductIdentifier();
    CheckForPendingTransaction({this, &IAPProvider_GooglePlay::BuyWith});
}

// An earlier pending or paid transaction is answered as it stands, without opening a second
// purchase. One in another state is passed over and a new purchase begins.
void IAPProvider_GooglePlay::BuyWith(std::optional<StoreTransaction> earlier) {
    if (earlier && earlier->Google.PurchaseState == kPending) {
        UpdatePendingPurchasesFlag(earlier->ProductId, true);
        return mCallbackOnProductPurchased(New<IAPResult>(Code::InPendingState), ToTransaction(*earlier));
    }
    if (earlier && earlier->Google.PurchaseState == kPurchased) {
        UpdatePendingPurchasesFlag(earlier->ProductId, false);
        return mCallbackOnProductPurchased(New<IAPResult>(Code::Success), ToTransaction(*earlier));
    }
    // Marked before the store is called, so that if the app stops midway the preference still
    // reports an unfinished purchase on the next start.
    UpdatePendingPurchasesFlag(purchasingProductId, true);
    monetisation->OnProductPurchased += {this, &IAPProvider_GooglePlay::OnProductPurchased};
    monetisation->PurchaseProduct(purchasingProductId);
}

// Only a paid result clears the mark set in BuyWith. After a cancellation or an error it stays, so
// another attempt at the product asks the store for an earlier transaction first.
void IAPProvider_GooglePlay::OnProductPurchased(ResultState state, StoreTransaction transaction) {
    monetisation->OnProductPurchased -= {this, &IAPProvider_GooglePlay::OnProductPurchased};
    const auto& answer = mCallbackOnProductPurchased;
    switch (state) {
        case ResultState::ItemAlreadyOwned: {
            const auto owned = FacadeError(state);
            // Tells the caller that the product is owned already, so consolidating purchases may
            // settle it.
            owned->AttemptConsolidation = true;
            return answer(owned, nullptr);
        }
        case ResultState::UserCanceled: return answer(New<IAPResult>(Code::UserCancelled), nullptr);
        case ResultState::Success: break;
        default:
            LogEntries::SendLog2(
                "OnMakePurchaseFailed: " + std::string(EnumName(state)),
                Details(transaction, transaction.ProductId.empty() ? purchasingProductId : transaction.ProductId),
                "IAP");
            return answer(FacadeError(state), nullptr);
    }
    // An answer for another product is refused before its state is looked at, so no mark changes
    // for either product.
    if (transaction.ProductId != purchasingProductId)
        return answer(New<IAPResult>(std::string("puchaseProduct not math with transactionProduct")), nullptr);
    const int purchaseState = transaction.Google.PurchaseState;
    if (purchaseState == kPending) {
        UpdatePendingPurchasesFlag(transaction.ProductId, true);
        return answer(New<IAPResult>(Code::InPendingState), ToTransaction(transaction));
    }
    if (purchaseState == kPurchased) {
        UpdatePendingPurchasesFlag(transaction.ProductId, false);
        return answer(New<IAPResult>(Code::Success), ToTransaction(transaction));
    }
    // Logs the state as the SDK gives it beside the one in the store's JSON, so the two can be
    // compared.
    LogEntries::SendLog2(Concat("OnMakePurchaseSuccess BUT wrong purchaseState: ", purchaseState, ":",
                                StateInJson(transaction.Google.OriginalJson)),
                         Details(transaction, transaction.ProductId), "IAP");
    answer(New<IAPResult>(Concat("Wrong Google.PurchaseState: ", purchaseState)), nullptr);
}

void IAPProvider_GooglePlay::ConsumePurchase(Ref<IIAPTransaction> transaction, Action<Ref<IAPResult>> callback) {
    mCallbackOnProductConsumed = std::move(callback);
    // Kept for AnswerConsumed, which words its failure log by it; the handler itself receives only
    // the store's transaction.
    consumeFromMakePurchase = transaction->fromMakePurchase();
    monetisation->OnProductConsumed += {this, &IAPProvider_GooglePlay::OnProductConsumed};
    monetisation->ConsumeProduct(transaction->Token());
}

void IAPProvider_GooglePlay::OnProductConsumed(ResultState state, StoreTransaction transaction) {
    monetisation->OnProductConsumed -= {this, &IAPProvider_GooglePlay::OnProductConsumed};
    AnswerConsumed(state, transaction);
}

}  // namespace Tarvo::IAP
