/*
 * Puts the catalogue list in the order the player sees. A rebuild first clears outdated "new"
 * marks, then sorts, then moves fully bought special items to the back. After that the item of a
 * live event's pack and the event's prizes are brought to the front. The moves must follow the
 * sort, which would otherwise undo them. Lookups by name don't depend on the list's order and work
 * throughout.
 */
#include <algorithm>
#include <tuple>

#include "app/boot/Rozu.h"
#include "liveops/liveevents/LiveEventsManager.h"
#include "regional/store/PackLocalStoreProduct.h"
#include "shop/catalog/ShopManager.h"
#include "shop/inventory/InventoryManager.h"

using QRV::PackLocalStoreProduct;

namespace {

/// Once fully owned, these go to the back in this order.
constexpr const char* kSpecialItems[] = {"Antidote",
                                         "Flak Jacket",
                                         "Blood Bath",
                                         "Basic Map",
                                         "Reduv Ivudirod Map",
                                         "Treasure Map",
                                         "Shark Signal Upgrade1",
                                         "Shark Signal Upgrade2",
                                         "Shark Signal Upgrade3"};

/// The lesser key is listed first.
auto SortKey(const ShopItem& item) {
    // Fields are compared from left to right, with false before true. Unlocked items lead, then
    // those not yet purchased, then bigger discounts: 0.5 becomes -0.5 and sorts before 0.
    // Recommended, new and unequipped items follow in that way, and the catalogue index settles
    // ties.
    return std::tuple(-static_cast<int>(item.IsLocked()), item.IsPurchased(), -item.FakeDiscount(), !item.Recommended,
                      !item.markAsNew, item.IsEquipped(), item.ShopOrderIndex);
}

std::string FirstItemOf(const Ref<PackLocalStoreProduct>& pack) {
    return pack && !pack->Goods().ShopItems().empty() ? pack->Goods().ShopItems().front().id : "";
}

}  // namespace

const ShopManager::SortShopHelper ShopManager::SortShopHelper::Instance;

int ShopManager::SortShopHelper::Compare(const Ref<ShopItem>& a, const Ref<ShopItem>& b) const {
    if (!a || !b) return 0;
    const auto order = SortKey(*a) <=> SortKey(*b);
    return (order > 0) - (order < 0);
}

void ShopManager::RebuildShop(bool basicOnly) {
    RebuildShopTarvo(basicOnly);

    // A pack's item is for sale only while its event asks for the pack.
    makeShopItemAsLiveEventOnly(FirstItemOf(std::exchange(lastPackFromLiveEvent, nullptr)));
    const Ref<PackLocalStoreProduct> pack = Tarvo::LiveEventsManager::Instance()->needPurchasePackViaLiveEventConfig();
    if (const Ref<ShopItem> item = GetItemFromName(FirstItemOf(pack))) {
        item->liveEventOnly = false;
        moveShopItemToFirstIfUnpurchased(item);
        lastPackFromLiveEvent = pack;
    }

    // Goes by index because the move changes the vector. Moving the item at index 4 to the front
    // shifts 0 to 3 up by one, so the next step to 5 neither skips nor repeats an item. Prizes end
    // up ahead of the pack's item, the last one found first.
    for (size_t index = 0; index < m_shopItems.size(); ++index) {
        if (m_shopItems[index]->IsEventPrize()) moveShopItemToFirstIfUnpurchased(m_shopItems[index]);
    }
}

void ShopManager::RebuildShopTarvo(bool basicOnly) {
    // Must precede the sort, as markAsNew is part of the sort key.
    FlagNewShopItems();
    SortShop(basicOnly);
    if (!basicOnly) SortSpecialItems();
}

bool ShopManager::purchaseItemInIAP(std::string_view itemName) const {
    // An exact comparison: unlike GetItemFromName, it minds the letter case.
    return !itemName.empty() && itemName == FirstItemOf(lastPackFromLiveEvent);
}

void ShopManager::FlagNewShopItems() {
    const Ref<InventoryManager>& inventory = Rozu::_Instance->_InventoryManager;
    for (const Ref<ShopItem>& item : m_shopItems) {
        const bool read = inventory && inventory->GetShopItemInteractionDescriptionRead(item->id);
        // The mark is only ever removed here, once the description was read or the item bought.
        if (read || item->IsPurchased()) item->markAsNew = false;
    }
}

void ShopManager::SortShop(bool basicOnly) {
    std::ranges::stable_sort(m_shopItems, [basicOnly](const Ref<ShopItem>& a, const Ref<ShopItem>& b) {
        // With basicOnly the catalogue order is restored, and locks, ownership and discounts play
        // no part.
        return (basicOnly ? a->CompareTo(b) : SortShopHelper::Instance.Compare(a, b)) < 0;
    });
}

void ShopManager::SortSpecialItems() {
    // Each item moved lands behind the one before it, which keeps the table's order at the back.
    for (const char* name : kSpecialItems) MoveShopItemToEndIfPurchased(name);
}

void ShopManager::MoveShopItemToEndIfPurchased(std::string_view name) {
    if (const Ref<ShopItem> item = GetItemFromName(name); item && item->IsMaxPurchased()) MoveToLast(item);
}

void ShopManager::MoveToLast(const Ref<ShopItem>& item) {
    // The item must not be a reference into the list, because erasing shifts the elements. Pushing
    // only after a successful erase keeps unlisted items out.
    if (std::erase(m_shopItems, item) > 0) m_shopItems.push_back(item);
}

void ShopManager::makeShopItemAsLiveEventOnly(std::string_view name) {
    if (const Ref<ShopItem> item = GetItemFromName(name)) item->liveEventOnly = true;
}

// Taken by value because RebuildShop passes an element of the list, which the erase would
// overwrite while it is still needed.
void ShopManager::moveShopItemToFirstIfUnpurchased(Ref<ShopItem> item) {
    if (!item->IsPurchased() && std::erase(m_shopItems, item) > 0) m_shopItems.insert(m_shopItems.begin(), item);
}
