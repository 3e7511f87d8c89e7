/*
 * Stateless helpers for rows of offer cards: picking a card's template, counting the cards seen,
 * reporting info presses and handling purchase results. What must last between calls, such as the
 * loaded templates and the first-impression flag, is held by the caller and passed by reference.
 */
#include "shop/popups/OfferCards.h"

#include "analytics/facade/AnalyticsEnums.h"
#include "analytics/facade/TarvoAnalytics.h"
#include "analytics/telemetry/OvrixManager.h"
#include "engine/core/DateTime.h"
#include "engine/resources/Resources.h"
#include "offers/news/NewsOffer.h"
#include "offers/news/OffersPanelView.h"
#include "shop/popups/NewsOfferItemRewardView.h"
#include "shop/popups/Popup_IAP_InProgress.h"
#include "ui/framework/PopupManager.h"

namespace OfferCards {

Handle<GameObject> TemplateFor(const NewsOffer& offer, const Handle<GameObject>& plain, Handle<GameObject>& halloween,
                               Handle<GameObject>& xmas) {
    // Writes through the caller's handle, so later calls with the same handle skip the load.
    const auto seasonal = [](Handle<GameObject>& kept, const char* path) {
        if (!kept) kept = Resources::Load<GameObject>(path);
        return kept;
    };
    if (offer.title == kHalloweenTitle) return seasonal(halloween, kHalloweenTemplate);
    if (offer.title == kXmasTitle) return seasonal(xmas, kXmasTemplate);
    return plain;
}

std::string NewPopupId() { return OvrixManager::OvrixProfileID() + std::to_string(DateTime::Now().Ticks()); }

// Safe to call on every scroll step, because m_viewed keeps a card from being counted twice. With
// left 0, right 1000 and the margin of 150, an x of 151 to 849 counts, while 150 and 850 do not.
void CountViews(const std::vector<Handle<OffersPanelView>>& views, int left, int right, bool& firstImpression,
                const std::function<int(const OffersPanelView&)>& xOf,
                const std::function<void(const Handle<OffersPanelView>&)>& counted) {
    bool any = false;
    for (const Handle<OffersPanelView>& view : views) {
        if (view->m_viewed || !InView(left, right, xOf(*view))) continue;
        view->m_viewed = true;
        view->mFirstImpresion = firstImpression;
        counted(view);
        any = true;
    }
    // Cleared after the loop, so all the cards counted in the first successful pass carry the flag
    // as true.
    if (any) firstImpression = false;
}

void ReportInfoClick(const NewsOfferItemRewardView& cell, TarvoAnalytics::EOfferOrigin origin, int numOffersViewed,
                     int cards, std::string_view popupId) {
    // A cell without a card is still reported, with first impression false and index 0.
    const Handle<OffersPanelView> card = cell.mOfferPanel;
    TarvoAnalytics::ReportOfferAction(cell.mOffer.Get(), origin, TarvoAnalytics::EOfferAction::Click_InfoPopUp,
                                      card && card->mFirstImpresion, numOffersViewed, cards,
                                      card ? card->mOfferPanelIndex : 0, popupId);
}

Handle<Popup_IAP_InProgress> OpenProgress() {
    return PopupManager::Instance()->OpenPopup<Popup_IAP_InProgress>(EPopupType::IAP_InProgress);
}

// The progress popup and the card may be null, but closeOwner must be callable, as the pending and
// cancelled results run it unchecked. Without a progress popup a failure shows nothing.
void ApplyPurchaseResult(BuyingProgress::Result result, const Handle<Popup_IAP_InProgress>& progress,
                         const Handle<OffersPanelView>& card, const std::function<void()>& closeOwner) {
    using Result = BuyingProgress::Result;
    if (result == Result::Purchased) {
        if (progress) progress->Close(ECloseAction::PopupXButton);
        if (card) card->PurchaseDone();
        return;
    }
    if (result == Result::PendingPurchase || result == Result::Cancelled) {
        if (progress) progress->Close(ECloseAction::PopupXButton);
        return closeOwner();
    }
    if (!progress) return;
    progress->SetIAPActionLabel("FE_POPUP_STORE_FAILED");
    progress->SetIAPMessageLabel("MGS_ERROR_PURCHASE_CONSUME_PACK");
    progress->SetPopupIconType(UIPopup::ETypeIcon::error);
    progress->SetShowClosePopupButton(true);
}

}  // namespace OfferCards
