/*
 * Fills a window with one card for each pack the store sells in the chosen currency and takes a
 * pressed card through to a finished purchase. Setup builds the cards and gives each one this
 * popup; OnButton_IAPClicked takes the pressed card and passes its product to BuyingProgress. From
 * there the result callback alone decides whether the window closes. After a purchase the currency
 * bar is set from the wallet in SharkStats.
 */
#include "analytics/facade/AnalyticsContext.h"
#include "analytics/facade/AnalyticsEnums.h"
#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "engine/core/Register.h"
#include "foundation/logging/ZQ.h"
#include "shop/buying/BuyingProgress.h"
#include "shop/currency/CurrencyManager.h"
#include "shop/currency/ECurrencyType.h"
#include "shop/iap/CurrencyLocalStoreProduct.h"
#include "shop/iap/InAppPurchase.h"
#include "shop/popups/Popup_IAP_Store_Screen.h"
#include "shop/popups/ShopViews.h"
#include "shop/popups/UIIAPInfoView.h"

using TarvoAnalytics::EIAPStoreAction;
using TarvoAnalytics::EIAPStoreKey;
using TarvoAnalytics::EUpsellAction;

REGISTER(Popup_IAP_Store_Window) {
    FIELD_AS(m_cardTemplate, "cardTemplate");
    FIELD(m_iapContainer);
}

void Popup_IAP_Store_Window::Setup(EIAPTab tab, TarvoAnalytics::EIAPStoreOrigin origin) {
    // Any tab other than Coins gets the gem packs.
    const std::vector<std::string> ids = ShopViews::ProductIds(tab != EIAPTab::Coins);
    for (size_t index = 0; index < ids.size(); ++index) {
        const auto product = Tarvo::InAppPurchase::Instance()->GetByProductId(ids[index]);
        if (!product) {
            // The skipped id still uses up its index, so a card's index is its place in the
            // configured list: with three ids and the second unsold, the cards get 0 and 2.
            ZQ::Iap.Warn("The store sells no product " + ids[index]);
            continue;
        }
        const Handle<UIIAPInfoView> card = Instantiate(m_cardTemplate, m_iapContainer);
        card->Setup(product, this, static_cast<int>(index));
        // This is the first card really built, which need not belong to the first id; it stays
        // null when no product was found, and then nothing is focused below.
        if (!mFirstIAPButton) mFirstIAPButton = card->GetGameObject();
    }
    TarvoAnalytics::mIAPStoreOrigin = origin;
    ++TarvoAnalytics::mIAPStoreOpennedCount;
    if (ShopViews::UsesPadOrKeys() && mFirstIAPButton) SetButtonSelectedForJoystick(mFirstIAPButton);
}

void Popup_IAP_Store_Window::OnButton_IAPClicked(const Handle<UIIAPInfoView>& card) {
    if (Rozu::ShouldIgnoreButtonClick()) return;
    const auto product = card->m_iapProduct;
    // The kind is read from the product's class, not from the tab. A product of neither class is
    // reported under the Coins key and refreshes neither balance.
    const bool gems = static_cast<bool>(product.As<Tarvo::IAP::GemsLocalStoreProduct>());
    const bool coins = static_cast<bool>(product.As<Tarvo::IAP::CoinsLocalStoreProduct>());
    const EIAPStoreKey key = gems ? EIAPStoreKey::Gems : EIAPStoreKey::Coins;
    const std::string id = product->ProductIdentifier();
    TarvoAnalytics::ReportUpsellAction(EUpsellAction::PurchaseStart);
    BuyingProgress::Instance()->BuyIAP(
        product, TarvoAnalytics::EIAPOrigin::IAP_ShopPopup,
        {this, [this, gems, coins, key, id](BuyingProgress::Result result) {
             using Result = BuyingProgress::Result;
             // A pending purchase has no outcome yet, so the window stays open and neither success
             // nor failure is reported.
             if (result == Result::PendingPurchase) return;
             if (result != Result::Purchased)
                 return TarvoAnalytics::ReportIAPStoreProductAction(EIAPStoreAction::PurchaseFailed, key, id);
             Close(ECloseAction::AcceptButton);
             const SharkStats& wallet = *SharkStats::OfRoot();
             // The bar gets the wallet's whole balance, not the pack's amount; nothing in this
             // callback credits the wallet.
             if (coins) CurrencyManager::Instance()->SetCurrency(wallet.Currency, ECurrencyType::Coins);
             if (gems) CurrencyManager::Instance()->SetCurrency(wallet.PremiumCurrency, ECurrencyType::Gems);
             TarvoAnalytics::ReportIAPStoreProductAction(EIAPStoreAction::PurchaseSuccess, key, id);
             TarvoAnalytics::ReportUpsellAction(EUpsellAction::PurchaseCompleted);
         }});
    TarvoAnalytics::ReportIAPStoreProductAction(EIAPStoreAction::Click, key, id);
}
