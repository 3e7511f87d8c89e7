/*
 * Turns one record of live event data into a prize tier, and later pays that tier out to the
 * player. Parse checks each member as it reads it and gives up at the first bad one, so a caller
 * gets a complete tier or none. GrantReward then works from the parsed amounts through the shark
 * stats and the inventory, and reports to analytics what was given.
 */
#include "liveops/liveevents/PrizeTier.h"

#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "engine/core/Format.h"
#include "foundation/logging/ZQ.h"
#include "shop/catalog/ShopManager.h"
#include "shop/inventory/InventoryManager.h"

namespace Tarvo {
namespace {

constexpr float kPercent = 100;

// Returns null so that Parse can log and leave in a single statement.
Ref<PrizeTier> FailedToRead(const char* line) {
    ZQ::LiveEvents.Log(line);
    return nullptr;
}

}  // namespace

Ref<PrizeTier> PrizeTier::Parse(const Value& data) {
    if (!data.IsMap() || data.AsMap().empty()) {
        ZQ::LiveEvents.Log("Parse :: No data");
        return nullptr;
    }
    const auto tier = New<PrizeTier>();
    const Value& percentile = data["m_percentile"];
    if (!percentile.IsNumber()) return FailedToRead("Failed to parse 'm_percentile'");
    // The record holds a fraction while the tier holds percent: 0.25 is stored as 25.
    tier->m_percentile = static_cast<float>(percentile.ToDouble()) * kPercent;
    const Value& coins = data["coinsRewardAmount"];
    if (!coins.IsInteger()) return FailedToRead("Failed to parse 'coinsRewardAmount'");
    tier->m_coinsRewardAmount = coins.ToInt();
    const Value& gems = data["gemsRewardAmount"];
    if (!gems.IsInteger()) return FailedToRead("Failed to parse 'gemsRewardAmount'");
    tier->m_gemsRewardAmount = gems.ToInt();
    const Value& item = data["itemRewardId"];
    if (!item.IsString()) return FailedToRead("Failed to parse 'itemRewardId'");
    tier->m_itemRewardId = item.AsString();
    // An empty id is valid and means that the tier has no item. Any other id must be known to the
    // shop, or the whole tier is refused along with its coins and gems, so the shop manager has to
    // exist before such a record is parsed.
    if (!tier->m_itemRewardId.empty() && !Rozu::_Instance->_ShopManager->GetItemFromName(tier->m_itemRewardId)) {
        ZQ::LiveEvents.Log("Unknown 'itemRewardId': " + tier->m_itemRewardId);
        return nullptr;
    }
    const Value& sprite = data["spriteID"];
    if (!sprite.IsString()) return FailedToRead("Failed to parse 'spriteID'");
    tier->m_spriteID = sprite.AsString();
    if (!data["m_key"].IsString()) return nullptr;
    tier->m_key = data["m_key"].AsString();
    return tier;
}

int PrizeTier::TierNumber() const {
    const size_t tier = m_key.find("Tier");
    if (tier == std::string::npos) return -1;
    // "Tier12" gives 12. For a label that ends in "Tier" the start position equals the length,
    // which substr allows, and the empty rest gives 0.
    return TryParseInt(std::string_view(m_key).substr(tier + 4)).value_or(0);
}

// Coins, gems and the item are paid independently, so one tier can give all three. Nothing here
// remembers that a tier was paid: each call pays again.
void PrizeTier::GrantReward(std::string_view eventID, std::string_view messageID, int /*rewardTier*/) const {
    SharkStats& sharks = *Rozu::_Instance->_SharkStats;
    if (m_coinsRewardAmount > 0) {
        sharks.AddCurrency(m_coinsRewardAmount, SharkStats::EAddCurrencyMode::None);
        TarvoAnalytics::ReportCoinsCollected(m_coinsRewardAmount, TarvoAnalytics::CURRENCY_SOURCES::GameSparks);
    }
    if (m_gemsRewardAmount > 0) {
        sharks.AddPremiumCurrency(m_gemsRewardAmount, SharkStats::EAddCurrencyMode::None);
        TarvoAnalytics::ReportGemsCollected(m_gemsRewardAmount, TarvoAnalytics::CURRENCY_SOURCES::GameSparks);
    }
    if (!m_itemRewardId.empty())
        Rozu::_Instance->_InventoryManager->GiftItem(m_itemRewardId, 1, TarvoAnalytics::FreeItemSource::GameSparks,
                                                     true);
    // The report has room for one currency, and coins take precedence: 500 coins with 20 gems is
    // reported as 500 "Coins". A tier with an item alone goes out as "Gems" with 0, next to the
    // item's id.
    const bool coins = m_coinsRewardAmount > 0;
    TarvoAnalytics::ReportLiveEventPrizeCollected(eventID, messageID, coins ? "Coins" : "Gems",
                                                  coins ? m_coinsRewardAmount : m_gemsRewardAmount, m_itemRewardId,
                                                  TierNumber());
}

}  // namespace Tarvo
