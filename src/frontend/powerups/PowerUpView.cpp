/*
 * Shows one power-up offer and takes the payment for it. Setup fills in the texts by the kind of
 * power-up, then chooses between the advert and the price button, or neither when the row already
 * counts as bought. Both payments are asynchronous: a click starts one, its callback checks the
 * outcome, and success ends in MarkBought, which tells the popup to select the row. The popup in
 * turn calls Select and Unselect, which only change the row's own state and look.
 */
#include "frontend/powerups/PowerUpView.h"

#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/localization/Localization.h"
#include "app/progress/BizLogic.h"
#include "engine/core/Format.h"
#include "engine/core/Register.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "frontend/powerups/Popup_PowerUps.h"
#include "offers/ads/VideoAdsManager.h"
#include "shop/buying/BuyingProgress.h"
#include "shop/catalog/ShopItem.h"
#include "shop/inventory/InventoryManager.h"
#include "ui/framework/Atlas.h"
#include "ui/framework/GUIRoot.h"
#include "ui/framework/PopupManager.h"
#include "ui/hud/UIHudManager.h"

namespace {

// Longer than the tick's tween, so the tick is fully drawn before the buttons go.
constexpr float kHideButtonsAfter = 0.8f;  // unscaled seconds
constexpr float kFrameTweenTime = 1;
constexpr float kTickTweenTime = 0.1f;
constexpr std::string_view kGems = "Gems";
constexpr std::string_view kVideo = "Video";

}  // namespace

REGISTER(PowerUpView) {
    FIELD(m_name);
    FIELD(m_descritpion);
    FIELD(m_icon);
    FIELD(m_buttonAd);
    FIELD(m_buttonBuy);
    FIELD(m_price);
    FIELD(m_currencyIcon);
    FIELD(m_selection);
    FIELD(m_selected);
    FIELD(m_unselected);
    FIELD(m_powerUpButton);
    FIELD(m_tick);
    MESSAGE(OnClick_BuyWithCurrency);
    MESSAGE(OnClick_BuyWithAds);
    MESSAGE(OnClick_Row);
}

void PowerUpView::Setup(const Ref<Transaction>& offer, const Handle<Popup_PowerUps>& popup) {
    m_transaction = offer;
    m_popupPowerups = popup;
    // The row's button starts locked. It is unlocked below only for a row that needs no payment.
    m_powerUpButton->SetInteractable(false);
    const Ref<PowerUpData> powerUp = GetPowerUp();
    // The special kinds are tried first, and any other power-up uses its general texts. An offer
    // without a power-up leaves the texts as they are in the prefab.
    if (const auto stat = powerUp.As<PowerUpDataStat>()) {
        FillStat(stat);
    } else if (const auto equipment = powerUp.As<PowerUpDataEquipment>()) {
        FillEquipment(equipment);
    } else if (powerUp) {
        m_icon->SetSprite(powerUp->GetPowerUpSprite());
        m_name->SetText(powerUp->GetLocalizedName());
        m_descritpion->SetText(powerUp->GetLocalizedDesc());
    }
    SetUpPayment();
    // For equipment the player already owns, SetUpPayment still names a payment button that
    // FillEquipment has hidden. The focus is moved to the row's own button instead.
    if (IsBought) m_defaultButtonForGamepad = m_powerUpButton->GetGameObject();
}

void PowerUpView::FillStat(const Ref<PowerUpDataStat>& stat) {
    m_icon->SetSprite(stat->GetPowerUpSprite());
    m_name->SetText(stat->GetLocalizedName());
    const GameplayEffects& effect = stat->GetGameplayEffect();
    // The text made from the effect's figures is preferred. With all of them zero there is nothing
    // to list, and the written description is used.
    m_descritpion->SetText(effect.IsAllZero() ? stat->GetLocalizedDesc() : effect.GetItemText());
}

void PowerUpView::FillEquipment(const Ref<PowerUpDataEquipment>& equipment) {
    const Ref<ShopItem> item = equipment->ShopItem();
    m_icon->SetSprite(Atlas::GetShopItem(item));
    m_name->SetText(item ? item->LocalisedName() : equipment->GetLocalizedName());
    m_descritpion->SetText(equipment->GetLocalizedDesc());
    // Equipment already in the inventory is not sold again: the payment buttons go and the row can
    // be selected at once.
    if (!m_popupPowerups || !Rozu::_Instance->_InventoryManager->HasBoughtItem(equipment->m_equipment)) return;
    m_buttonAd->SetActive(false);
    m_buttonBuy->SetActive(false);
    IsBought = true;
    m_powerUpButton->SetInteractable(true);
}

void PowerUpView::SetUpPayment() {
    if (m_transaction->m_transactionType == Content_PowerUps::ETransactionType::Ads) {
        m_buttonBuy->SetActive(false);
        m_defaultButtonForGamepad = m_buttonAd;
        // A player without adverts gets the offer free: the row counts as bought straight away,
        // with no advert button.
        if (!GameProgress::BizLogic::IsAdsFree()) return;
        m_buttonAd->SetActive(false);
        m_powerUpButton->SetInteractable(true);
        m_defaultButtonForGamepad = m_powerUpButton->GetGameObject();
        IsBought = true;
        return;
    }
    // Written without decimals and with the culture's digit grouping, so 12500 reads "12,500"
    // where commas are used.
    m_price->SetText(Format(Localization::instance()->CurrentCultureInfo(), "{0:N0}", m_transaction->m_cost));
    // Any currency other than gems is charged as coins, and keeps the icon set in the prefab.
    if (m_transaction->m_currency == kGems) {
        m_currencyIcon->SetSprite(Atlas::GetCurrencySprite(true));
        m_isGems = true;
    }
    m_buttonAd->SetActive(false);
    m_defaultButtonForGamepad = m_buttonBuy;
}

Ref<Content_PowerUps::PowerUpData> PowerUpView::GetPowerUp() const {
    return m_transaction ? m_transaction->m_powerUp : nullptr;
}

void PowerUpView::OnClick_BuyWithCurrency() {
    // A bought row keeps its buttons for a moment, so a further press must not charge again.
    if (IsBought || Rozu::ShouldIgnoreButtonClick()) return;
    BuyingProgress::Instance()->UpsellWithX(m_isGems, m_transaction->m_cost, TarvoAnalytics::ETopUpOrigin::BuyPowerUp,
                                            {this, &PowerUpView::OnCurrencyChecked});
}

void PowerUpView::OnCurrencyChecked(bool canPay) {
    if (!canPay) return;
    SharkStats& wallet = *Rozu::_Instance->_SharkStats;
    const int cost = m_transaction->m_cost;
    // The cost is added as a negative amount. The HUD is then given the new balance, if there is a
    // HUD.
    if (m_isGems) {
        wallet.AddPremiumCurrency(-cost, SharkStats::EAddCurrencyMode::Set);
        if (const auto hud = UIHudManager::Instance()) hud->SetGems(wallet.PremiumCurrency);
    } else {
        wallet.AddCurrency(-cost, SharkStats::EAddCurrencyMode::Set);
        if (const auto hud = UIHudManager::Instance()) hud->SetGold(wallet.Currency);
    }
    MarkBought(m_transaction->m_currency);
}

void PowerUpView::OnClick_BuyWithAds() {
    if (IsBought || Rozu::ShouldIgnoreButtonClick()) return;
    // Stays on until OnAdWatched, which turns it off whatever the result.
    GUIRoot::Instance()->SetSpinner(true);
    VideoAdsManager::Instance()->ShowAd(AdLocationName::RunPowerUps, {this, &PowerUpView::OnAdWatched},
                                        /*forceShow=*/true);
}

void PowerUpView::OnAdWatched(const AdResult& result) {
    GUIRoot::Instance()->SetSpinner(false);
    switch (result.Type) {
        // Cancelling leaves the advert button in place for another try. A failure shows a message
        // whose callback hides the buttons, and the row stays unbought.
        case AdResultType::Cancelled: return;
        case AdResultType::Failure:
        case AdResultType::Error:
            PopupManager::Instance()->OpenShowMessage_PlayVideoAdFailed({this, &PowerUpView::DeactivateButtons});
            return;
        case AdResultType::Success: MarkBought(kVideo); return;
    }
}

void PowerUpView::MarkBought(std::string_view currency) {
    IsBought = true;
    if (m_popupPowerups) m_popupPowerups->OnPowerUpBought(this);
    // Starts the countdown in LateUpdate rather than hiding the buttons at once.
    m_removeButtons = true;
    // An advert is reported with the currency "Video". The key is left empty when the offer has no
    // power-up.
    TarvoAnalytics::ReportBoughtPowerUpCurrency(GetPowerUp() ? GetPowerUp()->m_powerupKey : "", m_transaction->m_cost,
                                                currency);
}

void PowerUpView::LateUpdate() {
    if (!m_removeButtons) return;
    // Unscaled time keeps counting while the game's time is stopped. With frames of 0.25 s the
    // timer passes 0.8 on the fourth, at 1.0, and the buttons go.
    m_timer += Time::UnscaledDelta();
    if (m_timer <= kHideButtonsAfter) return;
    // Cleared so that the buttons are hidden once and not on every later frame.
    m_removeButtons = false;
    DeactivateButtons();
}

void PowerUpView::DeactivateButtons() {
    m_buttonBuy->SetActive(false);
    m_buttonAd->SetActive(false);
}

void PowerUpView::OnClick_Row() {
    // The popup decides whether the click selects or unselects, since it alone knows how many rows
    // are selected.
    if (m_popupPowerups) m_popupPowerups->OnClick_Pill(this);
}

void PowerUpView::Select() {
    IsSelected = true;
    // The frame takes a second to change colour, while the tick grows to full size in a tenth.
    // Both run on unscaled time, so they play even with the game's time stopped.
    Tweens::Tint(m_selection, m_selected, kFrameTweenTime)->SetEase(Ease::OutQuad)->SetUnscaledTime();
    Tweens::Scale(m_tick, Vector3(1), kTickTweenTime)->SetEase(Ease::OutQuad)->SetUnscaledTime();
    m_powerUpButton->SetInteractable(false);
}

void PowerUpView::Unselect() {
    IsSelected = false;
    Tweens::Tint(m_selection, m_unselected, kFrameTweenTime)->SetEase(Ease::OutQuad)->SetUnscaledTime();
    // Scaling to 0 hides the tick without switching its object off, so Select can grow it again.
    Tweens::Scale(m_tick, Vector3(0), kTickTweenTime)->SetEase(Ease::OutQuad)->SetUnscaledTime();
}
