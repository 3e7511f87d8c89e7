/*
 * Draws one shop item as a card and routes presses on its buttons. UpdateButton first lets
 * UpdateButtonTarvo draw the card from the item's ItemState, then lays a special label over the
 * price for a few kinds of item. Cards are reused, so each redraw first undoes what the last one
 * hid. A press is offered to an intercept, which tries the delegate or the shark home's chooser;
 * if that returns false, the press goes to the equipment panel.
 */
#include "frontend/equip/MenuEdit_ItemView.h"

#include "app/boot/Rozu.h"
#include "app/localization/Localization.h"
#include "engine/core/Register.h"
#include "engine/core/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "frontend/equip/UIMenu_Main_SharkEquip.h"
#include "regional/duel/QRVPointShopManager.h"
#include "regional/sharkhome/QRVMI_SP_SharkEquip.h"
#include "shop/catalog/ShopManager.h"
#include "shop/currency/AffordablePrice.h"
#include "shop/iap/InAppPurchase.h"
#include "shop/inventory/AccessoriesSetManager.h"
#include "shop/inventory/InventoryManager.h"
#include "shop/popups/ShopViews.h"
#include "ui/framework/Atlas.h"
#include "ui/framework/GUIRoot.h"
#include "ui/framework/PopupManager.h"

using namespace ShopViews;
using Panel = UIMenu_Main_SharkEquip;

namespace {

constexpr float kDefaultAlpha = 190 / 255.0f;

std::string TextOf(std::string_view key) { return Localization::instance()->Get(key); }

}  // namespace

REGISTER_AS(MenuEdit_ItemView::PriceView, "MenuEdit_ItemView.PriceView") {
    FIELD(m_free);
    FIELD(m_coinCost);
    FIELD(m_gemCost);
    FIELD(m_coinAmount);
    FIELD(m_gemAmount);
}

REGISTER(MenuEdit_ItemView) {
    FIELD(m_itemName);
    FIELD(m_descriptionContainer);
    FIELD(m_description);
    FIELD(m_itemIcon);
    FIELD(m_equippedLabel);
    FIELD(m_price);
    FIELD(m_greyPrice);
    FIELD(m_newTag);
    FIELD(m_tierLabel);
    FIELD(m_buyButton);
    FIELD(m_greyBuyButton);
    FIELD(m_editButton);
    FIELD(m_upgradeButton);
    FIELD(m_equipButton);
    FIELD(m_blueButton);
    FIELD(m_redButton);
    FIELD(m_equipButtonLabel);
    FIELD(m_blueButtonLabel);
    FIELD(m_redButtonLabel);
    FIELD(m_btnUsedByJoypad);
    FIELD(m_equipColor);
    FIELD(m_unequipColor);
    FIELD(m_lockedColor);
    FIELD(m_defaultColor);
    MESSAGE(OnButton_Buy);
    MESSAGE(OnButton_ShowInfo);
    MESSAGE(OnButton_Equip);
    MESSAGE(OnButton_Upgrade);
    MESSAGE(OnButton_Edit);
    MESSAGE(OnButton_ItemsAreaUsingJoypad);
}

// The alpha of the default colour is fixed here at 190 of 255, about 0.75, whatever the registered
// field holds. The subscription is undone in OnDestroy.
void MenuEdit_ItemView::Awake() {
    m_itemRectTransform = RectTransform::Require(*this);
    m_defaultColor.a = kDefaultAlpha;
    Localization::instance()->LocalizationChanged += {this, &MenuEdit_ItemView::OnLocalizationChanged};
}

void MenuEdit_ItemView::OnDestroy() { Localization::instance()->LocalizationChanged.RemoveAll(this); }

void MenuEdit_ItemView::OnLocalizationChanged(Localization&) { UpdateButton(); }

// Shows again the parts that an earlier draw may have hidden, and does nothing before the first
// draw. ShowPrice relies on this: for a free or secret item it hides the two costs but doesn't
// show the free label itself.
void MenuEdit_ItemView::ResetButton() {
    if (!m_needReset) return;
    const Handle<SceneThing> parts[] = {m_descriptionContainer, m_equipButton, m_editButton, m_equippedLabel, m_newTag};
    for (const Handle<SceneThing>& part : parts) Show(part, true);
    for (const PriceView* view : {&m_price, &m_greyPrice}) {
        Show(view->m_coinCost, true);
        Show(view->m_gemCost, true);
        Show(view->m_free, true);
    }
}

bool MenuEdit_ItemView::UpdateButton(const Ref<ShopItem>&) { return UpdateButton(); }

// The first matching case wins. Its label has to come after UpdateButtonTarvo, which would
// otherwise draw the ordinary price over it.
bool MenuEdit_ItemView::UpdateButton() {
    if (!m_shopItem) return false;
    UpdateButtonTarvo();

    const std::string& id = m_shopItem->id;
    if (Rozu::_Instance->_ShopManager->purchaseItemInIAP(id)) {
        ShowFreeLabel(TextOf("QRV_BUTTON_GOT"));
    } else if (Panel::shopItemPIDs.contains(id)) {
        // Without a product for the id, the price from the first pass stays, and the later cases
        // are not tried.
        if (const auto product = Tarvo::InAppPurchase::Instance()->GetByProductId(Panel::shopItemPIDs.at(id))) {
            ShowFreeLabel(Localization::instance()->Get("QRV_IAP_PRICE_RMB", product->UsdPriceEstimation()));
        }
    } else if (id == Panel::shopItemRedeem) {
        // Must be tested before the next line shows the button. If the first pass left the buy
        // button off, its purchased or locked label would now stand beside the button, so it goes.
        if (!m_buyButton->ActiveSelf()) Show(m_equippedLabel, false);
        Show(m_buyButton, true);
        ShowFreeLabel(TextOf("FE_LABEL_FREE"));
    } else if (QRV::QRVPointShopManager::Instance()->isItem(id)) {
        ShowFreeLabel(TextOf("QRV_PVP_SHOP"));
    }
    return false;
}

void MenuEdit_ItemView::UpdateButtonTarvo() {
    ResetButton();
    m_needReset = true;
    const ShopItem& item = *m_shopItem;
    const InventoryManager& inventory = *Rozu::_Instance->_InventoryManager;
    ItemState state(item);
    // The shark home's chooser dresses the task's shark, which need not be the current one's exclusive owner.
    if (m_SP_SharkEquip) state.equipped = inventory.IsEquipped(m_SP_SharkEquip->m_currentShark, item.id);
    // An owned item that can still be upgraded is not in equip mode: it gets the upgrade button in
    // place of the equip toggle.
    const bool equipMode = state.ownedEquippable && item.m_updateTo.empty();
    // One held out of a limit of one counts as purchased, unless the item has a switch or an equip
    // toggle to show instead. A purchased item is no longer offered.
    const bool purchased =
        state.quantity == 1 && state.limit == 1 && state.shownUnlocked && !state.ownedSwitch && !equipMode;
    const bool offered = state.canBuy && !purchased;
    const bool stacks = state.limit > 1;

    m_item = inventory.m_inventory->FindItemByName(item.id);
    // OnButton_BuyTarvo compares this amount with the carrying limit, so it is as fresh as the
    // last redraw.
    m_itemsAmount = state.quantity;
    m_itemName->SetText(item.LocalisedName());
    m_itemIcon->SetSprite(Atlas::GetShopItem(m_shopItem));
    ShowDescription(state);
    ShowOwnership(state, equipMode, purchased);
    Show(m_upgradeButton, state.ownedEquippable && !equipMode);
    Show(m_editButton, state.ownedEquippable && item.m_isEditableSkin);
    // A stacking item swaps its two buy buttons by amount alone: with a limit of 5, holding 3
    // shows the normal button and holding 5 the grey one. Other items show the normal button while
    // they are offered.
    Show(m_buyButton, stacks ? state.quantity < state.limit : offered);
    Show(m_greyBuyButton, stacks && state.quantity >= state.limit);

    const std::string_view specialKey = offered ? SpecialPriceKey() : "";
    const bool isFree = offered && specialKey.empty() && item.DiscountedPrice() == 0;
    if (!specialKey.empty()) ShowFreeLabel(TextOf(specialKey));
    // The one offered case left out, for an item that doesn't stack, is a price of zero with a
    // special label. ShowPrice would hide that label and show a cost of 0. With a price of 500 the
    // cost does replace the label.
    if (stacks || (offered && (isFree || item.DiscountedPrice() != 0))) {
        ShowPrice(m_price, isFree);
        ShowPrice(m_greyPrice, isFree);
    }
    // Runs after ShowPrice so that the view text of a set replaces whatever was written there.
    // Items that ShowPrice marks with question marks are kept out of the second case, or their
    // mark would be overwritten.
    if (item.itemtype == ShopItem::ItemType::ItemsSet) {
        SetTextKey(m_price.m_free, "FE_STORE_VIEW");
    } else if (isFree && item.freeAfterCompletedMissions < 1 && item.m_category != ShopItem::Category::Packs) {
        SetTextKey(m_price.m_free, "FE_LABEL_FREE");  // a recycled card may still hold another item's text
    }

    WasNew = state.shownUnlocked && item.markAsNew && !inventory.GetShopItemInteractionDescriptionRead(item.id);
    Show(m_newTag, WasNew);
    AccessoriesSetManager::ShowTierLabel(m_tierLabel, item.id);
}

// The ticket shows only how many are owned, and nothing at zero. Other items need at least one
// effect that isn't zero. Effects joined by commas are put on separate lines, and a stacking item
// with one or more held gets the owned count after them.
void MenuEdit_ItemView::ShowDescription(const ItemState& state) {
    const std::string owned = Localization::instance()->Get("TID_GAMEPLAY_EFFECT_OWNED", state.quantity);
    if (m_shopItem->id == "Titanic Ticket") {
        m_description->SetText(owned);
        return Show(m_descriptionContainer, state.quantity >= 1);
    }
    const std::optional<GameplayEffects> effects = ShopManager::GetGameplayEffectsForShopItem(m_shopItem);
    if (!effects || effects->IsAllZero()) return Show(m_descriptionContainer, false);
    const std::string lines = Text::Replace(effects->GetItemText(), ", ", "\n");
    m_description->SetText(state.limit > 1 && state.quantity >= 1 ? lines + ", " + owned : lines);
}

void MenuEdit_ItemView::ShowOwnership(const ItemState& state, bool equipMode, bool purchased) {
    // The test variant picks between one toggle button and two, by a different rule for each kind:
    // equipping uses two only in variant A, while an on-off switch uses two in all variants but
    // the control.
    const int variant = GUIRoot::Instance()->m_abTestEquiButton;
    if (equipMode) {
        ShowToggle(variant == GUIRoot::AB_TEST_EQUIP_BUTTON_A, state.equipped, "FE_STORE_EQUIP", "FE_STORE_UNEQUIP");
    } else if (state.ownedSwitch) {
        ShowToggle(variant != GUIRoot::AB_TEST_EQUIP_BUTTON_CONTROL, state.enabled, "FE_STORE_ON", "FE_STORE_OFF");
    } else {
        Hide({m_equipButton, m_blueButton, m_redButton});
    }

    // Purchased requires the item to be shown unlocked, so at most one of the two texts below is
    // set.
    Show(m_equippedLabel, purchased || !state.shownUnlocked);
    if (purchased) SetTextKey(m_equippedLabel, "FE_STORE_PURCHASED", m_defaultColor);
    if (!state.shownUnlocked) SetTextKey(m_equippedLabel, "FE_STORE_LOCKED", m_lockedColor);
}

// The keys name what a press will do, not the present state. When the item is on, the single
// button carries the off text in the unequip colour, and of the pair only the red button shows.
// The hidden buttons' labels are set as well.
void MenuEdit_ItemView::ShowToggle(bool twoButtons, bool isOn, std::string_view onKey, std::string_view offKey) {
    Show(m_equipButton, !twoButtons);
    Show(m_blueButton, twoButtons && !isOn);
    Show(m_redButton, twoButtons && isOn);
    SetTextKey(m_blueButtonLabel, onKey);
    SetTextKey(m_redButtonLabel, offKey);
    SetTextKey(m_equipButtonLabel, isOn ? offKey : onKey, isOn ? m_unequipColor : m_equipColor);
}

// An empty result means that the ordinary price applies. The two winter prizes lose their label
// once purchased, unless the item also counts as an event prize. The views point at string
// literals, so they outlive the call.
std::string_view MenuEdit_ItemView::SpecialPriceKey() const {
    const std::string& id = m_shopItem->id;
    if (id == "Plush Toy" || id == "Amazon T Shirt") return "FE_STORE_VIEW";
    const bool isWinterPrize = (id == "Sleigh" || id == "Baby Snowshark") && !m_shopItem->IsPurchased();
    return isWinterPrize || m_shopItem->IsEventPrize() ? "FE_LIVE_EVENT_PRIZE" : "";
}

void MenuEdit_ItemView::ShowPrice(const PriceView& view, bool isFree) const {
    const ShopItem& item = *m_shopItem;
    const bool isSecret = item.freeAfterCompletedMissions >= 1 || item.m_category == ShopItem::Category::Packs;
    // The view is recognised by its address, so a copy of the price view would not be watched.
    if (&view == &m_price) WatchPrice(isSecret || isFree);
    if (isSecret) view.m_free->SetText("???");
    // The free label stays visible from ResetButton and carries either the question marks or the
    // text that the caller sets.
    if (isSecret || isFree) return Hide({view.m_coinCost, view.m_gemCost});

    Show(view.m_free, false);
    Show(view.m_coinCost, !item.IsPaidInGems());
    Show(view.m_gemCost, item.IsPaidInGems());
    (item.IsPaidInGems() ? view.m_gemAmount : view.m_coinAmount)->SetText(FormatAmount(item.DiscountedPrice()));
}

/// Only the buy button's price: the grey button, shown when no more can be carried, sells nothing.
void MenuEdit_ItemView::WatchPrice(bool isFree) const {
    const ShopItem& item = *m_shopItem;
    // A reused card may have shown the other currency before, so that label is dropped first. For
    // an item paid in gems the coin amount is forgotten and the gem amount watched; for a free
    // item both are forgotten.
    AffordablePrice::Forget(item.IsPaidInGems() ? m_price.m_coinAmount : m_price.m_gemAmount);
    const Handle<Label> shown = item.IsPaidInGems() ? m_price.m_gemAmount : m_price.m_coinAmount;
    if (isFree) return AffordablePrice::Forget(shown);
    AffordablePrice::Watch(shown, item.DiscountedPrice(), item.IsPaidInGems());
}

// Changes only the buy button's price and leaves the grey one alone. A later call replaces the
// text of an earlier one.
void MenuEdit_ItemView::ShowFreeLabel(std::string text) {
    Hide({m_price.m_coinCost, m_price.m_gemCost});
    Show(m_price.m_free, true);
    m_price.m_free->SetText(std::move(text));
}

// The chooser is looked up when the callback runs, not when it is made. False means that there is
// no chooser and the press is still to be handled.
MenuEdit_ItemView::Intercept MenuEdit_ItemView::SharkHomeTakes(SharkHomeHandler handler) {
    return {this, [this, handler] {
                if (!m_SP_SharkEquip) return false;
                ((*m_SP_SharkEquip).*handler)(this);
                return true;
            }};
}

// A delegate comes before the shark home even when both are set. The trailing call runs the shark
// home's callback at once and passes its answer on.
void MenuEdit_ItemView::OnButton_Buy() {
    OnButton_BuyTarvo({this, [this] {
                           if (!shopItemButtonDelegate)
                               return SharkHomeTakes(&QRV::QRVMI_SP_SharkEquip::OnButton_Buy)();
                           shopItemButtonDelegate->onBuy(this);
                           return true;
                       }});
}

// Both checks come before the intercept, so they hold for the delegate and the shark home too.
// Someone who already carries the maximum gets a notification instead, except for the redeem item.
void MenuEdit_ItemView::OnButton_BuyTarvo(Intercept intercept) {
    if (Rozu::ShouldIgnoreButtonClick()) return;
    if (m_itemsAmount >= m_shopItem->MaxCarryable() && m_shopItem->id != Panel::shopItemRedeem) {
        return PopupManager::Instance()->ShowNotification(TextOf("FE_POPUP_STOREITEM_MAX"));
    }
    if (!intercept()) m_menuSharkEquip->OnButton_Buy(this);
}

void MenuEdit_ItemView::OnButton_ShowInfo() {
    OnButton_ShowInfoTarvo({this, [this] {
                                if (!shopItemButtonDelegate)
                                    return SharkHomeTakes(&QRV::QRVMI_SP_SharkEquip::OnButton_Buy)();
                                shopItemButtonDelegate->onShowInfo(this);
                                return true;
                            }});
}

void MenuEdit_ItemView::OnButton_ShowInfoTarvo(Intercept intercept) {
    if (!intercept() && !Rozu::ShouldIgnoreButtonClick()) m_menuSharkEquip->OnButton_Buy(this);
}

void MenuEdit_ItemView::OnButton_Equip() {
    OnButton_EquipTarvo(SharkHomeTakes(&QRV::QRVMI_SP_SharkEquip::OnButton_Equip));
}

// The intercept goes first, so the click check guards only the panel's route. The upgrade and edit
// buttons follow the same order.
void MenuEdit_ItemView::OnButton_EquipTarvo(Intercept intercept) {
    if (!intercept() && !Rozu::ShouldIgnoreButtonClick()) m_menuSharkEquip->OnButton_Equip(this);
}

void MenuEdit_ItemView::OnButton_Upgrade() {
    OnButton_UpgradeTarvo(SharkHomeTakes(&QRV::QRVMI_SP_SharkEquip::OnButton_Upgrade));
}

void MenuEdit_ItemView::OnButton_UpgradeTarvo(Intercept intercept) {
    if (!intercept() && !Rozu::ShouldIgnoreButtonClick()) m_menuSharkEquip->OnButton_Upgrade(this);
}

// Looks at all three buttons because ShowToggle shows one of them, depending on the variant and
// the state. A button that isn't set counts as not shown.
bool MenuEdit_ItemView::EquipToggleShown() const {
    return std::ranges::any_of(std::initializer_list<Handle<GameObject>>{m_equipButton, m_blueButton, m_redButton},
                               [](const Handle<GameObject>& toggle) { return toggle && toggle->ActiveSelf(); });
}

void MenuEdit_ItemView::OnButton_Edit() {
    OnButton_EditTarvo({this, [this] { return static_cast<bool>(m_SP_SharkEquip); }});  // the shark home paints nothing
}

void MenuEdit_ItemView::OnButton_EditTarvo(Intercept intercept) {
    if (!intercept() && !Rozu::ShouldIgnoreButtonClick()) m_menuSharkEquip->OpenEditColorsPanel(this);
}

void MenuEdit_ItemView::OnButton_ItemsAreaUsingJoypad() {
    OnButton_ItemsAreaUsingJoypadTarvo({this, [this] {
                                            if (!shopItemButtonDelegate)
                                                return SharkHomeTakes(
                                                    &QRV::QRVMI_SP_SharkEquip::OnButton_ItemsAreaUsingJoypad)();
                                            OnButton_Buy();  // a delegate's card offers nothing else to press
                                            return true;
                                        }});
}

// There is no click check here, but a delegate's press passes through OnButton_Buy and meets the
// check there.
void MenuEdit_ItemView::OnButton_ItemsAreaUsingJoypadTarvo(Intercept intercept) {
    if (!intercept()) m_menuSharkEquip->OnButton_ItemsAreaUsingJoypad(this);
}

REGISTER(MenuEquipItemBorder) {
    FIELD(m_border);
    FIELD(m_buttons);
}

// Looks at the selection on each update and touches the border only when the answer changes.
// Without a gamepad the frame goes off, even if a button is still selected.
void MenuEquipItemBorder::Update() {
    const bool framed =
        UIJoystickLayer::HasGamepad() &&
        std::ranges::any_of(m_buttons, [](const Handle<Button>& button) { return button->IsSelected(); });
    if (m_border->Enabled() != framed) m_border->SetEnabled(framed);
}
