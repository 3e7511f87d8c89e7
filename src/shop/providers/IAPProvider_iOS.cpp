#include "shop/providers/IAPProvider_iOS.h"

#include <array>

#include "analytics/facade/AnalyticsContext.h"
#include "analytics/telemetry/OvrixManager.h"
#include "engine/core/Format.h"
#include "engine/core/Text.h"
#include "foundation/logging/LogEntries.h"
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

Ref<IAPResult> FacadeError(ResultState state) { return New<IAPResult>(std::string(EnumName(state))); }

bool IsEmpty(const Transaction& transaction) {
    return transaction.ProductId.empty() && transaction.TransactionId.empty();
}

}  // namespace

SdkStoreProvider::SdkStoreProvider(Ref<Facade> facade) : monetisation(std::move(facade)) {
    monetisation->EnableDebug(false);
}

Ref<IAPTransaction> SdkStoreProvider::ToTransaction(const StoreTransaction& transaction) {
    return New<IAPTransaction>(transaction.ProductId, transaction.TransactionId, transaction.TransactionId);
}

void SdkStoreProvider::EnsureAvailable(Action<Ref<IAPResult>> callback) {
    if (monetisation->IsStoreAvailable()) return callback(New<IAPResult>(Code::Success));
    mCallbackOnInitialised = std::move(callback);
    monetisation->OnInitialised += {this, &SdkStoreProvider::OnInitialised};
    monetisation->Initialise();
}

void SdkStoreProvider::OnInitialised(InitialisationState state) {
    monetisation->OnInitialised -= {this, &SdkStoreProvider::OnInitialised};
    if (state != InitialisationState::Success)
        return mCallbackOnInitialised(New<IAPResult>(Code::InitializationFailed, "InitializationFailed"));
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
    if (state != ResultState::Success) return mInventoryCallback(FacadeError(state), std::nullopt);
    std::vector<Ref<IRemoteStoreProductInfo>> infos;
    for (const Morvane::Nerith::MonetisationCore::Product& product : products) {
        // These stores' numeric prices are not read: the store front mends a price of 0 from its texts.
        infos.push_back(
            New<RemoteStoreProductInfo>(product.ProductId, product.Price, "", Decimal(), product.PriceCurrencyCode));
    }
    mInventoryCallback(New<IAPResult>(Code::Success), infos);
}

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
    if (state == ResultState::UserCanceled)
        return mCallbackOnProductPurchased(New<IAPResult>(Code::UserCancelled), nullptr);
    mCallbackOnProductPurchased(FacadeError(state), nullptr);
    const std::string productId = transaction.ProductId.empty() ? purchasingProductId : transaction.ProductId;
    LogEntries::SendLog2("OnMakePurchaseFailed: " + std::string(EnumName(state)),
                         IsEmpty(transaction) ? "transaction_is_null" : Details(transaction, productId), "IAP");
}

void SdkStoreProvider::AnswerConsumed(ResultState state, const StoreTransaction& transaction) {
    if (state == ResultState::Success) return mCallbackOnProductConsumed(New<IAPResult>(Code::Success));
    mCallbackOnProductConsumed(FacadeError(state));
    LogEntries::SendLog2(Concat(consumeFromMakePurchase ? "OnConsumed(fromPurchase)" : "OnConsumed(fromUnConsumed)",
                                "Failed: ", EnumName(state)),
                         IsEmpty(transaction) ? "transaction_is_null" : Details(transaction, transaction.ProductId),
                         "IAP");
}

IAPProvider_iOS::IAPProvider_iOS() : IAPProvider_iOS(New<Facade>(SimulationMode::AlwaysSuccessOnEditor)) {}

void IAPProvider_iOS::GetUnconsumedPurchases(Products, Action<Ref<IAPResult>, Transactions> callback) {
    mCallbackOnPurchasesReceived = std::move(callback);
    monetisation->OnPendingPurchasesReceived += {this, &IAPProvider_iOS::OnPendingPurchasesReceived};
    monetisation->QueryPendingPurchases();
}

void IAPProvider_iOS::OnPendingPurchasesReceived(ResultState state, StoreTransactions transactions) {
    monetisation->OnPendingPurchasesReceived -= {this, &IAPProvider_iOS::OnPendingPurchasesReceived};
    if (state != ResultState::Success) return mCallbackOnPurchasesReceived(FacadeError(state), {});
    Transactions pending;
    for (const StoreTransaction& transaction : transactions) {
        if (!transaction.TransactionId.empty() && transaction.Apple.TransactionState != "Failed")
            pending.push_back(ToTransaction(transaction));
    }
    mCallbackOnPurchasesReceived(New<IAPResult>(Code::Success), pending);
}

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

std::string IAPProvider_iOS::SanitiseProductIdentifier(std::string_view productId) const {
    const bool keepsCase =
        std::ranges::any_of(kKeptCaseSuffixes, [&](std::string_view suffix) { return productId.ends_with(suffix); });
    const std::string sanitised = keepsCase ? std::string(productId) : Text::ToLower(productId);
    return sanitised == kOldAdsFree ? sanitised + "b" : sanitised;
}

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
    for (const StoreTransaction& transaction : transactions) owned.push_back(ToTransaction(transaction));
    mCallbackOnPurchasesReceived(New<IAPResult>(Code::Success), owned);
}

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

std::string IAPProvider_Amazon::Details(const StoreTransaction& transaction, const std::string& productId) const {
    return Concat(transaction.TransactionId, ":", productId, ":", transaction.TransactionId, ":",
                  transaction.Amazon.Receipt);
}

}  // namespace Tarvo::IAP
