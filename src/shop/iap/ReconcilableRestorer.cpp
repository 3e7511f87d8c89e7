/*
 * Grants the contents of saved purchase records again and builds the message that tells the player
 * what came back. RestoreAll passes one Restored object through all records: the helpers change
 * the player's state and note in it what they gave. Currency is summed there, while names are
 * gathered without repeats, so the message covers the whole batch.
 */
#include "shop/iap/ReconcilableRestorer.h"

#include "analytics/facade/AnalyticsContext.h"
#include "analytics/facade/AnalyticsEnums.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkRecord.h"
#include "app/catalog/SharkStats.h"
#include "app/localization/Localization.h"
#include "app/progress/GameProgress.h"
#include "engine/core/Format.h"
#include "liveops/rewards/AFKManager.h"
#include "offers/news/NewsOfferManager.h"
#include "sharks/SharkType.h"
#include "shop/catalog/ShopItem.h"
#include "shop/catalog/ShopManager.h"
#include "shop/iap/ReconcilableIAP.h"
#include "shop/inventory/InventoryManager.h"
#include "shop/packs/AdsFreeOfferPackManager.h"

namespace Tarvo::IAP {

namespace {

using Mode = SharkStats::EAddCurrencyMode;
using Kind = ReconcilableIAP::EType;

std::string RestoredText(std::string_view key) { return Localization::instance()->Get(key); }

/// What the restore gave, for the player's message.
struct Restored {
    // Keeps the first mention of a name and ignores repeats, so two records with the same item
    // show it once.
    void Name(std::string name) {
        if (std::ranges::find(names, name) == names.end()) names.push_back(std::move(name));
    }
    void NameItem(std::string_view itemName) {
        if (const Ref<ShopItem> item = Rozu::_Instance->_ShopManager->GetItemFromName(itemName))
            Name(item->LocalisedName());
    }

    int coins = 0;
    int gems = 0;
    std::vector<std::string> names;
};

// Clears both locks if either is set, and tells the expeditions only then. A shark that is already
// unlocked changes nothing but is still named in the message.
void UnlockShark(SharkType shark, Restored& restored) {
    const Ref<SharkRecord> record = SharkStats::OfRoot()->GetStats(shark);
    SharkProgress& progress = record->m_progress;
    if (progress.buyLocked || progress.playLocked) {
        progress.buyLocked = false;
        progress.playLocked = false;
        if (const auto& expeditions = AFKManager::Instance()) expeditions->OnSharkBought();
    }
    restored.Name(record->LocalisedName());
}

// Reads the reward's name in a fixed order: a shark, then the two currencies, and whatever remains
// is taken as an item. The amount plays no part for a shark.
void RestoreReward(const std::string& name, int amount, Restored& restored) {
    SharkStats& stats = *SharkStats::OfRoot();
    InventoryManager& inventory = *Rozu::_Instance->_InventoryManager;
    if (GameProgress::IsRewardSkuAShark(name)) return UnlockShark(SharkStats::ParseSharkType(name), restored);
    if (name == "Coins") {
        stats.AddCurrency(amount, Mode::Set);
        restored.coins += amount;
        return;
    }
    if (name == "Gems") {
        stats.AddPremiumCurrency(amount, Mode::Set);
        restored.gems += amount;
        return;
    }
    // Items that this one depends on are added first, one of each and only if not yet bought. They
    // are not named in the message.
    for (const std::string& required : NewsOfferManager::Instance()->GetItemsRequiredToObtainThisOne(name)) {
        if (!inventory.HasBoughtItem(required)) inventory.AddItemToInventory(required, 1, true);
    }
    inventory.AddItemToInventory(name, amount, true);
    restored.NameItem(name);
}

void Restore(const ReconcilableIAP& record, Restored& restored) {
    SharkStats& stats = *SharkStats::OfRoot();
    if (record.Coins > 0) {
        stats.AddCurrency(record.Coins, Mode::Set);
        restored.coins += record.Coins;
        // Only the record's own coins raise this total. With 100 coins in the record and 50 more
        // among its rewards, the message shows 150 but the total grows by 100. Gems are handled
        // the same way.
        TarvoAnalytics::m_TotalCoinsPurchased += record.Coins;
    }
    if (record.Gems > 0) {
        stats.AddPremiumCurrency(record.Gems, Mode::Set);
        restored.gems += record.Gems;
        TarvoAnalytics::m_TotalGemsPurchased += record.Gems;
    }
    if (record.Shark != SharkType::none) UnlockShark(record.Shark, restored);
    if (record.Rewards) {
        for (const auto& [name, amount] : *record.Rewards) RestoreReward(name, amount, restored);
    }
    if (record.Items) {
        // The source tells analytics where the items came from, and only discovery packs have one
        // of their own here.
        const auto source = record.Type == Kind::DiscoveryPackReconcilableData
                                ? TarvoAnalytics::FreeItemSource::DiscoveryPackIAP
                                : TarvoAnalytics::FreeItemSource::Other;
        for (const auto& [name, count] : *record.Items) {
            Rozu::_Instance->_InventoryManager->GiftItem(name, count, source, true);
            restored.NameItem(name);
        }
    }
    if (record.Type == Kind::PurchasePromoOfferReconcilableData) ++TarvoAnalytics::m_TotalOfferPurchaseCount;
}

std::string AmountText(int amount, std::string_view key) {
    return ToText(amount, "N0", Localization::instance()->CurrentCultureInfo()) + " " + RestoredText(key);
}

}  // namespace

// Expects records that are not null, and counts each as a purchase whatever its type. It does not
// check whether a record was restored before, so the caller must pass only those that are still
// due.
std::string ReconcilableRestorer::RestoreAll(const std::vector<Ref<ReconcilableIAP>>& records) {
    Restored restored;
    TarvoAnalytics::m_TotalPurchaseCount += static_cast<int>(records.size());
    for (const Ref<ReconcilableIAP>& record : records) {
        Restore(*record, restored);
        // An ads-free offer has its own manager to apply it, so it is handled here and not in
        // Restore.
        if (record->Type == Kind::AdsFreeOfferReconcilableData) {
            AdsFreeOfferPackManager::Instance()->ConsumePurchase(record);
            restored.Name(RestoredText("TID_POPUP_NOADS_TITLE"));
        }
    }
    // Both amounts are put at the front, gems last, so gems lead the list. With 500 coins, 20 gems
    // and one shark, the order is gems, coins, shark. An amount of 0 is left out.
    if (restored.coins >= 1)
        restored.names.insert(restored.names.begin(), AmountText(restored.coins, "FE_POPUP_IAP_COINS"));
    if (restored.gems >= 1)
        restored.names.insert(restored.names.begin(), AmountText(restored.gems, "FE_POPUP_IAP_GEMS"));
    return RestoredText("FE_CLOUDSAVE_RECONCILED_PURCHASES_ALERT_MESSAGE1") + "\n" + JoinTexts(", ", restored.names) +
           "\n" + RestoredText("FE_CLOUDSAVE_RECONCILED_PURCHASES_ALERT_MESSAGE2");
}

}  // namespace Tarvo::IAP
