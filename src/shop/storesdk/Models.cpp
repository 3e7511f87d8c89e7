/*
 * Turns the stores' own product and transaction records into the store-neutral Product and
 * Transaction, and Google response codes into the SDK's two state enums. Each model conversion
 * first fills the shared fields, then only the sub-struct of the store the record came from; the
 * other stores' sub-structs keep their defaults. The conversions hold no state and leave the
 * record they read unchanged, so they can run in any order.
 */
#include "shop/storesdk/Models.h"

#include "engine/core/Format.h"
#include "engine/platform/Encoding.h"

namespace Morvane::Nerith::MonetisationCore {

namespace {

using enum GoogleResultState;

// The ends of the accepted range, -3 and 8, are the enum's first and last entries. If a code is
// added beyond either end, these names must move with it, or ToResultState turns the new code into
// Error.
constexpr int kFirstGoogleCode = static_cast<int>(SERVICE_TIMEOUT);
constexpr int kLastGoogleCode = static_cast<int>(ITEM_NOT_OWNED);

}  // namespace

// Nothing is quoted or escaped, so a comma inside a title or a price shifts the columns, and the
// text cannot be split back reliably.
std::string GoogleProduct::ToString() const {
    return engine::Concat(Type, ",", Sku, ",", Title, ",", Description, ",", FreeTrialPeriod, ",", IconUrl, ",",
                          IntroductoryPrice, ",", IntroductoryPriceAmountMicros, ",", IntroductoryPriceCycles, ",",
                          IntroductoryPricePeriod, ",", OriginalPrice, ",", OriginalPriceAmountMicros, ",", Price, ",",
                          PriceAmountMicros, ",", PriceCurrencyCode, ",", SubscriptionPeriod);
}

std::string GoogleTransaction::ToString() const {
    return engine::Concat(Sku, ",", Acknowledged, ",", PurchaseState, ",", DeveloperPayload, ",", OrderId, ",",
                          PackageName, ",", PurchaseTime, ",", PurchaseToken, ",", Signature, ",", AutoRenewing, ",",
                          ObfuscatedProfileId, ",", ObfuscatedAccountId, ",", Price);
}

// Several codes collapse into one state, so the exact reason is lost here. Codes about a single
// purchase, such as USER_CANCELED or ITEM_NOT_OWNED, and values outside the enum end as
// ErrorUnknown.
InitialisationState StateExtensions::ToInitialisationState(GoogleResultState code) {
    switch (code) {
        case SERVICE_TIMEOUT: return InitialisationState::ErrorTimeOut;
        case FEATURE_NOT_SUPPORTED:
        case SERVICE_DISCONNECTED:
        case SERVICE_UNAVAILABLE:
        case BILLING_UNAVAILABLE: return InitialisationState::ErrorStoreNotAvailable;
        case OK: return InitialisationState::Success;
        default: return InitialisationState::ErrorUnknown;
    }
}

// Works by offset: ResultState begins with the same twelve states in the same order, but counts
// from 0 instead of -3. OK is 0 and gives 0 + 3 = 3, Success; ITEM_NOT_OWNED is 8 and gives 11,
// ItemNotOwned. An entry inserted or moved in one enum alone would shift the results after it.
ResultState StateExtensions::ToResultState(GoogleResultState code) {
    const int value = static_cast<int>(code);
    // Without this check a code of 9 would become 12, ClientNotAllowed, and -4 would become -1,
    // which is no ResultState at all.
    if (value < kFirstGoogleCode || value > kLastGoogleCode) return ResultState::Error;
    return static_cast<ResultState>(value - kFirstGoogleCode);
}

Product ModelExtensions::ToProduct(const GoogleProduct& record) {
    Product product{.ProductId = record.Sku,
                    .Title = record.Title,
                    .Description = record.Description,
                    .Price = record.Price,
                    .PriceCurrencyCode = record.PriceCurrencyCode};
    // Designated initialisers must follow the order in which ProductGoogle declares its fields, so
    // reordering the struct means reordering this list too. The price as a number is found only
    // here, in PriceAmountMicros; the shared Price is text.
    product.Google = {.Type = record.Type,
                      .FreeTrialPeriod = record.FreeTrialPeriod,
                      .IconUrl = record.IconUrl,
                      .IntroductoryPrice = record.IntroductoryPrice,
                      .IntroductoryPriceAmountMicros = record.IntroductoryPriceAmountMicros,
                      .IntroductoryPriceCycles = record.IntroductoryPriceCycles,
                      .IntroductoryPricePeriod = record.IntroductoryPricePeriod,
                      .OriginalJson = record.OriginalJson,
                      .OriginalPrice = record.OriginalPrice,
                      .OriginalPriceAmountMicros = record.OriginalPriceAmountMicros,
                      .PriceAmountMicros = record.PriceAmountMicros,
                      .SubscriptionPeriod = record.SubscriptionPeriod};
    return product;
}

Product ModelExtensions::ToProduct(const AppleProduct& record) {
    Product product{.ProductId = record.ProductIdentifier,
                    .Title = record.LocalizedTitle,
                    .Description = record.LocalizedDescription,
                    .Price = record.Price,
                    .PriceCurrencyCode = record.PriceLocale};
    product.Apple = {.SubscriptionGroup = record.SubscriptionGroupIdentifier,
                     .SubscriptionPeriodNumber = record.SubscriptionPeriodNumberOfUnits,
                     .SubscriptionPeriod = record.SubscriptionPeriodUnit};
    return product;
}

// The Amazon record carries no currency, so PriceCurrencyCode stays empty.
Product ModelExtensions::ToProduct(const AmazonProduct& record) {
    Product product{
        .ProductId = record.Sku, .Title = record.Title, .Description = record.Description, .Price = record.Price};
    product.Amazon = {.Type = record.Type, .IconUrl = record.IconUrl};
    return product;
}

// The purchase token becomes the shared TransactionId, while OrderId is kept only in the Google
// part; the two must not be swapped when a transaction is finished or consumed.
Transaction ModelExtensions::ToTransaction(const GoogleTransaction& record) {
    Transaction transaction{.ProductId = record.Sku,
                            .TransactionId = record.PurchaseToken,
                            .PurchaseTime = record.PurchaseTime,
                            .Price = record.Price};
    transaction.Google = {.Acknowledged = record.Acknowledged,
                          .PurchaseState = record.PurchaseState,
                          .OriginalJson = record.OriginalJson,
                          .DeveloperPayload = record.DeveloperPayload,
                          .PackageName = record.PackageName,
                          .OrderId = record.OrderId,
                          .Signature = record.Signature,
                          .AutoRenewing = record.AutoRenewing,
                          .ObfuscatedProfileId = record.ObfuscatedProfileId,
                          .ObfuscatedAccountId = record.ObfuscatedAccountId};
    return transaction;
}

Transaction ModelExtensions::ToTransaction(const AppleTransaction& record) {
    Transaction transaction{.ProductId = record.PaymentProductIdentifier,
                            .TransactionId = record.TransactionIdentifier,
                            .PurchaseTime = record.TransactionDate,
                            .Price = record.Price};
    // The receipt is the one field altered on the way: it is URL-escaped here, so a consumer that
    // escapes it again would encode it twice. TransactionReceiptEncodedJson passes through as it
    // came.
    transaction.Apple = {.TransactionState = record.TransactionState,
                         .Quantity = record.PaymentQuantity,
                         .AppStoreReceiptUrl = record.AppStoreReceiptUrl,
                         .TransactionReceipt = engine::Encoding::EscapeUrl(record.TransactionReceipt),
                         .OriginalTransactionIdentifier = record.OriginalTransactionIdentifier,
                         .TransactionReceiptEncodedJson = record.TransactionReceiptEncodedJson,
                         .ApplicationUsername = record.ApplicationUsername};
    return transaction;
}

// As with Google, the purchase token serves as the TransactionId.
Transaction ModelExtensions::ToTransaction(const AmazonTransaction& record) {
    Transaction transaction{.ProductId = record.Sku,
                            .TransactionId = record.PurchaseToken,
                            .PurchaseTime = record.PurchaseTime,
                            .Price = record.Price};
    transaction.Amazon = {.IsCanceled = record.IsCanceled,
                          .CancelTime = record.CancelTime,
                          .ProductType = record.ProductType,
                          .UserMarketplace = record.UserMarketplace,
                          .UserId = record.UserId,
                          .Receipt = record.Receipt};
    return transaction;
}

}  // namespace Morvane::Nerith::MonetisationCore
