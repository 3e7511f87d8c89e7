/*
 * Decides what each shark wears and what it takes into a run. SetEquipped first vacates the slot,
 * then sets the item's flag for that shark, then updates the squad if the item is a secondary
 * baby. Worn state thus lives in two places, the flags in the inventory items and the static squad
 * lists, and both must change together. Init has to size the squad lists before any squad is
 * touched, because they are read with at(). Before a run, PrepareAccessoryRefsForNewGame turns
 * flags, switches and quantities into lists of prefabs.
 */
#include <algorithm>

#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "foundation/logging/ZQ.h"
#include "shop/catalog/ShopManager.h"
#include "shop/inventory/InventoryManager.h"

namespace {

using AttachType = Accessory::AttachType;
using ItemType = ShopItem::ItemType;

constexpr const char* kSquadUpgrades[] = {"Shark Signal Upgrade1", "Shark Signal Upgrade2", "Shark Signal Upgrade3"};

// The playable check comes first because the shark's number is used as an index into the flag
// array.
bool FlagOf(const InventoryItem& item, SharkType shark) {
    return SharkStats::IsPlayable(shark) && item.m_isEquipped[static_cast<size_t>(shark)];
}

/// An evolved form shares the squad of its base.
size_t SquadIndexOf(SharkType shark) {
    const SharkType base = SharkStats::IsEvolvedShark(shark) ? SharkStats::GetBasicSharkFromEvolved(shark) : shark;
    return static_cast<size_t>(SharkStats::GetBasicIndex(base));
}

// Relies on the order of SharkType: whatever comes after robo needs neither protection. Up to
// there, novelty sharks are left out too, and megalodon does without the Antidote but still takes
// the FlakJacket.
bool NeedsProtection(SharkType shark, ItemType protection) {
    if (shark > SharkType::robo || SharkStats::IsNoveltyShark(shark)) return false;
    return protection != ItemType::Antidote || shark != SharkType::megalodon;
}

}  // namespace

// Sizes only lists that are empty, so squads already filled, for example by another manager
// sharing these static lists, are kept.
void InventoryManager::Init() {
    if (sharkSquadOrder.empty()) sharkSquadOrder.resize(SharkStats::numBasicSharkTypes);
    if (sharkSquadOrderNextIndex.empty()) sharkSquadOrderNextIndex.resize(SharkStats::numBasicSharkTypes);
}

// Unknown items, and sharks that are not playable or are novelty sharks, are ignored without a
// message.
void InventoryManager::SetEquipped(SharkType shark, std::string_view itemName, bool state) {
    const Ref<InventoryItem> item = m_inventory->FindItemByName(itemName);
    if (!item || !SharkStats::IsPlayable(shark) || SharkStats::IsNoveltyShark(shark)) return;

    const bool fillsSlot = item->m_shopItem->IsEquipable();
    const AttachType slot = fillsSlot ? ShopManager::GetAccessoryAttachType(item->m_shopItem) : AttachType::invalid;
    // Must run before the flag is set: the new item fills the same slot, so vacating afterwards
    // could take it off again. It also frees the squad place that EquipBabyToSharkSquad needs
    // below when the squad is full.
    if (fillsSlot && state) VacateSlot(shark, slot);
    item->m_isEquipped[item->IsEquipablePerShark() ? static_cast<size_t>(shark) : 0] = state;
    if (slot == AttachType::secondaryBaby) EquipBabyToSharkSquad(shark, item->m_name, state);
    ++mEquippingItemsSync;
}

void InventoryManager::VacateSlot(SharkType shark, AttachType slot) {
    // Chosen once before the loop, because emptying a place in the squad would change the answer.
    const std::string displaced = FindFreeBabySharkSlot(shark);
    // Walks the whole catalogue rather than stopping at the first match, so several items found in
    // one slot all come off.
    for (const Ref<ShopItem>& entry : Rozu::_Instance->_ShopManager->m_shopItems) {
        const Ref<InventoryItem> worn = entry->IsEquipable() ? m_inventory->FindItemByName(entry->id) : nullptr;
        if (!worn || !FlagOf(*worn, shark)) continue;
        const Handle<Accessory> prefab = ShopManager::GetAccessoryPrefab(entry);
        if (!prefab || prefab->m_attachType != slot) continue;
        if (slot == AttachType::secondaryBaby) {
            // Secondary babies share one slot type, so only the member whose turn it is leaves.
            // While a place is free the name is empty and the squad stays as it is.
            if (entry->id != displaced) continue;
            EquipBabyToSharkSquad(shark, entry->id, false);
        }
        worn->m_isEquipped[static_cast<size_t>(shark)] = false;
        ++mEquippingItemsSync;
    }
}

bool InventoryManager::IsEquipped(std::string_view itemName) const {
    const Ref<InventoryItem> item = m_inventory->FindItemByName(itemName);
    if (!item || !item->m_shopItem) return false;
    const SharkType shark = SharkStats::OfRoot()->currentShark;
    // The flag alone is not enough: the item must also be equipable, or exclusive to the current
    // shark.
    return FlagOf(*item, shark) && (item->m_shopItem->IsEquipable() || item->m_shopItem->IsExclusiveTo(shark));
}

bool InventoryManager::IsEquipped(SharkType shark, std::string_view itemName) const {
    const Ref<InventoryItem> item = m_inventory->FindItemByName(itemName);
    if (!item || !item->m_shopItem) return false;
    if (item->IsEquipablePerShark()) return FlagOf(*item, shark);
    // Items without a flag per shark keep their state in the first flag, so exclusivity decides
    // which shark it counts for.
    return item->m_isEquipped[0] && item->m_shopItem->IsExclusiveTo(shark);
}

std::vector<Ref<InventoryItem>> InventoryManager::GetEquippedItems(SharkType shark) const {
    std::vector<Ref<InventoryItem>> items = m_inventory->GetAllItems();
    // GetAllItems returns a new vector, so filtering it leaves the inventory itself unchanged.
    std::erase_if(items, [&](const auto& item) { return !FlagOf(*item, shark) || IsHonorItem(item->m_name); });
    return items;
}

// Looks for the highest upgrade owned and counts the ones below it as included. Owning only the
// third gives 1 + 3 = 4 places, and owning none gives 1.
int InventoryManager::GetMaxSecondaryBabySharksAllowed() const {
    int upgrades = std::size(kSquadUpgrades);
    while (upgrades > 0 && !m_inventory->FindItemByName(kSquadUpgrades[upgrades - 1])) --upgrades;
    return 1 + upgrades;
}

int InventoryManager::GetNumSecondaryBabiesEquipped(SharkType shark) const {
    const Squad& squad = sharkSquadOrder.at(SquadIndexOf(shark));
    // Free places stay in the list as empty names, so they are subtracted: "A", "", "B" counts as
    // 2.
    return static_cast<int>(std::ssize(squad) - std::ranges::count(squad, ""));
}

std::string InventoryManager::FindFreeBabySharkSlot(SharkType shark) const {
    const size_t index = SquadIndexOf(shark);
    const Squad& squad = sharkSquadOrder.at(index);
    // With the first upgrade the limit is 2. A squad of only "A" can still grow, so nobody leaves;
    // with "A" and "B" and a next index of 1, "B" has to go.
    if (std::ranges::count(squad, "") > 0 || std::ssize(squad) < GetMaxSecondaryBabySharksAllowed()) return {};
    return squad[static_cast<size_t>(sharkSquadOrderNextIndex.at(index)) % squad.size()];  // it comes from a save
}

void InventoryManager::EquipBabyToSharkSquad(SharkType shark, const std::string& name, bool equip) {
    Squad& squad = sharkSquadOrder.at(SquadIndexOf(shark));
    int& next = sharkSquadOrderNextIndex.at(SquadIndexOf(shark));
    if (const auto member = std::ranges::find(squad, name); member != squad.end()) {
        // Clears the name instead of erasing the entry, so the other members keep their positions
        // and the next index still points at the same one.
        if (!equip) member->clear();
        return;
    }
    if (!equip) return;
    if (const auto free = std::ranges::find(squad, ""); free != squad.end()) {
        *free = name;
        // The turn moves on only when the newcomer fills the place whose turn it was. In a full
        // squad of 3 with next at 1, the baby at 1 leaves, the new one takes its place and next
        // becomes 2; from 2 it wraps to 0.
        if (free - squad.begin() == next) next = (next + 1) % static_cast<int>(squad.size());
    } else if (std::ssize(squad) < GetMaxSecondaryBabySharksAllowed()) {
        squad.push_back(name);
    }
}

// Everything from the last run is cleared first, including the primary baby, so a baby that no
// longer qualifies does not linger.
void InventoryManager::PrepareAccessoryRefsForNewGame() {
    m_inGameAccessoryRefs.clear();
    m_inGameBabySharksRefs.clear();
    const Ref<SharkStats> sharks = SharkStats::OfRoot();
    sharks->PrimaryBabyPrefab = nullptr;
    sharks->CurrentStats()->PrimaryBabyPrefab = nullptr;
    for (const Ref<InventoryItem>& item : m_inventory->GetAllItems()) {
        if (item->m_shopItem && !IsHonorItem(item->m_name)) PrepareForNewGame(*item);
    }
}

void InventoryManager::PrepareForNewGame(const InventoryItem& item) {
    const Ref<SharkStats> sharks = SharkStats::OfRoot();
    const SharkType shark = sharks->currentShark;
    const Ref<ShopItem>& entry = item.m_shopItem;
    const bool suitsShark = entry->sharkExclusivityID == SharkType::none || entry->IsExclusiveTo(shark);
    switch (entry->itemtype) {
        case ItemType::BabyShark:
            // A primary baby goes by its enabled switch, not by the equipped flag. If several
            // qualify, the last in order of acquisition wins, as each overwrites the one before.
            if (const auto baby = suitsShark && item.m_isEnabled ? ShopManager::GetAccessoryPrefab(entry) : nullptr) {
                sharks->CurrentStats()->PrimaryBabyPrefab = baby->GetGameObject();
            }
            break;
        case ItemType::SecondaryBabyShark:
            if (const auto baby = FlagOf(item, shark) ? ShopManager::GetAccessoryPrefab(entry) : nullptr) {
                m_inGameBabySharksRefs.push_back(baby->GetGameObject());
            }
            break;
        case ItemType::Accessory:
        case ItemType::Skin:
            if (suitsShark && FlagOf(item, shark)) TakeIntoRun(entry);
            break;
        case ItemType::FlakJacket:
        case ItemType::Antidote:
            // Protections are carried by quantity and need no equipping.
            if (item.m_quantity != 0 && NeedsProtection(shark, entry->itemtype)) TakeIntoRun(entry);
            break;
        default: break;
    }
}

void InventoryManager::TakeIntoRun(const Ref<ShopItem>& entry) {
    const Handle<Accessory> prefab = ShopManager::GetAccessoryPrefab(entry);
    if (!prefab) {
        return ZQ::Inventory.Error("No accessory prefab found for item that we're prepare to go into game! " +
                                   entry->id);
    }
    // Writes the catalogue id onto the accessory before its object joins the list, so that the
    // object can be traced back to its shop item.
    prefab->m_shopItemId = entry->id;
    m_inGameAccessoryRefs.push_back(prefab->GetGameObject());
}
