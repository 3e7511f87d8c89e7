#include "offers/news/OffersPanelView.h"

#include "engine/core/Register.h"
#include "offers/news/NewsOffer.h"

REGISTER(OffersPanelView) { MESSAGE(OnButton_Purchase); }

void OffersPanelView::Setup(const Ref<NewsOffer>& offer) {
    PENDING();
    mOffer = offer;
}

void OffersPanelView::PurchaseDone() { PENDING(); }

void OffersPanelView::OnButton_Purchase() {
    PENDING();  // a bought offer will ignore its button
    if (OnButtonPurchase) OnButtonPurchase(this);
}
