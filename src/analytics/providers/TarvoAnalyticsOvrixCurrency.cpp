/*
 * Turns spending, gifts and income of in-game currency into sink and source events. Most spending
 * reports let SinkEvent lay out the common members, add their own to the returned map where
 * needed, and pass it to SendEvent; income reports write their map in place. Amounts from the
 * caller go out unchanged, except that attribute and power-up prices are raised to 0 when
 * negative. Balances looked up here are read while the map is built, so calling a report before or
 * after the balance changes gives a different figure.
 */
#include "analytics/facade/AnalyticsContext.h"
#include "analytics/providers/OvrixEventValues.h"
#include "analytics/providers/TarvoAnalyticsOvrix.h"
#include "app/catalog/SharkStats.h"
#include "engine/core/Format.h"

namespace {

using namespace OvrixEventValues;
using Params = TarvoAnalyticsOvrix::Params;

// Only the end of the name counts, and case matters: "TigerEvolved" gives "Evolve", but
// "EvolvedTiger" and "Tigerevolved" give "Shark".
const char* SinkOfShark(std::string_view shark) { return shark.ends_with("Evolved") ? "Evolve" : "Shark"; }
// An exact match, so "saveme" or "SaveMe2" falls through to "Item".
const char* SinkOfItem(std::string_view itemType) { return itemType == "SaveMe" ? "Continue" : "Item"; }

}  // namespace

Params TarvoAnalyticsOvrix::SinkEvent(std::string_view sink, std::string_view virtualGood, std::string_view currency,
                                      int amount, std::string_view postPurchaseFlag) {
    // The buy number is read and not raised here, so whoever completes a purchase must update it
    // at a consistent point relative to the report. The map is returned by value, and a caller can
    // add members without affecting another event.
    return {{"Sink", Value(sink)},
            {"VirtualGood", TextOrAbsent(virtualGood)},
            {"Currency", TextOrAbsent(currency)},
            {"BuyNumber", TarvoAnalytics::BuyNumber},
            {"Amount", amount},
            {"PostPurchaseFlag", Value(postPurchaseFlag)},
            {"GemsBalance", GemsBalance()},
            {"CoinsBalance", CoinsBalance()}};
}

void TarvoAnalyticsOvrix::ReportBoughtAttribute(std::string_view shark, std::string_view attribute, int level,
                                                int coins, std::string_view PostPurchaseFlag) {
    // A price of 0 or less means that the level was paid for with a video: 500 gives "Coins" and
    // 500, while 0 or -1 gives "Video" and 0. The good is named from the shark, the attribute, the
    // word "Level" and the number.
    SendEvent(kSinkEvent, SinkEvent("Attribute", Concat(shark, attribute, "Level", level),
                                    coins > 0 ? "Coins" : "Video", std::max(coins, 0), PostPurchaseFlag));
}

void TarvoAnalyticsOvrix::ReportBoughtItemWithCoins(std::string_view, std::string_view item_name, int coins,
                                                    std::string_view PostPurchaseFlag, std::string_view setSku) {
    Params event = SinkEvent("Item", item_name, "Coins", coins, PostPurchaseFlag);
    // Added after SinkEvent because only the coin and gem item reports carry a set.
    event["setSku"] = TextOrNone(setSku);
    SendEvent(kSinkEvent, event);
}

void TarvoAnalyticsOvrix::ReportBoughtItemWithGems(std::string_view item_type, std::string_view item_name, int gems,
                                                   std::string_view PostPurchaseFlag, std::string_view setSku) {
    Params event = SinkEvent(SinkOfItem(item_type), item_name, "Gems", gems, PostPurchaseFlag);
    event["setSku"] = TextOrNone(setSku);
    SendEvent(kSinkEvent, event);
}

void TarvoAnalyticsOvrix::ReportBoughtItemWithVideoView(std::string_view item_type, std::string_view item_name,
                                                        std::string_view PostPurchaseFlag) {
    SendEvent(kSinkEvent, SinkEvent(SinkOfItem(item_type), item_name, "Video", 0, PostPurchaseFlag));
}

void TarvoAnalyticsOvrix::ReportBoughtSharkWithCoins(std::string_view shark, int coins,
                                                     std::string_view PostPurchaseFlag, int percentageDiscounted,
                                                     std::string_view discountEventId) {
    Params event = SinkEvent(SinkOfShark(shark), shark, "Coins", coins, PostPurchaseFlag);
    // The percentage is information only; coins is sent as passed and is not reduced by it.
    event["PercentageDiscounted"] = percentageDiscounted;
    event["DiscountEventId"] = TextOrAbsent(discountEventId);
    SendEvent(kSinkEvent, event);
}

void TarvoAnalyticsOvrix::ReportBoughtSharkWithGems(std::string_view shark, int gems, std::string_view PostPurchaseFlag,
                                                    int percentageDiscounted, std::string_view discountEventId) {
    Params event = SinkEvent(SinkOfShark(shark), shark, "Gems", gems, PostPurchaseFlag);
    event["PercentageDiscounted"] = percentageDiscounted;
    event["DiscountEventId"] = TextOrAbsent(discountEventId);
    SendEvent(kSinkEvent, event);
}

void TarvoAnalyticsOvrix::ReportRerollPinataWithGems(int gems) {
    Params event = SinkEvent("pinata", "", "Gems", gems, "");
    // Overwrites what SinkEvent stored for the good, so the member holds plain text whatever
    // TextOrAbsent returned. It must stay after the SinkEvent call.
    event["VirtualGood"] = "";
    SendEvent(kSinkEvent, event);
}

void TarvoAnalyticsOvrix::ReportBoughtBattlePassWithGems(int gems, bool isFastPass) {
    SendEvent(kSinkEvent, SinkEvent("BattlePass", isFastPass ? "BattleFastPass" : "BattleBasePass", "Gems", gems, ""));
}

void TarvoAnalyticsOvrix::ReportGiftedItem(std::string_view itemName, std::string_view source) {
    SendEvent(kSinkEvent, SinkEvent("Item", itemName, source, 0, ""));
}

void TarvoAnalyticsOvrix::ReportGiftedShark(std::string_view shark, std::string_view source) {
    SendEvent(kSinkEvent, SinkEvent("Shark", shark, source, 0, ""));
}

void TarvoAnalyticsOvrix::ReportBoughtPowerUpCurrency(std::string_view sku, int coins, std::string_view currency) {
    SendEvent(kSinkEvent, SinkEvent("PowerUp", sku, currency, std::max(coins, 0), ""));
}

void TarvoAnalyticsOvrix::ReportCurrenciesSinkWithStrSource(std::string_view sink, std::string_view currency,
                                                            int amount) {
    // Goes through the static sendEvent, so the event travels by way of the provider in the
    // facade's list and not necessarily this object. If the list has none, nothing is sent.
    sendEvent(kSinkEvent, {{"Sink", TextOrAbsent(sink)}, {"Currency", TextOrAbsent(currency)}, {"Amount", amount}});
}

void TarvoAnalyticsOvrix::ReportCurrencyCollected(std::string_view currencyType, int amount, int currencyBalance,
                                                  std::string_view source) {
    SendEvent(kSourceEvent, {{"Source", TextOrAbsent(source)},
                             {"Currency", TextOrAbsent(currencyType)},
                             {"Amount", amount},
                             {"CurrencyBalance", currencyBalance},
                             {"GemsBalance", GemsBalance()},
                             {"CoinsBalance", CoinsBalance()}});
}

void TarvoAnalyticsOvrix::ReportCurrencyCollectedWithHonor(std::string_view source, bool, int amount, int coinBalance,
                                                           int gemBalance) {
    // Writes the currency as a constant, so Amount counts points, while the two balances still
    // describe gems and coins.
    SendEvent(kSourceEvent, {{"Source", TextOrAbsent(source)},
                             {"Currency", "Points"},
                             {"Amount", amount},
                             {"GemsBalance", gemBalance},
                             {"CoinsBalance", coinBalance}});
}

void TarvoAnalyticsOvrix::ReportCurrencyCollectedWithStrSource(std::string_view source, std::string_view currency,
                                                               int amount, int coinBalance, int gemBalance) {
    // Keeps the same five members as the points report, so the two can be read alike; only the
    // currency comes from the caller.
    SendEvent(kSourceEvent, {{"Source", TextOrAbsent(source)},
                             {"Currency", TextOrAbsent(currency)},
                             {"Amount", amount},
                             {"GemsBalance", gemBalance},
                             {"CoinsBalance", coinBalance}});
}
