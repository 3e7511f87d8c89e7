/*
 * Turns shop activity into analytics events and keeps the purchase totals those events quote. A
 * completed purchase enters through ReportIAPPurchasedTarvo, which unwraps offers, adds to the
 * totals and passes coin and gem products on to their own reports.
 * ReportReceiptVerificationSuccess reads back from the transaction a map with the keys that
 * GetPrePurchaseDataTarvo writes, so both sides have to agree on them. Upsell, top-up and
 * purchase-task reports carry state between calls: a setup or start call fills shared fields that
 * the later calls read. The simpler functions turn enums into names and forward their values.
 */
#include "analytics/facade/AnalyticsSenders.h"
#include "app/catalog/SharkStats.h"
#include "app/progress/BizLogic.h"
#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "foundation/logging/ZQ.h"
#include "foundation/utilities/TarvoUtilitiesValues.h"
#include "liveops/battlepass/BattlePassLocalStoreProduct.h"
#include "offers/news/NewsOffer.h"
#include "offers/news/NewsOfferManager.h"
#include "shop/iap/AdsFreeOfferLocalStoreProduct.h"
#include "shop/iap/CurrencyLocalStoreProduct.h"
#include "shop/iap/DiscoveryPackLocalStoreProduct.h"
#include "shop/iap/IAPResult.h"
#include "shop/iap/IIAPTransaction.h"
#include "shop/iap/InAppPurchase.h"
#include "shop/iap/RemoteStoreProductInfo.h"
#include "ui/framework/PopupManager.h"

namespace TarvoAnalytics {

// The order of the steps matters. The dollar total is raised before the coin and gem reports ask
// for the spender type, while m_TotalPurchaseCount rises only at the very end. During a player's
// first purchase those reports therefore still see 0 and can send their first-purchase event.
void ReportIAPPurchasedTarvo(const Tarvo::IAP::ILocalStoreProduct& purchased,
                             const Tarvo::IAP::IIAPTransaction& transaction) {
    mIsPayingSession = true;
    const Tarvo::IAP::ILocalStoreProduct* bought = &purchased;
    // An offer only wraps the product that is sold, so the inner product takes its place for the
    // price, the store info and the type checks below. An offer around a coin pack is thus counted
    // as an offer and also reported as coins.
    if (const auto* offer = dynamic_cast<const NewsOfferManager::OfferProduct*>(bought)) {
        bought = offer->m_iapProduct.Get();
        ++m_TotalOfferPurchaseCount;
    }
    const Tarvo::IAP::ILocalStoreProduct& product = *bought;
    m_TotalDollarsPurchased += product.UsdPriceEstimation();
    // Store info may be absent. The event then carries an empty currency code and a price of 0,
    // while the dollar total above uses the product's own estimate in either case.
    const Ref<Tarvo::IAP::IRemoteStoreProductInfo> info = product.RemoteProductInfo();
    Send(&Sender::ReportIAPPurchased, transaction.TransactionId(), transaction.ProductIdentifier(),
         info ? info->CurrencyCode() : std::string(), info ? static_cast<float>(info->Price().ToDouble()) : 0.0f);
    if (const auto* coins = dynamic_cast<const Tarvo::IAP::CoinsLocalStoreProduct*>(&product)) {
        ReportCoinsPurchased(*coins, transaction);
    } else if (const auto* gems = dynamic_cast<const Tarvo::IAP::GemsLocalStoreProduct*>(&product)) {
        ReportGemsPurchased(*gems, transaction);
    } else if (!dynamic_cast<const Tarvo::IAP::DiscoveryPackLocalStoreProduct*>(&product) &&
               !dynamic_cast<const Tarvo::IAP::SharkOfferLocalStoreProduct*>(&product) &&
               !dynamic_cast<const AdsFreeOfferLocalStoreProduct*>(&product) &&
               !dynamic_cast<const Tarvo::IAP::BattlePassLocalStoreProduct*>(&product)) {
        // Reached only by a type that none of the checks above names. Discovery packs, shark
        // offers, ads-free offers and battle passes skip both the currency reports and this error.
        // A new product type has to be added to the chain or it is logged here, though its
        // purchase still counts in the totals.
        ZQ::Analytics.Error(Concat("Unknown ILocalStoreProduct purchased, not reporting analytics events: ",
                                   product.ProductIdentifier()));
    }
    ++m_TotalPurchaseCount;
}

void ReportCoinsPurchased(const Tarvo::IAP::CoinsLocalStoreProduct& product,
                          const Tarvo::IAP::IIAPTransaction& transaction) {
    // Read once, so that each sender gets the same spender type for this purchase.
    const std::string spender = GetSpenderType();
    for (const Ref<Sender>& sender : m_analyticsSenders) {
        sender->ReportCoinsPurchased(product.m_analyticsName, product.m_numCoins, product.m_usdPriceEstimation, spender,
                                     m_TotalPurchaseCount, transaction.TransactionId());
        // The purchase also counts as collected currency, with the source "IAP" and the balance as
        // it stands at this moment. Nothing here adds the coins to that balance.
        sender->ReportCurrencyCollected("Coins", product.m_numCoins, SharkStats::OfRoot()->Currency, "IAP");
    }
    // The count covers purchases of every product type. A player whose first purchase was a battle
    // pass has a count of 1 by the time they buy coins, so this event is not sent for them.
    if (m_TotalPurchaseCount == 0) {
        Send(&Sender::ReportFirstPurchaseCoins, product.m_analyticsName, std::to_string(product.m_numCoins),
             product.m_usdPriceEstimation, spender, std::to_string(m_TotalPurchaseCount));
    }
    // Bought coins have a total of their own, apart from m_CoinsCollectedTotal, which
    // ReportCoinsCollected feeds.
    m_TotalCoinsPurchased += product.m_numCoins;
    GameProgress::BizLogic::m_lastIAPDone = DateTime::Now();
}

// Mirrors ReportCoinsPurchased, with PremiumCurrency as the balance. Both test the same purchase
// count, so once a coin purchase has been counted, the first gem purchase no longer sends a
// first-purchase event.
void ReportGemsPurchased(const Tarvo::IAP::GemsLocalStoreProduct& product,
                         const Tarvo::IAP::IIAPTransaction& transaction) {
    const std::string spender = GetSpenderType();
    for (const Ref<Sender>& sender : m_analyticsSenders) {
        sender->ReportGemsPurchased(product.m_analyticsName, product.m_numGems, product.m_usdPriceEstimation, spender,
                                    m_TotalPurchaseCount, transaction.TransactionId());
        sender->ReportCurrencyCollected("Gems", product.m_numGems, SharkStats::OfRoot()->PremiumCurrency, "IAP");
    }
    if (m_TotalPurchaseCount == 0) {
        Send(&Sender::ReportFirstPurchaseGems, product.m_analyticsName, std::to_string(product.m_numGems),
             product.m_usdPriceEstimation, spender, std::to_string(m_TotalPurchaseCount));
    }
    m_TotalGemsPurchased += product.m_numGems;
    GameProgress::BizLogic::m_lastIAPDone = DateTime::Now();
}

// Works from the data attached to the transaction before the purchase. If the map is missing, or
// lacks a readable DollarPrice, a CurrencyIssued or an Amount, the problem is logged and no event
// goes out.
void ReportReceiptVerificationSuccess(const Tarvo::IAP::IIAPTransaction& transaction) {
    const std::optional<TextMap>& data = transaction.PrePurchaseData();
    if (!data) {
        ZQ::Analytics.Error(Concat("No prepurchase data pssed into transaction: ", transaction.ProductIdentifier(), " ",
                                   transaction.TransactionId()));
        return;
    }
    const std::string* price = data->Find("DollarPrice");
    const std::string* type = data->Find("CurrencyIssued");
    // The price travels as text: std::to_string wrote 4.99 as "4.990000", and it is parsed back
    // here. A missing key and text that is no number both end as an empty optional.
    const std::optional<float> dollars = price ? TryParseFloat(*price) : std::nullopt;
    // Amount is only checked for presence, because its value reaches the senders inside the whole
    // map and is not needed on its own.
    if (!dollars || !type || !data->contains("Amount")) {
        ValueMap written;
        for (const auto& [key, value] : *data) written.insert_or_assign(key, value);
        ZQ::Analytics.Error(Concat("Failed to load receipt data: ", Json::Write(written)));
        return;
    }
    Send(&Sender::ReportReceiptVerificationSuccess, *data, *type, static_cast<double>(*dollars),
         transaction.TransactionId());
}

// Adds the time of purchase to the common data as a Unix timestamp. It is taken from UTC, so the
// device's time zone does not shift it.
TextMap GetPrePurchaseData(const Tarvo::IAP::ILocalStoreProduct& product) {
    TextMap data = GetPrePurchaseDataTarvo(product);
    data.insert_or_assign("PurchasedTime",
                          std::to_string(Tarvo::TarvoUtilities::DateTimeToUnixTimeStamp(DateTime::UtcNow())));
    return data;
}

// Takes a snapshot of player and product before the purchase, with each value as text.
// ReportReceiptVerificationSuccess looks up DollarPrice, CurrencyIssued and Amount by these exact
// names, so renaming one of them here alone would leave verified purchases unreported.
TextMap GetPrePurchaseDataTarvo(const Tarvo::IAP::ILocalStoreProduct& product) {
    TextMap data;
    data.insert_or_assign("SpenderType", GetSpenderType());
    data.insert_or_assign("IAPResult", "Verified");
    data.insert_or_assign("IAP", product.ProductIdentifier());
    data.insert_or_assign("DollarPrice", std::to_string(product.UsdPriceEstimation()));
    data.insert_or_assign("CurrencyIssued", product.AnalyticsType());
    data.insert_or_assign("Amount", product.AnalyticsAmount());
    // Counts the purchases reported so far without the one being prepared, so a player's first
    // purchase carries "0".
    data.insert_or_assign("PurchaseNumber", std::to_string(m_TotalPurchaseCount));
    data.insert_or_assign("CoinsBalance", std::to_string(SharkStats::OfRoot()->Currency));
    data.insert_or_assign("GemsBalance", std::to_string(SharkStats::OfRoot()->PremiumCurrency));
    data.insert_or_assign("GameLoop", std::to_string(m_GameLoopCount));
    data.insert_or_assign("GameTime", std::to_string(GetAppOpenTime()));
    data.insert_or_assign("SessionCount", std::to_string(m_SessionNum));
    return data;
}

// Opens a new upsell and has to come before ReportUpsellBegin: setting the previous action back to
// None is what lets PopupShown through again.
void ReportUpsellSetup(std::string_view source, std::string_view item) {
    m_UpsellSource = source;
    m_UpSellItem = item;
    m_UpsellPreviousAction = EUpsellAction::None;
}

void ReportUpsellSetup_BuyShark(SharkType shark) { ReportUpsellSetup("Shark", EnumName(shark)); }

// The coin amount is not used here, since ReportUpsellBegin supplies the amount that is sent.
void ReportUpsellSetup_Attribute(std::string_view attribute, int /*coins*/) {
    ReportUpsellSetup("SharkAttribute", attribute);
}

void ReportUpsellSetup_Item(std::string_view name) { ReportUpsellSetup("Item", name); }

void ReportUpsellSetup_SaveMe() { ReportUpsellSetup("SaveMe", "SaveMe"); }

// Currency and amount are stored before the action is reported, because ReportUpsellAction reads
// them from the shared fields.
void ReportUpsellBegin(bool isPremium, int amount) {
    m_UpsellCurrencyType = isPremium ? "Gems" : "Coins";
    m_UpsellCurrencyAmount = amount;
    ReportUpsellAction(EUpsellAction::PopupShown);
}

// Lets an upsell move only forward through the enum's order. After PopupShown, a second PopupShown
// or any lower action is dropped, so a step is sent at most once per setup. The order of the
// EUpsellAction values is therefore part of the logic, and None has to stay the lowest.
void ReportUpsellAction(EUpsellAction upsellAction) {
    if (m_UpsellPreviousAction >= upsellAction) return;
    m_UpsellPreviousAction = upsellAction;
    Send(&Sender::ReportUpsell, m_UpsellSource, EnumName(upsellAction), m_UpSellItem, m_UpsellCurrencyType,
         m_UpsellCurrencyAmount);
}

// A null offer, or one whose product is not found in the shop, leads to an error log and no event,
// so the caller does not need to check for either.
void ReportOfferAction(const NewsOffer* offer, EOfferOrigin origin, EOfferAction action, bool firstImpresion,
                       int numOffersViewed, int maxOffers, int index, std::string_view popupid) {
    if (!offer) {
        ZQ::Analytics.Error(Concat("ReportOfferAction('offer' is NULL, 'action' = ", EnumName(action), ")"));
        return;
    }
    const Ref<Tarvo::IAP::ILocalStoreProduct> product = Tarvo::InAppPurchase::Instance()->GetByProductId(
        NewsOfferManager::GetProductIDfromPlatformID(offer->iapProductID));
    if (!product) {
        ZQ::Analytics.Error(Concat("ReportOfferAction: the offer ", offer->sku, " has no product on sale"));
        return;
    }
    const Ref<Tarvo::IAP::IRemoteStoreProductInfo> info = product->RemoteProductInfo();
    // The two icon origins have fixed zone names; for any other origin the offer's own zone is
    // sent.
    const std::string zone = origin == EOfferOrigin::MainMenuIcon  ? "button_at_mainMenu"
                             : origin == EOfferOrigin::IAPShopIcon ? "button_at_popupIAP"
                                                                   : offer->zone;
    // The product identifier from the store info is preferred, and the local one is used when
    // there is no such info.
    Send(&Sender::ReportOfferAction, offer->sku, zone, EnumName(action), EnumName(offer->mainRewardType),
         info ? info->ProductIdentifier() : product->ProductIdentifier(), product->UsdPriceEstimation(),
         static_cast<int>(offer->discount), firstImpresion, NewsOfferManager::mAnaltyics_allOffersIds, EnumName(origin),
         numOffersViewed, maxOffers, index, popupid);
}

void ReportViewedItemPopUp(std::string_view itemName, std::string_view itemType, ViewedItemPopupAction popupAction,
                           float salesDiscount, std::string_view setSku) {
    // The discount comes in as a fraction and goes out as a whole percentage, cut rather than
    // rounded: 0.25 becomes 25 and 0.125 becomes 12.
    const float percentage = salesDiscount * 100.0f;
    Send(&Sender::ReportViewedItemPopUp, itemName, itemType, EnumName(popupAction), static_cast<int>(percentage),
         setSku);
}

// The location comes first here but goes last to the senders. Location, provider and currency type
// are all string views, so swapping them would still compile.
void ReportVideoViewSuccess(std::string_view location, std::string_view provider, std::string_view currencyType,
                            int currencyAmount) {
    Send(&Sender::ReportVideoViewSuccess, provider, currencyType, currencyAmount, location);
}

void ReportVideoViewFailure(std::string_view location, std::string_view provider, std::string_view currencyType,
                            int currencyAmount, std::string_view reason) {
    Send(&Sender::ReportVideoViewFailure, provider, currencyType, currencyAmount, reason, location);
}

void ReportViewedInterstitial(std::string_view typeId, std::string_view contextId, std::string_view dismissResult) {
    Send(&Sender::ReportViewedInterstitial, typeId, contextId, dismissResult);
}

void ReportNewGameButtonClicked(std::string_view promoName) { Send(&Sender::ReportNewGameButtonClicked, promoName); }

// Each call hands out a new id, which the caller passes back as `retry` to ReportIAPTaskResult.
// The start time is stored before the event is sent, so a sender that throws costs neither the id
// nor the later duration.
int ReportIAPTaskStart(EIAPTaskOrigin origin) {
    const int id = mIapTaskRetry++;
    try {
        mIapTaskLastTimeSinceStartup[id] = Time::RealSinceStartup();
        Send(&Sender::ReportIAPTaskStart, id, EnumName(origin));
    } catch (...) {  // a report never stands in the way of a purchase
    }
    return id;
}

void ReportIAPTaskResult(EIAPTaskOrigin origin, const Tarvo::IAPResult& iapResult, int retry) {
    try {
        // -1 tells the senders that no start time is known for this id. Otherwise the elapsed time
        // is cut to whole seconds, so 7.9 becomes 7.
        int seconds = -1;
        if (const auto started = mIapTaskLastTimeSinceStartup.find(retry);
            started != mIapTaskLastTimeSinceStartup.end()) {
            seconds = static_cast<int>(Time::RealSinceStartup() - started->second);
        }
        Send(&Sender::ReportIAPTaskResult, retry, EnumName(origin), seconds, EnumName(iapResult.MyCode),
             iapResult.InternalErrorMessage ? std::string_view(*iapResult.InternalErrorMessage) : "no-msg");
        // Dropping the start time keeps the map from growing. A second result for the same id
        // would go out with -1 seconds.
        mIapTaskLastTimeSinceStartup.erase(retry);
    } catch (...) {  // as for the start
    }
}

// A reset begins attempt 1 and any other start moves on to the next attempt. The steps sent by
// ReportTopUpFunnel carry this number until the next start.
void ReportTopUpFunnelStart(bool reset) { mTopUpAttent = reset ? 1 : mTopUpAttent + 1; }

void ReportTopUpFunnel(ETopUpAction action, ETopUpOrigin origin, std::string_view recommendedIAP,
                       std::string_view purchasedIAP) {
    if (!PopupManager::Instance()->mPopupTopUpEnabled) return;
    // Integer division puts the actions in groups of ten: values 20 to 29 all get the prefix "2-",
    // followed by their own name.
    const std::string step = Concat(static_cast<int>(action) / 10, "-", EnumName(action));
    Send(&Sender::ReportTopUpFunnel, step, EnumName(origin), mTopUpAttent, recommendedIAP, purchasedIAP);
}

void ReportIAPStoreEntry(EIAPStoreOrigin origin, std::string_view tab) {
    Send(&Sender::ReportIAPStoreEntry, EnumName(origin), tab);
}

// The store's origin and open count are read from shared fields, so they need to be up to date
// before a product action is reported.
void ReportIAPStoreProductAction(EIAPStoreAction action, EIAPStoreKey key, std::string_view productId) {
    Send(&Sender::ReportIAPStoreProductAction, EnumName(action), EnumName(key), productId, EnumName(mIAPStoreOrigin),
         mIAPStoreOpennedCount);
}

// The counter rises before sending, so the number in the event includes this entry.
void ReportItemsShopEntry(SharkType sharkType) {
    ++mItemsShopEntryCounter;
    Send(&Sender::ReportItemsShopEntry, mItemsShopEntryCounter, EnumName(sharkType));
}

void ReportIAPShopTime(std::string_view prevScreen, std::string_view currentScreen, float timeSpent, int minFPS,
                       int maxFPS, int avgFPS) {
    Send(&Sender::ReportIAPShopTime, prevScreen, currentScreen, timeSpent, minFPS, maxFPS, avgFPS);
}

void ReportIAPPackAction(EIAPPackAction action, std::string_view iapProductID) {
    Send(&Sender::ReportIAPPackAction, EnumName(action), iapProductID);
}

void ReportBoughtPowerUpCurrency(std::string_view sku, int coins, std::string_view currency) {
    Send(&Sender::ReportBoughtPowerUpCurrency, sku, coins, currency);
}

}  // namespace TarvoAnalytics
