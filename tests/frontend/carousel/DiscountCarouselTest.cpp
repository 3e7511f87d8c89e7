/*
 * Puts the strip of shark discounts on an otherwise empty screen and checks its dots, its timed
 * changes and its answer to a drag. Place has to run before view is used, and remote values have
 * to be set before Place, because the strip has taken its interval from them by the time Place
 * returns. Refresh then hands over offers, and Lit tells from the dots' colours which offer is in
 * front.
 */
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/layout/LineLayout.h"
#include "frontend/carousel/SharkDiscountsCarouselView.h"
#include "offers/discounts/SharkDiscount.h"
#include "support/Catalogue.h"
#include "support/RemoteValues.h"
#include "support/Testing.h"
#include "support/UiInput.h"

namespace {

using namespace engine;

/// The main menu's strip on an empty screen on which a unit is a pixel.
class DiscountCarousel : public CatalogueTest {
protected:
    // The canvas gives the strip something to be laid out on and the event system delivers the
    // drags; the frames at the end let it start before a test touches it.
    void Place() {
        Screen::Resize(1920, 1080);
        const Handle<GameObject> screen = GameObject::Create<RectTransform>("Screen");
        screen->AddComponent<Canvas>();
        screen->AddComponent<EventSystem>();
        view = Instantiate(Resources::Load<SharkDiscountsCarouselView>("UIPrefabs/Nested/SharkDiscountsCarousel"),
                           screen->GetTransform());
        RunFrames();
    }

    // Builds one offer per shark in the given order. Each ends a day from now, so none runs out
    // during a test.
    static std::vector<Ref<SharkDiscount>> Offers(std::initializer_list<SharkType> sharks) {
        std::vector<Ref<SharkDiscount>> offers;
        for (SharkType shark : sharks) {
            offers.push_back(New<SharkDiscount>());
            offers.back()->sharkType = shark;
            offers.back()->localEndDate = DateTime::Now() + TimeSpan::FromDays(1);
        }
        return offers;
    }

    // Index of the first dot in the selected colour, or -1 when none has it, as when there are no
    // dots.
    int Lit() const {
        for (size_t at = 0; at < view->m_carouselStepIndicators.size(); ++at) {
            if (view->m_carouselStepIndicators[at]->m_image->GetColor() == view->m_carouselStepSelectedColor)
                return static_cast<int>(at);
        }
        return -1;
    }

    // Empty until Place has run.
    Handle<SharkDiscountsCarouselView> view;
};

TEST_F(DiscountCarousel, SizesItsDotsToTheRow) {
    Place();
    // The width is fixed before Refresh lays out the dots. Three of 20 with two gaps of 10 take 80
    // of the 105 units.
    RectTransform::Require(*view->m_carouselStepIndicatorsParent)->SetSizeDelta({105, 16});
    view->Refresh(Offers({SharkType::mako, SharkType::tiger, SharkType::ice}));
    ASSERT_EQ(view->m_carouselStepIndicators.size(), 3u);
    EXPECT_FLOAT_EQ(view->m_carouselStepIndicatorsParent->Spacing(), 10);
    for (const auto& indicator : view->m_carouselStepIndicators) {
        EXPECT_FLOAT_EQ(indicator->m_rectTransform->SizeDelta().x, 20);
    }
    EXPECT_TRUE(view->m_carouselStepIndicatorsParent->GetGameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(view->m_listContent->AnchoredPosition().y, view->m_positionWhenMultipleOffers);

    // A single offer still gets its dot, but the row of dots is hidden, the list moves to its
    // other height and it no longer goes round in a circle.
    view->Refresh(Offers({SharkType::mako}));
    EXPECT_EQ(view->m_carouselStepIndicators.size(), 1u);
    EXPECT_FALSE(view->m_carouselStepIndicatorsParent->GetGameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(view->m_listContent->AnchoredPosition().y, view->m_positionWhenSingleOffer);
    EXPECT_EQ(view->m_circularScrollingList->listType, CircularListType::Linear);
}

TEST_F(DiscountCarousel, MovesOnByItselfUnlessDragged) {
    RemoteValues(R"({"SharkDiscountsCarousel": {"SecondsBetweenOfferChange": 7}})");
    Place();
    EXPECT_FLOAT_EQ(view->m_actualTimeBetweenOfferChange, 7);
    view->Refresh(Offers({SharkType::mako, SharkType::tiger, SharkType::ice}));
    EXPECT_EQ(Lit(), 0);
    // The interval is 7 seconds: at 6.5 the first offer is still lit, at 8 the second, and the one
    // after is not due before 14.
    RunSeconds(6.5);
    EXPECT_EQ(Lit(), 0);
    RunSeconds(1.5);
    EXPECT_EQ(Lit(), 1);
    EXPECT_EQ(view->m_circularScrollingList->GetFocusingContentID(), 1);

    // A drag back to the first holds the next change until a full interval after it has settled.
    RunSeconds(4);
    // Pulling 100 pixels to the right brings back the offer before the current one.
    UiInput::Drag({1000, 540}, {1100, 540});  // the strip sits in the middle of the screen
    RunSeconds(1);
    EXPECT_EQ(Lit(), 0);
    // About 18 seconds have now run since the offers came. Without the drag the change due at 14
    // would have happened, so the first dot still being lit shows that the interval was restarted.
    RunSeconds(5);
    EXPECT_EQ(Lit(), 0);
    RunSeconds(2);
    EXPECT_EQ(Lit(), 1);

    // New offers start again from the first, whichever was in front before.
    view->Refresh(Offers({SharkType::mako, SharkType::tiger}));
    EXPECT_EQ(Lit(), 0);
}

// The main menu may hand the strip its offers while the strip has never been shown, as when the shark changes behind a
// popup: it shows them once it is.
TEST_F(DiscountCarousel, OffersGivenBeforeItIsFirstShownAppearWhenItIs) {
    Place();
    const Handle<GameObject> hidden = GameObject::Create<RectTransform>("Hidden");
    hidden->GetTransform()->SetParent(view->GetTransform()->Parent());
    // The parent is inactive before the strip is made under it, so the strip does not wake on
    // creation.
    hidden->SetActive(false);
    const Handle<SharkDiscountsCarouselView> later = Instantiate(
        Resources::Load<SharkDiscountsCarouselView>("UIPrefabs/Nested/SharkDiscountsCarousel"), hidden->GetTransform());
    later->Refresh(Offers({SharkType::mako, SharkType::tiger, SharkType::ice}));
    // The offers are kept but no dots exist yet; they are made once the parent is switched on and
    // frames have run.
    EXPECT_TRUE(later->m_carouselStepIndicators.empty());

    hidden->SetActive(true);
    RunFrames();
    EXPECT_EQ(later->m_carouselStepIndicators.size(), 3u);
    EXPECT_EQ(later->GetContentCount(), 3);
}

}  // namespace
