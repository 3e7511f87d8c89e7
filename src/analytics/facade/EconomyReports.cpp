#include "analytics/facade/TarvoAnalytics.h"
#include "engine/core/Pending.h"

namespace TarvoAnalytics {

void ReportBoughtItemWithCoins(std::string_view item_type, std::string_view item_name, int coins, bool consumable,
                               bool increaseBuyNumber, std::string_view sourceType, std::string_view setSku) {
    PENDING();
}

void ReportBoughtItemWithGems(std::string_view item_type, std::string_view item_name, int gems, bool consumable,
                              bool increaseBuyNumber, std::string_view sourceType, std::string_view setSku) {
    PENDING();
}

void ReportBoughtItemWithVideoView(std::string_view item_type, std::string_view item_name, bool consumable) {
    PENDING();
}

void ReportBoughtItemByName(std::string_view name) { PENDING(); }

void ReportVirtualGoodEarned(int amount, std::string_view item, std::string_view source, std::string_view type,
                             int virtualGoodBalance, std::string_view sourceType, std::string_view setSku) {
    PENDING();
}

void ReportBoughtSharkWithCoinsTarvo(SharkType sharkType, int coins, const SharkDiscount* sharkDiscount,
                                     std::string_view sourceType) {
    PENDING();
}

void ReportBoughtSharkWithGemsTarvo(SharkType sharkType, int gems, const SharkDiscount* sharkDiscount,
                                    std::string_view sourceType) {
    PENDING();
}

void ReportBoughtAttributeTarvo(SharkType sharkType, std::string_view attribute, int level, int coins) { PENDING(); }

void ReportBoughtBattlePassWithGems(int gems, bool isFastPass) { PENDING(); }

void ReportGiftedItem(std::string_view itemName, FreeItemSource source) { PENDING(); }

void ReportGiftedShark(SharkType sharkType, FreeItemSource source) { PENDING(); }

void ReportSharkUnlocked(SharkType sharkType) { PENDING(); }

void ReportConsumableUsed(std::string_view item_name) { PENDING(); }

void ReportLiveEventPrizeCollected(std::string_view eventID, std::string_view messageID, std::string_view currencyType,
                                   int currencyAmount, std::string_view virtualGood, int rewardTier) {
    PENDING();
}

void ReportCoinsCollectedWithStrSource(int coins, std::string_view source) { PENDING(); }

void ReportGemsCollectedWithStrSource(int gems, std::string_view source) { PENDING(); }

void ReportOtherCollectedWithStrSource(int amount, std::string_view currency, std::string_view source) { PENDING(); }

void ReportHonorsCollected(int honors, std::string_view source) { PENDING(); }

void ReportSinkWithStrSource(int amount, std::string_view currency, std::string_view source) { PENDING(); }

}  // namespace TarvoAnalytics
