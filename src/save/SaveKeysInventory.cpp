/*
 * Builds the save steps for museum fish, shop item interactions, the inventory and the baby shark
 * squads. A step pairs a write, which puts keys into the save, with a read, which restores the
 * live managers from it. Lists are flattened into a count key plus one group of keys per index,
 * and the readers loop up to the stored count. The squad read checks members against the equipped
 * flags of inventory items, so the inventory has to be restored before the squads.
 */
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "engine/core/Format.h"
#include "engine/core/Text.h"
#include "foundation/logging/ZQ.h"
#include "save/SaveKeys.h"
#include "shop/catalog/MuseumFish.h"
#include "shop/inventory/Inventory.h"
#include "shop/inventory/InventoryManager.h"
#include "shop/inventory/MuseumManager.h"

namespace SaveKeys {
namespace {

InventoryManager& Owned() { return *Rozu::_Instance->_InventoryManager; }

void WriteInteractions() {
    // One copy serves both the count and the entries, so the two agree.
    const auto records = Owned().GetShopItemInteractionsCopy();
    Put("NumShopItemInteractions", static_cast<int>(records.size()));
    for (size_t index = 0; index < records.size(); ++index) {
        Put(Concat("ShopItemInteractions[", index, "].name"), records[index].mName);
        Put(Concat("ShopItemInteractions[", index, "].descriptionRead"), records[index].mDescriptionRead);
    }
}

void ReadInteractions() {
    // The list is rebuilt from scratch first, then the saved flags are laid over it by name.
    Owned().ClearShopItemInteractions();
    Owned().PopulateShopItemInteractions();
    for (int index = 0, count = Save::GetCount("NumShopItemInteractions"); index < count; ++index) {
        // An entry without a saved flag counts as already read.
        Owned().SetShopItemInteractionDescriptionRead(
            Save::GetString(Concat("ShopItemInteractions[", index, "].name")),
            Save::GetBoolean(Concat("ShopItemInteractions[", index, "].descriptionRead"), true));
    }
}

std::string ItemKey(int index, std::string_view member) { return Concat("Inventory[", index, "].", member); }
// The second index is a SharkType value: item 3 and shark 2 give "Inventory[3].IsEquipped[2]".
std::string EquippedKey(int index, size_t shark) { return Concat("Inventory[", index, "].IsEquipped[", shark, "]"); }

/// Empty unless the item is a skin that the player can paint.
std::vector<std::pair<const char*, std::string*>> SkinColorsOf(const InventoryItem& item) {
    if (item.m_ItemType != ShopItem::ItemType::Skin || !item.m_shopItem->m_isEditableSkin) return {};
    // The pointers lead into the shop item, not the inventory item. ReadItemState changes colours
    // through them even though the item comes in as const, and they are valid only while that shop
    // item lives.
    ShopItem& skin = *item.m_shopItem;
    return {{"skinColor1", &skin.m_skinColor1}, {"skinColor2", &skin.m_skinColor2}, {"skinColor3", &skin.m_skinColor3}};
}

void WriteItem(int index, const InventoryItem& item) {
    Put(ItemKey(index, "Name"), item.m_name);
    Put(ItemKey(index, "Quantity"), item.m_quantity);
    Put(ItemKey(index, "Source"), 1);
    Put(ItemKey(index, "IsEnabled"), item.m_isEnabled);
    for (size_t shark = 0; shark < item.m_isEquipped.size(); ++shark)
        Put(EquippedKey(index, shark), item.m_isEquipped[shark]);
    // ReadItemState puts a '#' in front before parsing, so the stored text must not carry one of
    // its own.
    for (const auto& [member, color] : SkinColorsOf(item)) Put(ItemKey(index, member), Text::ToUpper(*color));
}

void ReadItemState(int index, InventoryItem& item) {
    item.m_isEnabled = Save::GetBoolean(ItemKey(index, "IsEnabled"), false);
    for (size_t shark = 0; shark < item.m_isEquipped.size(); ++shark) {
        // The shop item's exclusions win over the save: if type 4 is listed there, a saved
        // IsEquipped[4] of true still loads as false.
        const bool isBarred = std::ranges::count(item.m_shopItem->dontUseWithSharks, static_cast<SharkType>(shark)) > 0;
        item.m_isEquipped[shark] = Save::GetBoolean(EquippedKey(index, shark), false) && !isBarred;
    }
    for (const auto& [member, color] : SkinColorsOf(item)) {
        // Text that does not parse as a colour leaves the present colour in place.
        if (const auto saved = Color::TryParse("#" + Save::GetString(ItemKey(index, member)))) *color = saved->ToHex();
    }
}

// Works in two passes over the same saved entries: the first adds the items, the second finds them
// by name and sets their state. The saved flags therefore come last and overwrite whatever adding
// an item set.
void ReadInventory() {
    Inventory& inventory = *Owned().TheInventory();
    inventory.ResetItems();
    const int count = Save::GetCount("NumInventoryItems");
    for (int index = 0; index < count; ++index) {
        const std::string name = Save::GetString(ItemKey(index, "Name"));
        const int quantity = Save::GetInt32(ItemKey(index, "Quantity"), 0);
        // This item is not added back from the save. The second pass still applies its saved state
        // if the inventory holds it by other means.
        if (name != "Healing potion") Owned().AddItemToInventory(name, quantity, true, SharkType::none);
    }
    for (int index = 0; index < count; ++index) {
        if (const auto item = inventory.FindItemByName(Save::GetString(ItemKey(index, "Name"))))
            ReadItemState(index, *item);
    }
}

std::string SquadSizeKey(size_t squad) { return Format("SharkSquad_NumBabySharks[{0}]", squad); }
std::string MemberKey(size_t squad, size_t place) {
    return Format("SharkSquad_BabySharkId[{0}][{1}].Id", squad, place);
}
std::string NextIndexKey(size_t squad) { return Format("SharkSquad_BabySharkOrder[{0}].NextIndex", squad); }

void WriteSquads() {
    const auto& squads = Owned().sharkSquadOrder;
    const auto& nextIndexes = Owned().sharkSquadOrderNextIndex;
    Put("SharkSquad_NumSharks", static_cast<int>(squads.size()));
    for (size_t squad = 0; squad < squads.size(); ++squad) {
        Put(SquadSizeKey(squad), static_cast<int>(squads[squad].size()));
        for (size_t place = 0; place < squads[squad].size(); ++place)
            Put(MemberKey(squad, place), squads[squad][place]);
        // The vector of next indexes may be shorter than the squads; a squad without an entry is
        // saved with 0.
        Put(NextIndexKey(squad), squad < nextIndexes.size() ? nextIndexes[squad] : 0);
    }
}

// Decides whether a saved squad member is kept. The item may be equipped on the basic shark or on
// its evolved form, since a squad is stored under the basic type only.
bool StaysInSquad(const std::string& id, SharkType shark) {
    if (Text::IsBlank(id) || id == "QRVInvaderE1") return false;
    const auto item = Owned().TheInventory()->FindItemByName(id);
    // An id with no inventory item is kept, because there is no equipped flag to contradict it.
    if (!item || item->m_isEquipped[static_cast<size_t>(shark)]) return true;
    const SharkType evolved = Rozu::_Instance->_SharkStats->GetStats(shark)->evolvedSharkType();
    return evolved != SharkType::none && item->m_isEquipped[static_cast<size_t>(evolved)];
}

void ReadSquads() {
    const int savedCount = Save::GetInt32("SharkSquad_NumSharks", 0);
    // Without saved squads the live ones stay untouched.
    if (savedCount < 1) return;
    const std::vector<SharkType>& sharks = SharkStats::basicTypes();
    // Sized by the sharks the game has, not by the save: with 10 saved squads and 12 basic types,
    // squads 10 and 11 stay empty with next index 0.
    Owned().sharkSquadOrder.assign(sharks.size(), {});
    Owned().sharkSquadOrderNextIndex.assign(sharks.size(), 0);
    for (size_t squad = 0; squad < std::min<size_t>(savedCount, sharks.size()); ++squad) {
        const int size = Save::GetCount(SquadSizeKey(squad));
        for (int place = 0; place < size; ++place) {
            const std::string id = Save::GetString(MemberKey(squad, place));
            // A rejected member becomes an empty string instead of being removed, so the others
            // keep their places and the saved next index still points at the same one.
            Owned().sharkSquadOrder[squad].push_back(StaysInSquad(id, sharks[squad]) ? id : "");
        }
        const int next = Save::GetInt32(NextIndexKey(squad), 0);
        // Keeps the index inside the squad: for size 3, a saved 2 stays and a saved 3 becomes 0.
        // An empty squad gets 0.
        Owned().sharkSquadOrderNextIndex[squad] = next >= 0 && next < size ? next : 0;
    }
    // The squads that fit are loaded by now; the surplus is only reported.
    if (savedCount > std::ssize(sharks)) {
        ZQ::Persistence.Error(Concat("Loaded 'CloudSaveData' has more BasicShaks: '", savedCount,
                                     "' than the current game can support: '", sharks.size(), "'"));
    }
}

}  // namespace

Steps Museum() {
    Steps steps;
    for (const auto& fish : Rozu::_Instance->_MuseumManager->items) {
        // Keyed by name and not by position, so reordering the items does not move one fish's
        // values to another.
        const std::string prefix = "MuseumFish[" + fish->EnglishName + "]";
        steps.push_back(Together({Key(prefix + ".TimesEaten", fish->TimesEaten), Key(prefix + ".IsNew", fish->IsNew)}));
    }
    return steps;
}

Steps ShopItemInteractions() { return {{WriteInteractions, ReadInteractions}}; }

// The items are gathered when this list is built, so the count and the entries describe the same
// moment. The first step reads the whole inventory, which is why the item steps after it have only
// a write.
Steps InventoryItems() {
    const auto items = Owned().GetItemsToSave();
    const int count = static_cast<int>(items.size());
    Steps steps{{[count] { Put("NumInventoryItems", count); }, ReadInventory}};
    for (int index = 0; index < count; ++index)
        steps.push_back({[index, item = items[index]] { WriteItem(index, *item); }});
    return steps;
}

Steps Squads() { return {{WriteSquads, ReadSquads}}; }

}  // namespace SaveKeys
