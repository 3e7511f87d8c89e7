#pragma once

#include "foundation/Prelude.h"

class NewsOffer;

/// The card of one news offer: its rewards, price, discount and buy button. The popup or panel that lays the cards
/// out numbers them and counts their views.
class OffersPanelView : public Component {
public:
    void Setup(const Ref<NewsOffer>& offer);
    void PurchaseDone();
    void OnButton_Purchase();

    Ref<NewsOffer> mOffer;
    int mOfferPanelIndex = 0;
    bool mFirstImpresion = false;  // seen in its owner's first counting pass
    bool m_viewed = false;
    Action<Handle<OffersPanelView>> OnButtonPurchase;

    REGISTERED(OffersPanelView, Component);
};
