/*
 * Draws and runs two shop widgets: a card for one coin or gem pack, and a button for rewarded
 * videos. The card's Setup keeps the product and the owning store, which the buy handler and the
 * double mark read later, so Setup has to come first. The video button is drawn by its own Setup,
 * after which Update counts the wait down and redraws through RefreshCountdown.
 */
#include "shop/popups/UIIAPInfoView.h"

#include <cmath>

#include "app/boot/Rozu.h"
#include "app/localization/Localization.h"
#include "engine/core/Format.h"
#include "engine/core/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "foundation/logging/ZQ.h"
#include "foundation/utilities/UtilValues.h"
#include "offers/ads/VideoAdsManager.h"
#include "regional/identity/QRVZqeToviSend.h"
#include "regional/shell/save/QRVTool.h"
#include "shop/iap/Content_IAP.h"
#include "shop/iap/CurrencyLocalStoreProduct.h"
#include "shop/iap/InAppPurchase.h"
#include "shop/iap/RemoteStoreProductInfo.h"
#include "shop/popups/Popup_IAP_Store.h"
#include "shop/popups/Popup_IAP_Store_Screen.h"
#include "shop/popups/ShopViews.h"
#include "ui/framework/Atlas.h"
#include "ui/widgets/ButtonAddOns.h"

using Tarvo::IAP::CoinsLocalStoreProduct;
using Tarvo::IAP::CurrencyLocalStoreProduct;
using Tarvo::IAP::GemsLocalStoreProduct;

namespace {

constexpr int kBonusStep = 5;  // percent
constexpr int kPopularIndex = 2;

void LogBuy(tovi_test::MsgLevel level, const std::string& text) {
    tovi_test::SendLog(level, "UIIAPInfoView", "UIIAPInfoView_OnButton_Buy", text);
}

// A lookup that yields no currency pack gives 0, which ValueBonus takes as having no base and
// answers with 0.
float AmountPerPriceOf(const std::string& productId) {
    const auto product = Tarvo::InAppPurchase::Instance()->GetByProductId(productId).As<CurrencyLocalStoreProduct>();
    return product ? static_cast<float>(product->AmountPerPrice().ToDouble()) : 0;
}

std::string CardAmount(int amount) { return ToText(amount, "N0", Localization::instance()->CurrentCultureInfo()); }

}  // namespace

REGISTER(UIIAPInfoView) {
    FIELD(m_priceDiscount);
    FIELD(m_price);
    FIELD(m_discountLabel);
    FIELD(m_amountGemsLabel);
    FIELD(m_amountCoinsLabel);
    OPTIONAL_FIELD(m_amountIcon);
    FIELD(m_currencyIcon);
    FIELD(m_priceLabel);
    FIELD(m_bestValue);
    FIELD(doubletipsIcon);
    MESSAGE(OnButton_Buy);
}

REGISTER(IAPAdsButtonView) {
    FIELD(m_textLabel);
    FIELD(m_timeLeftLabel);
    FIELD(m_adsLeftLabel);
    FIELD(m_adsLeftIcon);
    FIELD(m_videoIcon);
    FIELD(m_buttonAddOns);
    OPTIONAL_FIELD(m_currencyRect);
}

// Measures the extra in steps of 5 percent, rounds to a whole step and scales back. With a base of
// 100, an amount of 112 is 2.4 steps and gives 10, while 113 is 2.6 steps and gives 15.
int UIIAPInfoView::ValueBonus(float amountPerPrice, float baseAmountPerPrice) {
    if (baseAmountPerPrice <= 0) return 0;
    const float steps = (amountPerPrice / baseAmountPerPrice - 1.0f) * 100.0f / static_cast<float>(kBonusStep);
    return static_cast<int>(std::nearbyint(steps)) * kBonusStep;  // the default rounding sends a half to even
}

// `product` must not be null, since its tag and price are read whatever its type is.
void UIIAPInfoView::Setup(const Ref<Tarvo::IAP::ILocalStoreProduct>& product, const Handle<UIPopup>& store, int index) {
    m_iapProduct = product;
    mPopupStore = store;
    // These starting values serve a product that is neither coins nor gems: 0 against 1 comes out
    // as -100, which keeps the bonus badge hidden.
    float amountPerPrice = 0, baseAmountPerPrice = 1;
    if (const auto coins = product.As<CoinsLocalStoreProduct>()) {
        if (m_amountIcon) m_amountIcon->SetSprite(Atlas::Instance()->m_spriteCoin);
        amountPerPrice = static_cast<float>(coins->AmountPerPrice().ToDouble());
        const auto ids = ShopViews::ProductIds(false);
        // The first pack of the list is the base, so it compares with itself and shows no bonus.
        // An empty list gives a base of 0 and no bonus either.
        baseAmountPerPrice = ids.empty() ? 0 : AmountPerPriceOf(ids.front());
        m_amountCoinsLabel->SetText(CardAmount(coins->m_numCoins));
        m_amountCoinsLabel->GetGameObject()->SetActive(true);
        m_amountGemsLabel->GetGameObject()->SetActive(false);
        m_currencyIcon->SetSprite(Atlas::GetChestOfCoins(index));
    } else if (const auto gems = product.As<GemsLocalStoreProduct>()) {
        amountPerPrice = static_cast<float>(gems->AmountPerPrice().ToDouble());
        const auto ids = ShopViews::ProductIds(true);
        baseAmountPerPrice = ids.empty() ? 0 : AmountPerPriceOf(ids.front());
        m_amountGemsLabel->SetText(CardAmount(gems->m_numGems));
        m_amountGemsLabel->GetGameObject()->SetActive(true);
        m_amountCoinsLabel->GetGameObject()->SetActive(false);
        m_currencyIcon->SetSprite(Atlas::GetChestOfGems(index));
    } else {
        ZQ::Iap.Error("localProductId mush be 'CoinsLocalStoreProduct' or 'GemsLocalStoreProduct' here!");
    }

    const int bonus = ValueBonus(amountPerPrice, baseAmountPerPrice);
    m_priceDiscount->SetActive(bonus >= 1);
    if (bonus >= 1)
        m_discountLabel->SetText("+" + Localization::instance()->Get("FE_POPUP_IAP_BONUS_PERCENTAGE", bonus));

    std::optional<std::string> tag;
    if (product->IsBestValue()) tag = "TID_BEST_VALUE_PACKS";
    // Assigned after the best value tag so that it wins when both apply.
    if (index == kPopularIndex) tag = "FE_POPUP_IAP_COINS_POPULAR";
    m_bestValue->SetActive(tag.has_value());
    if (tag) {
        if (const auto text = m_bestValue->GetComponentInChildren<Label>(Inactive::Include)) {
            text->SetText(Localization::instance()->Get(*tag));
        }
    }
    // Without remote product info the label is blanked, so a reused card does not keep an earlier
    // pack's price.
    const auto info = product->RemoteProductInfo();
    m_priceLabel->SetText(info ? info->FormattedPrice() : "");
    RefreshDoubleMark();
}

// The mark shows while the user data holds the reward map but no "double_" entry for this product.
// When the value is not a map at all, the mark is hidden.
void UIIAPInfoView::RefreshDoubleMark() {
    const Value doubled = QRV::QRVTool::getUserDataDictionaryByKey(DOUBLE_REWARD_TO_FIRST_CHARGE);
    doubletipsIcon->GetGameObject()->SetActive(doubled.IsMap() &&
                                               !doubled.Contains("double_" + m_iapProduct->ProductIdentifier()));
}

// Tries the three store types in turn, because each has its own click handler. Only
// Popup_IAP_Store is also handed RefreshDoubleMark as a callback.
void UIIAPInfoView::OnButton_Buy() {
    using tovi_test::MsgLevel;
    LogBuy(MsgLevel::Info, "点击了购买产品按钮：" + m_iapProduct->ProductIdentifier());
    if (!mPopupStore) return LogBuy(MsgLevel::Error, "mPopupStore为空！");
    if (const auto store = mPopupStore.As<Popup_IAP_Store>()) {
        LogBuy(MsgLevel::Info, "mPopupStore不为空，mPopupStore is Popup_IAP_Store");
        store->OnButton_IAPClicked(this, {this, &UIIAPInfoView::RefreshDoubleMark});
    } else if (const auto screen = mPopupStore.As<Popup_IAP_Store_Screen>()) {
        LogBuy(MsgLevel::Info, "mPopupStore不为空，mPopupStore is Popup_IAP_Store_Screen");
        screen->OnButton_IAPClicked(this);
    } else if (const auto window = mPopupStore.As<Popup_IAP_Store_Window>()) {
        LogBuy(MsgLevel::Info, "mPopupStore不为空，mPopupStore is Popup_IAP_Store_Window");
        window->OnButton_IAPClicked(this);
    } else {
        LogBuy(MsgLevel::Error, "mPopupStore类型未知！");
    }
}

void IAPAdsButtonView::Setup(int adsLeft, int secondsLeft) {
    mAdsLeft = adsLeft;
    mSecondsLeft = static_cast<float>(secondsLeft);
    const bool limited = VideoAdsManager::m_adLimitEnabled;
    m_adsLeftIcon->SetActive(limited);
    m_timeLeftLabel->GetGameObject()->SetActive(limited);
    m_textLabel->GetGameObject()->SetActive(!limited);
    // Without a limit the plain text is all that is needed, and Update stays idle too, as it
    // checks the same flag.
    if (!limited) return;
    // Written before the refresh, which may replace this number with the full allowance.
    m_adsLeftLabel->SetText(std::to_string(adsLeft));
    RefreshCountdown();
}

// Shows the wait only when no ads are left and time remains; otherwise the button is usable.
void IAPAdsButtonView::RefreshCountdown() {
    if (mAdsLeft <= 0 && mSecondsLeft > 0) {
        m_textLabel->GetGameObject()->SetActive(false);
        m_timeLeftLabel->SetText(Util::TimeLeftToString2Units(static_cast<int>(mSecondsLeft)));
        m_timeLeftLabel->GetGameObject()->SetActive(true);
        m_adsLeftIcon->SetActive(false);
        m_buttonAddOns->RenderAs_Disabled();
        return;
    }
    m_textLabel->GetGameObject()->SetActive(true);
    m_timeLeftLabel->GetGameObject()->SetActive(false);
    m_buttonAddOns->RenderAs_Normal();
    // The wait is over, so the label shows a full interval's allowance. Only the label changes:
    // mAdsLeft stays as Setup left it.
    if (mAdsLeft <= 0) {
        m_adsLeftLabel->SetText(std::to_string(VideoAdsManager::m_maxAdsByInterval));
        m_adsLeftIcon->SetActive(true);
    }
}

void IAPAdsButtonView::Update() {
    if (!VideoAdsManager::m_adLimitEnabled || mAdsLeft > 0 || mSecondsLeft <= 0) return;
    mSecondsLeft -= Time::Delta();
    mRefreshRate -= Time::Delta();
    // Redraws about once a second, but at once when the wait drops below zero, so the button does
    // not stay disabled until the next redraw.
    if (mRefreshRate >= 0 && mSecondsLeft >= 0) return;
    mRefreshRate = 1;
    RefreshCountdown();
}
