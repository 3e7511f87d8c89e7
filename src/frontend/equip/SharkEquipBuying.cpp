/*
 * Takes a press on a card of the equip menu through to a purchase, an upgrade or a change of what
 * the shark wears. A buy press tries the regional routes first and the item's own kind after them,
 * and the work goes on in the callback that runs when the opened popup closes. Between an accepted
 * purchase and the end of its reward, m_isFinishingPurchase keeps further buy presses out.
 * m_isBuying is shared with the colour panel and marks a skin that is being tried on before it is
 * paid for.
 */
#include "analytics/facade/TarvoAnalytics.h"
#include "analytics/tracking/QRVTracking.h"
#include "app/boot/Rozu.h"
#include "engine/core/Text.h"
#include "frontend/equip/MenuEdit_ItemView.h"
#include "frontend/equip/UIMenu_Main_SharkEquip.h"
#include "frontend/sharks/Menu_Shark.h"
#include "offers/crosspromo/GameCrossPromoManager.h"
#include "regional/duel/QRVPVPManager.h"
#include "regional/duel/QRVPointShopManager.h"
#include "regional/shell/ZQEAPI.h"
#include "regional/store/IAPPack.h"
#include "regional/store/PackLocalStoreProduct.h"
#include "shop/buying/BuyingProgress.h"
#include "shop/catalog/ShopManager.h"
#include "shop/currency/CurrencyManager.h"
#include "shop/iap/InAppPurchase.h"
#include "shop/inventory/AccessoriesSetManager.h"
#include "shop/inventory/InventoryManager.h"
#include "shop/packs/DiscoveryPackManager.h"
#include "shop/popups/Popup_Accessory_Set.h"
#include "shop/popups/Popup_BuyItem.h"
#include "shop/popups/Popup_DiscoveryPack.h"
#include "shop/popups/ShopViews.h"
#include "ui/framework/EMenuType.h"
#include "ui/framework/InterstitialRewards.h"
#include "ui/framework/PopupManager.h"

using QRV::PackLocalStoreProduct;
using Viewed = TarvoAnalytics::ViewedItemPopupAction;

namespace {

constexpr auto kAccept = ECloseAction::AcceptButton;

// The type goes out under its enum name, so renaming an ItemType value changes what the analytics
// receive.
void ReportViewed(const ShopItem& item, Viewed action) {
    TarvoAnalytics::ReportViewedItemPopUp(item.id, EnumName(item.itemtype), action, item.FakeDiscount());
}

// The prefab at path must carry an IAPPack component, because setup is called on it without a
// check, and pack must not be null.
void ShowPack(const Ref<PackLocalStoreProduct>& pack, std::string_view path, UIPopup::CloseCallback onClose) {
    QRV::ZQEAPI::showOnPopup(path, pack->packName, std::move(onClose), true)->GetComponent<QRV::IAPPack>()->setup(pack);
}

// The goods choose the layout: a pack without a single shop item gets the coin and gem prefab, one
// with at least one item gets the other.
void ShowGiftBox(const std::string& productId, UIPopup::CloseCallback onClose) {
    const auto pack = Tarvo::InAppPurchase::Instance()->GetByProductId(productId).As<PackLocalStoreProduct>();
    ShowPack(pack, pack->Goods().ShopItems().empty() ? "prefabs/IAPPackCoinGem" : "prefabs/IAPPackBackItems", onClose);
}

// "full" needs exactly kItemsForPower worn items and is tested first, so that this count is not
// caught by the wider test for "half".
const char* BonusWord(int equipped) {
    if (equipped == AccessoriesSetData::kItemsForPower) return "full";
    return equipped >= AccessoriesSetData::kItemsForBonus ? "half" : "inactive";
}

}  // namespace

// The regional route is handed over as a callback instead of being tried here, so that it runs
// only once OnButton_BuyTarvo has let the press through.
void UIMenu_Main_SharkEquip::OnButton_Buy(const Card& card) {
    OnButton_BuyTarvo(card, {this, [this, card] { return TryRegionalRoute(card); }});
}

void UIMenu_Main_SharkEquip::OnButton_BuyTarvo(const Card& card, Callback<bool()> firstChoice) {
    // The flag covers the wait before the reward, when the buy popup has closed and the popup
    // check alone would let a second press start another purchase.
    if (PopupManager::Instance()->IsPopupShowing() || m_isFinishingPurchase) return;
    const Ref<ShopItem> item = card->m_shopItem;
    // True means that the press has been dealt with, so the empty branch passes over the popups
    // below.
    if (firstChoice()) {
    } else if (item->itemtype == ShopItem::ItemType::ItemsSet) {
        OpenSetPopup(item);
    } else if (item->m_category == Category::Packs) {
        OpenDiscoveryPack(card);
    } else if (!item->m_isEditableSkin || m_isBuying) {
        // An editable skin gets here on its second pass: the first press opened the colour panel,
        // which set m_isBuying, and confirming there presses buy again.
        OpenBuyPopup(card);
    } else {
        OpenEditColorsPanel(card);
    }
    // Runs for whichever branch was taken and does not wait for a purchase, so opening an item is
    // enough for ShopItemIsNew to stop counting it.
    m_inventoryManager->SetShopItemInteractionDescriptionRead(item->id, true);
}

// Returns true once a route has taken the press. The point shop and the live event pack are for
// items not yet owned, while the gift boxes and the redeem item are matched by id alone.
bool UIMenu_Main_SharkEquip::TryRegionalRoute(const Card& card) {
    const std::string id = card->m_shopItem->id;
    const bool owned = card->m_shopItem->IsPurchased();
    const UIPopup::CloseCallback deliver{this,
                                         [this, card](ECloseAction action) { buyShopItemCallback(action, card); }};
    if (!owned && QRV::QRVPointShopManager::Instance()->isItem(id)) {
        QRV::QRVTracking::Instance()->entrancePointShop(id);
        QRV::QRVPVPManager::Instance()->TryOpenPVPShop(EMenuType::Main);
    } else if (shopItemPIDs.contains(id)) {
        // The id and the callback are copied into the lambda, so it still works if it is run after
        // this function has returned.
        PopupManager::Instance()->tryOpenIAP({this, [=] { ShowGiftBox(shopItemPIDs.at(id), deliver); }});
    } else if (id == shopItemRedeem) {
        QRV::ZQEAPI::showOnPopup("prefabs/Popup_ExchargeCode", "SHOP_ITEM_EXCHANGEBOX", deliver, true);
    } else if (!owned && m_shopManager->purchaseItemInIAP(id)) {
        // Unlike the routes that use deliver, this one adds nothing to the inventory on accept; it
        // only lists the items afresh.
        const auto closed = [this](ECloseAction action) {
            if (action == kAccept) RebuildShopItems();
        };
        ShowPack(m_shopManager->lastPackFromLiveEvent, "prefabs/IAPPackShopItem", {this, closed});
    } else {
        return false;
    }
    return true;
}

// The rebuild comes last because the filter depends on what is owned: a gift box, for instance, is
// dropped from the strip once it is purchased.
void UIMenu_Main_SharkEquip::buyShopItemCallback(ECloseAction closeAction, const Card& card) {
    if (closeAction != kAccept) return;
    m_inventoryManager->AddItemToInventory(card->m_shopItem->id, 1, true);
    QRV::ZQEAPI::savePlayerData();
    RebuildShopItems();
}

void UIMenu_Main_SharkEquip::OpenSetPopup(const Ref<ShopItem>& item) {
    const Ref<AccessoriesSetData> set = Rozu::_Instance->_AccessoriesSetManager->GetDataById(item->id);
    // Both counts are taken before the popup opens and kept, so the "close" report carries the
    // same numbers as the "open" one, even if items were bought in between.
    const auto report = [set, owned = set->GetItemsOwnedCount(),
                         worn = set->GetItemsEquippedCount()](const char* action) {
        TarvoAnalytics::ReporAccessoriesSetPopup(action, set->m_sku, "shopItems", owned, worn, BonusWord(worn));
    };
    const auto closed = [this, report](ECloseAction action) {
        report("close");
        if (action == kAccept) RebuildShopItems();
    };
    report("open");
    const auto popup = PopupManager::Instance()->GetPopup<Popup_Accessory_Set>(EPopupType::Accessory_Set);
    popup->Setup(item->id);
    popup->ShowPopup({this, closed});
}

void UIMenu_Main_SharkEquip::OpenDiscoveryPack(const Card& card) {
    const Ref<DiscoveryPack> pack = DiscoveryPackManager::Instance()->FindPack(card->m_shopItem->id);
    if (!pack) return;
    const auto report = [pack](Viewed action) {
        TarvoAnalytics::ReportViewedItemPopUp(pack->mShopItem, "DiscoveryPack", action, 0);
    };
    // The item and its new mark are copied now, because PlaceCard can give the card another item,
    // and the badge has to fall for the one that was pressed.
    const auto closed = [=, this, item = card->m_shopItem, wasNew = card->WasNew](ECloseAction action) {
        report(action == kAccept ? Viewed::Purchased : Viewed::Closed);
        // An item that was not new was never counted, so going on would take one off the badge for
        // some other item.
        if (!wasNew) return;
        card->UpdateButton();
        NoteItemSeen(item);
    };
    report(Viewed::Open);
    const auto popup = PopupManager::Instance()->GetPopup<Popup_DiscoveryPack>(EPopupType::DiscoveryPack);
    popup->Setup(pack, TarvoAnalytics::EIAPOrigin::ShopItemsPanel);
    popup->ShowPopup({this, closed});
}

void UIMenu_Main_SharkEquip::OpenBuyPopup(const Card& card) {
    const Ref<ShopItem> item = card->m_shopItem;
    const Ref<CrossPromo> promo = GameCrossPromoManager::Instance()->TryAwardCrossPromo(item->id);
    ReportViewed(*item, Viewed::Open);
    const auto popup = PopupManager::Instance()->GetPopup<Popup_BuyItem>(EPopupType::BuyItem);
    popup->Setup(item, promo, false, m_isBuying);
    popup->ShowPopup({this, [=, this, wasNew = card->WasNew](ECloseAction action) {
                          // The shark is dressed again before the outcome is handled, whichever
                          // way the popup was closed.
                          if (popup && popup->needAttachAccessories()) m_currentMenuShark->AttachAccessories();
                          OnBuyPopupClosed(action, card, item, wasNew, promo);
                      }});
}

void UIMenu_Main_SharkEquip::OnBuyPopupClosed(ECloseAction action, const Card& card, const Ref<ShopItem>& item,
                                              bool wasNew, const Ref<CrossPromo>& promo) {
    if (wasNew || item->MaxCarryable() > 1) card->UpdateButton();
    if (wasNew) NoteItemSeen(item);
    if (action != kAccept) return ReportViewed(*item, Viewed::Closed);
    // An accept for a promotion that has not been awarded yet leads to the promotion and buys
    // nothing, so the purchase flag stays unset.
    if (promo && !promo->mUserHasBeenAwarded) return promo->FollowFromShop();
    // The trial skin is already in the inventory. Unless m_isBuying is cleared here,
    // CloseEditColorsPanel would take it away again.
    if (m_isBuying) KeepTrialSkin(card);

    m_isFinishingPurchase = true;
    // The selected button is noted before the reward takes the focus, so that finish can hand the
    // focus back to it.
    Rozu::Wait(ShopViews::kRewardDelay,
               {this, [=, this, selected = ButtonSelectedForJoystick()] { ShowReward(card, item, selected); }});
}

// The purchase is completed when the reward closes, not when it opens. An item with MaxCarryable()
// of 1 goes through FinishBuyItem; one with 5, say, only has its card refreshed.
void UIMenu_Main_SharkEquip::ShowReward(const Card& card, const Ref<ShopItem>& item,
                                        const Handle<GameObject>& selected) {
    const auto finish = [=, this] {
        m_isFinishingPurchase = false;
        if (UsesFocus()) SetButtonSelectedByDefault(selected);
        if (item->MaxCarryable() == 1) {
            FinishBuyItem(item);
        } else {
            card->UpdateButton();
        }
        CurrencyManager::Instance()->ShowCurrencyBar();
    };
    const auto reward = PopupManager::Instance()->OpenRewardInterstitial(item->id, 1, {this, finish});
    if (UsesFocus()) SetButtonSelectedByDefault(reward->GetGameObject());
}

void UIMenu_Main_SharkEquip::FinishBuyItem(const Ref<ShopItem>& item) {
    BuyingProgress::Instance()->BuyItem(item);
    m_inventoryManager->AddItemToInventory(item->id, 1, true, m_currentShark);
    m_removeAllButton->SetActive(true);
    // Saved after both the purchase and the inventory entry, so that one save holds the two
    // together.
    Rozu::SaveGame();
    if (Text::Contains(item->id, "Shark Signal") || Text::Contains(item->id, "Basic Map")) {
        RebuildShopItems();  // they unlock other items
        // Has to follow the rebuild, which puts the strip back to its start and stops a running
        // glide.
        OnButton_CategoryBar(Category::Misc);
    } else {
        UpdateItemsBar();
    }
    ReportViewed(*item, Viewed::Purchased);
    TarvoAnalytics::ReportItemStatus(*item, true);
}

// Buys the item named by m_updateTo and puts it in the old item's place. The length of m_allItems
// stays the same, so the ranges in m_categoryRanges still hold.
void UIMenu_Main_SharkEquip::OnButton_Upgrade(const Card& card) {
    const Ref<ShopItem> target = m_shopManager->GetItemFromName(card->m_shopItem->m_updateTo);
    const auto closed = [=, this, source = card->m_shopItem](ECloseAction action) {
        if (action != kAccept) return ReportViewed(*target, Viewed::Closed);
        FinishBuyItem(target);
        std::ranges::replace(m_allItems, source, target);  // or the card would go back to it when it is recycled
        card->m_shopItem = target;
        card->UpdateButton();
    };
    ReportViewed(*target, Viewed::Open);
    const auto popup = PopupManager::Instance()->GetPopup<Popup_BuyItem>(EPopupType::BuyItem);
    popup->Setup(target);
    popup->ShowPopup({this, closed});
    m_inventoryManager->SetShopItemInteractionDescriptionRead(card->m_shopItem->id, true);
}

void UIMenu_Main_SharkEquip::OnButton_Equip(const Card& card) {
    if (ShopViews::ToggleItem(*card->m_shopItem, m_currentShark)) RefreshRemoveAllButton();
    Rozu::SaveGame();
    UpdateItemsBar();
}

void UIMenu_Main_SharkEquip::OnButton_UnequipAll() {
    const auto closed = [this](ECloseAction action) {
        if (action == kAccept) UnequipAll();
    };
    PopupManager::Instance()->showMessage("TID_UNEQUIPALL_TITLE", "TID_UNEQUIPALL_DESC", "FE_POPUP_CONFIRM",
                                          {this, closed}, true);
    // Counts the press on the button, whether or not the player then confirms.
    TarvoAnalytics::ReportUIButtonClick(TarvoAnalytics::EUIButton::itemsshop_unequipall, "main_menu");
}

void UIMenu_Main_SharkEquip::UnequipAll() {
    for (const Ref<InventoryItem>& item : m_inventoryManager->GetEquippedItems(m_currentShark)) {
        m_inventoryManager->SetEquipped(m_currentShark, item->m_name, false);
        if (item->m_shopItem->IsSwitchable()) item->m_isEnabled = false;
        TarvoAnalytics::ReportItemStatus(*item->m_shopItem, false);
    }
    Rozu::SaveGame();
    UpdateItemsBar();
    m_removeAllButton->SetActive(false);
    // The button just hidden may have held the focus. A null target makes OnJoypadCaptured fall
    // back to the first card of the pool.
    SetJoypadFocus(nullptr);
}
