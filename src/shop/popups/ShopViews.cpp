#include "shop/popups/ShopViews.h"

#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/Rozu.h"
#include "app/localization/Localization.h"
#include "engine/ui/Label.h"
#include "shop/iap/Content_IAP.h"
#include "shop/inventory/InventoryManager.h"

namespace ShopViews {

ItemState::ItemState(const ShopItem& item) {
    const InventoryManager& inventory = *Rozu::_Instance->_InventoryManager;
    quantity = inventory.GetItemQuantity(item.id);
    limit = item.MaxCarryable();
    shownUnlocked = item.IsLocked() != ShopItem::LockState::lockedVisible;
    equipped = inventory.IsEquipped(item.id);
    enabled = inventory.IsEnabled(item.id);
    const bool usable = quantity >= 1 && shownUnlocked;
    ownedSwitch = usable && item.itemtype == ShopItem::ItemType::Switchable;
    ownedEquippable = usable && (item.IsEquipable() || item.itemtype == ShopItem::ItemType::BabyShark);
    canBuy = shownUnlocked && quantity < limit;
}

void Show(const Handle<SceneThing>& thing, bool shown) { thing->GetGameObject()->SetActive(shown); }

void Hide(std::initializer_list<Handle<SceneThing>> things) {
    for (const Handle<SceneThing>& thing : things) Show(thing, false);
}

void SetTextKey(const Handle<Label>& label, std::string_view key) {
    label->SetText(Localization::instance()->Get(key));
}

void SetTextKey(const Handle<Label>& label, std::string_view key, Color color) {
    SetTextKey(label, key);
    label->SetColor(color);
}

std::string FormatAmount(int amount) {
    return Format(Localization::instance()->CurrentCultureInfo(), "{0:N0}", amount);
}

bool ToggleItem(const ShopItem& item, SharkType shark) {
    InventoryManager& inventory = *Rozu::_Instance->_InventoryManager;
    const Ref<InventoryItem> owned = item.IsSwitchable() ? inventory.m_inventory->FindItemByName(item.id) : nullptr;
    if (item.IsEquipable() || item.HasBabySlot()) {
        const bool state = !inventory.IsEquipped(shark, item.id);
        inventory.SetEquipped(shark, item.id, state);
        if (owned) owned->m_isEnabled = state;
        TarvoAnalytics::ReportItemStatus(item, state);
        return true;
    }
    if (owned) {
        owned->m_isEnabled = !owned->m_isEnabled;
        inventory.SetShopItemInteractionDescriptionRead(item.id, true);
    }
    return false;
}

std::vector<std::string> ProductIds(bool gems) {
    const Ref<Content_IAP> lists = Rozu::_Instance->m_settingsIAP;
    if (!lists) return {};
    return gems ? lists->m_gemsProducts() : lists->m_coinsProducts();
}

}  // namespace ShopViews
