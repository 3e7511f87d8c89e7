/*
 * Works out how much of an accessory set the player wears or owns, and which bonus that earns. The
 * counts are taken afresh from the managers under Rozu::_Instance on each call, so both managers
 * must exist by then.
 */
#include "shop/catalog/AccessoriesSetData.h"

#include <algorithm>

#include "app/boot/Rozu.h"
#include "engine/core/Register.h"
#include "shop/catalog/ShopManager.h"
#include "shop/inventory/InventoryManager.h"

REGISTER(AccessoriesSetData) {
    FIELD(m_sku);
    FIELD(m_tidDescriptiion);
    FIELD(m_itemsNeeded);
    FIELD(m_gamePlayEffect2Items);
    FIELD(m_powerPrefab);
    FIELD(m_powerNameTid);
    FIELD(m_colorClear);
    FIELD(m_colorDark);
}

int AccessoriesSetData::GetItemsEquippedCount() const {
    return static_cast<int>(std::ranges::count_if(m_itemsNeeded, [](const std::string& name) {
        const Ref<ShopItem> item = Rozu::_Instance->_ShopManager->GetItemFromName(name);
        // A name that the catalogue doesn't know counts as not equipped.
        return item && item->IsEquipped();
    }));
}

int AccessoriesSetData::GetItemsOwnedCount() const {
    return static_cast<int>(std::ranges::count_if(m_itemsNeeded, [](const std::string& name) {
        return Rozu::_Instance->_InventoryManager->HasBoughtItem(name);
    }));
}

bool AccessoriesSetData::ItemOwnsToThisSet(std::string_view id) const {
    return std::ranges::find(m_itemsNeeded, id) != m_itemsNeeded.end();
}

GameplayEffects AccessoriesSetData::GetFinalGamePlayEffects() const {
    GameplayEffects effects;
    // One equipped item gives default effects; two, three or four all give the same single bonus.
    if (GetItemsEquippedCount() >= kItemsForBonus) m_gamePlayEffect2Items.AddTo(effects);
    return effects;
}
