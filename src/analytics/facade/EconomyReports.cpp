/*
 * Reports what players buy, are given, collect and spend, and keeps the running totals. A purchase
 * that counts raises BuyNumber first, then sends its report, then adds any coins or gems to the
 * total spent; items and sharks paid for that way go on to ReportVirtualGoodEarned. Code that
 * reads a total while Send runs therefore sees it without the current amount, except in the
 * virtual good report, which follows the addition. The balances sent along are read from
 * SharkStats at the moment of the call and are not changed here.
 */
#include "analytics/facade/AnalyticsSenders.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "engine/core/Format.h"
#include "engine/core/Text.h"
#include "foundation/logging/Debug.h"
#include "offers/discounts/SharkDiscount.h"
#include "shop/inventory/InventoryManager.h"

namespace TarvoAnalytics {
namespace {

// The product stays in float, where 0.29f times 100 rounds to 29. In double the same fraction
// would give about 28.9999992 and be cut to 28.
constexpr float kPercent = 100;
constexpr int kLastLevelSlot = NUM_LEVELS - 1;

// Gives the enum member's name, while AnalyticsNameOf gives the text from SHARK_NAME. Shark
// purchase reports use the table's text, and virtual good, gift and unlock reports use this one,
// so one shark may appear under two names.
std::string SharkTypeName(SharkType shark) { return EnumName(shark); }
const char* AnalyticsNameOf(SharkType shark) { return SHARK_NAME[RowOf(shark)]; }

/// The percentage, cut toward zero (0.29 gives 29), and the event's id.
struct DiscountValues {
    int percentage = 0;
    std::string eventId = "none";
};

// The caller picks the coin or gem fraction through the member pointer. Without a discount the
// report carries 0 and "none"; a discount that lacks an id carries its percentage and "unknown",
// so the two cases stay apart.
DiscountValues ValuesOf(const SharkDiscount* discount, float SharkDiscount::* fraction) {
    if (!discount) return {};
    return {static_cast<int>(discount->*fraction * kPercent), discount->eventID.value_or("unknown")};
}

// Counts the item being bought on top of what the inventory holds now: with 2 held, 3 is sent. The
// report has to come before the item is added, or the item would be counted twice.
int OwnedAfterPurchase(std::string_view itemName) {
    return Rozu::_Instance->_InventoryManager->GetItemQuantity(itemName) + 1;
}

int CoinBalance() { return SharkStats::OfRoot()->Currency; }
int GemBalance() { return SharkStats::OfRoot()->PremiumCurrency; }
std::string BalanceWords() { return Concat("BALANCE: C:", CoinBalance(), " G:", GemBalance()); }

// The name is that of the bought shark, but the numbers belong to the active one: four from its
// last level slot and four from the arrays with one value per shark.
void SendSharkTotals(SharkType bought) {
    const size_t active = RowOf(ActiveShark());
    Send(&Sender::ReportSharkTotals, AnalyticsNameOf(bought), m_ScoreSharkLevel[active][kLastLevelSlot],
         m_TimeSharkLevel[active][kLastLevelSlot], m_CoinsCollectedSharkLevel[active][kLastLevelSlot],
         m_GemsCollectedSharkLevel[active][kLastLevelSlot], m_ScoreShark[active], m_TimeShark[active],
         m_CoinsCollectedShark[active], m_GemsCollectedShark[active]);
}

}  // namespace

void ReportBoughtItemWithCoins(std::string_view item_type, std::string_view item_name, int coins, bool,
                               bool increaseBuyNumber, std::string_view sourceType, std::string_view setSku) {
    if (increaseBuyNumber) ++BuyNumber;
    Send(&Sender::ReportBoughtItemWithCoins, item_type, item_name, coins, PostPurchaseFlag(), setSku);
    m_TotalCoinsSpent += coins;
    ReportVirtualGoodEarned(coins, item_name, "Coins", item_type, OwnedAfterPurchase(item_name), sourceType, setSku);
}

void ReportBoughtItemWithGems(std::string_view item_type, std::string_view item_name, int gems, bool,
                              bool increaseBuyNumber, std::string_view sourceType, std::string_view setSku) {
    if (increaseBuyNumber) ++BuyNumber;
    Send(&Sender::ReportBoughtItemWithGems, item_type, item_name, gems, PostPurchaseFlag(), setSku);
    m_TotalGemsSpent += gems;
    ReportVirtualGoodEarned(gems, item_name, "Gems", item_type, OwnedAfterPurchase(item_name), sourceType, setSku);
}

void ReportBoughtItemWithVideoView(std::string_view item_type, std::string_view item_name, bool) {
    ++BuyNumber;
    Send(&Sender::ReportBoughtItemWithVideoView, item_type, item_name, PostPurchaseFlag());
}

void ReportBoughtItemByName(std::string_view name) {
    ++BuyNumber;
    // "Extra Life" goes out as "extra_life".
    const std::string changed = Text::Replace(Text::ToLower(name), " ", "_");
    Send(&Sender::ReportBoughtItemByName, changed, GetSpenderType(), PostPurchaseFlag());
}

void ReportVirtualGoodEarned(int amount, std::string_view item, std::string_view source, std::string_view type,
                             int virtualGoodBalance, std::string_view sourceType, std::string_view setSku) {
    Send(&Sender::ReportVirtualGoodEarned, amount, item, source, type, virtualGoodBalance, sourceType, setSku);
}

void ReportBoughtSharkWithCoinsTarvo(SharkType sharkType, int coins, const SharkDiscount* sharkDiscount,
                                     std::string_view sourceType) {
    ++BuyNumber;
    const DiscountValues discount = ValuesOf(sharkDiscount, &SharkDiscount::coinsDiscount);
    Send(&Sender::ReportBoughtSharkWithCoins, AnalyticsNameOf(sharkType), coins, PostPurchaseFlag(),
         discount.percentage, discount.eventId);
    m_TotalCoinsSpent += coins;
    // A shark is reported with a fixed balance of 1 and an empty set SKU, without asking the
    // inventory.
    ReportVirtualGoodEarned(coins, SharkTypeName(sharkType), "Coins", "Shark", 1, sourceType, {});
    SendSharkTotals(sharkType);
}

void ReportBoughtSharkWithGemsTarvo(SharkType sharkType, int gems, const SharkDiscount* sharkDiscount,
                                    std::string_view sourceType) {
    ++BuyNumber;
    const DiscountValues discount = ValuesOf(sharkDiscount, &SharkDiscount::gemsDiscount);
    Send(&Sender::ReportBoughtSharkWithGems, AnalyticsNameOf(sharkType), gems, PostPurchaseFlag(), discount.percentage,
         discount.eventId);
    m_TotalGemsSpent += gems;
    ReportVirtualGoodEarned(gems, SharkTypeName(sharkType), "Gems", "Shark", 1, sourceType, {});
}

void ReportBoughtAttributeTarvo(SharkType sharkType, std::string_view attribute, int level, int coins) {
    // A level that cost nothing is still reported, but it neither counts as a purchase nor adds to
    // the total.
    if (coins > 0) ++BuyNumber;
    Send(&Sender::ReportBoughtAttribute, AnalyticsNameOf(sharkType), attribute, level, coins, PostPurchaseFlag());
    if (coins > 0) m_TotalCoinsSpent += coins;
}

void ReportBoughtBattlePassWithGems(int gems, bool isFastPass) {
    ++BuyNumber;
    Send(&Sender::ReportBoughtBattlePassWithGems, gems, isFastPass);
    m_TotalGemsSpent += gems;
}

void ReportGiftedItem(std::string_view itemName, FreeItemSource source) {
    Send(&Sender::ReportGiftedItem, itemName, EnumName(source));
}

void ReportGiftedShark(SharkType sharkType, FreeItemSource source) {
    Send(&Sender::ReportGiftedShark, SharkTypeName(sharkType), EnumName(source));
}

void ReportSharkUnlocked(SharkType sharkType) { Send(&Sender::ReportSharkUnlocked, SharkTypeName(sharkType)); }

void ReportConsumableUsed(std::string_view item_name) { Send(&Sender::ReportConsumableUsed, item_name); }

void ReportLiveEventPrizeCollected(std::string_view eventID, std::string_view messageID, std::string_view currencyType,
                                   int currencyAmount, std::string_view virtualGood, int rewardTier) {
    Send(&Sender::ReportLiveEventPrizeCollected, eventID, messageID, currencyType, currencyAmount, virtualGood,
         rewardTier);
}

void ReportCoinsCollectedWithStrSource(int coins, std::string_view source) {
    // Only zero is dropped; a negative amount is sent and lowers the total.
    if (coins == 0) return;
    Debug::Log(Concat(BalanceWords(), " | CoinsCollected: ", coins, " | source: ", source));
    Send(&Sender::ReportCurrencyCollectedWithStrSource, source, "Coins", coins, CoinBalance(), GemBalance());
    m_CoinsCollectedTotal += coins;
}

void ReportGemsCollectedWithStrSource(int gems, std::string_view source) {
    if (gems == 0) return;
    Debug::Log(Concat(BalanceWords(), " | GemsCollected: ", gems, " | source: ", source));
    Send(&Sender::ReportCurrencyCollectedWithStrSource, source, "Gems", gems, CoinBalance(), GemBalance());
    m_GemsCollectedTotal += gems;
}

// Amounts that arrive here enter no running total, even if the text names coins or gems.
void ReportOtherCollectedWithStrSource(int amount, std::string_view currency, std::string_view source) {
    if (amount == 0) return;
    Debug::Log(Concat(BalanceWords(), " | amountCollected: ", amount, " | source: ", source, " | currency:", currency));
    Send(&Sender::ReportCurrencyCollectedWithStrSource, source, currency, amount, CoinBalance(), GemBalance());
}

// Honors have their own sender method, which takes a flag, fixed to true here, where the other
// collection reports pass a currency name.
void ReportHonorsCollected(int honors, std::string_view source) {
    if (honors == 0) return;
    Debug::Log(Concat(BalanceWords(), " | HonorsCollected: ", honors, " | source: ", source));
    Send(&Sender::ReportCurrencyCollectedWithHonor, source, true, honors, CoinBalance(), GemBalance());
}

// Does not touch m_TotalCoinsSpent or m_TotalGemsSpent, which the purchase reports raise
// themselves; the log line carries the amount but no balances.
void ReportSinkWithStrSource(int amount, std::string_view currency, std::string_view source) {
    if (amount == 0) return;
    Debug::Log(Concat("BALANCE: amountSink: ", amount, " | source: ", source, " | currency:", currency));
    Send(&Sender::ReportCurrenciesSinkWithStrSource, source, currency, amount);
}

}  // namespace TarvoAnalytics
