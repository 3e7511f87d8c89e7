#pragma once

#include <map>

#include "foundation/Prelude.h"
#include "sharks/SharkType.h"
#include "shop/inventory/Inventory.h"

namespace TarvoAnalytics {
enum class FreeItemSource : int;
}

/// What the player owns, which descriptions they have read, and (InventoryEquipment.cpp) what each shark wears and
/// which babies swim in its squad.
class InventoryManager : public Object {
public:
    struct ShopItemInteractions {
        std::string mName;  // in upper case
        bool mDescriptionRead = false;
    };
    /// Item names; an empty one is a free place.
    using Squad = std::vector<std::string>;

    /// The four regional items that can be neither owned nor worn.
    static bool IsHonorItem(std::string_view id);

    void Init();
    const Ref<Inventory>& TheInventory() const { return m_inventory; }
    void SetCurrentMenuShark(SharkType shark) { mCurrentMenuShark = shark; }
    SharkType GetCurrentMenuShark() const { return mCurrentMenuShark; }

    int GetItemQuantity(std::string_view itemName) const;
    bool HasBoughtItem(std::string_view itemName) const { return GetItemQuantity(itemName) > 0; }
    /// Only an item that was not owned before is equipped: on `shark`, or else on the menu's.
    void AddItemToInventory(std::string_view itemName, int quantity, bool autoEquip, SharkType shark = SharkType::none);
    void GiftItem(std::string_view itemName, int quantity, TarvoAnalytics::FreeItemSource source, bool autoEquip);
    void RemoveItemFromInventory(std::string_view itemName, SharkType shark = SharkType::none);
    bool IsEnabled(std::string_view itemName) const;
    /// What a save holds: everything but a skin on trial.
    std::vector<Ref<InventoryItem>> GetItemsToSave() const;

    const ShopItemInteractions& GetShopItemInteractions(int index) const { return m_shopItemInteractions.at(index); }
    int GetShopItemInteractionsCount() const { return static_cast<int>(m_shopItemInteractions.size()); }
    std::vector<ShopItemInteractions> GetShopItemInteractionsCopy() const { return m_shopItemInteractions; }
    void ClearShopItemInteractions();
    void PopulateShopItemInteractions();
    void SetShopItemInteractionDescriptionRead(std::string_view itemName, bool read);
    bool GetShopItemInteractionDescriptionRead(std::string_view itemName) const;

    /// Putting an item on takes off whatever fills its slot.
    void SetEquipped(SharkType shark, std::string_view itemName, bool state);
    /// On the current shark. Unlike the other form, it knows a primary baby only on its own shark.
    bool IsEquipped(std::string_view itemName) const;
    bool IsEquipped(SharkType shark, std::string_view itemName) const;
    std::vector<Ref<InventoryItem>> GetEquippedItems(SharkType shark) const;
    int GetMaxSecondaryBabySharksAllowed() const;
    int GetNumSecondaryBabiesEquipped(SharkType shark) const;

    /// Collects the templates that the current shark takes into a run.
    void PrepareAccessoryRefsForNewGame();
    std::vector<Handle<GameObject>> GetInGameAccessoryRefs() const { return m_inGameAccessoryRefs; }
    const std::vector<Handle<GameObject>>& GetInGameBabySharksRefs() const { return m_inGameBabySharksRefs; }

    /// Counts the changes of equipment. The menu's shark dresses again when it differs from its copy.
    static inline int mEquippingItemsSync = 123;
    /// One entry for each basic shark, which its evolved form shares.
    static inline std::vector<Squad> sharkSquadOrder;
    static inline std::vector<int> sharkSquadOrderNextIndex;  // who leaves next when the squad is full

    Ref<Inventory> m_inventory = New<Inventory>();
    SharkType mCurrentMenuShark = SharkType::none;
    std::vector<Handle<GameObject>> m_inGameAccessoryRefs;
    std::vector<Handle<GameObject>> m_inGameBabySharksRefs;

private:
    SharkType ResolveMenuShark();
    void AutoEquip(const InventoryItem& item, SharkType shark);
    void VacateSlot(SharkType shark, Accessory::AttachType slot);
    /// The member that would have to leave; empty while a place is free.
    std::string FindFreeBabySharkSlot(SharkType shark) const;
    void EquipBabyToSharkSquad(SharkType shark, const std::string& name, bool equip);
    void PrepareForNewGame(const InventoryItem& item);
    void TakeIntoRun(const Ref<ShopItem>& entry);

    std::vector<ShopItemInteractions> m_shopItemInteractions;
    std::map<std::string, size_t> m_shopItemInteractionLookup;  // positions in the list
};
