#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Enum.h"

/// The store SDK's store-neutral answers, the states they carry, and the stores' own records they are made from.
namespace Morvane::Nerith::MonetisationCore {

ENUM(InitialisationState, Success, ErrorStoreNotAvailable, ErrorUnknown, ErrorTimeOut);
/// `Success` is 3: a caller that tests for 0 takes a time-out for success.
ENUM(ResultState, ServiceTimeout, FeatureNotSupported, ServiceDisconnected, Success, UserCanceled, ServiceUnavailable,
     BillingUnavailable, ItemUnavailable, DeveloperError, Error, ItemAlreadyOwned, ItemNotOwned, ClientNotAllowed,
     PaymentNotAllowed);
/// The Google store's response codes as its Java side reports them.
ENUM(GoogleResultState, SERVICE_TIMEOUT = -3, FEATURE_NOT_SUPPORTED, SERVICE_DISCONNECTED, OK, USER_CANCELED,
     SERVICE_UNAVAILABLE, BILLING_UNAVAILABLE, ITEM_UNAVAILABLE, DEVELOPER_ERROR, ERROR, ITEM_ALREADY_OWNED,
     ITEM_NOT_OWNED);
ENUM(SimulationMode, AlwaysSuccessOnEditor, AlwaysErrorOnEditor, EnabledOnEditor);

struct ProductGoogle {
    std::string Type, FreeTrialPeriod, IconUrl, IntroductoryPrice;
    int64_t IntroductoryPriceAmountMicros = 0;
    int IntroductoryPriceCycles = 0;
    std::string IntroductoryPricePeriod, OriginalJson, OriginalPrice;
    int64_t OriginalPriceAmountMicros = 0;
    int64_t PriceAmountMicros = 0;  // millionths of the currency unit
    std::string SubscriptionPeriod;
};

struct ProductApple {
    std::string SubscriptionGroup;
    int SubscriptionPeriodNumber = 0;
    std::string SubscriptionPeriod;
};

struct ProductAmazon {
    std::string Type, IconUrl;
};

/// One product of a store.
struct Product {
    std::string ProductId, Title, Description;
    std::string Price;  // as the store formats it
    std::string PriceCurrencyCode;
    ProductGoogle Google;
    ProductApple Apple;
    ProductAmazon Amazon;
};

struct TransactionGoogle {
    bool Acknowledged = false;
    int PurchaseState = 0;  // 1 purchased, 2 pending
    std::string OriginalJson, DeveloperPayload, PackageName, OrderId, Signature;
    bool AutoRenewing = false;
    std::string ObfuscatedProfileId, ObfuscatedAccountId;
};

struct TransactionApple {
    std::string TransactionState;
    int64_t Quantity = 0;
    bool WasRestored = false;
    std::string AppStoreReceiptUrl, TransactionReceipt, OriginalTransactionIdentifier, TransactionReceiptEncodedJson,
        ApplicationUsername;
};

struct TransactionAmazon {
    bool IsCanceled = false;
    int64_t CancelTime = 0;
    std::string ProductType, UserMarketplace, UserId, Receipt;
};

/// One purchase of a store.
struct Transaction {
    std::string ProductId;
    std::string TransactionId;  // what finishing and consuming take; for the Google store the purchase token
    int64_t PurchaseTime = 0;
    std::string Price;
    TransactionGoogle Google;
    TransactionApple Apple;
    TransactionAmazon Amazon;
};

/// The Google store's records as its Java side sends them in JSON.
struct GoogleProduct {
    std::string Sku, Title, Description, Price, PriceCurrencyCode, SubscriptionPeriod, Type, FreeTrialPeriod, IconUrl,
        IntroductoryPrice;
    int64_t IntroductoryPriceAmountMicros = 0;
    int IntroductoryPriceCycles = 0;
    std::string IntroductoryPricePeriod, OriginalJson, OriginalPrice;
    int64_t OriginalPriceAmountMicros = 0;
    int64_t PriceAmountMicros = 0;

    /// The fields but the original JSON, joined by commas.
    std::string ToString() const;
};

struct GoogleTransaction {
    std::string Sku, OrderId;
    int64_t PurchaseTime = 0;
    bool Acknowledged = false;
    int PurchaseState = 0;
    std::string OriginalJson, DeveloperPayload, PackageName, PurchaseToken, Signature;
    bool AutoRenewing = false;
    std::string ObfuscatedProfileId, ObfuscatedAccountId, Price;

    std::string ToString() const;
};

struct AppleProduct {
    std::string LocalizedDescription, LocalizedTitle, Price, PriceLocale, ProductIdentifier,
        SubscriptionGroupIdentifier;
    int SubscriptionPeriodNumberOfUnits = 0;
    std::string SubscriptionPeriodUnit;
};

struct AppleTransaction {
    int TransactionDate = 0;
    std::string TransactionIdentifier, TransactionReceipt, TransactionState, PaymentProductIdentifier;
    int PaymentQuantity = 0;
    std::string AppStoreReceiptUrl, Price, OriginalTransactionIdentifier, TransactionReceiptEncodedJson,
        ApplicationUsername;
};

struct AmazonProduct {
    std::string Type, Sku, Title, Description, IconUrl, Price;
};

struct AmazonTransaction {
    std::string Sku;
    int64_t PurchaseTime = 0;
    std::string PurchaseToken;
    bool IsCanceled = false;
    int64_t CancelTime = 0;
    std::string ProductType, UserMarketplace, UserId, Price, Receipt;
};

namespace StateExtensions {
InitialisationState ToInitialisationState(GoogleResultState code);
/// A code outside the Google store's range is an `Error`.
ResultState ToResultState(GoogleResultState code);
}  // namespace StateExtensions

namespace ModelExtensions {
Product ToProduct(const GoogleProduct& record);
Product ToProduct(const AppleProduct& record);
Product ToProduct(const AmazonProduct& record);
Transaction ToTransaction(const GoogleTransaction& record);
Transaction ToTransaction(const AppleTransaction& record);
Transaction ToTransaction(const AmazonTransaction& record);
}  // namespace ModelExtensions

}  // namespace Morvane::Nerith::MonetisationCore
