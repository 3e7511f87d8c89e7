/*
 * Builds a row of offer cards and reports each card the player brings into view. Setup creates the
 * cards and wires their buttons; afterwards scrolling, or the store layout when it opens the tab,
 * calls CheckOfferViewed, which compares the visible stretch of the row with the cards' positions.
 * The running count of viewed offers and the popup id go into the view, purchase and info reports,
 * so that these can be tied together.
 */
#include "shop/popups/IAPOfferPanel.h"

#include <cmath>

#include "analytics/facade/AnalyticsEnums.h"
#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/Rozu.h"
#include "engine/core/Register.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollView.h"
#include "foundation/utilities/UtilScene.h"
#include "offers/news/NewsOffer.h"
#include "offers/news/NewsOfferManager.h"
#include "offers/news/OffersPanelView.h"
#include "shop/popups/IAPShopLayout.h"
#include "shop/popups/NewsOfferItemRewardView.h"
#include "shop/popups/OfferCards.h"
#include "shop/popups/Popup_IAP_InProgress.h"
#include "shop/popups/Popup_IAP_Store_Screen.h"

using TarvoAnalytics::EOfferAction;

REGISTER(IAPOfferPanel) {
    FIELD_AS(m_offerTemplate, "offerTemplate");
    OPTIONAL_FIELD(m_halloweenTemplate);
    OPTIONAL_FIELD(m_xmasTemplate);
    FIELD(m_promosParent);
    FIELD(m_scrollRect);
    MESSAGE(OnValue_Changed);
}

// Meant to run once per panel: cards are added to mViews and to the row without clearing earlier
// ones.
void IAPOfferPanel::Setup(TarvoAnalytics::EOfferOrigin origin) {
    mOrigin = origin;
    popupId = OfferCards::NewPopupId();
    m_offers = NewsOfferManager::Instance()->GetAllNewsOffers(false);
    m_newshop = GetComponentInParent<Popup_IAP_Store_Screen>(Inactive::Include);
    m_layout = GetComponentInParent<IAPShopLayout>(Inactive::Include);
    for (size_t index = 0; index < m_offers.size(); ++index) {
        const Ref<NewsOffer>& offer = m_offers[index];
        const Handle<GameObject> card = Instantiate(
            OfferCards::TemplateFor(*offer, m_offerTemplate, m_halloweenTemplate, m_xmasTemplate), m_promosParent);
        const Handle<GameObject> content = Util::FindSubObject(card, "Content");
        const Handle<OffersPanelView> view = content->GetComponent<OffersPanelView>();
        mViews.push_back(view);
        // The position in the offer list is kept on the card because the view report sends it.
        view->mOfferPanelIndex = static_cast<int>(index);
        view->Setup(offer);
        view->OnButtonPurchase = {this, &IAPOfferPanel::OnButton_Purchase};
        // Inactive rows are included, so a row that is shown later already has its info button
        // wired.
        for (const auto& row : content->GetComponentsInChildren<NewsOfferItemRewardView>(Inactive::Include))
            row->OnButtonInfoClicked = {this, &IAPOfferPanel::OnButtonInfoClicked};
        // The store layout selects this card when a pad or keys are in use and the shop opens on
        // the offers tab.
        if (index == 0) m_firstButton = card;
    }
    // Set last, so scroll events raised while the row is being filled count no views.
    mSetupIsOver = true;
}

void IAPOfferPanel::CheckOfferViewed() {
    // The layout reports SetupDone only after its first tab is open. Checks made during that first
    // switch are therefore skipped, and the layout's Start repeats the check itself.
    if (!mSetupIsOver || !m_layout || !m_layout->SetupDone()) return;
    // The content moves to negative x as the row scrolls, so the sign is turned to get a position
    // within the row. At x = -300 with a viewport 800 wide, the visible stretch runs from 300 to
    // 1100.
    const int left = -static_cast<int>(m_scrollRect->content->AnchoredPosition().x);
    const int right = left + static_cast<int>(m_scrollRect->Viewport()->Width());
    OfferCards::CountViews(
        mViews, left, right, m_firtImpression,
        [](const OffersPanelView& view) { return static_cast<int>(view.GetTransform()->Parent()->LocalPosition().x); },
        [this](const Handle<OffersPanelView>& view) {
            // Raised before the report, so the first offer seen is sent as number 1.
            ++mNumOffersViewed;
            TarvoAnalytics::ReportOfferAction(view->mOffer.Get(), mOrigin, EOfferAction::View, m_firtImpression,
                                              mNumOffersViewed, static_cast<int>(mViews.size()), view->mOfferPanelIndex,
                                              popupId);
            NewsOfferManager::Instance()->SetOfferHasBeenShown(view->mOffer->sku);
        });
}

void IAPOfferPanel::OnValue_Changed(Vector2 /*position*/) { CheckOfferViewed(); }

void IAPOfferPanel::ResetScroll() {
    if (m_scrollRect) m_scrollRect->SetHorizontalNormalizedPosition(0);
}

void IAPOfferPanel::OnButton_Purchase(const Handle<OffersPanelView>& card) {
    if (Rozu::ShouldIgnoreButtonClick()) return;
    // The progress popup opens before the purchase starts, so that it is there to receive the
    // result, however soon that comes.
    const Handle<Popup_IAP_InProgress> progress = OfferCards::OpenProgress();
    NewsOfferManager::Instance()->PurchaseOffer(mNumOffersViewed, popupId, card, mOrigin,
                                                {this, [this, progress, card](BuyingProgress::Result result) {
                                                     OfferCards::ApplyPurchaseResult(result, progress, card, [this] {
                                                         // The store screen is tested when this runs, not
                                                         // when the purchase starts, as the answer may come
                                                         // much later.
                                                         if (m_newshop) m_newshop->Close(ECloseAction::PopupXButton);
                                                     });
                                                 }});
}

void IAPOfferPanel::OnButtonInfoClicked(const Handle<NewsOfferItemRewardView>& row) {
    OfferCards::ReportInfoClick(*row, mOrigin, mNumOffersViewed, static_cast<int>(mViews.size()), popupId);
}
