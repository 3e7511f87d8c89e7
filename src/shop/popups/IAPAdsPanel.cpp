/*
 * Shows the ads-free pack in the store as one of two faces: the offer with its price, or the
 * owner's reward with a claim button. IAPAdsPanel picks the face from BizLogic::IsAdsFree and
 * passes its own Refresh along with a purchase. IAPNoAdsPanel draws the reward from
 * AdsFreeOfferPackManager and polls it in Update, using wasLastRewardClaimable to notice when the
 * state has changed since it last drew.
 */
#include "shop/popups/IAPAdsPanel.h"

#include "analytics/facade/AnalyticsEnums.h"
#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/Rozu.h"
#include "app/localization/Localization.h"
#include "app/progress/BizLogic.h"
#include "engine/core/Register.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "shop/currency/CurrencyManager.h"
#include "shop/currency/ECurrencyType.h"
#include "shop/packs/AdsFreeOfferPackManager.h"
#include "shop/popups/Popup_IAP_Store_Screen.h"
#include "shop/popups/ShopViews.h"
#include "ui/framework/Atlas.h"
#include "ui/widgets/ButtonAddOns.h"

namespace {

constexpr float kCountdownInterval = 1;  // seconds between rewrites of the countdown

}  // namespace

REGISTER(IAPAdsPanel) {
    FIELD(m_claimRewardsNoAds);
    FIELD(m_noAdsOffer);
    FIELD(m_viewAdsFree);
    FIELD(m_adsFreeOfferPrice);
    MESSAGE(OnButton_AdsFreeOfferBuy);
}

REGISTER(IAPNoAdsPanel) {
    FIELD(m_amountLabel);
    FIELD(m_buttonText);
    FIELD(m_claimButton);
    FIELD(m_claimButtonAddOns);
    FIELD(m_rewardIcon);
    MESSAGE(OnButton_ClaimReward);
}

void IAPAdsPanel::Refresh() {
    const bool adsFree = GameProgress::BizLogic::IsAdsFree();
    m_noAdsOffer->SetActive(!adsFree);
    m_viewAdsFree->SetActive(!adsFree);
    m_claimRewardsNoAds->GetGameObject()->SetActive(adsFree);
    // The price is blank while the store has not delivered the product's details.
    if (!adsFree) m_adsFreeOfferPrice->SetText(AdsFreeOfferPackManager::Instance()->GetPrice().value_or(""));
}

void IAPAdsPanel::OnButton_AdsFreeOfferBuy() {
    if (Rozu::ShouldIgnoreButtonClick()) return;
    const auto screen = GetComponentInParent<Popup_IAP_Store_Screen>(Inactive::Include);
    // The purchase needs the store screen this panel sits in; without that parent the press does
    // nothing.
    if (!screen) return;
    ShopViews::BuyAdsFreePack(screen, {this, &IAPAdsPanel::Refresh});
}

void IAPNoAdsPanel::Start() { Refresh(); }

void IAPNoAdsPanel::Refresh() {
    const AdsFreeOfferPackManager& adsFree = *AdsFreeOfferPackManager::Instance();
    const bool gems = adsFree.GetRewardType() == AdsFreeOfferPackManager::TYPE_GEMS;
    m_rewardIcon->SetSprite(gems ? Atlas::GetChestOfGems(1) : Atlas::GetChestOfCoins(1));
    m_amountLabel->SetText(ShopViews::FormatAmount(adsFree.GetRewardAmount()));
    // Remembered for Update, which compares it with the live state and so redraws fully only on a
    // change.
    wasLastRewardClaimable = adsFree.IsRewardClaimable();
    if (wasLastRewardClaimable) {
        m_buttonText->SetText(Localization::instance()->Get("TID_SHOP_DAILY_REWARD_CLAIM"));
        m_claimButtonAddOns->RenderAs_Normal();
    } else {
        m_buttonText->SetText(adsFree.GetClaimableTime());
        m_claimButtonAddOns->RenderAs_Disabled();
    }
}

void IAPNoAdsPanel::Update() {
    const bool claimable = AdsFreeOfferPackManager::Instance()->IsRewardClaimable();
    // A change calls for more than new text: the button's look, the icon and the amount are
    // redrawn too.
    if (claimable != wasLastRewardClaimable) return Refresh();
    if (claimable) return;
    m_claimTimerUpdate += Time::Delta();
    // Frame times add up until a second has passed. At 0.4 seconds a frame the text is rewritten
    // on the third, at 1.2, and the sum restarts from zero. The slight delay does not build up,
    // since the text is worked out from the clock each time.
    if (m_claimTimerUpdate < kCountdownInterval) return;
    m_buttonText->SetText(AdsFreeOfferPackManager::Instance()->GetClaimableTime());
    m_claimTimerUpdate = 0;
}

void IAPNoAdsPanel::OnButton_ClaimReward() {
    if (Rozu::ShouldIgnoreButtonClick()) return;
    AdsFreeOfferPackManager& adsFree = *AdsFreeOfferPackManager::Instance();
    // ClaimReward pays without checking the time, so this test is what stops an early press from
    // paying.
    if (!adsFree.IsRewardClaimable()) return;
    int amount = 0;
    const bool coins = adsFree.ClaimReward(amount);
    Rozu::SaveGame();
    // Amount and currency come from the claim itself, so what is played matches what was paid.
    CurrencyManager::Instance()->PlayCurrencies(m_rewardIcon->GetTransform()->Position(), amount,
                                                coins ? ECurrencyType::Coins : ECurrencyType::Gems);
    TarvoAnalytics::ReportIAPStoreProductAction(TarvoAnalytics::EIAPStoreAction::Click,
                                                TarvoAnalytics::EIAPStoreKey::AdsFreeOffer_Claim, {});
    // Comes last, so the icon and amount stay those of the claimed reward until it has been
    // played, and the button goes back to counting down.
    Refresh();
}
