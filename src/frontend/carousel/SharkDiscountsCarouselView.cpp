/*
 * Runs a strip of discount offers with a row of step indicators and a timer that moves it on.
 * `Refresh` stores the offers, rebuilds the list with this view as its content source, lays out
 * the indicators and restarts the timer. The list reports focus changes back, which recolours the
 * indicators, and its movement events stop and restart the timer. `Awake` has to create the
 * indicator pool before any of this can run, so offers that arrive earlier are kept and shown from
 * `Start`.
 */
#include "frontend/carousel/SharkDiscountsCarouselView.h"

#include "app/config/RemoteConfigManager.h"
#include "engine/core/Register.h"
#include "engine/tween/TweenSequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LineLayout.h"
#include "offers/discounts/SharkDiscountView.h"

namespace {

constexpr float kIndicatorRowInset = 5;  // units of the row kept clear of indicators

}  // namespace

REGISTER(SharkDiscountsCarouselStepIndicatorView) {
    FIELD(m_rectTransform);
    FIELD(m_image);
}

REGISTER(SharkDiscountViewListBox) { FIELD(m_view); }

REGISTER(SharkDiscountsCarouselView) {
    FIELD(m_stepIndicatorTemplate);
    FIELD(m_listContent);
    FIELD(m_circularScrollingList);
    FIELD(m_carouselStepIndicatorsParent);
    FIELD(m_positionWhenSingleOffer);
    FIELD(m_positionWhenMultipleOffers);
    FIELD(m_maxCarouselStepSize);
    FIELD(m_carouselStepDistanceRelativeToSize);
    FIELD(m_maxCarouselStepDistanceSize);
    FIELD(m_carouselStepSelectedColor);
    FIELD(m_carouselStepIdleColor);
    FIELD(m_timeBetweenOfferChange);
}

void SharkDiscountViewListBox::UpdateDisplayContent(const Ref<ListContent>& content) {
    // The cast relies on `GetListContent`, which wraps each offer in this content type.
    m_view->Setup(content.As<SharkDiscountListContent>()->SharkDiscount, true);
}

void SharkDiscountsCarouselView::Awake() {
    // The template serves as a pattern for copies and is not shown itself. The pool's two actions
    // below switch copies on when taken and off when returned.
    m_stepIndicatorTemplate->GetGameObject()->SetActive(false);
    m_carouselStepIndicatorPools = std::make_unique<Tarvo::Pool<Handle<SharkDiscountsCarouselStepIndicatorView>>>(
        [this] { return Instantiate(m_stepIndicatorTemplate, m_carouselStepIndicatorsParent->GetTransform()); });
    m_carouselStepIndicatorPools->GetAction +=
        [](const Handle<SharkDiscountsCarouselStepIndicatorView>& view) { view->GetGameObject()->SetActive(true); };
    m_carouselStepIndicatorPools->ReturnAction +=
        [](const Handle<SharkDiscountsCarouselStepIndicatorView>& view) { view->GetGameObject()->SetActive(false); };
    m_circularScrollingList->onFocusingBoxChanged += {this, &SharkDiscountsCarouselView::OnFocusElementChanged};
    m_circularScrollingList->onMovementStart += {this, &SharkDiscountsCarouselView::CarouselDragStarted};
    m_circularScrollingList->onMovementEnd += {this, &SharkDiscountsCarouselView::CarouselDragEnded};
    m_circularScrollingList->overshootFactor = 0;
    SetupActualTimeBetweenOfferChange();
}

void SharkDiscountsCarouselView::Start() {
    // Clears the flag while reading it, so the postponed refresh happens once.
    if (std::exchange(m_refreshWhenStarted, false)) Refresh(m_sharkDiscounts);
}

// A new value counts from the next time the timer is built, since a running sequence keeps the
// interval it was given.
void SharkDiscountsCarouselView::SetupActualTimeBetweenOfferChange() {
    m_actualTimeBetweenOfferChange = RemoteConfigManager::Instance().GetVariableFloat(
        "SharkDiscountsCarousel.SecondsBetweenOfferChange", m_timeBetweenOfferChange);
}

Ref<ListContent> SharkDiscountsCarouselView::GetListContent(int index) {
    // `at` throws for an index outside the current offers.
    return New<SharkDiscountListContent>(m_sharkDiscounts.at(index));
}

void SharkDiscountsCarouselView::Refresh(const std::vector<Ref<SharkDiscount>>& discounts) {
    m_sharkDiscounts = discounts;
    // A strip that has never been shown has not woken yet: it shows the offers once it starts.
    if (!m_carouselStepIndicatorPools) {
        m_refreshWhenStarted = true;
        return;
    }
    const int count = static_cast<int>(m_sharkDiscounts.size());
    m_circularScrollingList->Clear();
    // A single offer has nothing to wrap round to, so the list becomes circular from two offers
    // on. The type is set before `Initialize`, which receives this view and so needs
    // `m_sharkDiscounts` to be up to date.
    m_circularScrollingList->listType = count < 2 ? CircularListType::Linear : CircularListType::Circular;
    m_circularScrollingList->Initialize(*this);
    SetupDependingOnOfferAmmount(count > 1);
    RefreshStepIndicators(count);
    StartOffersAutomaticMovementTween();
}

void SharkDiscountsCarouselView::SetupDependingOnOfferAmmount(bool multipleOffers) {
    const Vector2 position = m_listContent->AnchoredPosition();
    m_listContent->SetAnchoredPosition(
        {position.x, multipleOffers ? m_positionWhenMultipleOffers : m_positionWhenSingleOffer});
    m_carouselStepIndicatorsParent->GetGameObject()->SetActive(multipleOffers);
}

void SharkDiscountsCarouselView::RefreshStepIndicators(int count) {
    // Emptied along with the pool's return. Otherwise old entries would stay beside the new ones,
    // and the same indicator could appear twice once the pool hands it out again.
    m_carouselStepIndicators.clear();
    m_carouselStepIndicatorPools->ReturnAll();
    const float width = RectTransform::Require(*m_carouselStepIndicatorsParent)->Width() - kIndicatorRowInset;
    // Part of the row goes to the gaps and the rest to the indicators. With a width of 105 and a
    // share of 0.2, 100 remain and 20 go to gaps: five offers get gaps of 5 and indicators 16
    // wide, which fill the 100 exactly. The two maximum sizes keep a few offers from being
    // stretched over the row.
    const float gaps = width * m_carouselStepDistanceRelativeToSize;
    // One offer has no gap, and the check also avoids dividing by zero.
    m_carouselStepIndicatorsParent->SetSpacing(
        count > 1 ? std::min(m_maxCarouselStepDistanceSize, gaps / static_cast<float>(count - 1)) : 0);
    const float stepWidth = count > 0 ? std::min(m_maxCarouselStepSize, (width - gaps) / static_cast<float>(count)) : 0;
    for (int index = 0; index < count; ++index) {
        const Handle<SharkDiscountsCarouselStepIndicatorView> indicator = m_carouselStepIndicatorPools->Get();
        const Handle<RectTransform> rectangle = indicator->m_rectTransform;
        rectangle->SetSizeDelta({stepWidth, rectangle->SizeDelta().y});
        m_carouselStepIndicators.push_back(indicator);
    }
    SelectStepIndicator(0);
}

void SharkDiscountsCarouselView::SelectStepIndicator(int index) {
    for (int at = 0; at < static_cast<int>(m_carouselStepIndicators.size()); ++at) {
        m_carouselStepIndicators[at]->m_image->SetColor(at == index ? m_carouselStepSelectedColor
                                                                    : m_carouselStepIdleColor);
    }
}

void SharkDiscountsCarouselView::StartOffersAutomaticMovementTween() {
    // The old timer must go first, or both would move the strip on and offers would change too
    // early.
    if (_automaticMovementTween) _automaticMovementTween->Kill();
    const Ref<TweenSequence> sequence = Tweens::Sequence();
    sequence->AppendInterval(m_actualTimeBetweenOfferChange);
    sequence->AppendCallback({this, &SharkDiscountsCarouselView::ShowNextOffer});
    sequence->SetLoops(Tween::kMaxLoops);
    // Ties the sequence to this view, whose member function it calls.
    sequence->SetTarget(this);
    _automaticMovementTween = sequence;
    sequence->Play();
}

void SharkDiscountsCarouselView::ShowNextOffer() {
    const int count = GetContentCount();
    if (count == 0) return;
    // A negative ID counts as the first offer. With three offers, a focus on 2 leads to (2 + 1) %
    // 3 = 0, back to the start.
    const int focused = std::max(m_circularScrollingList->GetFocusingContentID(), 0);
    m_circularScrollingList->SelectContentID((focused + 1) % count);
}

void SharkDiscountsCarouselView::OnFocusElementChanged(Handle<ListBox> /*previous*/, Handle<ListBox> current) {
    const int content = current ? current->ContentID() : -1;
    // With no box in focus, or an ID outside the offers, the first indicator is lit, so the row
    // does not go dark.
    SelectStepIndicator(content >= 0 && content < GetContentCount() ? content : 0);
}

void SharkDiscountsCarouselView::CarouselDragStarted() {
    if (_automaticMovementTween) _automaticMovementTween->Kill();
}

// Builds a new sequence instead of resuming the old one, so the offer the drag settled on gets the
// full interval.
void SharkDiscountsCarouselView::CarouselDragEnded() { StartOffersAutomaticMovementTween(); }
