/*
 * Sells the advert-free pack and reports how the offer goes to analytics. Setup stores the product
 * and origin that the buy button later hands to BuyingProgress, so it has to run before a press.
 * The result comes back in a callback that shows the purchased state, closes the popup or reports
 * an error. The m_purchased flag carries a sale over to OnDestroy, which reports the offer as
 * closed when there was none.
 */
#include "shop/popups/Popup_AdsFreeOffer.h"

#include "analytics/facade/AnalyticsEnums.h"
#include "analytics/facade/TarvoAnalytics.h"
#include "engine/core/Register.h"
#include "engine/ui/Label.h"
#include "shop/buying/BuyingProgress.h"
#include "shop/iap/AdsFreeOfferLocalStoreProduct.h"
#include "shop/iap/RemoteStoreProductInfo.h"

using TarvoAnalytics::EOfferAction;
using TarvoAnalytics::EOfferOrigin;

namespace {

constexpr const char* kZone = "AdsFreeOfferPopup";

}  // namespace

REGISTER(Popup_AdsFreeOffer) {
    FIELD(m_buyButton);
    FIELD(m_purchasedLabel);
    FIELD(m_valueLabel);
    MESSAGE(OnButton_Buy);
}

void Popup_AdsFreeOffer::Report(EOfferAction action) const {
    TarvoAnalytics::ReportAdsFreeOfferAction(kZone, action, mOriginForOffer);
}

// Before any set-up, so the view is always reported as after a run.
void Popup_AdsFreeOffer::Awake() {
    UIPopup::Awake();
    Report(EOfferAction::View);
}

void Popup_AdsFreeOffer::Setup(const Ref<AdsFreeOfferLocalStoreProduct>& product, TarvoAnalytics::EIAPOrigin origin,
                               bool showBuyButton) {
    m_adsFreeOfferProduct = product;
    mOrigin = origin;
    // Only the end-of-game origin keeps the field's default value. Any other origin makes later
    // reports name the shop icon.
    if (origin != TarvoAnalytics::EIAPOrigin::EndGameInterstitial) mOriginForOffer = EOfferOrigin::IAPShopIcon;
    // Without a product or its remote information, the label keeps the text it already has.
    if (product && product->RemoteProductInfo()) m_valueLabel->SetText(product->RemoteProductInfo()->FormattedPrice());
    m_buyButton->SetActive(showBuyButton);
}

void Popup_AdsFreeOffer::OnButton_Buy() {
    SetPopupSpinner(true);
    Report(EOfferAction::Click);
    BuyingProgress::Instance()->BuyIAP(m_adsFreeOfferProduct, mOrigin,
                                       {this, [this](BuyingProgress::Result result) {
                                            using Result = BuyingProgress::Result;
                                            if (result == Result::Purchased) {
                                                m_buyButton->SetActive(false);
                                                m_purchasedLabel->SetActive(true);
                                                Report(EOfferAction::Purchased);
                                                // Keeps OnDestroy from also reporting the sold offer
                                                // as closed.
                                                m_purchased = true;
                                            } else if (result == Result::PendingPurchase) {
                                                // A pending purchase leaves m_purchased false, so
                                                // OnDestroy still reports Closed.
                                                Close(ECloseAction::PopupXButton);
                                            } else {
                                                Report(EOfferAction::Error);
                                            }
                                            SetPopupSpinner(false);
                                        }});
}

void Popup_AdsFreeOffer::OnDestroy() {
    if (!m_purchased) Report(EOfferAction::Closed);
}
