/*
 * Runs the store front: a catalogue of products, their prices from the store, and the history of
 * delivered purchases. A provider has to be set before products are added, because their ids are
 * stored in its canonical form. EnsureReady then connects the provider, QueryMissingPrices asks
 * for the products that still lack store data, and AttachPrices fills them in and recalculates the
 * unit prices. One busy flag covers that whole chain and is released just before the callback.
 * Only the transaction history is written to the save.
 */
#include "shop/iap/InAppPurchase.h"

#include <map>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/ui/ImmediateGui.h"
#include "foundation/build/BuildPlatform.h"
#include "foundation/logging/Debug.h"
#include "foundation/logging/ZQ.h"
#include "regional/identity/QRVIAPProvider_Android.h"
#include "regional/store/SettingConfigManager.h"
#include "services/platform/CountryLocator.h"
#include "shop/buying/BuyingProgress.h"
#include "shop/iap/CurrencyLocalStoreProduct.h"
#include "shop/iap/IAPTransaction.h"
#include "shop/iap/IIAPProvider.h"
#include "shop/iap/RemoteStoreProductInfo.h"

namespace Tarvo {

using IAP::ILocalStoreProduct;
using IAP::IRemoteStoreProductInfo;

namespace {

constexpr int kDebugButtonsPerRow = 4;

// Throws rather than returning nothing, so an empty id is not mistaken for an unknown product.
void RequireProductId(std::string_view productId) {
    if (productId.empty()) throw ArgumentError("productId: a product needs its store id");
}

/// Only the platform's own store on Android gives prices that need no mending.
bool StorePricesNeedMending() {
    return !BuildPlatform::IsAndroid() || BuildPlatform::IsAmazon() || BuildPlatform::IsCloudGaming();
}

std::string JoinIds(const InAppPurchase::Products& products) {
    std::string ids;
    for (const auto& product : products) ids += (ids.empty() ? "" : ",") + product->ProductIdentifier();
    return ids;
}

}  // namespace

// The history exists from the start, so saving, loading and the purchase checks use it without a
// null test.
InAppPurchase::InAppPurchase() : mTransactionHistory(New<IAP::IAPTransactionHistory>()) {}

void InAppPurchase::AddProducts(const std::optional<Products>& products) {
    if (!products) return Debug::LogError("InAppPurchase AddProducts ");
    for (const Product& product : *products) {
        // The id is rewritten before the look-up, so two spellings with the same canonical form
        // count as one product.
        product->SetProductIdentifier(mProvider->SanitiseProductIdentifier(product->ProductIdentifier()));
        // The first product registered under an id stays, and later ones are not added.
        if (!GetByProductId(product->ProductIdentifier())) mProducts.push_back(product);
    }
}

InAppPurchase::Product InAppPurchase::GetByProductId(std::string_view productId) const {
    RequireProductId(productId);
    if (!mProvider) return nullptr;  // nothing is on sale before the store is there
    // Catalogue ids are sanitised already and may be passed in again, so sanitising has to leave a
    // canonical id unchanged.
    const std::string id = mProvider->SanitiseProductIdentifier(productId);
    for (const Product& product : mProducts) {
        if (product->ProductIdentifier() == id) return product;
    }
    return nullptr;
}

InAppPurchase::Product InAppPurchase::getByAnalyticsName(std::string_view analyticsName) const {
    for (const Product& product : mProducts) {
        if (product->AnalyticsName() == analyticsName) return product;
    }
    return nullptr;
}

// Takes the flag only when it is free; a failed try leaves the current holder in place. Whoever
// gets true has to call ClearBusyFlag with the same process on each way out, or later processes
// are refused.
bool InAppPurchase::TrySetBusy(Process process) {
    if (mCurrentProcess != Process::None) {
        ZQ::Iap.Error(
            Concat("TrySetBusy(", EnumName(process), ") FAILED: it is already BUSY by: ", EnumName(mCurrentProcess)));
        return false;
    }
    mCurrentProcess = process;
    return true;
}

void InAppPurchase::ClearBusyFlag(Process process) {
    if (process != mCurrentProcess)
        ZQ::Iap.Error(
            Concat(EnumName(process), " is clearing busy flag but ", EnumName(mCurrentProcess), " is currently busy!"));
    // Released even on a mismatch, which is only logged.
    mCurrentProcess = Process::None;
}

void InAppPurchase::EnsureReady(Action<Ref<IAPResult>> callback) {
    if (!mProvider) return callback(New<IAPResult>(IAPResult::Code::InitializationFailed, "No store provider"));
    // A refused call returns without touching the flag, which belongs to the process already
    // running.
    if (!TrySetBusy(Process::EnsureReady)) {
        return callback(New<IAPResult>(IAPResult::Code::IapActionInProgress,
                                       Concat("Already have a process running: ", EnumName(mCurrentProcess))));
    }
    // The flag is taken before this call because the provider may answer before it returns. On
    // success the flag stays held, and QueryMissingPrices takes over the duty to release it.
    mProvider->EnsureAvailable({this, [this, callback](Ref<IAPResult> answer) {
                                    answer->Process = Process::EnsureReady;
                                    if (answer->IsSuccess()) return QueryMissingPrices(callback);
                                    ZQ::Iap.Error("Provider is not available: " + answer->ToString());
                                    ClearBusyFlag(Process::EnsureReady);
                                    callback(answer);
                                }});
}

// Expects the EnsureReady flag to be held. Products priced by an earlier call are skipped, so a
// repeated EnsureReady asks only for those left over, and succeeds without a query when there are
// none.
void InAppPurchase::QueryMissingPrices(Action<Ref<IAPResult>> callback) {
    auto missing = std::make_shared<Products>();
    for (const Product& product : mProducts) {
        if (!product->RemoteProductInfo()) missing->push_back(product);
    }
    if (missing->empty()) {
        ClearBusyFlag(Process::EnsureReady);
        return callback(New<IAPResult>(IAPResult::Code::Success));
    }
    // The answer may come after this method has returned, so the callback shares ownership of the
    // list. The provider gets a copy, which lets AttachPrices shrink this one.
    mProvider->QueryInventory(*missing, {this, [this, missing, callback](Ref<IAPResult> answer, auto infos) {
                                             AttachPrices(answer, infos, *missing, callback);
                                         }});
}

void InAppPurchase::AttachPrices(const Ref<IAPResult>& answer,
                                 const std::optional<std::vector<Ref<IRemoteStoreProductInfo>>>& infos,
                                 Products& missing, Action<Ref<IAPResult>> callback) {
    answer->Process = Process::QueryInventory;
    Ref<IAPResult> result = answer;
    if (!answer->IsSuccess()) {
        ZQ::Iap.Error("Could not query inventory: " + answer->ToString());
    } else if (!infos) {
        result =
            New<IAPResult>(IAPResult::Code::MissingRemoteStoreProductInfos, "Null RemoteStoreProductInfos returned :(");
    } else {
        // Indexed by id because the answer may be shorter than the request and hold empty entries,
        // so positions don't correspond.
        std::map<std::string, Ref<IRemoteStoreProductInfo>, std::less<>> byId;
        for (const auto& info : *infos) {
            if (info) byId.insert_or_assign(info->ProductIdentifier(), info);
        }
        // Removes each product that gets its data, so what remains is exactly what the store did
        // not return. With three products asked for and two answered, two are priced and the third
        // is named in the error.
        std::erase_if(missing, [&](const Product& product) {
            const auto found = byId.find(product->ProductIdentifier());
            if (found == byId.end()) return false;
            // Has to come before FillPrice, which reads the data back from the product without a
            // null check.
            product->SetRemoteProductInfo(found->second);
            FillPrice(*product);
            return true;
        });
        if (!missing.empty()) {
            result = New<IAPResult>(
                IAPResult::Code::MissingRemoteStoreProductInfos,
                "IRemoteStoreProductInfos missing for the following product identifiers: " + JoinIds(missing));
        }
        // Set even when some products are still missing, since the others can be shown with their
        // prices.
        m_isRemoteInfoLoaded = true;
        CalculateHighestUnitPrices();
    }
    // Released before the callback, so that the callback can start the next process itself.
    ClearBusyFlag(Process::EnsureReady);
    callback(result);
}

// Finds the dearest price of one coin and of one gem. Packs of 100 for 1.00 and 500 for 4.00 cost
// 0.01 and 0.008 a coin, so 0.01 is kept. It goes over the whole catalogue from zero and has to
// run after FillPrice, so that mended prices count.
void InAppPurchase::CalculateHighestUnitPrices() const {
    const auto highest = [](float kept, const ILocalStoreProduct& product, int amount) {
        const Ref<IRemoteStoreProductInfo> info = product.RemoteProductInfo();
        // Also keeps an amount of zero from becoming a divisor.
        if (!info || amount < 1) return kept;
        return std::max(kept, static_cast<float>(info->Price().ToDouble()) / static_cast<float>(amount));
    };
    singleCoinPrice = singleGemPrice = 0;
    for (const Product& product : mProducts) {
        if (const auto coins = product.As<IAP::CoinsLocalStoreProduct>()) {
            singleCoinPrice = highest(singleCoinPrice, *coins, coins->NumCoins());
        } else if (const auto gems = product.As<IAP::GemsLocalStoreProduct>()) {
            singleGemPrice = highest(singleGemPrice, *gems, gems->NumGems());
        }
    }
}

// Replaces a zero price by the first source that parses: the unformatted text, the formatted text,
// then the dollar estimate. A price other than zero is left as the store gave it.
void InAppPurchase::FillPrice(const ILocalStoreProduct& product) const {
    if (!StorePricesNeedMending()) return;
    const Ref<IRemoteStoreProductInfo> info = product.RemoteProductInfo();
    if (!info->Price().IsZero()) return;
    Decimal price;
    if (!(!info->NonFormattedPrice().empty() && TryParsePrice(info->NonFormattedPrice(), price)) &&
        !TryParsePrice(info->FormattedPrice(), price)) {
        price = Decimal(product.UsdPriceEstimation());
    }
    info->SetPrice(price);
    if (!price.IsZero()) return;
    ZQ::Iap.Error(Concat(
        "Failed to parse IAP (PRICE=0.0) '", product.ProductIdentifier(), "' / ", info->NonFormattedPrice(), " / ",
        info->FormattedPrice(), " / CurrencyCode: ", info->CurrencyCode(),
        " / Country: ", CountryLocator::Instance()->GetCountry(), " / US-estimation: ", product.UsdPriceEstimation()));
}

bool InAppPurchase::TryParsePrice(std::string_view text, Decimal& price) {
    return TryParsePrice(text, Culture::Current(), price);
}

// Tries the strictest reading of the whole text first under the given culture, then under other
// rules, and last the digits and points alone. On failure the price is set to zero, not left as it
// was.
bool InAppPurchase::TryParsePrice(std::string_view text, const Culture& culture, Decimal& price) {
    std::string digitsAndPoints;
    for (const char c : text) {
        // Drops currency signs, letters, spaces and commas: "US$1,299.00" becomes "1299.00".
        if (c == '.' || (c >= '0' && c <= '9')) digitsAndPoints += c;
    }
    std::optional<Decimal> parsed = Decimal::Parse(text, NumberStyle::Any, culture);
    if (!parsed) parsed = Decimal::Parse(text, NumberStyle::Float, Culture::Current());
    if (!parsed) parsed = Decimal::Parse(text, NumberStyle::Any, Culture::Invariant());
    if (!parsed) parsed = Decimal::Parse(digitsAndPoints, NumberStyle::Float, Culture::Current());
    price = parsed.value_or(Decimal());
    return parsed.has_value();
}

// The id is compared as given, without the sanitising of GetByProductId, so it has to be in the
// form the transactions carry.
bool InAppPurchase::isPurchased(std::string_view productId) const {
    if (productId.empty()) return false;
    return std::ranges::any_of(mTransactionHistory->Transactions(),
                               [&](const Transaction& done) { return done->ProductIdentifier() == productId; });
}

bool InAppPurchase::isNeverPurchased() const { return mTransactionHistory->Transactions().empty(); }

// Needs the provider to be set already.
void InAppPurchase::SetUserID(std::string_view userId) { mProvider->SetUserID(userId); }

void InAppPurchase::userCancelled() {
    // Concerns this one provider type; with another the call does nothing.
    if (const auto android = mProvider.As<QRV::QRVIAPProvider_Android>()) android->userCancelled();
}

Value InAppPurchase::Save() const {
    const Value saved = Value::NewMap();
    // The history writes a map of its own with the same key inside, so the list sits two levels
    // down.
    saved.Set("TransactionHistory", mTransactionHistory->Save());
    return saved;
}

void InAppPurchase::Load(const Value& saved) {
    const Value* history = saved.IsMap() ? saved.Find("TransactionHistory") : nullptr;
    if (!history) return mTransactionHistory->Load(Value::NewMap());
    // A history that is no map is passed on as an empty Value, which clears the list just as a
    // missing one does.
    mTransactionHistory->Load(history->IsMap() ? *history : Value());
}

void InAppPurchase::DebugOnGUI(std::string_view buttonStyle, std::string_view labelStyle) {
    if (ImmediateGui::Button("Flush-UnConsumed")) ConsolidatePurchases({kNoOwner, [](Ref<IAPResult>, Products) {}});
    ImmediateGui::Label("Make Purchase:");
    for (size_t i = 0; i < mProducts.size(); ++i) {
        // Buttons 1 to 3 join button 0 on its row, and button 4 starts the next.
        if (i % kDebugButtonsPerRow != 0) ImmediateGui::SameLine();
        const Product& product = mProducts[i];
        if (ImmediateGui::Button(Concat(product->AnalyticsName(), "\n(", product->GetPackTitle(), ")")))
            BuyingProgress::Instance()->BuyIAP(product, TarvoAnalytics::EIAPOrigin::DEBUG, nullptr);
    }
    ImmediateGui::Label(Concat("Current process: ", EnumName(mCurrentProcess)));
    mTransactionHistory->DebugOnGUI(buttonStyle, labelStyle);
    const IAP::IIAPProvider* provider = mProvider.Get();
    // Dereferencing gives the name of the actual provider class; the null test is needed because
    // typeid throws on a null pointer.
    ImmediateGui::Label(Concat("Provider: ", provider ? ReadableName(typeid(*provider)) : std::string("null")));
}

}  // namespace Tarvo
