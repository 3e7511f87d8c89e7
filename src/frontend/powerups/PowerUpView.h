#pragma once

#include "app/content/Content_PowerUps.h"
#include "engine/core/Color.h"
#include "foundation/Prelude.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine
struct AdResult;
class Popup_PowerUps;

/// One offer of the power-up popup: what it gives, and a pay or an advert button until it is bought. A bought row
/// can be selected with its own button.
class PowerUpView : public Component {
public:
    using Transaction = Content_PowerUps::PowerUpTransactions;

    void Setup(const Ref<Transaction>& offer, const Handle<Popup_PowerUps>& popup);
    void OnClick_BuyWithCurrency();
    void OnClick_BuyWithAds();
    void OnClick_Row();
    void Select();
    void Unselect();
    void DeactivateButtons();
    Ref<Content_PowerUps::PowerUpData> GetPowerUp() const;
    Ref<Transaction> GetPowerUpTransaction() const { return m_transaction; }
    Handle<GameObject> DefaultButtonForGamepad() const { return m_defaultButtonForGamepad; }

    Handle<Label> m_name;
    Handle<Label> m_descritpion;
    Handle<Image> m_icon;
    Handle<GameObject> m_buttonAd;
    Handle<GameObject> m_buttonBuy;
    Handle<Label> m_price;
    Handle<Image> m_currencyIcon;
    Handle<Image> m_selection;
    Color m_selected = Color::kWhite;
    Color m_unselected = Color::kWhite;
    Handle<Button> m_powerUpButton;
    Handle<Transform> m_tick;
    Ref<Transaction> m_transaction;
    bool m_isGems = false;
    bool IsBought = false;
    bool IsSelected = false;
    Handle<Popup_PowerUps> m_popupPowerups;
    bool m_removeButtons = false;
    float m_timer = 0;  // unscaled seconds since the purchase

private:
    void LateUpdate() override;
    void FillStat(const Ref<Content_PowerUps::PowerUpDataStat>& stat);
    void FillEquipment(const Ref<Content_PowerUps::PowerUpDataEquipment>& equipment);
    void SetUpPayment();
    void OnCurrencyChecked(bool canPay);
    void OnAdWatched(const AdResult& result);
    void MarkBought(std::string_view currency);

    Handle<GameObject> m_defaultButtonForGamepad;

    REGISTERED(PowerUpView, Component);
};
