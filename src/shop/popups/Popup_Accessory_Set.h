#pragma once

#include <array>

#include "engine/core/Color.h"
#include "ui/framework/UIPopup.h"

namespace engine {
class Label;
}
class AccessoriesSetData;
class Popup_Accessory_Set;
class ShopItem;
class UIColorFX;

/// One item in the set popup, with the buttons that buy and equip it.
class AccessorySetItemView : public Component {
public:
    void Setup(std::string_view itemId, const Ref<AccessoriesSetData>& data);
    void UpdateButtons();
    bool HasToUpdateItems() const { return IsBought; }

    void OnButton_Buy();
    void OnButton_Equip();
    void OnButton_ShowInfo();

    bool IsBought = false;
    bool IsEquipped = false;  // when it was set up

private:
    void ShowPrice();
    void ShowSingleButton(bool isOn, std::string_view onKey, std::string_view offKey);
    void OnBuyPopupClosed(ECloseAction action);
    void ShowReward();
    void FinishPurchase();

    Handle<Label> m_itemName;
    Handle<Image> m_itemIcon;
    Handle<Label> m_bonus;  // its parent is hidden for an item without effects
    Handle<Image> m_tierIcon;
    Handle<UIColorFX> m_tierFX;
    Handle<GameObject> m_equipButton;
    Handle<Label> m_equipButtonLabel;
    Handle<GameObject> m_blueButton;
    Handle<GameObject> m_redButton;
    Handle<GameObject> m_buyButton;
    Handle<Label> m_buyLabel;
    Handle<Image> m_buyCurrencyIcon;
    Color m_equipColor = Color::kWhite;
    Color m_unequipColor = Color::kWhite;

    Ref<ShopItem> m_shopItem;
    Handle<Popup_Accessory_Set> m_popup;
    Ref<AccessoriesSetData> m_data;

    REGISTERED(AccessorySetItemView, Component);
};

/// Lists the items of an accessory set, and shows which of its two bonuses are active. It closes with `AcceptButton`
/// when the player owns any of them, so that the equipment panel rebuilds its list.
class Popup_Accessory_Set : public UIPopup {
public:
    void Setup(std::string_view setId);
    void RefreshEquipment();
    void OnButtonClose() override;

    bool m_isFinishingPurchase = false;  // accepted in a row but not yet paid: a second one could overdraw

private:
    Handle<AccessorySetItemView> m_itemTemplate;
    Handle<Transform> m_content;
    Handle<Label> m_gpfxLabel1;
    Handle<GameObject> m_tick1;
    Handle<Label> m_gpfxLabel2;
    Handle<GameObject> m_tick2;
    Handle<Label> m_description;
    Handle<Image> m_setIcon;
    Color m_bonusGotColor = Color::kWhite;

    std::array<Handle<AccessorySetItemView>, 4> m_itemViews;
    Ref<AccessoriesSetData> m_data;

    REGISTERED(Popup_Accessory_Set, UIPopup);
};
