/*
 * Sets up the player's bookkeeping at the launch and hands out rewards by their sku. A sku names a
 * shark, a currency or a shop item, and the IsRewardSku methods tell which. ApplyReward turns its
 * transform into a position and leaves the rest to ApplyRewardFromPosition, which picks one of the
 * three Grant functions. Most of this reaches the managers through Rozu::_Instance, which must
 * exist by then.
 */
#include "app/progress/GameProgress.h"

#include <algorithm>

#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/data/TypedReads.h"
#include "engine/core/Random.h"
#include "engine/platform/Preferences.h"
#include "liveops/rewards/AFKManager.h"
#include "offers/news/NewsOfferManager.h"
#include "shop/catalog/ShopManager.h"
#include "shop/currency/CurrencyManager.h"
#include "shop/currency/ECurrencyType.h"
#include "shop/inventory/InventoryManager.h"

namespace GameProgress {

namespace {

constexpr const char* kCleanGroupKey = "Metrics_userInCleanGroup";
// Differs from both stored results, 0 and 1, so that having lost the draw is not taken for not
// having drawn.
constexpr int kNotDrawn = -1;
constexpr int kLots = 1000;
constexpr std::string_view kCoins = "Coins";
constexpr std::string_view kGems = "Gems";
constexpr const char* kMapItem = "Basic Map";

void DrawControlGroup() {
    if (Preferences::GetInt(kCleanGroupKey, kNotDrawn) == kNotDrawn) {
        // Lot 0 wins too, which makes it 11 in 1,000.
        Preferences::SetInt(kCleanGroupKey, Random::Range(0, kLots) <= USERS_IN_CLEAN_GROUP_PER_1000);
        // Saved at once, so that the result survives a crash and the player is not drawn again
        // into another group.
        Preferences::Save();
    }
    BizLogic::m_userInCleanGroup = Preferences::GetInt(kCleanGroupKey) == 1;
}

void GrantShark(SharkType shark) {
    SharkProgress& progress = SharkStats::OfRoot()->GetStats(shark)->m_progress;
    // A shark with neither lock is left alone, and the expeditions hear only of a real unlocking.
    // One remaining lock is enough to go on.
    if (!progress.buyLocked && !progress.playLocked) return;
    progress.buyLocked = progress.playLocked = false;
    if (const auto& expeditions = AFKManager::Instance()) expeditions->OnSharkBought();
}

void GrantCurrency(bool gems, int amount, std::optional<Vector3> position) {
    // Exactly one animation plays: the one of AddCurrency when there is no position, or else the
    // currencies that start from the position. The amount is added in either case.
    const auto mode = position ? SharkStats::EAddCurrencyMode::None : SharkStats::EAddCurrencyMode::Animated;
    if (gems) {
        SharkStats::OfRoot()->AddPremiumCurrency(amount, mode);
    } else {
        SharkStats::OfRoot()->AddCurrency(amount, mode);
    }
    if (position)
        CurrencyManager::Instance()->PlayCurrencies(*position, amount,
                                                    gems ? ECurrencyType::Gems : ECurrencyType::Coins);
}

void GrantItem(const std::string& item, int amount, bool autoEquip) {
    InventoryManager& inventory = *Rozu::_Instance->_InventoryManager;
    // Adds first what the item depends on, one of each and only what is missing, whatever the
    // amount. The item itself is added even if the player has it already.
    for (const std::string& required : NewsOfferManager::Instance()->GetItemsRequiredToObtainThisOne(item)) {
        if (!inventory.HasBoughtItem(required)) inventory.AddItemToInventory(required, 1, autoEquip);
    }
    inventory.AddItemToInventory(item, amount, autoEquip);
}

}  // namespace

void Init() {
    for (DateTime* clock : {&BizLogic::m_lastSaved, &BizLogic::m_AppStartedOrResumedAt}) {
        // Only a clock without a value is set, so a time that was loaded earlier is kept and a
        // second call changes nothing.
        if (*clock == DateTime::MinValue()) *clock = DateTime::Now();
    }
    if (TarvoAnalytics::m_GameLoopDone == 0) DrawControlGroup();
}

void ReviewGameProgressAtLaunch() {
    if (BizLogic::mGameMapFlow != BizLogic::EGameMapFlow::AvailableForFree) return;
    InventoryManager& inventory = *Rozu::_Instance->_InventoryManager;
    // The check keeps later launches from adding the map again.
    if (!inventory.HasBoughtItem(kMapItem)) inventory.AddItemToInventory(kMapItem, 1, true);
}

bool IAP_IsPayer() {
    using namespace TarvoAnalytics;
    return m_TotalDollarsPurchased > 0 || m_TotalGemsPurchased > 0 || m_TotalCoinsPurchased > 0;
}

bool IsLaboratoyAvailable() {
    // Not a mere question: each call also records the laboratory as unlocked.
    BizLogic::m_hasEverUnlockedDodovLab = true;
    return true;
}

SharkType GetRewardSkuShark(std::string_view sku) {
    const SharkType shark = MyUtils::ParseEnum(sku, SharkType::none);
    // A name that cannot be parsed and a shark that is not playable both give none, so callers
    // have one value to test for.
    return SharkStats::IsPlayable(shark) ? shark : SharkType::none;
}

bool IsRewardSkuAShark(std::string_view sku) { return GetRewardSkuShark(sku) != SharkType::none; }

// The comparison is exact, so "coins" is not a currency.
bool IsRewardSkuCurrency(std::string_view sku) { return sku == kCoins || sku == kGems; }

bool IsRewardSkuAnItem(std::string_view sku) {
    const auto isIt = [sku](const Ref<ShopItem>& item) { return item->id == sku; };
    // Searches the shop's list from the start each time, so the shop's items must be loaded before
    // the answer means anything.
    return std::ranges::any_of(Rozu::_Instance->_ShopManager->m_shopItems, isIt);
}

bool IsRewardSkuValid(std::string_view sku) {
    return IsRewardSkuAShark(sku) || IsRewardSkuCurrency(sku) || IsRewardSkuAnItem(sku);
}

bool OwnsReward(const std::string& sku) {
    if (IsRewardSkuAShark(sku)) return SharkStats::OfRoot()->IsSharkOwned(GetRewardSkuShark(sku));
    // A currency is never owned, so a reward of coins or gems can be given again and again.
    return !IsRewardSkuCurrency(sku) && Rozu::_Instance->_InventoryManager->HasBoughtItem(sku);
}

void ApplyReward(const std::string& sku, int amount, Handle<Transform> from, bool autoEquip) {
    // The position is read now, so the transform is not needed afterwards. An empty handle gives
    // no position, which makes a currency use its own animation.
    ApplyRewardFromPosition(sku, amount, from ? std::optional(from->Position()) : std::nullopt, autoEquip);
}

void ApplyRewardFromPosition(const std::string& sku, int amount, std::optional<Vector3> position, bool autoEquip) {
    // The amount does not matter for a shark, the position matters only for a currency, and
    // autoEquip only for an item. Whatever is neither shark nor currency is treated as an item
    // without a look at the shop's list; IsRewardSkuValid answers that beforehand.
    if (IsRewardSkuAShark(sku)) {
        GrantShark(GetRewardSkuShark(sku));
    } else if (IsRewardSkuCurrency(sku)) {
        GrantCurrency(sku == kGems, amount, position);
    } else {
        GrantItem(sku, amount, autoEquip);
    }
}

}  // namespace GameProgress
