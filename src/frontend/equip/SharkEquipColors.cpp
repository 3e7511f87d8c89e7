/*
 * Runs the panel in which the three colours of a skin are changed on the shark, for an owned skin
 * or as a trial of one still to be bought. Opening it sets m_isBuying, m_itemToBuy and
 * m_currentSkinId, the skin worn before, and the confirm and cancel buttons work from these. A
 * trial skin really is in the inventory while the panel is open. CloseEditColorsPanel takes it out
 * again unless KeepTrialSkin has cleared m_isBuying first.
 */
#include "app/boot/Rozu.h"
#include "engine/ui/Label.h"
#include "frontend/equip/ColorGrid.h"
#include "frontend/equip/MenuEdit_ItemView.h"
#include "frontend/equip/UIMenu_Main_SharkEquip.h"
#include "frontend/mainmenu/UIMenu_Main.h"
#include "frontend/sharks/AttachPointController.h"
#include "frontend/sharks/Menu_Shark.h"
#include "shop/inventory/InventoryManager.h"
#include "shop/popups/ShopViews.h"

std::string UIMenu_Main_SharkEquip::WornSkinId() const {
    const Handle<Accessory> skin = m_currentMenuShark->GetCurrentSkin();
    return skin ? skin->m_shopItemId : "";
}

void UIMenu_Main_SharkEquip::OpenEditColorsPanel(const Card& card) {
    if (m_isEditingColors) return;
    m_isEditingColors = true;
    m_isBuying = !card->m_shopItem->IsPurchased();
    m_itemToBuy = card;
    // The next step fills this only if a skin is worn, so an id left from an earlier opening would
    // make cancel put on the wrong skin.
    m_currentSkinId.clear();
    m_equipPanel->SetActive(false);
    m_palettePanel->SetActive(true);
    PopulateSkinButtonAs_BuyOrConfirm(card);
    m_colorGrid->SetMaterialToChange(m_currentMenuShark->m_attachController);
    m_menuMain->ButtonPhotoActive(false);
}

void UIMenu_Main_SharkEquip::PopulateSkinButtonAs_BuyOrConfirm(const Card& card) {
    const ShopItem& item = *card->m_shopItem;
    const Handle<Transform> button = m_buyEditableSkinButton->GetTransform();
    const Handle<Transform> price = button->FindDescendant("PriceGems");
    ShopViews::Show(button->FindDescendant("Text"), !m_isBuying);
    ShopViews::Show(price, m_isBuying);
    // Must be read before the edited skin goes on, or the id of the earlier skin would be lost and
    // cancel could not bring it back.
    if (const std::string worn = WornSkinId(); !worn.empty()) m_currentSkinId = worn;

    if (m_isBuying) {
        price->GetComponentInChildren<Label>()->SetText(ShopViews::FormatAmount(item.priceInGems));
        // The skin has to be in the inventory before it can be found and marked there, and before
        // the shark can be dressed in it.
        m_inventoryManager->AddItemToInventory(item.id, 1, true, m_currentShark);
        m_inventoryManager->m_inventory->FindItemByName(item.id)->m_isOnTrial = true;
        m_currentMenuShark->AttachAccessories();
    } else if (card->m_item && !m_inventoryManager->IsEquipped(m_currentShark, item.id)) {
        m_inventoryManager->SetEquipped(m_currentShark, item.id, true);
        m_currentMenuShark->AttachAccessories();
        card->UpdateButton();
    }
    SetButtonSelectedForJoystick(m_buyEditableSkinButton);
}

void UIMenu_Main_SharkEquip::StoreEditedColors(ShopItem& item) const {
    item.SetSkinColor1(m_colorGrid->ColorPart1());
    item.SetSkinColor2(m_colorGrid->ColorPart2());
    item.SetSkinColor3(m_colorGrid->ColorPart3());
}

/// The skin stays out of saves until it has been paid for.
void UIMenu_Main_SharkEquip::KeepTrialSkin(const Card& card) {
    // Cleared first, so that the call below shows the confirm text instead of the price and does
    // not add the skin a second time.
    m_isBuying = false;
    StoreEditedColors(*card->m_shopItem);
    PopulateSkinButtonAs_BuyOrConfirm(card);
}

void UIMenu_Main_SharkEquip::OnButton_ConfirmEditedColors() {
    if (m_isBuying) {
        OnButton_Buy(m_itemToBuy);
    } else {
        StoreEditedColors(*m_itemToBuy->m_shopItem);
        if (m_itemToBuy->WasNew) NoteItemSeen(m_itemToBuy->m_shopItem);
        CloseEditColorsPanel();
    }
    // Dressing again needlessly would put the stored colours over those that are being tried.
    if (m_currentSkinId == WornSkinId() || !m_inventoryManager->IsEquipped(m_currentShark, m_currentSkinId)) {
        return UpdateItemsBar();
    }
    // If skin A was worn and B edited, m_currentSkinId is A while the shark wears B; A is still
    // marked as equipped and is taken off here.
    m_inventoryManager->SetEquipped(m_currentShark, m_currentSkinId, false);
    m_currentMenuShark->AttachAccessories();
    UpdateItemsBar();
}

void UIMenu_Main_SharkEquip::OnButton_CancelEditedColors() {
    if (m_palettePanel->ActiveSelf()) m_colorGrid->ResetColors();
    // Comes before the earlier skin is put back, so that a trial skin is already off and out of
    // the inventory when the shark is dressed.
    CloseEditColorsPanel();
    if (!m_currentSkinId.empty() && m_currentMenuShark) {
        m_inventoryManager->SetEquipped(m_currentShark, m_currentSkinId, true);
        m_currentMenuShark->AttachAccessories();
    }
    if (m_itemToBuy->WasNew) NoteItemSeen(m_itemToBuy->m_shopItem);
    UpdateItemsBar();
}

void UIMenu_Main_SharkEquip::CloseEditColorsPanel() {
    // The exchange makes a second call do nothing, so the trial skin cannot be subtracted twice.
    if (!std::exchange(m_isEditingColors, false)) return;
    m_palettePanel->SetActive(false);
    m_equipPanel->SetActive(true);
    if (std::exchange(m_isBuying, false)) {
        const std::string& id = m_itemToBuy->m_shopItem->id;
        m_inventoryManager->SetEquipped(m_currentShark, id, false);
        m_inventoryManager->AddItemToInventory(id, -1, false, m_currentShark);
        Rozu::SaveGame();
    }
    m_menuMain->ButtonPhotoActive(true);
    SetJoypadFocus(m_itemToBuy->GetGameObject());
}
