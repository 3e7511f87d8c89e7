#pragma once

#include <array>

#include "engine/core/OrderedMap.h"
#include "foundation/Prelude.h"
#include "sharks/SharkType.h"
#include "shop/catalog/ShopItem.h"

/// One kind of thing that the player owns; also `Inventory::Item`.
class InventoryItem : public Object {
public:
    using ItemType = ShopItem::ItemType;

    /// Whether each shark has an equipped flag of its own; other items use the first.
    bool IsEquipablePerShark() const {
        return m_ItemType == ItemType::Accessory || m_ItemType == ItemType::BabyShark ||
               m_ItemType == ItemType::SecondaryBabyShark || m_ItemType == ItemType::Skin;
    }

    std::string m_name;
    int m_quantity = 0;
    Ref<ShopItem> m_shopItem;
    ItemType m_ItemType = ItemType::eInvalid;
    bool m_isEnabled = false;
    std::array<bool, kSharkTypeCount> m_isEquipped{};  // by shark type
    bool m_isOnTrial = false;                          // a skin that is being tried on: never saved
};

/// The owned items, by name in any case.
class Inventory : public Object {
public:
    using Item = InventoryItem;

    Ref<Item> FindItemByName(std::string_view name) const;
    /// Replaces any item of that name.
    void AddItem(const Ref<Item>& item);
    void RemoveItem(const Ref<Item>& item);
    void ResetItems() { m_itemsLookup = {}; }
    /// In the order of acquisition.
    std::vector<Ref<Item>> GetAllItems() const;

private:
    OrderedMap<std::string, Ref<Item>> m_itemsLookup;  // by upper-case name
};
