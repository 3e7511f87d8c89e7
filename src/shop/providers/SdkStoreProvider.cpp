/*
 * Carries out the steps the store providers share over one SDK facade: making the store available,
 * querying prices, buying, and reporting a consumption. Each request stores its callback,
 * subscribes a handler, then calls the facade; the handler unsubscribes and answers. As each kind
 * of request has a single callback field, a second one of the same kind should wait for the first
 * answer. Derived providers plug in their own prices and log details.
 */
#include "shop/providers/SdkStoreProvider.h"

#include "analytics/facade/AnalyticsContext.h"
#include "analytics/telemetry/OvrixManager.h"
#include "app/logging/LogEntries.h"
#include "engine/core/Format.h"
#include "shop/iap/IAPResult.h"
#include "shop/iap/IAPTransaction.h"
#include "shop/iap/ILocalStoreProduct.h"
#include "shop/iap/RemoteStoreProductInfo.h"

namespace Tarvo::IAP {

namespace {

using namespace Morvane::Nerith::MonetisationCore;
using Code = IAPResult::Code;

// Both ids have to be empty; with either one present there is still something worth logging.
bool CarriesNoTransaction(const Transaction& transaction) {
    return transaction.ProductId.empty() && transaction.TransactionId.empty();
}

}  // namespace

// The error carries the state's enum name as its text, so renaming a state changes what callers
// and logs see.
Ref<IAPResult> SdkStoreProvider::FacadeError(ResultState state) { return New<IAPResult>(std::string(EnumName(state))); }

// These stores' numbers are not read: the store front mends a price of 0 from its texts.
Decimal SdkStoreProvider::PriceOf(const Product&) const { return Decimal(); }

SdkStoreProvider::SdkStoreProvider(Ref<Facade> facade) : monetisation(std::move(facade)) {
    monetisation->EnableDebug(false);
}

// These stores have no separate order id here, so the transaction id fills both places.
Ref<IAPTransaction> SdkStoreProvider::ToTransaction(const StoreTransaction& transaction) {
    return New<IAPTransaction>(transaction.ProductId, transaction.TransactionId, transaction.TransactionId);
}

// An available store is answered before this call returns, so the caller must be ready for its
// callback at once. Only the other path initialises the facade and sets the username.
void SdkStoreProvider::EnsureAvailable(Action<Ref<IAPResult>> callback) {
    if (monetisation->IsStoreAvailable()) return callback(New<IAPResult>(Code::Success));
    mCallbackOnInitialised = std::move(callback);
    monetisation->OnInitialised += {this, &SdkStoreProvider::OnInitialised};
    monetisation->Initialise();
}

void SdkStoreProvider::OnInitialised(InitialisationState state) {
    // Unsubscribed first, so that a callback which tries again after a failure can subscribe anew.
    monetisation->OnInitialised -= {this, &SdkStoreProvider::OnInitialised};
    if (state != InitialisationState::Success)
        return mCallbackOnInitialised(New<IAPResult>(Code::InitializationFailed, "InitializationFailed"));
    // The username is set before success is reported, so purchases made from the callback already
    // carry it. A profile id of 42 gives "OvrixID:42"; without a profile the user GUID is used,
    // and with neither the name is just "GUID:".
    const std::string profile = OvrixManager::OvrixProfileID();
    monetisation->SetApplicationUsername(!profile.empty() ? "OvrixID:" + profile
                                                          : "GUID:" + TarvoAnalytics::m_UserGUID.value_or(""));
    mCallbackOnInitialised(New<IAPResult>(Code::Success));
}

void SdkStoreProvider::QueryInventory(Products products, Action<Ref<IAPResult>, PriceInfos> callback) {
    mInventoryCallback = std::move(callback);
    std::vector<std::string> ids;
    for (const auto& product : products) ids.push_back(product->ProductIdentifier());
    monetisation->OnInventoryReceived += {this, &SdkStoreProvider::OnInventoryReceived};
    monetisation->QueryInventory(std::move(ids));
}

void SdkStoreProvider::OnInventoryReceived(ResultState state, Morvane::Nerith::MonetisationCore::Products products) {
    monetisation->OnInventoryReceived -= {this, &SdkStoreProvider::OnInventoryReceived};
    // A failure passes no list at all, which keeps it apart from a successful answer with no
    // products.
    if (state != ResultState::Success) return mInventoryCallback(FacadeError(state), std::nullopt);
    std::vector<Ref<IRemoteStoreProductInfo>> infos;
    for (const Morvane::Nerith::MonetisationCore::Product& product : products) {
        // PriceOf is virtual, so a provider with exact numbers supplies them here, while the
        // formatted price is passed on as the store wrote it.
        infos.push_back(New<RemoteStoreProductInfo>(product.ProductId, product.Price, "", PriceOf(product),
                                                    product.PriceCurrencyCode));
    }
    mInventoryCallback(New<IAPResult>(Code::Success), infos);
}

// Goes straight to the store without looking for an earlier transaction. The product id is kept
// because a failed answer may arrive without one.
void SdkStoreProvider::StartPurchase(Ref<ILocalStoreProduct> product,
                                     Action<Ref<IAPResult>, Ref<IIAPTransaction>> callback) {
    mCallbackOnProductPurchased = std::move(callback);
    purchasingProductId = product->ProductIdentifier();
    monetisation->OnProductPurchased += {this, &SdkStoreProvider::OnProductPurchased};
    monetisation->PurchaseProduct(purchasingProductId);
}

void SdkStoreProvider::OnProductPurchased(ResultState state, StoreTransaction transaction) {
    monetisation->OnProductPurchased -= {this, &SdkStoreProvider::OnProductPurchased};
    if (state == ResultState::Success)
        return mCallbackOnProductPurchased(New<IAPResult>(Code::Success), ToTransaction(transaction));
    // A cancellation has its own code and is not logged, since it is the player's choice and not a
    // store failure.
    if (state == ResultState::UserCanceled)
        return mCallbackOnProductPurchased(New<IAPResult>(Code::UserCancelled), nullptr);
    mCallbackOnProductPurchased(FacadeError(state), nullptr);
    const std::string productId = transaction.ProductId.empty() ? purchasingProductId : transaction.ProductId;
    LogEntries::SendLog2("OnMakePurchaseFailed: " + std::string(EnumName(state)),
                         CarriesNoTransaction(transaction) ? "transaction_is_null" : Details(transaction, productId),
                         "IAP");
}

// Last step of a consumption, called by the derived handlers once they have unsubscribed. Success
// is only answered; a failure is answered first and then logged.
void SdkStoreProvider::AnswerConsumed(ResultState state, const StoreTransaction& transaction) {
    if (state == ResultState::Success) return mCallbackOnProductConsumed(New<IAPResult>(Code::Success));
    mCallbackOnProductConsumed(FacadeError(state));
    // The label tells a purchase just made from one found in a listing, by the flag saved when the
    // consumption began.
    LogEntries::SendLog2(
        Concat(consumeFromMakePurchase ? "OnConsumed(fromPurchase)" : "OnConsumed(fromUnConsumed)",
               "Failed: ", EnumName(state)),
        CarriesNoTransaction(transaction) ? "transaction_is_null" : Details(transaction, transaction.ProductId), "IAP");
}

}  // namespace Tarvo::IAP
