/*
 * Turns shop, offer, promotion, notification, account and consent happenings into named telemetry
 * events. Callers hand over what is particular to the happening; the methods add player state such
 * as balances, shark progression, region and consent, read while the event is being built, and
 * pass the finished set of keys to SendEvent. Events that share a shape are built by a common
 * helper or repeat the same keys, so a change to one should be carried to its partner. Event
 * names, keys and fixed values are literals sent as they stand, so editing one changes what is
 * reported and not just the code.
 */
#include "analytics/consent/AgeGateManager.h"
#include "analytics/facade/AnalyticsContext.h"
#include "analytics/providers/OvrixEventValues.h"
#include "analytics/providers/TarvoAnalyticsOvrix.h"
#include "analytics/telemetry/OvrixManager.h"
#include "engine/core/Format.h"
#include "engine/core/Text.h"
#include "frontend/popups/Popup_AgeGate_Confirm.h"
#include "regional/identity/OperatorRecords.h"
#include "shop/iap/InAppPurchase.h"

namespace {

using namespace OvrixEventValues;
using Params = TarvoAnalyticsOvrix::Params;

// Sent as the product code when the product id is empty or the shop has no purchase data for it.
// It goes out exactly as spelled, so a new spelling would be a new value in the reports.
constexpr const char* kUnknownProduct = "unknow";

// The cast drops the fraction, so 12.9 seconds is reported as 12 and anything under one second as
// 0.
int SecondsSinceStartup() { return static_cast<int>(Time::RealSinceStartup()); }

/// The notification events' two consents, as integers.
void AddOptIns(Params& event) {
    // The event is filled in place through the reference, so this has to run before the event is
    // handed to SendEvent. Both consents are asked for on each call and not remembered, so a
    // choice changed between two events shows in the second.
    event["analytics_optin"] = AnalyticsOptIn();
    event["marketing_optin"] = MarketingOptIn();
}

// Shared by the two consent popup events so that their isAdult values come from the same question.
// The age gate is asked afresh each time.
bool IsAdult() { return AgeGateManager::Instance()->IsUserAnAdult(); }

// Builds the one set of keys for both video outcomes. The result argument is "Success" or the
// reason for the failure, and lands in VideoResult either way. The balances are read here, so
// whether they already include the reward in amount depends on whether the caller granted it
// before reporting.
Params VideoView(std::string_view provider, std::string_view result, std::string_view currencyType, int amount,
                 std::string_view placement) {
    return {{"Network", TextOrAbsent(provider)},      {"VideoResult", TextOrAbsent(result)},
            {"Currency", TextOrAbsent(currencyType)}, {"Amount", amount},
            {"GemsBalance", GemsBalance()},           {"CoinsBalance", CoinsBalance()},
            {"Placement", TextOrAbsent(placement)}};
}

// Builds the event for both a notification shown and a return through one, so the two carry
// identical keys and can be compared by category and sku. Only the event name, chosen by the
// caller, tells them apart.
Params Notification(std::string_view category, std::string_view sku, std::string_view text, std::string_view appState) {
    Params event{{"Category", TextOrAbsent(category)},
                 {"Notication_SKU", TextOrAbsent(sku)},
                 {"Text", TextOrAbsent(text)},
                 {"AppState", TextOrAbsent(appState)},
                 {"MaxSharkProgression", TarvoAnalytics::GetMaxSharkProgression()}};
    // Added after the braces because the permission events, which have different leading keys, use
    // the same helper for these two.
    AddOptIns(event);
    return event;
}

}  // namespace

// Reports a completed purchase of coins. IAPResult is fixed to "Succeeded", so this must not be
// called for a purchase that failed or is still pending. The event name is shared with gem
// purchases, and CurrencyIssued is what separates them: 500 coins go out as CurrencyIssued "Coins"
// with Amount 500. The price is an integer, so any cents are gone before it gets here.
void TarvoAnalyticsOvrix::ReportCoinsPurchased(std::string_view package_name, int coins, int dollarPrice,
                                               std::string_view spenderType, int purchaseNum,
                                               std::string_view transactionID) {
    SendEvent("Monetisation.IAP.PurchasedIAP", {{"SpenderType", TextOrAbsent(spenderType)},
                                                {"IAPResult", "Succeeded"},
                                                {"IAP", TextOrAbsent(package_name)},
                                                {"DollarPrice", dollarPrice},
                                                {"PurchaseNumber", purchaseNum},
                                                {"CurrencyIssued", "Coins"},
                                                {"Amount", coins},
                                                {"CoinsBalance", CoinsBalance()},
                                                {"GemsBalance", GemsBalance()},
                                                {"TransactionID", TextOrAbsent(transactionID)}});
}

// The gem counterpart of ReportCoinsPurchased, sending the same event name and the same ten keys,
// with "Gems" as CurrencyIssued and the gem count as Amount. The keys are listed in a slightly
// different order. A key added to one method should be added to the other, or the shared event
// will have two shapes.
void TarvoAnalyticsOvrix::ReportGemsPurchased(std::string_view package_name, int gems, int dollarPrice,
                                              std::string_view spenderType, int purchaseNum,
                                              std::string_view transactionID) {
    SendEvent("Monetisation.IAP.PurchasedIAP", {{"SpenderType", TextOrAbsent(spenderType)},
                                                {"IAPResult", "Succeeded"},
                                                {"IAP", TextOrAbsent(package_name)},
                                                {"DollarPrice", dollarPrice},
                                                {"CurrencyIssued", "Gems"},
                                                {"Amount", gems},
                                                {"PurchaseNumber", purchaseNum},
                                                {"CoinsBalance", CoinsBalance()},
                                                {"GemsBalance", GemsBalance()},
                                                {"TransactionID", TextOrAbsent(transactionID)}});
}

// Finds the product code that belongs to the product id, then leaves the sending to
// ReportGalvestIAPVerificationResultTarvo. A code is handed on in every case, so events that come
// this way carry BrisakID even when the product is not known.
void TarvoAnalyticsOvrix::ReportGalvestIAPVerificationResult(std::string_view result, std::string_view msg,
                                                             std::string_view transactionId, std::string_view productId,
                                                             std::string_view iapVerifier, int secondsElapsed) {
    std::string productCode = kUnknownProduct;
    // The fallback survives in two cases: an empty id, which skips the lookup, and an id for which
    // the lookup finds nothing. The result is tested before it is read for that second case.
    if (!productId.empty()) {
        if (const auto payment = Tarvo::InAppPurchase::Instance()->getPurchaseDataByProdID(productId))
            productCode = payment->productCode;
    }
    ReportGalvestIAPVerificationResultTarvo(result, msg, transactionId, productId, iapVerifier, secondsElapsed,
                                            productCode);
}

// Sends the verification event for a caller that already has the product code, or has none. An
// absent code leaves BrisakID out of the event altogether, while a code that is present but empty
// still sends the key.
void TarvoAnalyticsOvrix::ReportGalvestIAPVerificationResultTarvo(std::string_view result, std::string_view msg,
                                                                  std::string_view transactionId,
                                                                  std::string_view productId,
                                                                  std::string_view iapVerifier, int secondsElapsed,
                                                                  std::optional<std::string> productCode) {
    // Only the result goes through TextOrAbsent. The message, ids and verifier are sent as plain
    // text just as received, so an empty message stays an empty text under its key.
    Params event{{"result", TextOrAbsent(result)},
                 {"msg", std::string(msg)},
                 {"transactionId", std::string(transactionId)},
                 {"productId", std::string(productId)},
                 {"verifier", std::string(iapVerifier)},
                 {"secondsElapsed", secondsElapsed}};
    if (productCode) event["BrisakID"] = *productCode;
    SendEvent("galvest.iap.verification", event);
}

// Sends the transaction id alone; the other three parameters are unnamed and ignored. The key is
// the same TransactionID that the purchase events use, so a verified receipt can be matched to its
// purchase when both calls are given the same id.
void TarvoAnalyticsOvrix::ReportReceiptVerificationSuccess(const TarvoAnalytics::TextMap&, std::string_view, double,
                                                           std::string_view transactionID) {
    SendEvent("Monetisation.IAP.VerifiedIAP", {{"TransactionID", TextOrAbsent(transactionID)}});
}

// The product id travels as AnalyticsName, and Context is fixed to "Shop", so a click on a pack
// elsewhere would need its own context value.
void TarvoAnalyticsOvrix::ReportIAPPackAction(std::string_view action, std::string_view iapProductID) {
    SendEvent(
        "monetisation.iappack.click",
        {{"Context", "Shop"}, {"AnalyticsName", TextOrAbsent(iapProductID)}, {"ActionName", TextOrAbsent(action)}});
}

void TarvoAnalyticsOvrix::ReportIAPStoreEntry(std::string_view origin, std::string_view tabName) {
    SendEvent("General.IapStoreEntry", {{"origin", TextOrAbsent(origin)}, {"tab", TextOrAbsent(tabName)}});
}

// Only the counter and the shark come from the caller. The remaining four keys are constants, kept
// so that the event has the same keys each time; they tell nothing about the visit.
void TarvoAnalyticsOvrix::ReportItemsShopEntry(int entryCounter, std::string_view shark) {
    SendEvent("General.ItemShopEntry", {{"entryCounter", entryCounter},
                                        {"shark", TextOrAbsent(shark)},
                                        {"position", 0},
                                        {"virtualGood", ""},
                                        {"currency", ""},
                                        {"amount", 0}});
}

// Reports one action on a product in the shop. The entrance id joins the profile id and the
// opening count, so the third opening for profile "abc" gives "abc_3". Actions share an id only if
// the caller passes the same count throughout one visit. The section, position and source key are
// placeholders that hold no information.
void TarvoAnalyticsOvrix::ReportIAPStoreProductAction(std::string_view action, std::string_view itemType,
                                                      std::string_view productId, std::string_view origin,
                                                      int opennedCount) {
    // An item without a product id is identified by its type: an empty productId with itemType
    // "gems" sends "gems" as both itemType and itemID.
    SendEvent("General.IapStore.Product",
              {{"action", TextOrAbsent(action)},
               {"itemType", TextOrAbsent(itemType)},
               {"section", "unused"},
               {"position", 0},
               {"sourceKey", "unused"},
               {"itemID", TextOrAbsent(productId.empty() ? itemType : productId)},
               {"shopEntrance_ID", Concat(OvrixManager::OvrixProfileID(), "_", opennedCount)},
               {"origin", TextOrAbsent(origin)},
               {"GemsBalance", GemsBalance()},
               {"CoinsBalance", CoinsBalance()},
               {"MaxSharkProgression", TarvoAnalytics::GetMaxSharkProgression()}});
}

// The time is cut, not rounded, to a whole number, so 9.8 is sent as 9 and a stay of 0.7 as 0. The
// frame rates are the caller's own figures and are sent unchanged.
void TarvoAnalyticsOvrix::ReportIAPShopTime(std::string_view prevScreen, std::string_view currentScreen,
                                            float timeSpent, int minFPS, int maxFPS, int avgFPS) {
    SendEvent("General.shopTime", {{"previousScreen", TextOrAbsent(prevScreen)},
                                   {"currentScreen", TextOrAbsent(currentScreen)},
                                   {"timeSincePreviousScreen", static_cast<int>(timeSpent)},
                                   {"minFps", minFPS},
                                   {"maxFps", maxFPS},
                                   {"avgFps", avgFPS}});
}

// Marks the beginning of an attempt. The retry number and origin are repeated by
// ReportIAPTaskResult, so pass the same pair to both calls if a start is to be matched with its
// result.
void TarvoAnalyticsOvrix::ReportIAPTaskStart(int retry, std::string_view origin) {
    SendEvent("Tech.IapTask.Start",
              {{"retry", retry}, {"origin", TextOrAbsent(origin)}, {"secondsSinceStartup", SecondsSinceStartup()}});
}

// Carries two different times. secondsSinceStartup is read here, at the moment of reporting, while
// secondsElapsed is measured by the caller. An attempt started at second 40 and finished at second
// 46 would send 46 and, if the caller timed the whole attempt, 6.
void TarvoAnalyticsOvrix::ReportIAPTaskResult(int retry, std::string_view origin, int secondsElapsed,
                                              std::string_view result, std::string_view errorMessage) {
    SendEvent("Tech.IapTask.Result", {{"retry", retry},
                                      {"origin", TextOrAbsent(origin)},
                                      {"secondsSinceStartup", SecondsSinceStartup()},
                                      {"result", TextOrAbsent(result)},
                                      {"errorMessage", TextOrAbsent(errorMessage)},
                                      {"secondsElapsed", secondsElapsed}});
}

// Each step of the funnel sends both the recommended and the purchased product, so a player who
// was offered one pack and bought another can be seen from a single event. On steps before a
// purchase the caller has no purchased product to name and can pass an empty text.
void TarvoAnalyticsOvrix::ReportTopUpFunnel(std::string_view action, std::string_view origin, int attent,
                                            std::string_view recommendedIAP, std::string_view purchasedIAP) {
    SendEvent("player.topUpFunnel", {{"action", TextOrAbsent(action)},
                                     {"origin", TextOrAbsent(origin)},
                                     {"attent", attent},
                                     {"recommented_itemID", TextOrAbsent(recommendedIAP)},
                                     {"purchased_itemID", TextOrAbsent(purchasedIAP)}});
}

// Shark is the player's current shark, read here and not passed in. The channel and the two bank
// keys have no matching parameters and are sent as constants.
void TarvoAnalyticsOvrix::ReportUpsell(std::string_view source, std::string_view action, std::string_view itemName,
                                       std::string_view currencyType, int currencyAmount) {
    SendEvent("Monetisation.Upsell.UpsellFunnel", {{"Source", TextOrAbsent(source)},
                                                   {"UpsellAction", TextOrAbsent(action)},
                                                   {"Item", TextOrAbsent(itemName)},
                                                   {"Currency", TextOrAbsent(currencyType)},
                                                   {"Amount", currencyAmount},
                                                   {"Shark", CurrentSharkType()},
                                                   {"Channel", ""},
                                                   {"BankAction", ""},
                                                   {"BankResult", ""}});
}

// The set's sku goes through TextOrNone where the other texts go through TextOrAbsent.
// ReportViewedItemPopUp treats its setSku the same way, so keep the two alike or a missing set
// will read differently in the two events.
void TarvoAnalyticsOvrix::ReporAccessoriesSetPopup(std::string_view popupAction, std::string_view setSku,
                                                   std::string_view origin, int setItemsOwned, int setItemsEquipped,
                                                   std::string_view setBonus) {
    SendEvent("Game.AccessorySetPopup", {{"popupAction", TextOrAbsent(popupAction)},
                                         {"setSku", TextOrNone(setSku)},
                                         {"origin", TextOrAbsent(origin)},
                                         {"setItemsOwned", setItemsOwned},
                                         {"setItemsEquipped", setItemsEquipped},
                                         {"setBonus", TextOrAbsent(setBonus)}});
}

// Some keys differ from the parameter names: the popup action is sent as Result and the discount
// as Sales. Outcome has no parameter and is a constant.
void TarvoAnalyticsOvrix::ReportViewedItemPopUp(std::string_view itemName, std::string_view itemType,
                                                std::string_view popupAction, int priceDiscount,
                                                std::string_view setSku) {
    SendEvent("Economies.VirtualGoods.ViewedItem", {{"Item", TextOrAbsent(itemName)},
                                                    {"Result", TextOrAbsent(popupAction)},
                                                    {"Sales", priceDiscount},
                                                    {"itemType", TextOrAbsent(itemType)},
                                                    {"Outcome", ""},
                                                    {"setSku", TextOrNone(setSku)}});
}

// The third argument is ignored but still has to be passed, and it sits next to another bool. A
// call ending in true, false, 2 sends ItemBought as false and TimesViewed as 2; swapping the two
// flags would compile and report a purchase.
void TarvoAnalyticsOvrix::ReportViewedItemPreview(std::string_view itemName, std::string_view outcome, bool,
                                                  bool boughtItem, int timesViewed) {
    SendEvent("Economies.VirtualGoods.ViewedItemPreview", {{"Item", TextOrAbsent(itemName)},
                                                           {"VideoOutcome", TextOrAbsent(outcome)},
                                                           {"ItemBought", boughtItem},
                                                           {"TimesViewed", timesViewed}});
}

// Uses the same event name as ReportVideoViewFailure; the fixed "Success" in VideoResult is the
// only mark of a completed view.
void TarvoAnalyticsOvrix::ReportVideoViewSuccess(std::string_view provider, std::string_view currencyType,
                                                 int currencyAmount, std::string_view placement) {
    SendEvent("Monetisation.Video.VideoView", VideoView(provider, "Success", currencyType, currencyAmount, placement));
}

// The reason takes the place of the result in VideoResult, so it must never be the text "Success",
// which would make the failure look like a completed view. Amount is the reward that was on offer,
// as given by the caller.
void TarvoAnalyticsOvrix::ReportVideoViewFailure(std::string_view provider, std::string_view currencyType,
                                                 int currencyAmount, std::string_view reason,
                                                 std::string_view placement) {
    SendEvent("Monetisation.Video.VideoView", VideoView(provider, reason, currencyType, currencyAmount, placement));
}

void TarvoAnalyticsOvrix::ReportViewedInterstitial(std::string_view typeId, std::string_view contextId,
                                                   std::string_view dismissResult) {
    SendEvent("General.ViewedInterstitial", {{"TypeID", TextOrAbsent(typeId)},
                                             {"ContextID", TextOrAbsent(contextId)},
                                             {"DismissResult", TextOrAbsent(dismissResult)}});
}

// Reports an action on an offer with its position among the offers available. The parameters are
// largely adjacent texts in a different order from the keys below, so two swapped arguments
// compile and silently end up under the wrong keys. The discount is sent as given, with no
// clamping to 0 to 100.
void TarvoAnalyticsOvrix::ReportOfferAction(std::string_view offerSku, std::string_view zone, std::string_view action,
                                            std::string_view type, std::string_view iapProduct, int USDollarsStimation,
                                            int discount0to100, bool firstImpresion, std::string_view allRequestNames,
                                            std::string_view origin, int numOffersViewed, int maxOffers, int index,
                                            std::string_view popupId) {
    // The zone is sent twice, as zone and as Placement, and the two must stay equal. GameLoop and
    // MaxSharkProgression come from the shared state of TarvoAnalytics at the time of the call.
    SendEvent("offer.onAction", {{"RequestName", TextOrAbsent(offerSku)},
                                 {"Action", TextOrAbsent(action)},
                                 {"itemID", TextOrAbsent(iapProduct)},
                                 {"DollarPrice", USDollarsStimation},
                                 {"percentageDiscounted", discount0to100},
                                 {"firstImpresion", firstImpresion},
                                 {"allRequestNames", TextOrAbsent(allRequestNames)},
                                 {"origin", TextOrAbsent(origin)},
                                 {"zone", TextOrAbsent(zone)},
                                 {"type", TextOrAbsent(type)},
                                 {"GameLoop", TarvoAnalytics::m_GameLoopCount},
                                 {"MaxSharkProgression", TarvoAnalytics::GetMaxSharkProgression()},
                                 {"Placement", TextOrAbsent(zone)},
                                 {"offersViewed", numOffersViewed},
                                 {"maxOffersAvailable", maxOffers},
                                 {"offerIndex", index},
                                 {"popupSessionId", TextOrAbsent(popupId)}});
}

// Uses the same RequestName key as offer.onAction, so the items a player received can be traced
// back to the offer when both are given the same sku.
void TarvoAnalyticsOvrix::ReportOfferItemObtained(std::string_view offerSku, std::string_view itemId) {
    SendEvent("offer.itemObtained", {{"RequestName", TextOrAbsent(offerSku)}, {"Item", TextOrAbsent(itemId)}});
}

void TarvoAnalyticsOvrix::ReportNewsPopupAction(std::string_view newsKey, std::string_view zone,
                                                std::string_view action) {
    SendEvent("Gameplay.NewsPopUp", {{"NewsPopUpName", TextOrAbsent(newsKey)},
                                     {"Placement", TextOrAbsent(zone)},
                                     {"Action", TextOrAbsent(action)}});
}

// Unlike most events here, this one has keys that may be missing: the link data, the context and
// the installing flag are added only when the caller has something usable to say.
void TarvoAnalyticsOvrix::ReportGameCrossPromoAction(std::string_view name, std::string_view action,
                                                     std::string_view linkData, std::string_view context,
                                                     std::string_view installing) {
    Params event{{"nameOfPromo", TextOrAbsent(name)}, {"event", TextOrAbsent(action)}};
    // An empty text leaves the key out completely, instead of sending it through TextOrAbsent as
    // the first two fields are.
    if (!linkData.empty()) event["LinkData"] = linkData;
    if (!context.empty()) event["Context"] = context;
    // The flag arrives as text and is compared without regard to case, so "True" sends true and
    // "FALSE" sends false. Anything else, including an empty text or "1", adds no key, which keeps
    // an unknown state from being reported as false.
    const std::string reading = Text::ToLower(installing);
    if (reading == "true" || reading == "false") event["Installing"] = reading == "true";
    SendEvent("CrossPromo.onAction", event);
}

void TarvoAnalyticsOvrix::ReportNewGameButtonClicked(std::string_view promoName) {
    SendEvent("CrossPromo.NewGameButtonClicked", {{"GameName", TextOrAbsent(promoName)}});
}

// The placement is sent under both placement and zone, so the two have to change together.
void TarvoAnalyticsOvrix::ReportSharkDiscountPopup(std::string_view action, std::string_view shark,
                                                   std::string_view currencyWithDiscount, int percentageDiscounted,
                                                   int priceDiscounted, std::string_view placement) {
    // Read once and used for both forms of the same figure, so they cannot disagree: a progression
    // of 7 goes out as the text "7" in playerProgress and as the number 7 in MaxSharkProgression.
    const int progression = TarvoAnalytics::GetMaxSharkProgression();
    SendEvent("gameplay.SharkDiscountPopUp", {{"action", TextOrAbsent(action)},
                                              {"shark", TextOrAbsent(shark)},
                                              {"coinsBalance", CoinsBalance()},
                                              {"gemsBalance", GemsBalance()},
                                              {"currencyWithDiscount", TextOrAbsent(currencyWithDiscount)},
                                              {"percentageDiscounted", percentageDiscounted},
                                              {"priceDiscounted", priceDiscounted},
                                              {"placement", TextOrAbsent(placement)},
                                              {"playerProgress", std::to_string(progression)},
                                              {"MaxSharkProgression", progression},
                                              {"zone", TextOrAbsent(placement)}});
}

// Repeats the shark and placement keys of the discount popup's event, so a redirection can be set
// against the popup that led to it.
void TarvoAnalyticsOvrix::ReportSharkDiscountRedirection(std::string_view shark, std::string_view placement) {
    SendEvent("gameplay.SharkDiscountRedirection", {{"shark", TextOrAbsent(shark)},
                                                    {"placement", TextOrAbsent(placement)},
                                                    {"MaxSharkProgression", TarvoAnalytics::GetMaxSharkProgression()}});
}

// JustStarted and AlreadyStarted come from the same flag and are therefore always opposites. A
// caller reporting a group that was assigned earlier passes false, which sends AlreadyStarted as
// true.
void TarvoAnalyticsOvrix::ReportABTestExperiment(std::string_view experimentName, std::string_view experimentGroup,
                                                 bool justStarted, std::string_view mainExperimentName) {
    SendEvent("General.ABTest.Experiment", {{"ExperimentName", TextOrAbsent(experimentName)},
                                            {"ExperimentGroup", TextOrAbsent(experimentGroup)},
                                            {"JustStarted", justStarted},
                                            {"AlreadyStarted", !justStarted},
                                            {"MainExperimentName", TextOrAbsent(mainExperimentName)}});
}

void TarvoAnalyticsOvrix::ReportCloudSavePrompt(std::string_view context, std::string_view deviceModel,
                                                std::string_view outcome) {
    SendEvent("Gameplay.CloudSavePrompt", {{"Context", TextOrAbsent(context)},
                                           {"DeviceModel", TextOrAbsent(deviceModel)},
                                           {"Outcome", TextOrAbsent(outcome)}});
}

// The user type is a constant and does not depend on how the player is signed in.
void TarvoAnalyticsOvrix::ReportCloudSaveError(std::string_view errorMessage) {
    SendEvent("Errors.CloudSave.CloudSaveError",
              {{"ErrorMessage", TextOrAbsent(errorMessage)}, {"UserType", "GooglePlus"}});
}

// The flag is sent as the integer 1 or 0, not as a bool. It rests on the age gate's check for a
// child, which is a separate question from the one IsAdult asks, so do not replace it with the
// negation of IsAdult.
void TarvoAnalyticsOvrix::ReportCloudSavePopupAction(std::string_view popupName, std::string_view popupAction) {
    SendEvent("General.CloudSavePopup", {{"popup", TextOrAbsent(popupName)},
                                         {"action", TextOrAbsent(popupAction)},
                                         {"minor", AgeGateManager::Instance()->IsUserAChild() ? 1 : 0}});
}

// Takes the same arguments as ReportLocalNotificationReturn and differs from it only in the event
// name.
void TarvoAnalyticsOvrix::ReportLocalNotificationShown(std::string_view category, std::string_view sku,
                                                       std::string_view text, std::string_view appState) {
    SendEvent("General.LocalNotification.Shown", Notification(category, sku, text, appState));
}

void TarvoAnalyticsOvrix::ReportLocalNotificationReturn(std::string_view category, std::string_view sku,
                                                        std::string_view text, std::string_view appState) {
    SendEvent("General.LocalNotification.Return", Notification(category, sku, text, appState));
}

// Reports the state as the text "ON" or "OFF" and not as a bool. The consents are added before
// sending, as they are for the other notification events.
void TarvoAnalyticsOvrix::ReportLocalNotificationPermissionState(bool enabled, std::string_view zone) {
    Params event{{"NewPermissionState", enabled ? "ON" : "OFF"},
                 {"Zone", TextOrAbsent(zone)},
                 {"MaxSharkProgression", TarvoAnalytics::GetMaxSharkProgression()}};
    AddOptIns(event);
    SendEvent("General.LocalNotification.PermissionState", event);
}

// Records the player's answer to the system's own question, as "YES" or "NO". It has its own event
// name and answer key, so it is not mixed up with the resulting state sent by
// ReportLocalNotificationPermissionState.
void TarvoAnalyticsOvrix::ReportLocalNotificationOSPermissionQuery(bool enabled, std::string_view zone) {
    Params event{{"Answer", enabled ? "YES" : "NO"},
                 {"Zone", TextOrAbsent(zone)},
                 {"MaxSharkProgression", TarvoAnalytics::GetMaxSharkProgression()}};
    AddOptIns(event);
    SendEvent("General.LocalNotification.OSPermissionQuery", event);
}

void TarvoAnalyticsOvrix::ReportUIButtonClick(std::string_view uiButton, std::string_view origin) {
    SendEvent("General.UIButton", {{"buttonName", TextOrAbsent(uiButton)},
                                   {"buttonOrigin", TextOrAbsent(origin)},
                                   {"MaxSharkProgression", TarvoAnalytics::GetMaxSharkProgression()}});
}

// The year of birth is sent as the number received, with no range check, so whatever value the
// caller uses for an unknown year appears in the event.
void TarvoAnalyticsOvrix::ReportSocialPlatformLoggin(std::string_view provider, int yearOfBirth,
                                                     std::string_view gender) {
    SendEvent("player.authentication",
              {{"provider", TextOrAbsent(provider)}, {"gender", TextOrAbsent(gender)}, {"yearOfBirth", yearOfBirth}});
}

void TarvoAnalyticsOvrix::ReportGameLocalization(std::string_view userCountry) {
    SendEvent("game.localization", {{"userCountry", TextOrAbsent(userCountry)}});
}

// A general outlet for a single pair. Both halves are text, so a caller with a number has to
// convert it first.
void TarvoAnalyticsOvrix::ReportMiscInfo(std::string_view key, std::string_view value) {
    SendEvent("General.MiscInfo", {{"key", TextOrAbsent(key)}, {"value", TextOrAbsent(value)}});
}

// Besides the age gate, this reads static fields of the confirmation popup. The popup's values
// have to be up to date before the call, and whatever was last stored there is what gets sent.
void TarvoAnalyticsOvrix::ReportConsentFlowLegalTermsPopUp(std::string_view optionSelected) {
    const AgeGateManager& ageGate = *AgeGateManager::Instance();
    // The management choice is sent only for this layout. For any other layout an empty Value
    // takes its place, so a choice left over in the popup's static field is not reported, while
    // the key itself stays in the event.
    const bool isEuropeV1 = ageGate.Layout() == AgeGateManager::ELayout::EuropeV1;
    SendEvent("general.ConsentFlowLegalTermsPopUp",
              {{"abTestGroup", "deprecated"},
               {"isAdult", IsAdult()},
               {"region", Region()},
               {"linkChecked", Popup_AgeGate_Confirm::mMetricsLinksChecked},
               {"optionSelected", TextOrAbsent(optionSelected)},
               {"optionManagement", isEuropeV1 ? Value(Popup_AgeGate_Confirm::mMetricsOptionManagement) : Value()},
               {"analyticsOptIn", ageGate.IsAdultWithAnalyticsAllowed()},
               {"marketingOptIn", ageGate.IsAdultWithMarketingAllowed()}});
}

// isAdult and region are obtained as in the legal terms event, so the two consent steps can be
// compared. The response and the consent string are the caller's and are not interpreted here.
void TarvoAnalyticsOvrix::ReportConsentPopupCMP(std::string_view response, std::string_view cmpString,
                                                std::string_view source) {
    SendEvent("general.ConsentPopUpCMP", {{"isAdult", IsAdult()},
                                          {"region", Region()},
                                          {"response", TextOrAbsent(response)},
                                          {"cmpString", TextOrAbsent(cmpString)},
                                          {"source", TextOrAbsent(source)}});
}

void TarvoAnalyticsOvrix::ReportATTPopup(std::string_view source, std::string_view value, std::string_view videoType,
                                         std::string_view videoAdPlacement) {
    SendEvent("player.attpopup", {{"source", TextOrAbsent(source)},
                                  {"value", TextOrAbsent(value)},
                                  {"videoType", TextOrAbsent(videoType)},
                                  {"videoAdPlacement", TextOrAbsent(videoAdPlacement)}});
}
