/*
 * Recommends one pack for a shortage of coins or gems and sells it from the same popup. Setup
 * works out the shortfall from the wallet, lists the configured packs with their amounts, lets
 * ChoosePack pick one and keeps it in mProduct, which the purchase button later buys. Each way out
 * closes the popup with its own close action, so whoever reads that action can tell a purchase, a
 * pending purchase and a wish for the whole store apart.
 */
#include "shop/popups/Popup_IAP_TopUp.h"

#include "analytics/facade/AnalyticsEnums.h"
#include "app/catalog/SharkStats.h"
#include "app/localization/Localization.h"
#include "engine/core/Register.h"
#include "engine/core/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shop/buying/BuyingProgress.h"
#include "shop/currency/CurrencyManager.h"
#include "shop/currency/ECurrencyType.h"
#include "shop/iap/CurrencyLocalStoreProduct.h"
#include "shop/iap/InAppPurchase.h"
#include "shop/iap/RemoteStoreProductInfo.h"
#include "shop/popups/ShopViews.h"
#include "ui/framework/Atlas.h"

using Tarvo::IAP::CoinsLocalStoreProduct;
using Tarvo::IAP::GemsLocalStoreProduct;

REGISTER(Popup_IAP_TopUp) {
    FIELD(m_TxtMessage);
    FIELD(m_message);
    FIELD(m_iapPackImage);
    FIELD(m_iapPackAmount);
    FIELD(m_iapPackAmountGem);
    FIELD(m_iapPackAmountCoin);
    FIELD(m_iapPackPrice);
    FIELD(m_coinsShopIcon);
    FIELD(m_gemsShopIcon);
    MESSAGE(OnButton_PurchaseIapPack);
    MESSAGE(OnButton_OpenIapShop);
}

// One pass tracks two indexes: the smallest amount that covers the shortfall and the largest
// amount of all. With amounts 500, 1200, 100 and a shortfall of 300, the result is {0, 0}. With a
// shortfall of 2000 nothing covers it, so the result is {1, 2}: the 1200 pack, shown with the
// chest of the last place.
std::pair<int, int> Popup_IAP_TopUp::ChoosePack(const std::vector<int>& amounts, int shortfall) {
    int covering = -1, largest = -1;
    for (int index = 0; index < static_cast<int>(amounts.size()); ++index) {
        // The strict comparison keeps the earlier index when two amounts are equal.
        if (amounts[index] >= shortfall && (covering < 0 || amounts[index] < amounts[covering])) covering = index;
        if (largest < 0 || amounts[index] > amounts[largest]) largest = index;
    }
    if (covering >= 0) return {covering, covering};
    // For an empty list both parts come out as -1, the second because the size 0 less 1 is -1.
    return {largest, static_cast<int>(amounts.size()) - 1};
}

void Popup_IAP_TopUp::Setup(bool isGem, int amountNeeded) {
    mIsGem = isGem;
    mAmountNeeded = amountNeeded;
    Localization& texts = *Localization::instance();
    const std::string currency = Text::ToLower(texts.Get(isGem ? "FE_POPUP_IAP_GEMS" : "FE_POPUP_IAP_COINS"));
    SetTitle(texts.Get("TID_NOT_ENOUGH_CURRENCY", currency));
    m_TxtMessage->SetText(
        texts.Get("TID_RECOMMENDED_PACK_DESC",
                  std::string(isGem ? "<color=#34BE33>" : "<color=#F2CA35>") + currency + "</color>"));

    const SharkStats& wallet = *SharkStats::OfRoot();
    // Needing 500 with 350 in the wallet gives 150. A wallet that already holds enough gives 0
    // rather than a negative number, and then the smallest pack wins.
    const int shortfall = std::max(0, amountNeeded - (isGem ? wallet.PremiumCurrency : wallet.Currency));
    std::vector<Ref<Tarvo::IAP::ILocalStoreProduct>> packs;
    std::vector<int> amounts;
    for (const std::string& id : ShopViews::ProductIds(isGem)) {
        const auto product = Tarvo::InAppPurchase::Instance()->GetByProductId(id);
        // Each id adds exactly one entry to both lists, so the index from ChoosePack fits packs
        // and amounts alike.
        packs.push_back(product);
        if (const auto gems = product.As<GemsLocalStoreProduct>()) {
            amounts.push_back(gems->m_numGems);
        } else if (const auto coins = product.As<CoinsLocalStoreProduct>()) {
            amounts.push_back(coins->m_numCoins);
        } else {
            // A product of neither class counts as 0, so it can't cover a shortfall above zero.
            amounts.push_back(0);
        }
    }
    const auto [chosen, chest] = ChoosePack(amounts, shortfall);
    mProduct = chosen >= 0 ? packs[chosen] : nullptr;

    m_iapPackAmount->SetText(chosen >= 0 ? std::to_string(amounts[chosen]) : "");
    m_iapPackAmountGem->GetGameObject()->SetActive(isGem);
    m_iapPackAmountCoin->GetGameObject()->SetActive(!isGem);
    // The remote details may be absent even for a chosen product; the price label is then left
    // blank.
    const auto info = mProduct ? mProduct->RemoteProductInfo() : nullptr;
    m_iapPackPrice->SetText(info ? info->FormattedPrice() : "");
    m_iapPackImage->SetOverrideSprite(isGem ? Atlas::GetChestOfGems(chest) : Atlas::GetChestOfCoins(chest));
    m_coinsShopIcon->SetActive(!isGem);
    m_gemsShopIcon->SetActive(isGem);
}

void Popup_IAP_TopUp::OnButton_PurchaseIapPack() {
    // With no pack chosen the button does nothing.
    if (!mProduct) return;
    BuyingProgress::Instance()->BuyIAP(mProduct, TarvoAnalytics::EIAPOrigin::IAP_TopUpPopup,
                                       {this, [this](BuyingProgress::Result result) {
                                            using Result = BuyingProgress::Result;
                                            // Both balances are refreshed, whichever currency was
                                            // short. A pending purchase closes the popup without
                                            // touching the bar, and any other result leaves it
                                            // open with the same pack on offer.
                                            if (result == Result::Purchased) {
                                                const SharkStats& wallet = *SharkStats::OfRoot();
                                                const auto bar = CurrencyManager::Instance();
                                                bar->SetCurrency(wallet.Currency, ECurrencyType::Coins);
                                                bar->SetCurrency(wallet.PremiumCurrency, ECurrencyType::Gems);
                                                Close(ECloseAction::AcceptButton);
                                            } else if (result == Result::PendingPurchase) {
                                                Close(ECloseAction::PopupXButton);
                                            }
                                        }});
}

// Nothing here opens the store: CancelButton is the only signal, distinct from AcceptButton after
// a purchase and PopupXButton for a pending one.
void Popup_IAP_TopUp::OnButton_OpenIapShop() { Close(ECloseAction::CancelButton); }
