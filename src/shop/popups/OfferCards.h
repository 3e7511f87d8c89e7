#pragma once

#include <functional>

#include "foundation/Prelude.h"
#include "shop/buying/BuyingProgress.h"

class NewsOffer;
class NewsOfferItemRewardView;
class OffersPanelView;
class Popup_IAP_InProgress;
namespace TarvoAnalytics {
enum class EOfferOrigin : int;
}

/// What the rows of news-offer cards share, in the store's offers tab and in the offers popup: the card's template,
/// the id of one showing, the views counted while the row scrolls, and the failure shown on the progress popup.
namespace OfferCards {

/// Halloween and Christmas offers get cards of their own, loaded on first use.
inline constexpr const char* kHalloweenTitle = "OFFER_TITLE_44";
inline constexpr const char* kXmasTitle = "OFFER_TITLE_45";
inline constexpr const char* kHalloweenTemplate = "UIPrefabs/Nested/Nested_Offer_Halloween";
inline constexpr const char* kXmasTemplate = "UIPrefabs/Nested/Nested_Offer_Xmas";
/// A card counts as seen only this far inside either edge of the row.
inline constexpr int kViewMargin = 150;

/// The template of the offer's card: a seasonal one by its title, else `plain`. The seasonal ones are kept once loaded.
Handle<GameObject> TemplateFor(const NewsOffer& offer, const Handle<GameObject>& plain, Handle<GameObject>& halloween,
                               Handle<GameObject>& xmas);
/// The telemetry profile's id followed by the local time in ticks: one id for one showing of offers.
std::string NewPopupId();
/// Whether a card at `x` lies wholly in view, margins included.
inline bool InView(int left, int right, int x) { return left < x - kViewMargin && x + kViewMargin < right; }
/// Counts the cards not yet seen that lie in view, in order: each is marked seen with the first-impression flag, then
/// `counted` runs for it. The flag turns false for good once a pass counts any.
void CountViews(const std::vector<Handle<OffersPanelView>>& views, int left, int right, bool& firstImpression,
                const std::function<int(const OffersPanelView&)>& xOf,
                const std::function<void(const Handle<OffersPanelView>&)>& counted);
/// Reports a press on a reward's info button with its card's place among `cards` cards.
void ReportInfoClick(const NewsOfferItemRewardView& cell, TarvoAnalytics::EOfferOrigin origin, int numOffersViewed,
                     int cards, std::string_view popupId);
/// Opens the progress popup that a card's purchase keeps up until its result.
Handle<Popup_IAP_InProgress> OpenProgress();
/// What a card's purchase result does: a purchase closes the progress popup and marks the card bought; a pending or
/// cancelled one closes the progress popup, then runs `closeOwner`; a failure stays on the progress popup, which shows
/// it with a close button.
void ApplyPurchaseResult(BuyingProgress::Result result, const Handle<Popup_IAP_InProgress>& progress,
                         const Handle<OffersPanelView>& card, const std::function<void()>& closeOwner);

}  // namespace OfferCards
