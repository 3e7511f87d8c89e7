#pragma once

#include "engine/core/Color.h"
#include "foundation/Prelude.h"

namespace engine {
class Button;
class Image;
class Label;
class RectTransform;
}  // namespace engine
namespace QRV {
class QRVMI_SP_SharkEquip;
}
namespace ShopViews {
struct ItemState;
}
class InventoryItem;
class Localization;
class ShopItem;
class UIMenu_Main_SharkEquip;

/// One card of the equipment panel. It shows an item with the buttons that suit the player's state, and hands each
/// press to its owner: the panel, or else the shark home's chooser or the duel's.
class MenuEdit_ItemView : public Component {
public:
    /// Takes the buy and information buttons over.
    struct ShopItemButtonDelegate {
        Action<Handle<MenuEdit_ItemView>> onBuy;
        Action<Handle<MenuEdit_ItemView>> onShowInfo;
    };

    /// The price on a buy button.
    struct PriceView {
        Handle<Label> m_free;
        Handle<GameObject> m_coinCost, m_gemCost;
        Handle<Label> m_coinAmount, m_gemAmount;

        REGISTERED_STRUCT(PriceView);
    };

    /// Redraws the whole card. Always false.
    bool UpdateButton(const Ref<ShopItem>& itemToFocus);
    bool UpdateButton();
    void ResetButton();

    void OnButton_Buy();
    void OnButton_ShowInfo();
    void OnButton_Equip();
    void OnButton_Upgrade();
    void OnButton_Edit();
    void OnButton_ItemsAreaUsingJoypad();
    /// Whether the card offers to put its item on or take it off, by one button or by two.
    bool EquipToggleShown() const;

    Ref<ShopItem> m_shopItem;
    Ref<InventoryItem> m_item;
    int m_itemsAmount = 0;
    bool WasNew = false;
    int m_shopItemIndex = 0;
    Handle<RectTransform> m_itemRectTransform;
    Handle<Button> m_btnUsedByJoypad;

    Handle<UIMenu_Main_SharkEquip> m_menuSharkEquip;
    Handle<QRV::QRVMI_SP_SharkEquip> m_SP_SharkEquip;
    std::optional<ShopItemButtonDelegate> shopItemButtonDelegate;

private:
    /// Another screen's handling of a press, which answers whether it took the press over.
    using Intercept = Callback<bool()>;
    using SharkHomeHandler = void (QRV::QRVMI_SP_SharkEquip::*)(const Handle<MenuEdit_ItemView>&);

    /// The shark home's chooser takes every press over wherever it shows the card.
    Intercept SharkHomeTakes(SharkHomeHandler handler);
    void OnButton_BuyTarvo(Intercept intercept);
    void OnButton_ShowInfoTarvo(Intercept intercept);
    void OnButton_EquipTarvo(Intercept intercept);
    void OnButton_UpgradeTarvo(Intercept intercept);
    void OnButton_EditTarvo(Intercept intercept);
    void OnButton_ItemsAreaUsingJoypadTarvo(Intercept intercept);

    void Awake() override;
    void OnDestroy() override;
    void OnLocalizationChanged(Localization& localization);
    void UpdateButtonTarvo();
    void ShowDescription(const ShopViews::ItemState& state);
    void ShowToggle(bool twoButtons, bool isOn, std::string_view onKey, std::string_view offKey);
    void ShowOwnership(const ShopViews::ItemState& state, bool equipMode, bool purchased);
    std::string_view SpecialPriceKey() const;
    void ShowPrice(const PriceView& view, bool isFree) const;
    void WatchPrice(bool isFree) const;
    void ShowFreeLabel(std::string text);

    Handle<Label> m_itemName;
    Handle<GameObject> m_descriptionContainer;
    Handle<Label> m_description;
    Handle<Image> m_itemIcon;
    Handle<Label> m_equippedLabel;
    PriceView m_price;
    PriceView m_greyPrice;
    Handle<GameObject> m_newTag;
    Handle<Image> m_tierLabel;
    Handle<GameObject> m_buyButton, m_greyBuyButton, m_editButton, m_upgradeButton;
    Handle<GameObject> m_equipButton, m_blueButton, m_redButton;
    Handle<Label> m_equipButtonLabel, m_blueButtonLabel, m_redButtonLabel;
    Color m_equipColor = Color::kWhite;
    Color m_unequipColor = Color::kWhite;
    Color m_lockedColor = Color::kRed;
    Color m_defaultColor = Color::kWhite;
    bool m_needReset = false;

    REGISTERED(MenuEdit_ItemView, Component);
};

/// Frames a card while a gamepad has one of its buttons selected.
class MenuEquipItemBorder : public Component {
    void Update() override;

    Handle<Image> m_border;
    std::vector<Handle<Button>> m_buttons;

    REGISTERED(MenuEquipItemBorder, Component);
};
