/*
 * Carries out the card buttons of the equipment page: equip, unequip, buy and upgrade. Equipping
 * changes the inventory at once, then saves and refreshes the items bar. Buying opens the shop or
 * popup that sells the item, and what follows a popup waits for its close callback and the accept
 * button. Single items and upgrades then pass through FinishBuyItem, which buys, grants, saves and
 * reports. The card's m_shopItem tells these steps which item they work on, so it has to be right
 * before FinishBuyItem is called.
 */
#include "analytics/facade/TarvoAnalytics.h"
#include "analytics/tracking/QRVTracking.h"
#include "app/boot/Rozu.h"
#include "engine/core/Text.h"
#include "frontend/equip/MenuEdit_ItemView.h"
#include "frontend/sharks/Menu_Shark.h"
#include "offers/crosspromo/GameCrossPromoManager.h"
#include "regional/duel/QRVPVPManager.h"
#include "regional/duel/QRVPointShopManager.h"
#include "regional/sharkhome/QRVMI_SP_SharkEquip.h"
#include "regional/shell/ZQEAPI.h"
#include "regional/store/IAPPack.h"
#include "regional/store/PackLocalStoreProduct.h"
#include "shop/buying/BuyingProgress.h"
#include "shop/catalog/ShopManager.h"
#include "shop/inventory/InventoryManager.h"
#include "shop/packs/DiscoveryPackManager.h"
#include "shop/popups/Popup_BuyItem.h"
#include "shop/popups/Popup_DiscoveryPack.h"
#include "ui/framework/EMenuType.h"
#include "ui/framework/PopupManager.h"

namespace QRV {

namespace {

using PubViewed = TarvoAnalytics::ViewedItemPopupAction;
constexpr auto kPubAccept = ECloseAction::AcceptButton;
/// The packs that the shop sells as a whole, each through its own popup.
constexpr std::string_view kDiscoveryPackIds[] = {"Discovery Pack", "Shark Week Pack", "Shark Week Pack 2020",
                                                  "Shark Week Pack 2021"};

void ReportPubViewed(const ShopItem& item, PubViewed action) {
    TarvoAnalytics::ReportViewedItemPopUp(item.LocalisedName(), item.id, action, item.FakeDiscount());
}

/// By the slot that its template gives it, where the shop's entry leaves it open.
bool IsBabyShark(const Ref<ShopItem>& item) {
    const Accessory::AttachType slot = ShopManager::GetAccessoryAttachType(item);
    return slot == Accessory::AttachType::primaryBaby || slot == Accessory::AttachType::secondaryBaby;
}

}  // namespace

// An equipable item or a baby is toggled on the current shark, and an owned switchable one is
// enabled or disabled along with it. An item that can only be switched flips its enabled state, if
// owned. Anything else changes nothing, though the game is still saved and the bar refreshed.
void QRVMI_SP_SharkEquip::OnButton_Equip(const Card& card) {
    const ShopItem& item = *card->m_shopItem;
    const Ref<InventoryItem> owned = m_inventoryManager->m_inventory->FindItemByName(item.id);
    if (!item.IsEquipable() && !IsBabyShark(card->m_shopItem)) {
        if (item.IsSwitchable() && owned) {
            owned->m_isEnabled = !owned->m_isEnabled;
            m_inventoryManager->SetShopItemInteractionDescriptionRead(item.id, true);
        }
    } else {
        const bool state = !m_inventoryManager->IsEquipped(m_currentShark, item.id);
        m_inventoryManager->SetEquipped(m_currentShark, item.id, state);
        if (item.IsSwitchable() && owned) owned->m_isEnabled = state;
    }
    Rozu::SaveGame();
    UpdateItemsBar();
}

void QRVMI_SP_SharkEquip::OnButton_OnceEquipAll() {
    // The cards are copied first, because a press can end in UpdateItemsBar, and a change to the
    // pool must not upset this loop.
    for (const Card& card : std::vector(m_poolItemView)) {
        if (card->GetGameObject()->ActiveSelf() && card->EquipToggleShown()) card->OnButton_Equip();
    }
}

// Only asks: UnequipEverything runs once the popup is accepted. The click is reported whatever the
// answer.
void QRVMI_SP_SharkEquip::OnButton_UnequipAll() {
    const auto closed = [this](ECloseAction action) {
        if (action == kPubAccept) UnequipEverything();
    };
    PopupManager::Instance()->showMessage("TID_UNEQUIPALL_TITLE", "TID_UNEQUIPALL_DESC", "FE_POPUP_CONFIRM",
                                          {this, closed}, true);
    TarvoAnalytics::ReportUIButtonClick(TarvoAnalytics::EUIButton::itemsshop_unequipall, "main_menu");
}

// Switchable items are disabled too, as when OnButton_Equip takes one off. The save and the
// refresh come once, after the loop.
void QRVMI_SP_SharkEquip::UnequipEverything() {
    for (const Ref<InventoryItem>& item : m_inventoryManager->GetEquippedItems(m_currentShark)) {
        m_inventoryManager->SetEquipped(m_currentShark, item->m_name, false);
        if (item->m_shopItem->IsSwitchable()) item->m_isEnabled = false;
    }
    Rozu::SaveGame();
    UpdateItemsBar();
}

void QRVMI_SP_SharkEquip::OnButton_CloseEquipPanel() {
    TarvoAnalytics::ReportUIButtonClick(TarvoAnalytics::EUIButton::itemsshop_close, "main_menu");
}

// The first route that fits wins: point shop, store pack, discovery pack, then the plain buy
// popup. An owned item skips the first two, and an editable skin that fits none of the first three
// opens nothing. Whichever route is taken, the item's description is marked as read at the end.
void QRVMI_SP_SharkEquip::OnButton_Buy(const Card& card) {
    const Ref<ShopItem> item = card->m_shopItem;
    const std::string id = item->id;
    const bool owned = item->IsPurchased();
    if (!owned && QRVPointShopManager::Instance()->isItem(id)) {
        QRVTracking::Instance()->entrancePointShop(id);
        QRVPVPManager::Instance()->TryOpenPVPShop(EMenuType::Main);
    } else if (!owned && m_shopManager->purchaseItemInIAP(id)) {
        const Ref<PackLocalStoreProduct> pack = m_shopManager->lastPackFromLiveEvent;
        const auto closed = [this](ECloseAction action) {
            if (action == kPubAccept) RebuildShopItems();
        };
        ZQEAPI::showOnPopup("prefabs/IAPPackShopItem", pack->packName, {this, closed}, true)
            ->GetComponent<IAPPack>()
            ->setup(pack);
    } else if (std::ranges::find(kDiscoveryPackIds, id) != std::end(kDiscoveryPackIds)) {
        if (const Ref<DiscoveryPack> pack = DiscoveryPackManager::Instance()->FindPack(id)) {
            const auto popup = PopupManager::Instance()->GetPopup<Popup_DiscoveryPack>(EPopupType::DiscoveryPack);
            popup->Setup(pack, TarvoAnalytics::EIAPOrigin::ShopItemsPanel);
            // wasNew is copied when the callback is made, so it keeps the card's state from before
            // the description is marked as read.
            popup->ShowPopup({this, [=, wasNew = card->WasNew](ECloseAction action) {
                                  TarvoAnalytics::ReportViewedItemPopUp(
                                      item->LocalisedName(), pack->mShopItem,
                                      action == kPubAccept ? PubViewed::Purchased : PubViewed::Closed, 0);
                                  if (wasNew) card->UpdateButton();
                              }});
        }
    } else if (!item->m_isEditableSkin) {
        OpenBuyPopup(card);
    }
    m_inventoryManager->SetShopItemInteractionDescriptionRead(id, true);
}

void QRVMI_SP_SharkEquip::OpenBuyPopup(const Card& card) {
    const Ref<ShopItem> item = card->m_shopItem;
    const Ref<CrossPromo> promo = GameCrossPromoManager::Instance()->TryAwardCrossPromo(item->id);
    const auto popup = PopupManager::Instance()->GetPopup<Popup_BuyItem>(EPopupType::BuyItem);
    popup->Setup(item, promo, false);
    popup->ShowPopup({this, [=, this, wasNew = card->WasNew](ECloseAction action) {
                          if (wasNew) card->UpdateButton();
                          if (action == kPubAccept) {
                              // The return ends the callback: following the promotion takes the
                              // place of the purchase, and the accessories are not attached here
                              // either.
                              if (promo && !promo->mUserHasBeenAwarded) return promo->FollowFromShop();
                              // An item that can be carried only once is bought and granted here;
                              // with a higher limit this callback just redraws the card.
                              if (item->MaxCarryable() == 1)
                                  FinishBuyItem(card);
                              else
                                  card->UpdateButton();
                          } else {
                              if (item->MaxCarryable() > 1) card->UpdateButton();
                              ReportPubViewed(*item, PubViewed::Closed);
                          }
                          // Both the popup and the shown shark are tested, as either may be
                          // missing by the time the popup closes.
                          if (popup && popup->needAttachAccessories() && m_currentMenuShark)
                              m_currentMenuShark->AttachAccessories();
                      }});
}

// Reads the item from the card, so a caller that sells another one has to put it there first, as
// OnButton_Upgrade does. The save comes after both the purchase and the grant, so that it holds
// the two together.
void QRVMI_SP_SharkEquip::FinishBuyItem(const Card& card) {
    const Ref<ShopItem> item = card->m_shopItem;
    BuyingProgress::Instance()->BuyItem(item);
    m_inventoryManager->AddItemToInventory(item->id, 1, true, m_currentShark);
    Rozu::SaveGame();
    if (Text::Contains(item->id, "Shark Signal") || Text::Contains(item->id, "Basic Map")) {
        RebuildShopItems();  // they unlock other items
    } else {
        UpdateItemsBar(item);
        if (!mLastButtonSelectedByJoypad) SetJoypadFocus(nullptr);
    }
    ReportPubViewed(*item, PubViewed::Purchased);
}

void QRVMI_SP_SharkEquip::OnButton_Upgrade(const Card& card) {
    const Ref<ShopItem> source = card->m_shopItem;
    const Ref<ShopItem> target = m_shopManager->GetItemFromName(source->m_updateTo);
    // Without an item to upgrade to, no popup opens and the source's description is not marked as
    // read.
    if (!target) return;
    const auto popup = PopupManager::Instance()->GetPopup<Popup_BuyItem>(EPopupType::BuyItem);
    popup->Setup(target);
    popup->ShowPopup({this, [=, this](ECloseAction action) {
                          if (action != kPubAccept) return ReportPubViewed(*target, PubViewed::Closed);
                          // The target is what is paid for and granted, as in the equipment panel.
                          card->m_shopItem = target;
                          // The list has to change along with the card, or whatever is built from
                          // m_allItems would still show the source.
                          std::ranges::replace(m_allItems, source, target);
                          FinishBuyItem(card);
                          card->UpdateButton();
                      }});
    m_inventoryManager->SetShopItemInteractionDescriptionRead(source->id, true);
}

}  // namespace QRV
