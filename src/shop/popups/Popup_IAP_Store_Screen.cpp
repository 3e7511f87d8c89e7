/*
 * Runs the full-screen store around an IAPShopLayout found among its children. Setup hands the
 * layout its origin and first tab and hides the currency buttons, and OnCloseShop brings them
 * back, so the two belong together. In between, a card click goes through BuyingProgress and a
 * video click through VideoAdsManager. Both finish in a callback that pays out or shows the
 * result, with metrics sent along the way.
 */
#include "shop/popups/Popup_IAP_Store_Screen.h"

#include "analytics/facade/AnalyticsContext.h"
#include "analytics/facade/AnalyticsEnums.h"
#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "engine/core/Register.h"
#include "engine/ui/Image.h"
#include "offers/ads/VideoAdsManager.h"
#include "shop/buying/BuyingProgress.h"
#include "shop/currency/CurrencyManager.h"
#include "shop/currency/ECurrencyType.h"
#include "shop/iap/CurrencyLocalStoreProduct.h"
#include "shop/popups/IAPShopLayout.h"
#include "shop/popups/ShopViews.h"
#include "shop/popups/UIIAPInfoView.h"
#include "ui/framework/GUIRoot.h"
#include "ui/framework/PopupManager.h"

using Tarvo::IAP::CoinsLocalStoreProduct;
using Tarvo::IAP::GemsLocalStoreProduct;
using TarvoAnalytics::EIAPStoreAction;
using TarvoAnalytics::EIAPStoreKey;
using TarvoAnalytics::EUpsellAction;

REGISTER(Popup_IAP_Store_Screen) {
    MESSAGE(OnButton_WatchVideoCoinsClicked);
    MESSAGE(OnButton_WatchVideoGemsClicked);
}

void Popup_IAP_Store_Screen::Setup(EIAPTab tab, TarvoAnalytics::EIAPStoreOrigin origin) {
    CurrencyManager::Instance()->CurrencyButtonsActive(false);
    // The search includes inactive children, so a layout that is still switched off is found too.
    mCurrentLayout = GetComponentInChildren<IAPShopLayout>(Inactive::Include);
    mCurrentLayout->Setup(origin);
    mCurrentLayout->SetFirstTab(tab);
    TarvoAnalytics::mIAPStoreOrigin = origin;
    ++TarvoAnalytics::mIAPStoreOpennedCount;
}

// The layout is null until Setup has run, hence the check; the currency buttons are turned back on
// either way.
void Popup_IAP_Store_Screen::OnCloseShop() {
    if (mCurrentLayout) mCurrentLayout->SendCloseMetric();
    CurrencyManager::Instance()->CurrencyButtonsActive(true);
}

void Popup_IAP_Store_Screen::OnButton_IAPClicked(const Handle<UIIAPInfoView>& card) {
    if (Rozu::ShouldIgnoreButtonClick()) return;
    const auto product = card->m_iapProduct;
    const auto coins = product.As<CoinsLocalStoreProduct>();
    const auto gems = product.As<GemsLocalStoreProduct>();
    // Any product that is not a gem pack is reported under the Coins key.
    const EIAPStoreKey key = gems ? EIAPStoreKey::Gems : EIAPStoreKey::Coins;
    const std::string id = product->ProductIdentifier();
    // Position, id and amounts are taken before the purchase starts, so the callback never has to
    // read the card.
    const Vector3 from = card->m_currencyIcon->GetTransform()->Position();
    TarvoAnalytics::ReportUpsellAction(EUpsellAction::PurchaseStart);
    BuyingProgress::Instance()->BuyIAP(
        product, TarvoAnalytics::EIAPOrigin::IAP_ShopPopup,
        {this, [this, coins, gems, key, id, from](BuyingProgress::Result result) {
             using Result = BuyingProgress::Result;
             // A pending purchase is neither success nor failure: nothing is paid out or reported
             // for it here.
             if (result == Result::PendingPurchase) return;
             if (result != Result::Purchased)
                 return TarvoAnalytics::ReportIAPStoreProductAction(EIAPStoreAction::PurchaseFailed, key, id);
             // A product of neither kind gives 0, which skips the bar and the hook but still
             // reports a successful purchase.
             const int amount = coins ? coins->m_numCoins : gems ? gems->m_numGems : 0;
             if (amount > 0) {
                 const Handle<CurrencyManager> bar = CurrencyManager::Instance();
                 if (OnGemsPurchased) {
                     bar->SetCurrency(SharkStats::OfRoot()->PremiumCurrency, ECurrencyType::Gems);
                     // The hook is emptied before it is called, so it runs once and may set a new
                     // hook for the next purchase.
                     std::exchange(OnGemsPurchased, nullptr)();
                 } else {
                     bar->PlayCurrencies(from, amount, gems ? ECurrencyType::Gems : ECurrencyType::Coins);
                 }
             }
             TarvoAnalytics::ReportIAPStoreProductAction(EIAPStoreAction::PurchaseSuccess, key, id);
             TarvoAnalytics::ReportUpsellAction(EUpsellAction::PurchaseCompleted);
         }});
    TarvoAnalytics::ReportIAPStoreProductAction(EIAPStoreAction::Click, key, id);
}

void Popup_IAP_Store_Screen::OnButton_WatchVideoCoinsClicked(const Handle<GameObject>& button) {
    WatchVideo(button ? button->GetComponent<IAPAdsButtonView>() : nullptr, false);
}

void Popup_IAP_Store_Screen::OnButton_WatchVideoGemsClicked(const Handle<GameObject>& button) {
    WatchVideo(button ? button->GetComponent<IAPAdsButtonView>() : nullptr, true);
}

void Popup_IAP_Store_Screen::WatchVideo(const Handle<IAPAdsButtonView>& button, bool gems) {
    VideoAdsManager& ads = *VideoAdsManager::Instance();
    if (Rozu::ShouldIgnoreButtonClick()) return;
    // The remaining count matters only while the limit is enabled, and coins and gems are counted
    // apart: with 0 left for gems and 2 for coins, only the coin video plays.
    if (VideoAdsManager::m_adLimitEnabled && (gems ? ads.GetAdsLeftForGems() : ads.GetAdsLeftForCoins()) <= 0) return;
    // Shown before ShowAd because the callback hides it; the other way round, an immediate answer
    // would leave the spinner up.
    GUIRoot::Instance()->SetSpinner(true);
    ads.ShowAd(gems ? AdLocationName::v4vcGems : AdLocationName::v4vcCoins,
               {this, [gems, button](const AdResult& result) {
                    GUIRoot::Instance()->SetSpinner(false);
                    if (result.Type == AdResultType::Failure || result.Type == AdResultType::Error)
                        return PopupManager::Instance()->OpenShowMessage_PlayVideoAdFailed();
                    // A result that is neither an error nor a success ends quietly, with no reward
                    // and no message.
                    if (result.Type != AdResultType::Success || !button) return;
                    ShopViews::PayVideoReward(gems, button->m_currencyRect, button);
                }});
    // Reached only past the checks above, so ignored clicks and used-up limits are not counted.
    TarvoAnalytics::ReportIAPStoreProductAction(EIAPStoreAction::Click, EIAPStoreKey::VideoAds_Reward, {});
}
