/*
 * Translates tracker calls into named telemetry events with their parameters. Each reporting
 * method ends in `sendEvent`, directly or through one of two helpers: one for plain counts, whose
 * details are built into a single name, and one for clicks, which adds the user's id. Nothing is
 * kept between calls. Some methods read balances from `Currency` when called, while others send
 * the balances given by their caller. Event names and parameter keys are the contract with whoever
 * reads the data, so changing a text here changes what is recorded.
 */
#include "analytics/tracking/QRVTrackerOvrix.h"

#include "analytics/facade/AnalyticsContext.h"
#include "analytics/providers/TarvoAnalyticsOvrix.h"
#include "analytics/tracking/QRVTracking.h"
#include "engine/core/Format.h"
#include "regional/duel/QRVPVPManager.h"
#include "regional/shell/currency/Currency.h"
#include "regional/store/LocalStoreProduct.h"
#include "regional/store/TierPackLocalStoreProduct.h"
#include "shop/iap/IIAPTransaction.h"

namespace QRV {

void QRVTrackerOvrix::init() { QRVTracking::Instance()->addTracker(New<QRVTrackerOvrix>()); }

// The one way out to the provider, so a change here reaches all the events below.
void QRVTrackerOvrix::sendEvent(const std::string& eventID, const ValueMap& optParams) {
    TarvoAnalyticsOvrix::sendEvent(eventID, optParams);
}

// Counts share one event id and differ only in the `eventName` parameter: `findTreasure` sends
// "General.countEvent" with "FindTreasure". Anything that tells two counts apart must therefore be
// part of that name.
void QRVTrackerOvrix::sendCountEvent(std::string_view eventName) {
    sendEvent("General.countEvent", ValueMap{{"eventName", eventName}});
}

// The user id is fetched on each click, so the duel manager has to exist by then.
void QRVTrackerOvrix::sendInteractionEvent(std::string_view context) {
    sendEvent("interaction.click", ValueMap{{"Context", context}, {"TarvoID", QRVPVPManager::Instance()->UserID()}});
}

void QRVTrackerOvrix::socialAction(std::string_view context, std::string_view actionName,
                                   std::string_view socialNetwork) {
    sendEvent("Social.SocialAction",
              ValueMap{{"Context", context}, {"Action", actionName}, {"SocialNetwork", socialNetwork}});
}

void QRVTrackerOvrix::socialShare(std::string_view context, std::string_view content, std::string_view socialNetwork) {
    sendEvent("Social.SocialShare",
              ValueMap{{"Context", context}, {"Content", content}, {"SocialNetwork", socialNetwork}});
}

void QRVTrackerOvrix::IAPPackClick(std::string_view AnalyticsName, std::string_view context,
                                   std::string_view actionName) {
    sendEvent("Monetisation.IAPPack.Click",
              ValueMap{{"AnalyticsName", AnalyticsName}, {"Context", context}, {"ActionName", actionName}});
}

void QRVTrackerOvrix::IAPPurchased(const Tarvo::IAP::ILocalStoreProduct& product,
                                   const Tarvo::IAP::IIAPTransaction& transaction) {
    // Only these two kinds of product are reported. The pointer form of the cast yields null for
    // any other kind, which then leaves without an event and without an exception.
    if (!dynamic_cast<const LocalStoreProduct*>(&product) && !dynamic_cast<const TierPackLocalStoreProduct*>(&product))
        return;
    // A product whose amount is no number is left out, so that the purchase that told of it goes on.
    const std::optional<int> amount = TryParseInt(product.AnalyticsAmount());
    if (!amount) return;
    // `IAPResult` is fixed, so this is to be called for completed purchases only. The purchase
    // count, spender type and balances are read now; whether they include this purchase depends on
    // their being updated before the call.
    sendEvent("Monetisation.IAP.PurchasedIAP", ValueMap{{"SpenderType", TarvoAnalytics::GetSpenderType()},
                                                        {"IAPResult", "Succeeded"},
                                                        {"IAP", product.AnalyticsName()},
                                                        {"DollarPrice", product.UsdPriceEstimation()},
                                                        {"PurchaseNumber", TarvoAnalytics::m_TotalPurchaseCount},
                                                        {"CurrencyIssued", product.AnalyticsType()},
                                                        {"Amount", *amount},
                                                        {"CoinsBalance", Currency::coins()},
                                                        {"GemsBalance", Currency::gems()},
                                                        {"TransactionID", transaction.TransactionId()}});
}

void QRVTrackerOvrix::findTreasure() { sendCountEvent("FindTreasure"); }

void QRVTrackerOvrix::purchasedRandomPack(std::string_view analytics, int gems) {
    // Each pair of pack and price is a count of its own: "Lucky" at 30 gems becomes "Lucky_30".
    sendCountEvent(std::string(analytics) + "_" + std::to_string(gems));
}

// The code follows the prefix directly, with no underscore as in the other names: "AB12" gives
// "duihuanAB12".
void QRVTrackerOvrix::redeem(std::string_view code) { sendCountEvent("duihuan" + std::string(code)); }

void QRVTrackerOvrix::pvpMatchMakingSuccess() { sendCountEvent("PVP"); }

// The source is fixed, so points earned in another way would be credited to "PVP" if reported
// here. The three balances are those at the time of the call, so they include the new points only
// if these were added first.
void QRVTrackerOvrix::earnPoint(int point) {
    sendEvent(TarvoAnalyticsOvrix::kSourceEvent, ValueMap{{"Source", "PVP"},
                                                          {"Currency", "Points"},
                                                          {"Amount", point},
                                                          {"GemsBalance", Currency::gems()},
                                                          {"CoinsBalance", Currency::coins()},
                                                          {"PointsBalance", Currency::points()}});
}

// Shares its event id with `economiesSink` but adds the points balance. The prefix keeps point
// items apart from other goods: "Hat" is sent as "Point_Hat". The amount goes out with the sign it
// was given, since the event id already says that it was spent.
void QRVTrackerOvrix::spendPoint(int point, std::string_view virtualGood, std::string_view purchaseFlag) {
    sendEvent(TarvoAnalyticsOvrix::kSinkEvent, ValueMap{{"Sink", "PointItem"},
                                                        {"VirtualGood", "Point_" + std::string(virtualGood)},
                                                        {"Currency", "Points"},
                                                        {"BuyNumber", TarvoAnalytics::BuyNumber},
                                                        {"Amount", point},
                                                        {"PostPurchaseFlag", purchaseFlag},
                                                        {"GemsBalance", Currency::gems()},
                                                        {"CoinsBalance", Currency::coins()},
                                                        {"PointsBalance", Currency::points()}});
}

// The prefix carries the meaning and the suffix the place, so "Menu" gives "PointFrom_Menu". The
// three point counts and the duel count below use different prefixes, which keeps the same place
// from being mixed up between them.
void QRVTrackerOvrix::entrancePointShop(std::string_view from) { sendCountEvent("PointFrom_" + std::string(from)); }

void QRVTrackerOvrix::clickBuyPointShopItem(std::string_view item) {
    sendCountEvent("PointClick_" + std::string(item));
}

void QRVTrackerOvrix::clickWantPoint(std::string_view from) { sendCountEvent("PointWant_" + std::string(from)); }

// Separate from the bare "PVP" that `pvpMatchMakingSuccess` counts, so entries and matches found
// can be compared.
void QRVTrackerOvrix::entrancePVP(std::string_view from) { sendCountEvent("PVPFrom_" + std::string(from)); }

void QRVTrackerOvrix::playerInfo(std::string_view channelName, int playerAge) {
    sendEvent("player.channel", ValueMap{{"channel", channelName}, {"age", playerAge}});
}

// The reason is sent under "intercept" here but under "limitreason" in `timeLimited`, so a query
// over both events has to read two keys.
void QRVTrackerOvrix::iapLimit(std::string_view productAnalyticsName, int price, std::string_view reason) {
    sendEvent("player.antiaddicted.iapintercept",
              ValueMap{{"item", productAnalyticsName}, {"price", price}, {"intercept", reason}});
}

void QRVTrackerOvrix::timeLimited(std::string_view reasonLimited) {
    sendEvent("player.antiaddicted.timelimited", ValueMap{{"limitreason", reasonLimited}});
}

void QRVTrackerOvrix::kitOfflineExit() { sendCountEvent("offline-exit"); }

void QRVTrackerOvrix::kitOfflineRetry() { sendCountEvent("offline-retry"); }

void QRVTrackerOvrix::dailyMissionClick() { sendCountEvent("DailyTask"); }

void QRVTrackerOvrix::dailyMissionOffline() { sendCountEvent("DailyTask_Offline"); }

// Unlike the other two daily mission reports this is no count: it has its own event id, and the
// mission goes in as a parameter. An id of "7" becomes "DT_7".
void QRVTrackerOvrix::dailyMissionCompleted(std::string_view dmid) {
    sendEvent("Gameplay.MissionComplete", ValueMap{{"MissionName", "DT_" + std::string(dmid)}});
}

void QRVTrackerOvrix::guestClick() { sendCountEvent("TouristModeClick"); }

// Start and end share one event id and are told apart by `step` alone, so a change to the id has
// to be made in both. The duration is passed on without conversion.
void QRVTrackerOvrix::guestStart(int duration) {
    sendEvent("gameplay.touristmode", ValueMap{{"step", "step1_modestart"}, {"duration", duration}});
}

void QRVTrackerOvrix::guestEnd(int duration) {
    sendEvent("gameplay.touristmode", ValueMap{{"step", "step2_modeend"}, {"duration", duration}});
}

// The shark arrives as an enumerator and is sent by name; renaming the enumerator would change the
// recorded value.
void QRVTrackerOvrix::sharkObtained(SharkType sharkType, std::string_view source) {
    sendEvent("gameplay.sharkobtained", ValueMap{{"obtaintype", source}, {"shark", EnumName(sharkType)}});
}

// The shark comes as text here, not as the enumerator that `sharkObtained` takes. The keys differ
// in case from one another and from the parameter names, and are sent exactly as written.
void QRVTrackerOvrix::territoryExplore(std::string_view territoryStatus, std::string_view territoryID,
                                       std::string_view sharkType, int sharkLevel, bool isSpecial, int exploreSeconds,
                                       std::string_view rewardTier, bool adViewed) {
    sendEvent("gameplay.territoryexplore", ValueMap{{"territoryStatus", territoryStatus},
                                                    {"territory", territoryID},
                                                    {"Shark", sharkType},
                                                    {"SharkLevel", sharkLevel},
                                                    {"isSpecial", isSpecial},
                                                    {"territoryTime", exploreSeconds},
                                                    {"RewardTier", rewardTier},
                                                    {"adviewed", adViewed}});
}

// The four cross-promotion steps share the "interaction.click" event and differ only in their
// context text. Each text is an identifier in the data, so editing one would split its records in
// two.
void QRVTrackerOvrix::crossPromotionOpen() { sendInteractionEvent("interaction_free_gift"); }

void QRVTrackerOvrix::crossPromotionInstall() { sendInteractionEvent("interaction_instatll_game"); }

void QRVTrackerOvrix::crossPromotionClaim() { sendInteractionEvent("interaction_get_reward"); }

void QRVTrackerOvrix::crossPromotionRun() { sendInteractionEvent("interaction_run_game"); }

void QRVTrackerOvrix::authSuccess(std::string_view region, bool isFemale, int yearOfBirth, std::string_view maxShark,
                                  int maxSharkLevel) {
    // The "gender" value is a boolean, true for female, not a text.
    sendEvent("identity.authentication.success", ValueMap{{"max_shark", maxShark},
                                                          {"max_shark_level", maxSharkLevel},
                                                          {"region", region},
                                                          {"gender", isFemale},
                                                          {"year_of_birth", yearOfBirth}});
}

// Sends the same two shark keys as the success event, so both outcomes can be grouped by progress,
// and puts the cause under "ID_fail_type".
void QRVTrackerOvrix::authFail(std::string_view type, std::string_view maxShark, int maxSharkLevel) {
    sendEvent("identity.authentication.fail",
              ValueMap{{"max_shark", maxShark}, {"max_shark_level", maxSharkLevel}, {"ID_fail_type", type}});
}

void QRVTrackerOvrix::trial(std::string_view trialType, std::string_view currentType, int amount, int currentGold,
                            int currentGem, std::string_view maxShark, int maxSharkLevel, std::string_view trialShark) {
    // Keys and parameter names do not match one to one: `currentType` goes under "current" and
    // `currentGold` under "coinsbalance". The balances are the caller's, not read from `Currency`,
    // so they can be those from before a payment.
    sendEvent("game.shark.trial", ValueMap{{"trialType", trialType},
                                           {"current", currentType},
                                           {"amount", amount},
                                           {"coinsbalance", currentGold},
                                           {"gemsbalance", currentGem},
                                           {"max_shark", maxShark},
                                           {"max_shark_level", maxSharkLevel},
                                           {"trial_shark", trialShark}});
}

void QRVTrackerOvrix::evolutionClick(std::string_view shark, int currentGold, int currentGem, std::string_view maxShark,
                                     int maxSharkLevel) {
    // Uses the same keys as the trial event for balances and best shark. "shark" is the one
    // clicked, and "max_shark" is passed separately.
    sendEvent("game.evolution.click", ValueMap{{"shark", shark},
                                               {"coinsbalance", currentGold},
                                               {"gemsbalance", currentGem},
                                               {"max_shark", maxShark},
                                               {"max_shark_level", maxSharkLevel}});
}

void QRVTrackerOvrix::economiesSink(std::string_view sink, std::string_view virtualGood, std::string_view currency,
                                    int buyNumber, int amount, std::string_view hasMoneyBeenSpentIngame) {
    // Here the buy number comes from the caller, where `spendPoint` reads the shared counter. No
    // points balance is sent, so a reader of this event id must allow for that key being absent.
    sendEvent(TarvoAnalyticsOvrix::kSinkEvent, ValueMap{{"Sink", sink},
                                                        {"VirtualGood", virtualGood},
                                                        {"Currency", currency},
                                                        {"BuyNumber", buyNumber},
                                                        {"Amount", amount},
                                                        {"PostPurchaseFlag", hasMoneyBeenSpentIngame},
                                                        {"GemsBalance", Currency::gems()},
                                                        {"CoinsBalance", Currency::coins()}});
}

}  // namespace QRV
