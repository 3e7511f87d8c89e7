/*
 * Tells whether the player owns a shop item, finds an item by its id, and sells one through the
 * purchase popup. Lookups go through the equip panel's item list, which is emptied and rebuilt
 * before each search, so nothing can be found while that panel does not exist. A purchase passes
 * through the lookup, the cross promotion, the popup, a short delay and the reward screen before
 * the item is granted and the game saved.
 */
#include "regional/shell/QRVCheckHaveItemManager.h"

#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/Rozu.h"
#include "foundation/logging/Debug.h"
#include "frontend/equip/UIMenu_Main_SharkEquip.h"
#include "offers/crosspromo/GameCrossPromoManager.h"
#include "regional/shell/celebrations/SummerCelebrationUIManager.h"
#include "shop/buying/BuyingProgress.h"
#include "shop/catalog/ShopItem.h"
#include "shop/currency/CurrencyManager.h"
#include "shop/inventory/InventoryManager.h"
#include "shop/popups/Popup_BuyItem.h"
#include "ui/framework/PopupManager.h"

namespace {

using ItemType = ShopItem::ItemType;

constexpr float kRewardDelay = 0.1f;
constexpr ItemType kCountedTypes[] = {ItemType::Accessory, ItemType::SecondaryBabyShark, ItemType::Skin,
                                      ItemType::BabyShark};

Handle<UIMenu_Main_SharkEquip> Panel() { return SummerCelebrationUIManager::Instance()->sharkEquipObj; }

// A quantity of 1 is not enough: the item must also be of a counted type, not be locked but
// visible, have an empty m_updateTo and not be an editable skin.
bool CountsAsOwned(const ShopItem& item) {
    return Rozu::_Instance->_InventoryManager->GetItemQuantity(item.id) >= 1 &&
           std::ranges::find(kCountedTypes, item.itemtype) != std::end(kCountedTypes) &&
           item.IsLocked() != ShopItem::LockState::lockedVisible && item.m_updateTo.empty() && !item.m_isEditableSkin;
}

// The item enters the inventory before the save so that the save includes it, and the callback
// comes last so that it finds the item already granted.
void GiveBoughtItem(const Ref<ShopItem>& item, const Action<>& callback) {
    BuyingProgress::Instance()->BuyItem(item);
    Rozu::_Instance->_InventoryManager->AddItemToInventory(item->id, 1, true);
    Rozu::SaveGame(false);
    CurrencyManager::Instance()->ShowCurrencyBar();
    if (callback) callback();
}

}  // namespace

bool QRVCheckHaveItemManager::RefreshItems() {
    const Handle<UIMenu_Main_SharkEquip> panel = Panel();
    if (!panel) return false;
    // The rebuild counts every new item again; the badges must keep what they showed.
    const std::map<ShopItem::Category, int> newCounts = panel->categoriesNewNotifications();
    // Emptied before CheckShopItemsCategory fills it again, so that entries of an earlier refresh
    // do not stay in the list.
    panel->getAllItems().clear();
    panel->CheckShopItemsCategory();
    panel->categoriesNewNotifications() = newCounts;
    return true;
}

// False can mean that the item does not count as owned or that there is no equip panel to ask.
bool QRVCheckHaveItemManager::haveItem(std::string_view itemId) {
    if (!RefreshItems()) return false;
    return std::ranges::any_of(Panel()->getAllItems(),
                               [&](const Ref<ShopItem>& item) { return item->id == itemId && CountsAsOwned(*item); });
}

// A missing panel and an unknown id end alike, with a logged error and null, so callers must test
// the result.
Ref<ShopItem> QRVCheckHaveItemManager::getShopItemByID(std::string_view itemId) {
    if (RefreshItems()) {
        for (const Ref<ShopItem>& item : Panel()->getAllItems()) {
            if (item->id == itemId) return item;
        }
    }
    Debug::LogError("物品未找到?? " + std::string(itemId));
    return nullptr;
}

// The callback runs only after the item has been granted; an unknown id, a popup closed without
// accepting and the detour through a promotion all end without it.
void QRVCheckHaveItemManager::buyShopItemByID(std::string_view itemId, Action<> callback) {
    const Ref<ShopItem> item = getShopItemByID(itemId);
    if (!item) return;
    const Ref<CrossPromo> promo = GameCrossPromoManager::Instance()->TryAwardCrossPromo(item->id);
    const auto popup = PopupManager::Instance()->GetPopup<Popup_BuyItem>(EPopupType::BuyItem);
    popup->Setup(item, promo, false, false);
    popup->ShowPopup({this, [this, item, promo, callback](ECloseAction action) {
                          if (action != ECloseAction::AcceptButton) return;
                          // A promotion not yet awarded is followed instead, and nothing is
                          // granted on this path.
                          if (promo && !promo->mUserHasBeenAwarded) return promo->FollowFromShop();
                          // These steps run after this function has returned, so the lambdas hold
                          // the item and the callback by value rather than by reference.
                          Rozu::Wait(kRewardDelay, {this, [this, item, callback] {
                                                        PopupManager::Instance()->OpenRewardInterstitial(
                                                            item->id, 1, {this, [item, callback] {
                                                                              GiveBoughtItem(item, callback);
                                                                          }});
                                                    }});
                      }});
}
