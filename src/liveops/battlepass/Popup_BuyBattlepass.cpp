/*
 * Runs the two battle pass popups: the shop for the base and fast pass, and the page that explains
 * the season. Setup takes the current event, fills in the prices and shows either the cash buttons
 * or the gem buttons. A cash purchase goes through BuyIAP and a gem purchase through UpsellWithX,
 * and both finish in OnFinnishPurchase, which refreshes the rewards popup and closes this one. The
 * gem path needs the event that Setup stores and does nothing without it.
 */
#include "liveops/battlepass/Popup_BuyBattlepass.h"

#include "analytics/facade/AnalyticsEnums.h"
#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/localization/Localization.h"
#include "engine/core/Format.h"
#include "engine/core/Register.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "liveops/battlepass/BattlePassLocalStoreProduct.h"
#include "liveops/battlepass/BattlePassManager.h"
#include "liveops/battlepass/Popup_BattlePassRewards.h"
#include "shop/buying/BuyingProgress.h"
#include "shop/iap/Content_IAP.h"
#include "shop/iap/RemoteStoreProductInfo.h"
#include "ui/widgets/ButtonAddOns.h"

namespace {

using Product = Tarvo::IAP::BattlePassLocalStoreProduct;

// Index 0 is the base pass and 1 the fast pass, following the order of the configured list. Only
// the upper bound is checked, so callers must not pass a negative index. With one product
// configured, index 1 fails the test 1 < 1 and gives null.
Ref<Product> BattlePassProduct(int index) {
    const auto products = Rozu::_Instance->m_settingsIAP->m_battlePassIAP();
    return index < static_cast<int>(products.size()) ? products[index] : nullptr;
}

// A missing product or missing store info gives empty text, so the price label stays blank.
std::string PriceOf(int index) {
    const Ref<Product> product = BattlePassProduct(index);
    const auto info = product ? product->RemoteProductInfo() : nullptr;
    return info ? info->FormattedPrice() : std::string();
}

void Disable(const Handle<ButtonAddOns>& button) {
    if (!button) return;
    if (const Handle<Button> control = button->GetGameObject()->GetComponent<Button>()) control->SetInteractable(false);
    button->RenderAs_Disabled();
}

}  // namespace

REGISTER(Popup_BuyBattlepass) {
    FIELD(m_txtBasePriceInCash);
    FIELD(m_txtFastPriceInCash);
    FIELD(m_txtBasePriceInGems);
    FIELD(m_txtFastPriceInGems);
    FIELD(m_fastPassLabel);
    FIELD(m_btnBuyBasePassInCash);
    FIELD(m_btnBuyBasePassInGems);
    FIELD(m_btnBuyFastPassInCashAddOns);
    FIELD(m_btnBuyFastPassInGemsAddOns);
    OPTIONAL_FIELD(m_btnBuyFastPassEffect);
    MESSAGE(OnButton_BuyBasePass);
    MESSAGE(OnButton_BuyFastPass);
    MESSAGE(OnButton_BuyBasePassWithGems);
    MESSAGE(OnButton_BuyFastPassWithGems);
}

// With no current event it returns before touching labels or buttons, and the null m_event then
// makes BuyWithGems return early.
void Popup_BuyBattlepass::Setup(Handle<Popup_BattlePassRewards> rewardsPopup) {
    m_popup_BP = std::move(rewardsPopup);
    m_event = BattlePassManager::Instance()->GetCurrentEvent();
    if (!m_event) return;
    m_txtBasePriceInCash->SetText(PriceOf(0));
    m_txtFastPriceInCash->SetText(PriceOf(1));
    m_txtBasePriceInGems->SetText(ToText(m_event->m_BasePassPriceInGems));
    m_txtFastPriceInGems->SetText(ToText(m_event->m_FastPassPriceInGems));
    m_fastPassLabel->SetText(Format(Localization::instance()->Get("BATTLEPASS_POPUP_PURCHASE_FAST_DESC"),
                                    m_event->m_fastPremiumTokensToGive));
    const bool gems = m_event->m_useGems;
    m_btnBuyBasePassInGems->SetActive(gems);
    m_btnBuyFastPassInGemsAddOns->GetGameObject()->SetActive(gems);
    m_btnBuyBasePassInCash->SetActive(!gems);
    m_btnBuyFastPassInCashAddOns->GetGameObject()->SetActive(!gems);
    const BattlePassEvent& event = *m_event;
    // The fast pass is sold only while its tokens still fit below the last level. With 10 tokens
    // per level, 5 levels and 20 tokens given, the limit is 10 * 4 = 40: a player with 21 tokens
    // gets 21 + 20 - 1 = 40 and may buy, one with 22 gets 41 and may not. The casts come before
    // the sum and the product, so neither is computed in int.
    const int64_t afterFastPass = static_cast<int64_t>(event.CumulativeTokens()) + event.m_fastPremiumTokensToGive - 1;
    if (afterFastPass > static_cast<int64_t>(event.m_tokensPerLevel) * (event.m_maxLevel - 1)) {
        // Both variants are disabled, though one is already hidden, so this step need not know the
        // currency.
        Disable(m_btnBuyFastPassInCashAddOns);
        Disable(m_btnBuyFastPassInGemsAddOns);
        if (m_btnBuyFastPassEffect) m_btnBuyFastPassEffect->SetActive(false);
    }
}

void Popup_BuyBattlepass::OnButton_BuyBasePass() {
    if (!Rozu::ShouldIgnoreButtonClick()) BuyBattlePass(0);
}

void Popup_BuyBattlepass::OnButton_BuyFastPass() {
    if (!Rozu::ShouldIgnoreButtonClick()) BuyBattlePass(1);
}

void Popup_BuyBattlepass::BuyBattlePass(int productIndex) {
    const Ref<Product> product = BattlePassProduct(productIndex);
    // Leaves before the spinner is shown, because only the purchase callback takes it down again.
    if (!product) return;
    SetPopupSpinner(true);
    BuyingProgress::Instance()->BuyIAP(product, TarvoAnalytics::EIAPOrigin::BuyBattlePass,
                                       {this, [this, productIndex](BuyingProgress::Result result) {
                                            // The spinner goes for every result, while the popup
                                            // closes only after a completed purchase, so the
                                            // player can try again.
                                            SetPopupSpinner(false);
                                            if (result == BuyingProgress::Result::Purchased)
                                                OnFinnishPurchase(productIndex == 1);
                                        }});
}

void Popup_BuyBattlepass::OnButton_BuyBasePassWithGems() { BuyWithGems(false); }

void Popup_BuyBattlepass::OnButton_BuyFastPassWithGems() { BuyWithGems(true); }

void Popup_BuyBattlepass::BuyWithGems(bool isFastPass) {
    if (!m_event) return;
    const int price = isFastPass ? m_event->m_FastPassPriceInGems : m_event->m_BasePassPriceInGems;
    BuyingProgress::Instance()->UpsellWithX(
        true, price, TarvoAnalytics::ETopUpOrigin::BuyBattlePass,
        {this, [this, price, isFastPass](bool enough) {
             // The event is tested again because the answer arrives through a callback. If the
             // premium pass is already owned by then, no gems are taken, for either kind of pass.
             if (!enough || !m_event || m_event->m_premiumBattlePassBought) return;
             // The captured price is the amount that UpsellWithX was asked about, so the check and
             // the charge cannot differ.
             SharkStats::OfRoot()->AddPremiumCurrency(-price, SharkStats::EAddCurrencyMode::Animated);
             if (isFastPass) {
                 BattlePassManager::Instance()->FastPassBought();
                 m_event->m_fastPassBought = true;
             }
             // The first premium reward can be claimed as soon as the pass is owned. The state and
             // the bought flag are set before the pending rewards are recounted.
             if (!m_event->m_premiumRewards.empty())
                 m_event->m_premiumRewards.front()->mState = BattlePassEvent::Reward::EState::Ready;
             m_event->m_premiumBattlePassBought = true;
             m_event->UpdatePendantRewardsCount();
             // Saved only after the gems and all the pass flags have changed, so that the save
             // holds the payment together with what it bought.
             Rozu::SaveGame();
             OnFinnishPurchase(isFastPass);
             TarvoAnalytics::ReportBoughtBattlePassWithGems(price, isFastPass);
         }});
}

void Popup_BuyBattlepass::OnFinnishPurchase(bool isFastPass) {
    // The rewards popup is optional here; without it the purchase still ends by closing this
    // popup.
    if (m_popup_BP) {
        m_popup_BP->RefreshRewards();
        if (isFastPass) m_popup_BP->SetProgressBar();
    }
    Close(ECloseAction::AcceptButton);
}

REGISTER(Popup_BattlePassInfo) {
    FIELD(m_desc1);
    FIELD(m_desc2);
    FIELD(m_desc3);
    FIELD(m_tokenImage);
}

void Popup_BattlePassInfo::Awake() {
    UIPopup::Awake();
    const BattlePassManager& manager = *BattlePassManager::Instance();
    Localization& texts = *Localization::instance();
    SetTitle(Format(texts.Get("BATTLEPASS_POPUP_INFO_TITLE"), manager.GetLocalizedTitle()));
    const std::string token = manager.GetLocalizeTokenName();
    m_desc1->SetText(Format(texts.Get("BATTLEPASS_POPUP_INFO_TEXT1"), token));
    m_desc2->SetText(Format(texts.Get("BATTLEPASS_POPUP_INFO_TEXT2"), token));
    m_desc3->SetText(texts.Get("BATTLEPASS_POPUP_INFO_TEXT3"));
    // If no icon can be loaded, the image keeps the sprite it already has.
    if (const Ref<Sprite> icon = Resources::Load<Sprite>(manager.GetIconPath())) m_tokenImage->SetSprite(icon);
}
