/*
 * Shows an accessory set as rows of items with buy and equip buttons, above two bonus lines that
 * count the pieces worn. The popup's Setup creates the rows, and each row calls back into
 * RefreshEquipment whenever its buttons change, so the counts follow every toggle. A purchase runs
 * through callbacks: buy popup, short wait, reward screen, then FinishPurchase, which does the
 * actual buying. The popup's m_isFinishingPurchase flag is shared by the rows and blocks further
 * buy presses meanwhile.
 */
#include "shop/popups/Popup_Accessory_Set.h"
#include "shop/currency/AffordablePrice.h"

#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/Rozu.h"
#include "app/localization/Localization.h"
#include "engine/core/Format.h"
#include "engine/core/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frontend/sharks/SharksCarouselManager.h"
#include "offers/crosspromo/GameCrossPromoManager.h"
#include "shop/buying/BuyingProgress.h"
#include "shop/catalog/ShopManager.h"
#include "shop/inventory/AccessoriesSetManager.h"
#include "shop/inventory/InventoryManager.h"
#include "shop/popups/Popup_BuyItem.h"
#include "shop/popups/ShopViews.h"
#include "ui/framework/Atlas.h"
#include "ui/framework/GUIRoot.h"
#include "ui/framework/PopupManager.h"
#include "ui/widgets/UIColorFX.h"

using namespace ShopViews;
using TarvoAnalytics::ViewedItemPopupAction;

namespace {

void ReportViewed(const ShopItem& item, ViewedItemPopupAction action, const AccessoriesSetData& set) {
    TarvoAnalytics::ReportViewedItemPopUp(item.id, EnumName(item.itemtype), action, item.FakeDiscount(), set.m_sku);
}

// Without a callback the popup is opened just for information, and the third Setup argument is
// true. That test has to come before onClose is moved into ShowPopup.
void OpenBuyPopup(const Ref<ShopItem>& item, const AccessoriesSetData& set, UIPopup::CloseCallback onClose) {
    const auto popup = PopupManager::Instance()->GetPopup<Popup_BuyItem>(EPopupType::BuyItem);
    popup->Setup(item, nullptr, !onClose, false, set.m_sku);
    popup->ShowPopup(std::move(onClose));
}

}  // namespace

REGISTER(AccessorySetItemView) {
    FIELD(m_itemName);
    FIELD(m_itemIcon);
    FIELD(m_bonus);
    FIELD(m_tierIcon);
    FIELD(m_tierFX);
    FIELD(m_equipButton);
    FIELD(m_equipButtonLabel);
    FIELD(m_blueButton);
    FIELD(m_redButton);
    FIELD(m_buyButton);
    FIELD(m_buyLabel);
    FIELD(m_buyCurrencyIcon);
    FIELD(m_equipColor);
    FIELD(m_unequipColor);
    MESSAGE(OnButton_Buy);
    MESSAGE(OnButton_Equip);
    MESSAGE(OnButton_ShowInfo);
}

void AccessorySetItemView::Setup(std::string_view itemId, const Ref<AccessoriesSetData>& data) {
    // The popup may still be inactive while its rows are set up, so the search includes inactive
    // parents. The row must already sit under the popup's content.
    m_popup = GetComponentInParent<Popup_Accessory_Set>(Inactive::Include);
    m_shopItem = Rozu::_Instance->_ShopManager->GetItemFromName(itemId);
    m_data = data;
    // An unknown item leaves the row as the template has it; the steps below all need the item.
    if (!m_shopItem) return;

    m_itemName->SetText(m_shopItem->LocalisedName());
    m_itemIcon->SetSprite(Atlas::GetShopItem(m_shopItem));
    const std::optional<GameplayEffects> effects = ShopManager::GetGameplayEffectsForShopItem(m_shopItem);
    m_bonus->SetText(effects ? effects->GetItemText() : "");
    Show(m_bonus->GetTransform()->Parent(), !m_bonus->GetText().empty());
    AccessoriesSetManager::PaintTierLabel(*m_tierIcon, *m_tierFX, *data);
    UpdateButtons();
    // Written at setup and not by the later toggles, so it holds the state the row opened with.
    IsEquipped = m_shopItem->IsEquipped();
}

// Being able to buy comes first, so an item owned below its limit still shows its price: with 1 of
// 3 owned, IsBought is false. An owned item gets either the blue and red pair or the single
// button, depending on the test group. Needs m_shopItem and m_popup set.
void AccessorySetItemView::UpdateButtons() {
    const ItemState state(*m_shopItem);
    IsBought = state.quantity >= state.limit;
    if (state.canBuy) {
        ShowPrice();
        Hide({m_equipButton, m_blueButton, m_redButton});
    } else if (state.ownedEquippable &&
               GUIRoot::Instance()->m_abTestEquiButton != GUIRoot::AB_TEST_EQUIP_BUTTON_CONTROL) {
        Hide({m_equipButton, m_buyButton});
        Show(m_blueButton, !state.equipped);
        Show(m_redButton, state.equipped);
    } else if (state.ownedEquippable) {
        ShowSingleButton(state.equipped, "FE_STORE_EQUIP", "FE_STORE_UNEQUIP");
    } else if (state.ownedSwitch) {
        ShowSingleButton(state.enabled, "FE_STORE_ON", "FE_STORE_OFF");
    }
    m_popup->RefreshEquipment();
}

void AccessorySetItemView::ShowPrice() {
    const int price = m_shopItem->DiscountedPrice();
    m_buyLabel->SetText(price == 0 ? "???" : FormatAmount(price));
    if (price == 0) AffordablePrice::Forget(m_buyLabel);
    if (price == 0) return Show(m_buyCurrencyIcon, false);
    AffordablePrice::Watch(m_buyLabel, price, m_shopItem->IsPaidInGems());
    if (m_shopItem->IsPaidInGems()) m_buyCurrencyIcon->SetSprite(Atlas::GetCurrencySprite(true));
}

void AccessorySetItemView::ShowSingleButton(bool isOn, std::string_view onKey, std::string_view offKey) {
    Hide({m_buyButton, m_blueButton, m_redButton});
    Show(m_equipButton, true);
    // The label names what a press will do, not the present state: an equipped item reads
    // FE_STORE_UNEQUIP.
    SetTextKey(m_equipButtonLabel, isOn ? offKey : onKey, isOn ? m_unequipColor : m_equipColor);
}

void AccessorySetItemView::OnButton_Buy() {
    if (m_popup->m_isFinishingPurchase) return;
    if (IsBought) return OnButton_Equip();
    ReportViewed(*m_shopItem, ViewedItemPopupAction::Open, *m_data);
    OpenBuyPopup(m_shopItem, *m_data, {this, &AccessorySetItemView::OnBuyPopupClosed});
}

// Accepting only starts the sequence; nothing is bought yet. The flag stays set through the wait
// and the reward screen, and any other way of closing clears it at once.
void AccessorySetItemView::OnBuyPopupClosed(ECloseAction action) {
    const bool accepted = action == ECloseAction::AcceptButton;
    ReportViewed(*m_shopItem, accepted ? ViewedItemPopupAction::Purchased : ViewedItemPopupAction::Closed, *m_data);
    m_popup->m_isFinishingPurchase = accepted;
    if (accepted) Rozu::Wait(kRewardDelay, {this, &AccessorySetItemView::ShowReward});
}

void AccessorySetItemView::ShowReward() {
    if (PopupManager::Instance()->GetCurrentPopup<Popup_Accessory_Set>()) Show(m_popup, false);
    PopupManager::Instance()->OpenRewardInterstitial(m_shopItem->id, 1, {this, &AccessorySetItemView::FinishPurchase});
}

// Runs once the reward screen is done. The item must be in the inventory before UpdateButtons,
// which reads the owned quantity again, and the save comes last so that it holds the purchase.
void AccessorySetItemView::FinishPurchase() {
    m_popup->m_isFinishingPurchase = false;
    BuyingProgress::Instance()->BuyItem(m_shopItem, m_data->m_sku);
    Rozu::_Instance->_InventoryManager->AddItemToInventory(m_shopItem->id, 1, true,
                                                           SharksCarouselManager::Instance()->ActiveShark);
    Show(m_popup, true);
    ReportViewed(*m_shopItem, ViewedItemPopupAction::Purchased, *m_data);
    UpdateButtons();
    IsBought = true;
    Rozu::SaveGame();
}

void AccessorySetItemView::OnButton_Equip() {
    ToggleItem(*m_shopItem, SharksCarouselManager::Instance()->ActiveShark);
    Rozu::SaveGame();
    // Also recounts the worn pieces, through the popup's RefreshEquipment.
    UpdateButtons();
}

// An item not yet owned goes to the buy path. With focus navigation a press on an owned item
// toggles it; otherwise it opens the information popup, whose closing triggers nothing.
void AccessorySetItemView::OnButton_ShowInfo() {
    if (!m_shopItem->IsPurchased()) return OnButton_Buy();
    if (UIJoystickLayer::UsesFocus()) return OnButton_Equip();
    OpenBuyPopup(m_shopItem, *m_data, nullptr);
}

REGISTER(Popup_Accessory_Set) {
    FIELD(m_itemTemplate);
    FIELD(m_content);
    FIELD(m_gpfxLabel1);
    FIELD(m_tick1);
    FIELD(m_gpfxLabel2);
    FIELD(m_tick2);
    FIELD(m_description);
    FIELD(m_setIcon);
    FIELD(m_bonusGotColor);
}

void Popup_Accessory_Set::Setup(std::string_view setId) {
    // Must be set before the rows are made, since their UpdateButtons calls RefreshEquipment,
    // which reads it. The id has to name a known set.
    m_data = Rozu::_Instance->_AccessoriesSetManager->GetDataById(setId);
    // Limited by both lists: a set of 5 items with 4 slots shows 4 rows, and a set of 2 leaves the
    // other slots null.
    for (size_t i = 0; i < std::min(m_data->m_itemsNeeded.size(), m_itemViews.size()); ++i) {
        m_itemViews[i] = Instantiate(m_itemTemplate, m_content);
        m_itemViews[i]->Setup(m_data->m_itemsNeeded[i], m_data);
    }
    // Rows whose item is unknown never refresh the lines, so this covers a set without a single
    // known item.
    RefreshEquipment();
    SetTextKey(m_description, m_data->m_tidDescriptiion);
    m_setIcon->SetSprite(Atlas::GetShopItem(setId));
    if (!UsesFocus() || !m_itemViews[0]) return;
    m_showDefaultButtonForConsole = m_itemViews[0]->GetGameObject();
    SetButtonSelectedForJoystick(m_showDefaultButtonForConsole);
}

void Popup_Accessory_Set::RefreshEquipment() {
    const int worn = m_data->GetItemsEquippedCount();
    // With 2 pieces worn and 3 needed, a line starts "- (2/3): " in white without its tick; the
    // third piece turns on the tick and the colour.
    const auto showLine = [&](Label& line, GameObject& tick, int needed, const std::string& text) {
        tick.SetActive(worn >= needed);
        line.SetColor(worn >= needed ? m_bonusGotColor : Color::kWhite);
        line.SetText(Concat("- (", worn, "/", needed, "): ", text));
    };
    showLine(*m_gpfxLabel1, *m_tick1, AccessoriesSetData::kItemsForBonus, m_data->m_gamePlayEffect2Items.GetItemText());
    showLine(*m_gpfxLabel2, *m_tick2, AccessoriesSetData::kItemsForPower,
             Localization::instance()->Get(m_data->m_powerNameTid));
}

// Closing as accepted tells the opener that some row has changes to apply. Empty slots are
// skipped, and the early return keeps the base class from handling the close too.
void Popup_Accessory_Set::OnButtonClose() {
    if (std::ranges::any_of(m_itemViews, [](const auto& row) { return row && row->HasToUpdateItems(); })) {
        return Close(ECloseAction::AcceptButton);
    }
    UIPopup::OnButtonClose();
}
