// The smart menu page: which shark is current, and what it wears, slot by slot, without the shop.

#include <algorithm>

#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "debug/panel/PlatformDebug.h"
#include "engine/core/Format.h"
#include "engine/core/Text.h"
#include "engine/render/Screen.h"
#include "regional/store/SettingConfigManager.h"
#include "shop/catalog/ShopManager.h"
#include "shop/inventory/InventoryManager.h"

namespace Gui = engine::ImmediateGui;
using AttachType = Accessory::AttachType;
using ItemType = ShopItem::ItemType;

namespace {

// Reads what a shark wears from the inventory and changes it from buttons, with the shop's item
// list as the catalogue. The page is drawn from top to bottom: the shark choice, the accessory
// slots, then babies, squad, skins and maps. Picking another shark raises a flag that makes the
// accessory part rebuild its stored list of worn items, so the choice has to be drawn before it. A
// press on a wearable item goes through one method that equips an owned item or gives one that
// isn't owned. Which sections are open is kept in members of the panel.
constexpr int kSmartMenuPerRow = 7;
// These are the names used to look the items up in the shop, so they must match it letter for
// letter; a name that isn't found is passed over.
constexpr std::array<std::string_view, 3> kMapItems{"Basic Map", "Reduv Ivudirod Map", "Treasure Map"};
constexpr std::array<std::string_view, 3> kSignalUpgrades{"Shark Signal Upgrade1", "Shark Signal Upgrade2",
                                                          "Shark Signal Upgrade3"};

/// The three styles of the page, made anew for each pass from the skin.
struct SmartMenuStyles {
    Gui::Style section;
    Gui::Style centered;
    Gui::Style button;

    SmartMenuStyles() {
        const Gui::Skin& skin = Gui::GetSkin();
        // Font sizes follow the screen's density, with 100 dpi as the base: at 160 dpi the factor
        // is 1.6, so size 12 becomes 19.2 and is cut to 19.
        const float scale = engine::Screen::Dpi() / 100.0f;
        // The styles start as copies of the skin's, so the changes here stay on this page.
        section = skin.label;
        section.fontSize = static_cast<int>(scale * 12);
        section.textColor = engine::Color(1, 1, 1, 1);
        centered = skin.label;
        centered.fontSize = static_cast<int>(scale * 10);
        centered.textColor = engine::Color(1, 1, 1, 1);
        centered.alignment = Gui::TextAnchor::MiddleCenter;
        button = skin.button;
        button.fontSize = static_cast<int>(scale * 10);
        button.textColor = engine::Color(1, 1, 1, 1);
    }
};

/// Puts each button after the first of a row beside the one before, and starts a new row after seven.
class SmartMenuRows {
public:
    void Next() {
        // The remainder is 0 at counts 0, 7 and 14, and there the button is left to start a new
        // line. Call this once before each button that is really drawn, or the rows come out
        // uneven.
        if (m_count % kSmartMenuPerRow != 0) Gui::SameLine();
        ++m_count;
    }

private:
    int m_count = 0;
};

// Returns the manager's own list and not a copy, so iterators from two calls belong to the same
// list and can be compared.
const std::vector<Ref<ShopItem>>& SmartMenuCatalogue() { return Rozu::_Instance->_ShopManager->m_shopItems; }
InventoryManager& SmartMenuInventory() { return *Rozu::_Instance->_InventoryManager; }

std::string SmartMenuGreen(std::string_view text) {
    return Concat(PlatformDebug::colorGreen, text, PlatformDebug::colorEnd);
}

/// Green when worn, yellow when no longer sold, white otherwise.
std::string SmartMenuItemText(const ShopItem& item, SharkType wearer, std::string_view text) {
    // Being worn is tested first, so a worn item that has left the sale is still green.
    std::string_view color = PlatformDebug::colorWhite;
    if (SmartMenuInventory().IsEquipped(wearer, item.id)) {
        color = PlatformDebug::colorGreen;
    } else if (item.removeFromSale) {
        color = PlatformDebug::colorYellow;
    }
    return Concat(color, text, PlatformDebug::colorEnd);
}

// The slot is read from the accessory's prefab; an item without one reports the invalid slot
// instead of failing.
AttachType SmartMenuTemplateSlot(const Ref<ShopItem>& item) {
    const engine::Handle<Accessory> prefab = ShopManager::GetAccessoryPrefab(item);
    return prefab ? prefab->m_attachType : AttachType::invalid;
}

/// The ids of the purchased items among these names, joined, in green; "None" when none is.
template <size_t N>
std::string SmartMenuOwned(const std::array<std::string_view, N>& names, std::string_view separator) {
    std::vector<std::string> owned;
    for (const std::string_view name : names) {
        const Ref<ShopItem> item = Rozu::_Instance->_ShopManager->GetItemFromName(name);
        // A name the shop doesn't know is treated like an item that isn't owned.
        if (item && item->IsPurchased()) owned.push_back(item->id);
    }
    return owned.empty() ? std::string("None") : SmartMenuGreen(engine::Text::Join(separator, owned));
}

/// One row of buttons for items that are bought rather than worn: a press gives one not yet owned.
template <size_t N>
void SmartMenuUpgradeRow(const std::array<std::string_view, N>& names, const Gui::Style& style) {
    // Tracks whether a button was drawn, not the position in the list, so a missing first item
    // doesn't make the second one attach itself to whatever came before the row.
    bool first = true;
    for (const std::string_view name : names) {
        const Ref<ShopItem> item = Rozu::_Instance->_ShopManager->GetItemFromName(name);
        if (!item) continue;
        if (!first) Gui::SameLine();
        first = false;
        const bool purchased = item->IsPurchased();
        // The button call comes first, so owned items are drawn too, in green, and pressing them
        // has no effect.
        if (Gui::Button(purchased ? SmartMenuGreen(item->id) : item->id, style) && !purchased) {
            SmartMenuInventory().AddItemToInventory(item->id, 1, true);
        }
    }
}

}  // namespace

// The two branches use different arguments: an owned item is put on or taken off the wearer as
// wear says, while an item not yet owned is added once for the receiver and wear is ignored.
void PlatformDebug::EquipOrGive(const ShopItem& item, SharkType wearer, bool wear, SharkType receiver) {
    InventoryManager& inventory = *Rozu::_Instance->_InventoryManager;
    if (item.IsPurchased()) {
        inventory.SetEquipped(wearer, item.id, wear);
    } else {
        inventory.AddItemToInventory(item.id, 1, true, receiver);
    }
}

void PlatformDebug::DrawSmartMenu() {
    const SmartMenuStyles styles;
    // Taken before the shark choice is drawn, so it serves the caption and the highlight of this
    // pass only.
    const SharkType current = Rozu::_Instance->_SharkStats->currentShark;
    if (Gui::Button(Concat("Shark Selected: ", SmartMenuGreen(EnumName(current))), styles.button)) {
        DEV_mSharkSelection = !DEV_mSharkSelection;
    }
    if (DEV_mSharkSelection) DrawSmartMenuSharks(current);
    // The current shark is read again because a press in the choice above may have changed it;
    // with the earlier value the sections below would show and change the previous shark's items.
    DrawSmartMenuAccessories(Rozu::_Instance->_SharkStats->currentShark);
    DrawSmartMenuOtherItems(Rozu::_Instance->_SharkStats->currentShark);
}

// Draws both groups in the same way; the highlight follows the shark that was current when the
// pass began.
void PlatformDebug::DrawSmartMenuSharks(SharkType current) {
    const SmartMenuStyles styles;
    for (const auto& [title, types] :
         {std::pair{"<color=#ffff00>-------  Select Basic SHARK:  ------->>></color>", &SharkStats::basicTypes()},
          std::pair{"<color=#ffff00>-------  Select Special SHARK:  ------->>></color>",
                    &SharkStats::noveltyTypes()}}) {
        Gui::Label(title, styles.section);
        bool first = true;
        for (const SharkType type : *types) {
            if (!ShowsSharkInDebug(type)) continue;
            if (!first) Gui::SameLine();
            first = false;
            const std::string_view color = type == current ? colorGreen : colorWhite;
            if (Gui::Button(Concat(color, EnumName(type), colorEnd), styles.button)) {
                // The accessory list still holds the previous shark's items, so the flag has to go
                // up with each change of shark. The list is drawn later in the same pass and picks
                // it up at once.
                Rozu::_Instance->_SharkStats->currentShark = type;
                DEV_updateAccessoriesList = true;
            }
        }
    }
}

void PlatformDebug::DrawSmartMenuAccessories(SharkType current) {
    const SmartMenuStyles styles;
    InventoryManager& inventory = SmartMenuInventory();
    Gui::Label("<color=#ffff00>-------  Equip Accessories:  ------->>></color>", styles.section);
    // The worn items are searched for only when asked, because it means going through the whole
    // catalogue. The flag drops first and the old entries are cleared, so nothing of the previous
    // shark remains.
    if (DEV_updateAccessoriesList) {
        DEV_updateAccessoriesList = false;
        DEV_mAttachSelectedItem = {};
        for (const Ref<ShopItem>& item : SmartMenuCatalogue()) {
            if (item->itemtype != ItemType::Accessory || !inventory.IsEquipped(current, item->id)) continue;
            const AttachType slot = SmartMenuTemplateSlot(item);
            for (size_t index = 0; index < DEV_mAttaches.size(); ++index) {
                // An item takes the first free place of its slot type. If two worn items share a
                // type, the second goes to a later place of that type, or is left out when there
                // is none.
                if (DEV_mAttachSelectedItem[index].empty() && DEV_mAttaches[index] == slot) {
                    DEV_mAttachSelectedItem[index] = item->id;
                    break;
                }
            }
        }
    }

    std::optional<size_t> selected;
    for (size_t index = 0; index < DEV_mAttaches.size(); ++index) {
        if (index > 0) Gui::SameLine();
        const std::string& id = DEV_mAttachSelectedItem[index];
        if (Gui::Button(Concat(DEV_mAttachNames[index], "\n", id.empty() ? std::string("Empty") : SmartMenuGreen(id)),
                        styles.button)) {
            // Pressing the open slot again closes it; numAttachTypes stands for no slot being
            // open.
            DEV_mAttachTypeToSelect =
                DEV_mAttachTypeToSelect == DEV_mAttaches[index] ? AttachType::numAttachTypes : DEV_mAttaches[index];
        }
        // Tested after the press was handled, so the list below opens or closes in the same pass.
        if (DEV_mAttaches[index] == DEV_mAttachTypeToSelect) selected = index;
    }
    if (!selected) return;

    // A reference into the stored list: writing to it updates the slot's caption, which was
    // already drawn and follows in the next pass.
    std::string& slotItem = DEV_mAttachSelectedItem[*selected];
    Gui::Label(Concat("-------  Change '", DEV_mAttachNames[*selected], "' Accessory:  -------"), styles.centered);
    SmartMenuRows rows;
    // The un-equip button counts as the first of its row, which leaves room for six accessories
    // beside it.
    rows.Next();
    if (Gui::Button("<color=#ff0000>un-equip</color>", styles.button)) {
        // An empty slot has nothing to take off, so the inventory is only called when an item is
        // stored.
        if (!slotItem.empty()) inventory.SetEquipped(current, slotItem, false);
        slotItem.clear();
    }
    for (const Ref<ShopItem>& item : SmartMenuCatalogue()) {
        if (item->itemtype != ItemType::Accessory || SmartMenuTemplateSlot(item) != DEV_mAttaches[*selected]) continue;
        rows.Next();
        if (Gui::Button(SmartMenuItemText(*item, current, item->id), styles.button)) {
            EquipOrGive(*item, current, true, SharkType::none);
            // The stored list is updated by hand, as it isn't read from the inventory again until
            // its flag is raised.
            slotItem = item->id;
        }
    }
}

void PlatformDebug::DrawSmartMenuOtherItems(SharkType current) {
    const SmartMenuStyles styles;
    InventoryManager& inventory = SmartMenuInventory();
    Gui::Label("<color=#ffff00>-------  Equip Babies  and  other items  ------->>></color>", styles.section);

    // Takes the first baby in the catalogue that is exclusive to the current shark; any further
    // match is not shown.
    const auto baby = std::ranges::find_if(SmartMenuCatalogue(), [current](const Ref<ShopItem>& item) {
        return item->itemtype == ItemType::BabyShark && item->IsExclusiveTo(current);
    });
    // Without a baby both the button and its SameLine are left out, so the squad button begins the
    // line.
    if (baby != SmartMenuCatalogue().end()) {
        const bool worn = inventory.IsEquipped(current, (*baby)->id);
        if (Gui::Button(Concat("BABY Shark\n", worn ? SmartMenuGreen((*baby)->id) : std::string("Empty")),
                        styles.button)) {
            // The opposite of the present state is passed, so one button both equips and removes
            // the baby.
            EquipOrGive(**baby, current, !worn, SharkType::none);
        }
        Gui::SameLine();
    }
    // Unlike the accessories, the squad is collected from the inventory in each pass, so it needs
    // no flag to stay current.
    std::vector<std::string> squad;
    for (const Ref<ShopItem>& item : SmartMenuCatalogue()) {
        if (item->itemtype == ItemType::SecondaryBabyShark && inventory.IsEquipped(current, item->id)) {
            squad.push_back(item->id);
        }
    }
    if (Gui::Button(Concat("Shark SQUAD\n",
                           squad.empty() ? std::string("None") : SmartMenuGreen(engine::Text::Join("\n", squad))),
                    styles.button)) {
        DEV_mSharkSquadSelection = !DEV_mSharkSquadSelection;
    }
    Gui::SameLine();
    if (Gui::Button("Shark SKIN\nNone", styles.button)) DEV_mSharkSkinSelection = !DEV_mSharkSkinSelection;
    Gui::SameLine();
    if (Gui::Button(Concat("MAP\n", SmartMenuOwned(kMapItems, " + ")), styles.button)) {
        DEV_mMapSelection = !DEV_mMapSelection;
    }

    // The three sections have separate switches and can be open together. They are drawn after the
    // whole button line, so that opening one doesn't break it up.
    if (DEV_mSharkSquadSelection) {
        Gui::Label("-------  Change 'Shark SQUAD' setup:  -------", styles.centered);
        SmartMenuRows rows;
        for (const Ref<ShopItem>& item : SmartMenuCatalogue()) {
            if (item->itemtype != ItemType::SecondaryBabyShark) continue;
            rows.Next();
            std::string name = item->id;
            // Shortens the caption by cutting each "Baby " with its space, five characters at a
            // time: "Baby Reef Baby Tiger" becomes "Reef Tiger". The search starts over until none
            // is left. Only the copy changes; equipping still uses the item's full id.
            for (size_t at = name.find("Baby "); at != std::string::npos; at = name.find("Baby ")) name.erase(at, 5);
            if (Gui::Button(SmartMenuItemText(*item, current, name), styles.button)) {
                // An owned member is switched on or off; one that isn't owned is given instead, so
                // it may take another press to equip it.
                EquipOrGive(*item, current, !inventory.IsEquipped(current, item->id), SharkType::none);
            }
        }
        Gui::Label("-------  Select 'Shark Signal' Upgrades:  -------", styles.centered);
        SmartMenuUpgradeRow(kSignalUpgrades, styles.button);
    }
    if (DEV_mSharkSkinSelection) {
        Gui::Label("-------  Change Skin:  -------", styles.centered);
        SmartMenuRows rows;
        for (const Ref<ShopItem>& item : SmartMenuCatalogue()) {
            // Skins are offered only when tied to exactly this shark, by comparing the id
            // directly.
            if (item->itemtype != ItemType::Skin || item->sharkExclusivityID != current) continue;
            rows.Next();
            const bool worn = inventory.IsEquipped(current, item->id);
            // Has just two colours, worn and not worn, so a skin no longer sold looks like any
            // other here.
            if (Gui::Button(Concat(worn ? colorGreen : colorWhite, item->id, colorEnd), styles.button)) {
                EquipOrGive(*item, current, !worn, SharkType::none);
            }
        }
    }
    if (DEV_mMapSelection) {
        Gui::Label("-------  Select 'MAP' upgrade:  -------", styles.centered);
        // Maps are owned, not worn, so they use the same row as the signal upgrades: a press can
        // add one but never takes it away.
        SmartMenuUpgradeRow(kMapItems, styles.button);
    }
}
