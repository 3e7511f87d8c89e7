/*
 * Leads the player into the shop: the full store, the top-up popup, an offer shown before the
 * store, and the check for unfinished purchases. Store and top-up first have pending purchases
 * consolidated, and open only if that succeeds; otherwise a failure message takes over the close
 * callback. The steps are callbacks that run after the method has returned, so they capture their
 * arguments by value. The spinner started at the beginning of a flow is stopped in `PrepareStore`
 * when the answer arrives.
 */
#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/localization/Localization.h"
#include "app/progress/BizLogic.h"
#include "engine/core/Format.h"
#include "foundation/logging/ZQ.h"
#include "frontend/popups/Popup_SharkDiscountInfo_Screen.h"
#include "offers/news/NewsOfferManager.h"
#include "regional/shell/ZQEAPI.h"
#include "shop/currency/CurrencyManager.h"
#include "shop/currency/ECurrencyType.h"
#include "shop/iap/IAPResult.h"
#include "shop/iap/ILocalStoreProduct.h"
#include "shop/iap/InAppPurchase.h"
#include "shop/popups/Popup_IAP_Store.h"
#include "shop/popups/Popup_IAP_Store_Screen.h"
#include "shop/popups/Popup_IAP_TopUp.h"
#include "ui/framework/GUIRoot.h"
#include "ui/framework/PopupManager.h"
#include "ui/framework/Popup_Message.h"

using namespace TarvoAnalytics;
using Tarvo::IAPResult;
using Tarvo::InAppPurchase;
using Tarvo::IAP::ILocalStoreProduct;

namespace {

using Products = std::vector<Ref<ILocalStoreProduct>>;

constexpr float kStoreSpinnerSeconds = 0.3f;
// Reported in place of a product when none was recommended, or when the player closed without
// buying.
constexpr const char* kNoProduct = "none";

std::string TextOf(std::string_view key) { return Localization::instance()->Get(key); }

EIAPTab TabFor(bool isGem) { return isGem ? EIAPTab::Gems : EIAPTab::Coins; }

// The titles share one paragraph between two fixed texts. Packs A and B give the description, a
// blank line, "A, B", another blank line and the closing text.
std::string DeliveredMessage(const Products& products) {
    std::vector<std::string> titles;
    for (const Ref<ILocalStoreProduct>& product : products) titles.push_back(product->GetPackTitle());
    return Concat(TextOf("MGS_ERROR_UNCLAIMED_DESC"), "\n\n", JoinTexts(", ", titles), "\n\n",
                  TextOf("MGS_ERROR_UNCLAIMED_DESC_GOOGLE"));
}

void ShowBalances() {
    const Ref<SharkStats>& stats = Rozu::_Instance->_SharkStats;
    CurrencyManager::Instance()->SetCurrency(stats->Currency, ::ECurrencyType::Coins);
    CurrencyManager::Instance()->SetCurrency(stats->PremiumCurrency, ::ECurrencyType::Gems);
}

/// The spinner makes way for the message, and comes back when that is closed.
void AnnounceDelivery(const Products& products, Action<> onClosed) {
    const bool wasSpinning = GUIRoot::Instance()->SetSpinner(false);
    // The spinner must be back before `onClosed` runs, because that call leads on to the answer in
    // `PrepareStore`, which stops it. In the reverse order it would keep turning over the open
    // store. If it was not turning at first, spinner and balances are left alone, but `onClosed`
    // still runs so that the waiting flow goes on.
    const auto closed = [wasSpinning, onClosed](ECloseAction) {
        if (wasSpinning) {
            GUIRoot::Instance()->SetSpinner(true);
            ShowBalances();
        }
        onClosed();
    };
    PopupManager::Instance()->OpenShowMessage(TextOf("MGS_ERROR_UNCLAIMED_TITLE"), DeliveredMessage(products),
                                              {kNoOwner, closed});
}

/// Reports the steps of one top-up.
struct TopUpFunnel {
    void Report(ETopUpAction action) const { ReportTopUpFunnel(action, origin, recommendedProduct, kNoProduct); }
    void ReportClose(ECloseAction closeAction, ETopUpAction purchased, ETopUpAction closed) const {
        // Closing with the accept button counts as a purchase and is reported with the last
        // product bought. Any other action is reported as a plain close without a product.
        if (closeAction != ECloseAction::AcceptButton) return Report(closed);
        ReportTopUpFunnel(purchased, origin, recommendedProduct, InAppPurchase::mLastIapDone);
    }

    ETopUpOrigin origin;
    std::string recommendedProduct;
};

}  // namespace

void PopupManager::ConsolidateIAPsWithPopup(ResultCallback callback, bool showNoPendingPurchasesFoundMessage) {
    // The callback receives the result on each of the three paths, but at different times. After a
    // delivery it waits until the player closes the message; after a failure, or when nothing was
    // pending, it runs at once, in the latter case even with the "none found" message open. A
    // failure is only logged here, and showing it is left to the callback.
    const auto answered = [=, this](Ref<IAPResult> result, Products products) {
        if (!result->IsSuccess()) {
            ZQ::Iap.Error("ConsolidateIAPsWithPopup failure: " + result->ToString());
        } else if (!products.empty()) {
            return AnnounceDelivery(products, {this, [callback, result] { callback(result); }});
        } else if (showNoPendingPurchasesFoundMessage) {
            OpenShowMessage(TextOf("FE_OPTIONS_RESTORE_PURCHASES_TITLE_NONE"),
                            TextOf("FE_OPTIONS_RESTORE_PURCHASES_BODY_NONE"));
        }
        callback(result);
    };
    InAppPurchase::Instance()->ConsolidatePurchases({this, answered});
}

void PopupManager::ShowStoreFailure(const Ref<IAPResult>& result, CloseCallback onClose) {
    // The caller's close callback goes to this message, so a caller waiting for the store to close
    // is answered when the message is closed.
    OpenShowMessage(TextOf("FE_POPUP_STORE_FAILED"), result->GetLocalizedErrorMessage().value_or(""),
                    std::move(onClose))
        ->SetImage("UI/Icons/shop");
}

void PopupManager::PrepareStore(EIAPTaskOrigin task, Action<> onReady, CloseCallback onFailed) {
    // The number returned for the start is handed back with the result, so that both reports
    // belong to the same attempt.
    const int retry = ReportIAPTaskStart(task);
    const auto answered = [=, this](Ref<IAPResult> result) {
        ReportIAPTaskResult(task, *result, retry);
        // The spinner stops on success and on failure alike, before a popup of either kind is
        // opened.
        GUIRoot::Instance()->SetSpinner(false);
        // One of the two callbacks is used: `onReady` on success, otherwise `onFailed` once the
        // message is closed. A close callback that is needed on both paths must therefore be
        // captured in `onReady` as well, as the callers here do.
        if (result->IsSuccess()) return onReady();
        ShowStoreFailure(result, onFailed);
    };
    ConsolidateIAPsWithPopup({this, answered});
}

void PopupManager::OpenIAP(EIAPTab tab, StoreOrigin origin, CloseCallback callback) {
    OpenIAPTarvo(tab, origin, std::move(callback));
}

void PopupManager::OpenIAPTarvo(EIAPTab tab, StoreOrigin origin, CloseCallback callback) {
    m_abTestIAPShop = 0;
    GUIRoot::Instance()->SetSpinner(true);
    const Action<> show{this, [=, this] { ShowStore(tab, origin, callback); }};
    // The spinner gets 0.3 seconds on screen before the purchases are asked for.
    Rozu::Wait(kStoreSpinnerSeconds, {this, [=, this] { PrepareStore(EIAPTaskOrigin::open_store, show, callback); }},
               true);
}

void PopupManager::ShowStore(EIAPTab tab, StoreOrigin origin, CloseCallback callback) {
    const bool oneTab = origin == StoreOrigin::TopUpButton || origin == StoreOrigin::SaveMeButton;
    if (m_abTestIAPShop != 0)
        return oneTab ? ShowStoreWindow(tab, origin, callback) : ShowStoreScreen(tab, origin, callback);
    const Handle<Popup_IAP_Store> store = GetPopup<Popup_IAP_Store>(EPopupType::IAP);
    // The store is already destroyed when its callback runs; the popup manager keeps its memory until then.
    const auto closed = [callback, closing = store.Get()](ECloseAction closeAction) {
        callback(closeAction);
        closing->SendCloseMetric();
    };
    store->ShowPopup({this, closed});
    store->Setup(tab, oneTab, origin);
    store->SetShowClosePopupButton(true);
    // The visit is counted when the store is really shown; an attempt that ends in the failure
    // message does not count.
    ++GameProgress::BizLogic::m_storeVisits;
    ReportIAPStoreEntry(origin, tab == EIAPTab::Gems ? "Gems" : "Coins");
}

void PopupManager::ShowStoreScreen(EIAPTab tab, StoreOrigin origin, CloseCallback callback) {
    const Handle<Popup_IAP_Store_Screen> screen = GetPopup<Popup_IAP_Store_Screen>(EPopupType::IAP_Store_Screen);
    const auto closed = [callback, closing = screen.Get()](ECloseAction closeAction) {
        if (callback) callback(closeAction);
        closing->OnCloseShop();
        NewsOfferManager::Instance()->CheckSharkOrSkinPurchased();
    };
    screen->ShowPopup({this, closed});
    screen->Setup(tab, origin);
    screen->SetShowClosePopupButton(true);
}

void PopupManager::ShowStoreWindow(EIAPTab tab, StoreOrigin origin, CloseCallback callback) {
    const Handle<Popup_IAP_Store_Window> window = GetPopup<Popup_IAP_Store_Window>(EPopupType::IAP_Store_Window);
    window->ShowPopup(callback);
    window->Setup(tab, origin);
    window->SetShowClosePopupButton(true);
}

void PopupManager::OpenOfferOrIAP(EIAPTab tab, StoreOrigin origin, CloseCallback callback) {
    // The same action serves both routes. If an offer is displayed, it receives the action and the
    // store is left to it; if not, the action runs right here.
    const Action<> openStore{this, [=, this] { OpenIAPTarvo(tab, origin, callback); }};
    if (!NewsOfferManager::Instance()->TryDisplayPopup(NewsOfferManager::Zones::currency_shop,
                                                       EOfferOrigin::IAPShopInterstitial, false, openStore))
        openStore();
}

void PopupManager::OpenIAPTopUp(bool isGem, int amountNeeded, StoreOrigin origin, TopUpOrigin topUpOrigin,
                                CloseCallback callback) {
    // With the top-up popup switched off the player goes straight to the store, on the tab of the
    // missing currency. The amount needed then appears only in the upsell report.
    if (!mPopupTopUpEnabled) {
        ReportUpsellBegin(isGem, amountNeeded);
        return OpenIAPTarvo(TabFor(isGem), origin, callback);
    }
    GUIRoot::Instance()->SetSpinner(true);
    const Action<> show{this, [=, this] { ShowTopUp(isGem, amountNeeded, origin, topUpOrigin, callback); }};
    // `callback` travels twice, inside `show` for the popup and on its own for the failure
    // message; only one of the two paths is taken.
    PrepareStore(EIAPTaskOrigin::open_topUp, show, callback);
}

void PopupManager::ShowTopUp(bool isGem, int amountNeeded, StoreOrigin origin, TopUpOrigin topUpOrigin,
                             CloseCallback callback) {
    const Handle<Popup_IAP_TopUp> topUp = GetPopup<Popup_IAP_TopUp>(EPopupType::IAP_TopUp);
    // Setup has to come first, because the funnel below reads `mProduct` from the popup.
    topUp->Setup(isGem, amountNeeded);
    const TopUpFunnel funnel{topUpOrigin, topUp->mProduct ? topUp->mProduct->ProductIdentifier() : kNoProduct};

    const auto storeClosed = [funnel, callback](ECloseAction closeAction) {
        funnel.ReportClose(closeAction, ETopUpAction::StorePopup_purchased, ETopUpAction::StorePopup_closed);
        callback(closeAction);
    };
    const auto topUpClosed = [=, this](ECloseAction closeAction) {
        // Cancel does not end the top-up but leads on to the full store. `callback` is not run at
        // this point; it goes along in `storeClosed`, so the caller is answered once, after the
        // store. Cancelling and then buying there reports `TopUpPopup_viewed`, `StorePopup_viewed`
        // and `StorePopup_purchased`, and the caller gets `AcceptButton`.
        if (closeAction == ECloseAction::CancelButton) {
            OpenIAPTarvo(TabFor(isGem), origin, {this, storeClosed});
            return funnel.Report(ETopUpAction::StorePopup_viewed);
        }
        funnel.ReportClose(closeAction, ETopUpAction::TopUpPopup_purchased, ETopUpAction::TopUpPopup_closed);
        callback(closeAction);
    };
    topUp->ShowPopup({this, topUpClosed});
    funnel.Report(ETopUpAction::TopUpPopup_viewed);
}

// A shorter way than `PrepareStore`: it sets the spinner flag of `ZQEAPI` instead of the one on
// the GUI root and reports no task. After a failure the message has no close callback, so `toShow`
// is not called and the flow ends there.
void PopupManager::tryOpenIAP(Action<> toShow) {
    QRV::ZQEAPI::SetIsSpinnerRunning(true);
    const auto answered = [this, toShow](Ref<IAPResult> result) {
        QRV::ZQEAPI::SetIsSpinnerRunning(false);
        if (result->IsSuccess()) return toShow();
        ShowStoreFailure(result, nullptr);
    };
    ConsolidateIAPsWithPopup({this, answered});
}

Handle<Popup_SharkDiscountInfo_Screen> PopupManager::OpenPopupSharkDiscount(bool discountForGems,
                                                                            const Ref<SharkDiscount>& sharkDiscount,
                                                                            ESharkDiscountPopupPlacement placement) {
    const auto popup = GetPopup<Popup_SharkDiscountInfo_Screen>(EPopupType::SharkDiscountInfo_Screen);
    popup->Setup(discountForGems, sharkDiscount, placement);
    return popup;
}
