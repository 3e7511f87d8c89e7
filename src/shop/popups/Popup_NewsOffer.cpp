/*
 * Shows news offers or promotions as a scrolling row of cards, counts the cards that come into
 * view and starts purchases from them; a separate popup shows a single full-screen news image. The
 * base class builds the row and tests visibility, while the derived popups supply the template,
 * parent, position and handlers of a card through virtual methods. Setup must run before scrolling
 * counts, because views are ignored until the row is built. The count of viewed cards, the origin
 * and the popup id then go along with the view reports and the purchase calls.
 */
#include "shop/popups/Popup_NewsOffer.h"

#include <algorithm>

#include "analytics/facade/AnalyticsEnums.h"
#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/Rozu.h"
#include "engine/core/Register.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/layout/Layout.h"
#include "foundation/utilities/UtilScene.h"
#include "offers/news/NewsOffer.h"
#include "offers/news/NewsOfferManager.h"
#include "offers/news/NewsPromoManager.h"
#include "offers/news/OffersPanelView.h"
#include "shop/currency/CurrencyManager.h"
#include "shop/popups/NewsOfferItemRewardView.h"
#include "shop/popups/OfferCards.h"
#include "shop/popups/Popup_IAP_InProgress.h"

using TarvoAnalytics::EOfferAction;

REGISTER(NewsCardsPopup) {
    FIELD_AS(m_panelTemplate, "panelTemplate");
    FIELD(m_scrollRect);
    MESSAGE(OnValue_Changed);
}

REGISTER(Popup_NewsOffer) {
    OPTIONAL_FIELD(m_halloweenTemplate);
    OPTIONAL_FIELD(m_xmasTemplate);
    FIELD(mOffersParent);
    MESSAGE(OnButton_Purchase);
}

REGISTER(Popup_NewsPromotion) {
    FIELD(mPromosParent);
    MESSAGE(OnButton_Purchase);
}

REGISTER(Popup_NewsInterstitial) {
    FIELD(m_bgImage);
    MESSAGE(OnImageClicked);
    MESSAGE(OnImageCloseClicked);
}

// Appends to mViews without clearing it, so it suits one call per popup. The order inside matters:
// each card is stored, set up and bound in turn, then the row is positioned, and only then is view
// counting switched on.
int NewsCardsPopup::BuildCards(const std::vector<Ref<NewsOffer>>& offers, int focus,
                               TarvoAnalytics::EOfferOrigin origin) {
    popupId = OfferCards::NewPopupId();
    // The inner max keeps the upper bound at 0 for an empty list, since std::clamp needs a low
    // bound no greater than the high one. With three offers a focus of 7 becomes 2; with none it
    // becomes 0.
    focus = std::clamp(focus, 0, std::max(0, static_cast<int>(offers.size()) - 1));
    mOrigin = origin;
    for (size_t index = 0; index < offers.size(); ++index) {
        const Handle<GameObject> created = Instantiate(TemplateFor(*offers[index]), CardsParent());
        const Handle<OffersPanelView> card = CardOf(created);
        // The card must be in the list before BindCard runs, because the promotion popup binds
        // mViews.back().
        mViews.push_back(card);
        card->mOfferPanelIndex = static_cast<int>(index);
        card->Setup(offers[index]);
        BindCard(card);
    }
    if (!mViews.empty()) {
        m_showDefaultButtonForConsole = mViews[focus]->GetGameObject();
        const float width = RectTransform::Require(*mViews.front())->Width();
        const Handle<RectTransform> content = m_scrollRect->content;
        // Each step of focus moves the row left by one card, and the first card's width stands for
        // all of them. With a width of 600 and focus 2, x is 300 - 1200 = -900.
        content->SetLocalPosition(
            Vector3(width * 0.5f - width * static_cast<float>(focus), content->LocalPosition().y, 0));
        // The layout is rebuilt at once so that the content width compared next already includes
        // the new cards.
        Layout::RebuildNow(content);
        // Cards that leave room to spare rest in the middle of the row, not at its left.
        if (content->Width() < m_scrollRect->Viewport()->Width()) content->SetPivot({0.5f, content->Pivot().y});
    }
    // Until this is set, CheckOfferViewed returns early, so scroll events raised while the row is
    // being built and moved count no card as seen.
    mSetupIsOver = true;
    return focus;
}

void NewsCardsPopup::OnValue_Changed(Vector2 /*position*/) { CheckOfferViewed(); }

void NewsCardsPopup::CheckOfferViewed() {
    if (!mSetupIsOver) return;
    // The content moves left as the row scrolls, so its x is negated to get the left edge of the
    // visible span. An x of -900 with a viewport 1000 wide gives a span from 900 to 1900.
    const int left = -static_cast<int>(m_scrollRect->content->AnchoredPosition().x);
    // The viewport fills the row, so its size delta is not its width.
    const int right = left + static_cast<int>(m_scrollRect->Viewport()->Width());
    // The position and the reaction come from the virtual CardX and OnCounted, so this test works
    // for both card layouts.
    OfferCards::CountViews(
        mViews, left, right, m_firtImpression,
        [this](const OffersPanelView& card) { return static_cast<int>(CardX(card)); },
        [this](const Handle<OffersPanelView>& card) { OnCounted(card); });
}

void NewsCardsPopup::ReportView(const Handle<OffersPanelView>& card) {
    // Raised before the report, so the first card seen is reported as number 1, and purchases pass
    // on the count reached so far.
    ++mNumOffersViewed;
    TarvoAnalytics::ReportOfferAction(card->mOffer.Get(), mOrigin, EOfferAction::View, m_firtImpression,
                                      mNumOffersViewed, static_cast<int>(mViews.size()), card->mOfferPanelIndex,
                                      popupId);
}

void Popup_NewsOffer::Setup(const std::vector<Ref<NewsOffer>>& offers, int focus, TarvoAnalytics::EOfferOrigin origin) {
    mOffers = offers;
    BuildCards(offers, focus, origin);
}

Handle<GameObject> Popup_NewsOffer::TemplateFor(const NewsOffer& offer) {
    return OfferCards::TemplateFor(offer, m_panelTemplate, m_halloweenTemplate, m_xmasTemplate);
}

// The plain and seasonal templates wrap the card in an object named "Content".
Handle<OffersPanelView> Popup_NewsOffer::CardOf(const Handle<GameObject>& created) const {
    return Util::FindSubObject<OffersPanelView>(created, "Content");
}

// The position in the row belongs to the wrapper around the card; the card's own x is only its
// offset within that wrapper.
float Popup_NewsOffer::CardX(const OffersPanelView& card) const {
    return card.GetTransform()->Parent()->LocalPosition().x;
}

void Popup_NewsOffer::BindCard(const Handle<OffersPanelView>& card) {
    card->OnButtonPurchase = {this, &Popup_NewsOffer::OnButton_Purchase};
    // Inactive cells are included so that one switched on later already has its handler.
    for (const auto& cell : card->GetComponentsInChildren<NewsOfferItemRewardView>(Inactive::Include))
        cell->OnButtonInfoClicked = {this, &Popup_NewsOffer::OnButtonInfoClicked};
}

void Popup_NewsOffer::OnCounted(const Handle<OffersPanelView>& card) {
    ReportView(card);
    // The offer is marked as shown by its sku when its card is counted, not when the card is
    // built.
    NewsOfferManager::Instance()->SetOfferHasBeenShown(card->mOffer->sku);
}

void Popup_NewsOffer::OnButton_Purchase(const Handle<OffersPanelView>& panel) {
    if (Rozu::ShouldIgnoreButtonClick()) return;
    // Opened before the purchase starts, because the callback captures it and needs it to apply
    // the result.
    const Handle<Popup_IAP_InProgress> progress = OfferCards::OpenProgress();
    NewsOfferManager::Instance()->PurchaseOffer(
        mNumOffersViewed, popupId, panel, mOrigin,
        {this, [this, progress, panel](BuyingProgress::Result result) {
             OfferCards::ApplyPurchaseResult(result, progress, panel, [this] { Close(ECloseAction::PopupXButton); });
         }});
}

void Popup_NewsOffer::OnButtonInfoClicked(const Handle<NewsOfferItemRewardView>& cell) {
    OfferCards::ReportInfoClick(*cell, mOrigin, mNumOffersViewed, static_cast<int>(mViews.size()), popupId);
}

void Popup_NewsPromotion::Setup(const std::vector<Ref<NewsPromo>>& promos, int focus,
                                TarvoAnalytics::EOfferOrigin origin) {
    mPromos = promos;
    // The promotions are copied in the same order as a list of their base type, so focus means the
    // same place in both lists.
    BuildCards(std::vector<Ref<NewsOffer>>(promos.begin(), promos.end()), focus, origin);
}

// Here the view sits on the created object itself, with no wrapper, which is why CardX reads the
// card's own position and not its parent's.
Handle<OffersPanelView> Popup_NewsPromotion::CardOf(const Handle<GameObject>& created) const {
    return created->GetComponent<OffersPanelView>();
}

float Popup_NewsPromotion::CardX(const OffersPanelView& card) const { return card.GetTransform()->LocalPosition().x; }

// Every cell of the popup gets the handler again for each card, as the promotion layout always did.
void Popup_NewsPromotion::BindCard(const Handle<OffersPanelView>& /*card*/) {
    for (const auto& cell : GetComponentsInChildren<NewsPromotionItemRewardView>(Inactive::Include))
        cell->OnButtonInfoClicked = {this, &Popup_NewsPromotion::OnButtonInfoClicked};
    // BuildCards has just appended the card being bound, so the last view is that card.
    mViews.back()->OnButtonPurchase = {this, &Popup_NewsPromotion::OnButton_Purchase};
}

void Popup_NewsPromotion::OnButton_Purchase(const Handle<OffersPanelView>& panel) {
    if (Rozu::ShouldIgnoreButtonClick()) return;
    const Handle<Popup_IAP_InProgress> progress = OfferCards::OpenProgress();
    NewsPromoManager::Instance()->PurchasePromo(
        mNumOffersViewed, popupId, panel, mOrigin,
        {this, [this, progress, panel](BuyingProgress::Result result) {
             OfferCards::ApplyPurchaseResult(result, progress, panel, [this] { CloseNow(ECloseAction::PopupXButton); });
         }});
}

void Popup_NewsPromotion::OnButtonInfoClicked(const Handle<NewsPromotionItemRewardView>& /*cell*/) {}

// Hides the currency bar for as long as the popup exists; OnDestroy brings it back however the
// popup was closed.
void Popup_NewsInterstitial::Awake() {
    UIPopup::Awake();
    CurrencyManager::Instance()->HideUICurrency();
}

void Popup_NewsInterstitial::OnDestroy() {
    // The currency manager may already be gone when the popup is destroyed, and then there is no
    // bar to restore.
    if (const Handle<CurrencyManager> bar = CurrencyManager::Instance()) bar->EnableUICurrency();
}

void Popup_NewsInterstitial::Setup(const Ref<Texture>& texture) {
    SetBasePopupInvisible();
    m_bgImage->SetTexture(texture);
}

void Popup_NewsInterstitial::OnImageClicked() { Close(ECloseAction::AcceptButton); }

void Popup_NewsInterstitial::OnImageCloseClicked() { Close(ECloseAction::PopupXButton); }
