/*
 * Fills a store button from a product: coin and gem packs show their amount, a shark offer shows
 * the shark's name and its in-game price. Setup works out the kind by casting the product and
 * remembers the shark, which OnButton_Info later opens in the shark popup.
 */
#include "shop/popups/IAPButtonView.h"

#include "app/catalog/SharkStats.h"
#include "engine/core/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frontend/sharkinfo/Popup_SharkInfo.h"
#include "shop/iap/CurrencyLocalStoreProduct.h"
#include "shop/iap/RemoteStoreProductInfo.h"
#include "shop/popups/ShopViews.h"
#include "ui/framework/PopupManager.h"

REGISTER(IAPTabView) {
    FIELD(m_streakRoot);
    FIELD(m_backgroundImage);
}

REGISTER(IAPInfoView) {
    FIELD(m_discountLabel);
    FIELD(m_amountLabel);
    FIELD(m_priceLabel);
    FIELD(m_coinIcon);
    FIELD(m_gemIcon);
    FIELD(m_coinsSprites);
    FIELD(m_gemsSprites);
}

REGISTER(IAPButtonView) {
    FIELD(m_amountLabel);
    FIELD(m_priceLabel);
    FIELD(m_discountLabel);
    FIELD(m_coinIcon);
    FIELD(m_gemIcon);
    FIELD(m_coinPrice);
    FIELD(m_gemPrice);
    FIELD(m_discountPrice);
    FIELD(m_okButton);
    MESSAGE(OnButton_Info);
}

void IAPButtonView::Setup(const Ref<Tarvo::IAP::ILocalStoreProduct>& product, SharkType sharkType) {
    // Both icons go off first because at most one branch below turns one back on.
    m_coinIcon->SetActive(false);
    m_gemIcon->SetActive(false);
    const auto info = product->RemoteProductInfo();
    // The price stays blank until the store has delivered the product's details.
    m_priceLabel->SetText(info ? info->FormattedPrice() : "");
    m_sharkType = sharkType;
    // A cast to the wrong kind gives null, so at most one of these is expected to be set and it
    // selects both the number and the icon.
    const auto coins = product.As<Tarvo::IAP::CoinsLocalStoreProduct>();
    const auto gems = product.As<Tarvo::IAP::GemsLocalStoreProduct>();
    if (coins || gems) {
        m_amountLabel->SetText(std::to_string(coins ? coins->m_numCoins : gems->m_numGems));
        (coins ? m_coinIcon : m_gemIcon)->SetActive(true);
        m_discountPrice->SetActive(false);
        m_okButton->SetActive(false);
    } else if (product.As<Tarvo::IAP::SharkOfferLocalStoreProduct>()) {
        const auto stats = SharkStats::OfRoot()->GetStats(sharkType);
        // A shark locked for buying is priced in gems, any other in coins. At 500 coins or 20
        // gems, a locked shark shows the gem price object and 20, an unlocked one the coin object
        // and 500.
        const bool buyLocked = stats->IsBuyLocked();
        (buyLocked ? m_coinPrice : m_gemPrice)->SetActive(false);
        (buyLocked ? m_gemPrice : m_coinPrice)->SetActive(true);
        m_discountLabel->SetText(ShopViews::FormatAmount(buyLocked ? stats->PriceInGems() : stats->PriceInCoins()));
        m_amountLabel->SetText(stats->LocalisedShortName());
    } else {
        m_amountLabel->SetText("TBD!!!!!");
    }
}

void IAPButtonView::OnButton_Info() {
    // A button set up without a shark, or not set up yet, has none to describe, so the press is
    // ignored.
    if (m_sharkType == SharkType::none) return;
    const auto popup = PopupManager::Instance()->GetPopup<Popup_SharkInfo>(EPopupType::SharkInfo);
    popup->SetShark(m_sharkType, nullptr, false, false, true);
    popup->ShowPopup();
}
