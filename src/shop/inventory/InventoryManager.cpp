/*
 * Keeps the owned items and a record of which item descriptions have been read. Additions and
 * removals first look the name up in the shop catalogue, then work on the inventory under the
 * entry's own id. Items new to the inventory may be put on through SetEquipped, which finds them
 * by name, so an item must be in the inventory while its equipment changes. The read marks live
 * apart from the items, in a list with a lookup of positions, and cover the whole catalogue, owned
 * or not.
 */
#include "shop/inventory/InventoryManager.h"

#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "engine/core/Text.h"
#include "foundation/logging/ZQ.h"
#include "services/device/DevicePerformanceManager.h"
#include "shop/catalog/ShopManager.h"

namespace {

const ShopManager& Shop() { return *Rozu::_Instance->_ShopManager; }

std::string FromNewerVersion(std::string_view name) {
    return Concat(" was not found for itemName: ", name, ". Your save file is most likely from a newer version!");
}

}  // namespace

// Names are upper-cased here, on adding and on removal alike; a key built any other way would miss
// its item.
Ref<InventoryItem> Inventory::FindItemByName(std::string_view name) const {
    return m_itemsLookup.GetOr(Text::ToUpper(name));
}

void Inventory::AddItem(const Ref<Item>& item) { m_itemsLookup.insert_or_assign(Text::ToUpper(item->m_name), item); }

void Inventory::RemoveItem(const Ref<Item>& item) { m_itemsLookup.erase(Text::ToUpper(item->m_name)); }

std::vector<Ref<InventoryItem>> Inventory::GetAllItems() const {
    std::vector<Ref<Item>> items;
    for (const auto& [name, item] : m_itemsLookup) items.push_back(item);
    return items;
}

bool InventoryManager::IsHonorItem(std::string_view id) {
    return id == "QRVHonor" || id == "QRVSmallHon" || id == "QRVInvaderE2" || id == "QRVInvaderE1";
}

int InventoryManager::GetItemQuantity(std::string_view itemName) const {
    const Ref<InventoryItem> item = m_inventory->FindItemByName(itemName);
    return item ? item->m_quantity : 0;
}

// Writes the evolved form back into mCurrentMenuShark, so GetCurrentMenuShark reports it from then
// on as well.
SharkType InventoryManager::ResolveMenuShark() {
    if (mCurrentMenuShark == SharkType::none) return SharkType::none;
    if (const auto stats = SharkStats::OfRoot()->GetStats(mCurrentMenuShark); stats->IsEvolved) {
        mCurrentMenuShark = stats->evolvedSharkType();
    }
    return mCurrentMenuShark;
}

void InventoryManager::AddItemToInventory(std::string_view itemName, int quantity, bool autoEquip, SharkType shark) {
    // The menu's shark is looked up only when it is needed for equipping and the caller named
    // none.
    if (shark == SharkType::none && autoEquip) shark = ResolveMenuShark();
    if (itemName == "Vortex") itemName = "Vortex250";
    const Ref<ShopItem> entry = Shop().GetItemFromName(itemName);
    // Honor items end here with the same message as unknown ones, which keeps them out of the
    // inventory.
    if (!entry || IsHonorItem(entry->id)) return ZQ::Inventory.Error("shopItem" + FromNewerVersion(itemName));

    if (const Ref<InventoryItem> owned = m_inventory->FindItemByName(entry->id)) {
        // The sum is made in double so that two large ints do not overflow before the cap applies.
        // Owning 3, adding 5 and a limit of 6 gives 6.
        owned->m_quantity = std::min(ToInt(static_cast<double>(owned->m_quantity) + quantity), entry->MaxCarryable());
        // Receiving a real amount ends a trial, and from then on GetItemsToSave includes the item.
        if (quantity > 0) owned->m_isOnTrial = false;
        // Spending the last one drops the item altogether: 2 owned and -2 added leaves no entry.
        // Adding 0 never removes anything.
        if (quantity < 0 && owned->m_quantity == 0) m_inventory->RemoveItem(owned);
        return;
    }

    const auto item = New<InventoryItem>();
    item->m_name = entry->id;
    item->m_shopItem = entry;
    item->m_quantity = std::min(quantity, entry->MaxCarryable());
    item->m_ItemType = entry->itemtype;
    // Has to come before AutoEquip, since SetEquipped looks the item up by name and does nothing
    // when it is not there.
    m_inventory->AddItem(item);
    if (autoEquip && shark != SharkType::none && item->IsEquipablePerShark()) AutoEquip(*item, shark);
    if (entry->IsSwitchable()) item->m_isEnabled = true;
}

// A locked shark gets nothing. An exclusive item goes on the shark it belongs to, even if another
// was asked for, and also on the evolved form when that is the one asked for.
void InventoryManager::AutoEquip(const InventoryItem& item, SharkType shark) {
    if (SharkStats::OfRoot()->GetStats(shark)->m_progress.playLocked) return;
    const ShopItem& entry = *item.m_shopItem;
    if (entry.sharkExclusivityID == SharkType::none) return SetEquipped(shark, entry.id, true);
    SetEquipped(entry.sharkExclusivityID, entry.id, true);
    if (entry.sharkEvolvedExclusiveID == shark) SetEquipped(shark, entry.id, true);
}

void InventoryManager::GiftItem(std::string_view itemName, int quantity, TarvoAnalytics::FreeItemSource source,
                                bool autoEquip) {
    TarvoAnalytics::ReportGiftedItem(itemName, source);
    // No shark is passed, so an automatic equip falls to the menu's shark.
    AddItemToInventory(itemName, quantity, autoEquip);
    if (const Ref<ShopItem> entry = Shop().GetItemFromName(itemName))
        TarvoAnalytics::ReportItemStatus(*entry, autoEquip);
}

void InventoryManager::RemoveItemFromInventory(std::string_view itemName, SharkType shark) {
    if (shark == SharkType::none) shark = ResolveMenuShark();
    const Ref<ShopItem> entry = Shop().GetItemFromName(itemName);
    if (!entry) return ZQ::Inventory.Error("ShopItem" + FromNewerVersion(itemName));
    // Taken off while still in the inventory, because SetEquipped needs to find it; for a
    // secondary baby this also empties its place in the squad.
    if (shark != SharkType::none) SetEquipped(shark, entry->id, false);
    if (const Ref<InventoryItem> item = m_inventory->FindItemByName(entry->id)) m_inventory->RemoveItem(item);
}

// The switch must be on and the device must reach the item's minimum quality. An item without a
// shop entry has no minimum, so the switch alone decides.
bool InventoryManager::IsEnabled(std::string_view itemName) const {
    const Ref<InventoryItem> item = m_inventory->FindItemByName(itemName);
    if (!item || !item->m_isEnabled) return false;
    return !item->m_shopItem || Tarvo::DevicePerformanceManager::Instance().DeviceQuality() >=
                                    Tarvo::ToDeviceQuality(item->m_shopItem->minDeviceType);
}

std::vector<Ref<InventoryItem>> InventoryManager::GetItemsToSave() const {
    std::vector<Ref<InventoryItem>> items = m_inventory->GetAllItems();
    std::erase_if(items, [](const Ref<InventoryItem>& item) { return item->m_isOnTrial; });
    return items;
}

// Both containers are emptied together because the lookup holds positions in the list.
void InventoryManager::ClearShopItemInteractions() {
    m_shopItemInteractionLookup.clear();
    m_shopItemInteractions.clear();
}

// Appends to the list and does not replace existing lookup entries, so ClearShopItemInteractions
// should come first when filling again. The size taken before push_back is the position the new
// entry gets.
void InventoryManager::PopulateShopItemInteractions() {
    for (const Ref<ShopItem>& item : Shop().m_shopItems) {
        m_shopItemInteractionLookup.emplace(Text::ToUpper(item->id), m_shopItemInteractions.size());
        m_shopItemInteractions.push_back({Text::ToUpper(item->id)});
    }
}

// Names outside the catalogue list are ignored here, and the getter reports them as unread.
void InventoryManager::SetShopItemInteractionDescriptionRead(std::string_view itemName, bool read) {
    const auto found = m_shopItemInteractionLookup.find(Text::ToUpper(itemName));
    if (found != m_shopItemInteractionLookup.end()) m_shopItemInteractions[found->second].mDescriptionRead = read;
}

bool InventoryManager::GetShopItemInteractionDescriptionRead(std::string_view itemName) const {
    const auto found = m_shopItemInteractionLookup.find(Text::ToUpper(itemName));
    return found != m_shopItemInteractionLookup.end() && m_shopItemInteractions[found->second].mDescriptionRead;
}
