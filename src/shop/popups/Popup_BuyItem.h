#pragma once

#include "engine/core/Color.h"
#include "ui/framework/UIPopup.h"

namespace engine {
class Button;
class Label;
}  // namespace engine
class CrossPromo;
class ShopItem;

/// One line of an item's effects.
class GameEffectDescription : public Component {
public:
    Handle<GameObject> m_effectPanel;
    Handle<Label> m_description;
    Handle<GameObject> m_amountContainer;
    Handle<Label> m_amount;

    REGISTERED(GameEffectDescription, Component);
};

/// Shows one shop item, and offers it for sale. For an item that is bought once it only confirms: it closes with
/// `AcceptButton` when the player can pay, and the caller buys. Of a stack it buys one unit itself, and stays open.
class Popup_BuyItem : public UIPopup {
public:
    /// `fromOffers` shows it for information only.
    void Setup(const Ref<ShopItem>& item);
    void Setup(Ref<ShopItem> item, const Ref<CrossPromo>& crossPromo, bool fromOffers, bool buyingSkin = false,
               std::string setSku = {});
    void SetupTarvo(Ref<ShopItem> item, const Ref<CrossPromo>& crossPromo, bool onlyInfo, bool buyingSkin,
                    std::string setSku);

    void OnBuyItemClicked();
    void OnButtonClose() override;

    /// The player's first flak jacket was bought here, so the menu's shark must dress again.
    bool needAttachAccessories() const;
    void hideBuyButton();
    void showInfoOnly();

private:
    void OnEnable() override;
    void ShowPrice(const Ref<CrossPromo>& crossPromo);
    void ShowInPlaceOfPrice(std::string_view key);
    void ShowEffects();
    void ShowBuyState(const Ref<CrossPromo>& crossPromo);
    void UpdateMaxCarriable();
    bool LacksCurrency() const { return m_isTopupPremium || m_isTopupSoft; }
    void BuyOneOfStack();
    void OnTopUpClosed(ECloseAction action);

    Handle<Label> m_itemName;
    Handle<Label> m_category;
    Handle<Label> m_description;
    Handle<GameObject> m_priceGroup;
    Handle<Label> m_price;
    Handle<Image> m_itemIcon;
    Handle<Image> m_currencyIcon;
    Ref<Sprite> m_gem;
    Handle<Label> m_quantity;
    Handle<Image> m_tierLabel;
    Handle<Button> m_buyButton;
    Handle<GameObject> m_gameEffectsPanel;
    std::vector<Handle<GameEffectDescription>> m_gameEffects;
    Color m_maxCarriableColor = Color::kGray;

    Ref<ShopItem> m_shopItem;
    bool m_isTopupPremium = false;  // gems are missing
    bool m_isTopupSoft = false;     // coins are missing
    int m_itemsAmount = 0;
    int m_itemsAmountBegining = 0;
    bool m_itemIsBought = false;
    bool mTopUpMetricSent = false;
    std::string mSetSku;
    std::optional<int> initAmount;  // flak jackets owned at the first setup

    REGISTERED(Popup_BuyItem, UIPopup);
};
