#pragma once

#include "engine/core/Color.h"
#include "engine/ui/controls/CircularScrollingList.h"
#include "foundation/Prelude.h"
#include "foundation/pooling/Pool.h"

namespace engine {
class Image;
class RectTransform;
class RowLayout;
class Tween;
}  // namespace engine
class SharkDiscount;
class SharkDiscountView;

/// One dot under the strip, lit for the offer in view.
class SharkDiscountsCarouselStepIndicatorView : public Component {
public:
    Handle<RectTransform> m_rectTransform;
    Handle<Image> m_image;

    REGISTERED(SharkDiscountsCarouselStepIndicatorView, Component);
};

/// The offer that one box of the strip shows.
class SharkDiscountListContent : public ListContent {
public:
    explicit SharkDiscountListContent(Ref<SharkDiscount> discount) : SharkDiscount(std::move(discount)) {}
    const Ref<::SharkDiscount> SharkDiscount;
};

/// A box of the strip: the discount badge of one offer, with its gem price.
class SharkDiscountViewListBox : public ListBox {
public:
    Handle<SharkDiscountView> m_view;

private:
    void UpdateDisplayContent(const Ref<ListContent>& content) override;

    REGISTERED(SharkDiscountViewListBox, ListBox);
};

/// The main menu's strip of shark discounts: one offer at a time in a circular list, moving on by itself every few
/// seconds, with a dot for each offer under it. Dragging it holds the automatic change back until the drag has settled.
class SharkDiscountsCarouselView : public Component, public ListContentProvider {
public:
    void Refresh(const std::vector<Ref<SharkDiscount>>& discounts);
    void SetupActualTimeBetweenOfferChange();
    int GetContentCount() override { return static_cast<int>(m_sharkDiscounts.size()); }
    Ref<ListContent> GetListContent(int index) override;
    void SetupDependingOnOfferAmmount(bool multipleOffers);
    void RefreshStepIndicators(int count);
    void SelectStepIndicator(int index);
    void StartOffersAutomaticMovementTween();
    void OnFocusElementChanged(Handle<ListBox> previous, Handle<ListBox> current);
    void CarouselDragStarted();
    void CarouselDragEnded();

    Handle<SharkDiscountsCarouselStepIndicatorView> m_stepIndicatorTemplate;
    Handle<RectTransform> m_listContent;
    Handle<CircularScrollingList> m_circularScrollingList;
    Handle<RowLayout> m_carouselStepIndicatorsParent;
    float m_positionWhenSingleOffer = 0;
    float m_positionWhenMultipleOffers = 0;
    float m_maxCarouselStepSize = 20;
    float m_carouselStepDistanceRelativeToSize = 0.2f;
    float m_maxCarouselStepDistanceSize = 10;
    Color m_carouselStepSelectedColor = Color::kMagenta;  // stands for "not set"
    Color m_carouselStepIdleColor = Color::kMagenta;
    float m_timeBetweenOfferChange = 4;  // seconds, when remote configuration has none

    std::vector<Ref<SharkDiscount>> m_sharkDiscounts;
    std::vector<Handle<SharkDiscountsCarouselStepIndicatorView>> m_carouselStepIndicators;
    float m_actualTimeBetweenOfferChange = 0;

private:
    void Awake() override;
    void Start() override;
    void ShowNextOffer();

    bool m_refreshWhenStarted = false;  // offers given before it was first shown
    std::unique_ptr<Tarvo::Pool<Handle<SharkDiscountsCarouselStepIndicatorView>>> m_carouselStepIndicatorPools;
    Ref<Tween> _automaticMovementTween;

    REGISTERED(SharkDiscountsCarouselView, Component);
};
