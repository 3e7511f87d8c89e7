#pragma once

#include "foundation/Prelude.h"
#include "sharks/SharkType.h"
#include "shop/inventory/Inventory.h"

/// What the player owns, and has equipped on each shark.
class InventoryManager : public Object {
public:
    void Init() { PENDING(); }
    void PrepareAccessoryRefsForNewGame() { PENDING(); }
    bool IsEnabled(std::string_view /*itemName*/) const {
        PENDING();
        return false;
    }
    bool IsEquipped(std::string_view /*itemName*/) const {
        PENDING();
        return false;
    }

    Ref<Inventory> m_inventory = New<Inventory>();
    std::vector<Handle<GameObject>> m_inGameBabySharksRefs;
    int GetItemQuantity(std::string_view /*itemName*/) const {
        PENDING();
        return 0;
    }
    bool HasBoughtItem(std::string_view itemName) const { return GetItemQuantity(itemName) > 0; }
    void AddItemToInventory(std::string_view /*itemName*/, int /*quantity*/, bool /*autoEquip*/,
                            SharkType /*shark*/ = SharkType::none) {
        PENDING();
    }
    std::vector<Ref<InventoryItem>> GetEquippedItems(SharkType /*shark*/) const {
        PENDING();
        return {};
    }
};
