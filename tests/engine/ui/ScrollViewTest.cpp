/*
 * Checks that a scroll view moves its content by code, drag, flick, wheel and selection, and keeps
 * it within its ends as its movement type demands. The fixture sets up one horizontal view that
 * the tests share in form, and injected input drives it frame by frame. Positions are read through
 * X, which falls from 0 to -1000 as the view moves right, and notifications are collected as
 * notes.
 */
#include "engine/ui/controls/ScrollView.h"

#include "engine/ui/ControlsFixture.h"
#include "engine/ui/controls/Button.h"

namespace engine {

using namespace UiInput;

/// A view 400 wide at x 100 over content 1400 wide, which can therefore lie between 0 and -1000.
class ScrollViewTest : public ControlsFixture {
protected:
    // The view is made by its member initialiser, before this body runs. Vertical scrolling is
    // off, so the upward part of a drag must not move the content.
    ScrollViewTest() {
        view->vertical = false;
        view->content = RectTransform::Of(*Box("Content", {0, 0, 1400, 200}, view));
        Note(view->onValueChanged, "v");
    }

    float X() const { return view->content->AnchoredPosition().x; }

    Handle<ScrollView> view = Add<ScrollView>("View", {100, 100, 400, 200});
};

TEST_F(ScrollViewTest, TheNormalisedPositionNotifiesAtOnceAndOnlyOnAChange) {
    view->SetHorizontalNormalizedPosition(0.25f);
    view->SetHorizontalNormalizedPosition(0.25f);
    EXPECT_EQ(X(), -250);
    EXPECT_EQ(TakeNotes(), "v");

    view->SetNormalizedPositionSilently({1, 0});
    RunFrame();
    EXPECT_EQ(X(), -1000);
    // The frame has run in between, so a silent change must not be noticed late either.
    EXPECT_EQ(TakeNotes(), "");

    view->content->SetAnchoredPosition({-600, 0});
    view->GetTransform()->SetLocalScale(kZero3);
    RunFrames(3);
    // 600 of the 1000 that can be scrolled. At a scale of 0 the view has no extent in the world,
    // so dividing by world sizes would fail here.
    EXPECT_FLOAT_EQ(view->HorizontalNormalizedPosition(), 0.6f);
    EXPECT_EQ(TakeNotes(), "v");
}

TEST_F(ScrollViewTest, ADragMovesTheContentAndCancelsTheClickUnderIt) {
    view->inertia = false;
    Note(Add<Button>("Item", {200, 0, 200, 200}, view->content)->onClick, "click");
    Drag({400, 200}, {200, 260}, 10, With::Finger);
    RunFrames(5);
    EXPECT_EQ(view->content->AnchoredPosition(), Vector2(-180, 0));  // the first step only begins the drag
    // The button has moved along to x 120 to 320, so the finger is lifted at 200 still above it:
    // the click is missing because of the drag, not because the release fell elsewhere.
    EXPECT_EQ(TakeNotes().find("click"), std::string::npos);
    Tap("Item", With::Finger);
    EXPECT_EQ(TakeNotes(), "click");
}

TEST_F(ScrollViewTest, AFlickCoastsUntilItIsCaught) {
    Drag({450, 200}, {350, 200});
    const float speed = view->velocity.x, released = X();
    RunFrames(10);
    EXPECT_LT(X(), released - 20);
    // The velocity is negative, so a greater one is a slower one.
    EXPECT_GT(view->velocity.x, speed);
    TapAt({300, 200});
    EXPECT_EQ(view->velocity, kZero2);
}

TEST_F(ScrollViewTest, TheEndsStretchStopOrLetGo) {
    struct Case {
        ScrollMovement movement;
        float pulled, settled;
    };
    // Without inertia, what moves after the release is the return to the end alone. The
    // unrestricted case comes last because it leaves the content at 200, where another case would
    // not start from 0.
    view->inertia = false;
    // A pull of 200 stretches by 400 * (1 - 1 / (200 * 0.55 / 400 + 1)).
    for (const auto [movement, pulled, settled] : {Case{ScrollMovement::Elastic, 86.27f, 0},
                                                   {ScrollMovement::Clamped, 0, 0},
                                                   {ScrollMovement::Unrestricted, 200, 200}}) {
        view->movementType = movement;
        InjectInput::TouchDown(0, {150, 200});
        // The move to 200 only begins the drag, so the pull is 400 - 200 = 200.
        for (const float x : {150, 200, 400}) {
            InjectInput::TouchMove(0, {x, 200});
            RunFrame();
        }
        EXPECT_NEAR(X(), pulled, 0.01f);
        InjectInput::TouchUp(0, {400, 200});
        RunFrames(90);
        EXPECT_NEAR(X(), settled, 0.01f);
    }
}

TEST_F(ScrollViewTest, TheWheelScrollsAsFarAsTheEnds) {
    InjectInput::MouseMove({300, 200});
    // A notch is 120, and each case goes on from the one before: -240, then far past the end and
    // held at -1000, then one notch back to -880.
    for (const auto [notches, x] : {std::pair{-2.0f, -240.0f}, {-50, -1000}, {1, -880}}) {
        InjectInput::Scroll({0, notches});
        RunFrames(60);
        EXPECT_NEAR(X(), x, 0.01f);
    }
}

TEST_F(ScrollViewTest, ADragAcrossAnInnerViewMovesTheOuterOne) {
    const auto inner = Add<ScrollView>("Inner", {0, 0, 400, 200}, view->content);
    inner->horizontal = false;
    inner->content = RectTransform::Of(*Box("Tall", {0, 0, 400, 900}, inner));
    Drag({400, 200}, {300, 210});
    EXPECT_LT(X(), -50);
    // The inner view could scroll the 10 upwards, but the drag is mostly sideways and goes to the
    // outer view as a whole.
    EXPECT_EQ(inner->content->AnchoredPosition(), kZero2);
}

TEST_F(ScrollViewTest, ItCanFollowTheSelection) {
    view->followSelection = true;
    Add<Button>("Near", {0, 0, 100, 200}, view->content)->Select();
    Add<Button>("Far", {900, 0, 100, 200}, view->content);
    Press(Key::RightArrow);
    RunFrames(60);
    // The button ends at 1000 and the view is 400 wide; the further 16 stay clear beside it.
    EXPECT_NEAR(X(), -616, 0.01f);
}

// The content's item that holds the selection comes whole into view where the view has room for it, as a card does
// with its caption; where it has none, the selected control alone.
TEST_F(ScrollViewTest, ItShowsTheWholeItemThatHoldsTheSelectionWhereItFits) {
    view->followSelection = true;
    Add<Button>("Near", {0, 0, 100, 200}, view->content)->Select();
    // A card of 300 ends at 1200 and fits: 1200 - 400 + 16 = 816. One of 600 is wider than the
    // view, so the button alone counts, as in the test before.
    for (const auto [width, x] : {std::pair{300.0f, -816.0f}, {600, -616}}) {
        SCOPED_TRACE(width);
        const Handle<GameObject> card = Box("Card", {900, 0, width, 200}, view->content);
        Add<Button>("Far", {0, 0, 100, 200}, card);
        Press(Key::RightArrow);
        RunFrames(60);
        EXPECT_NEAR(X(), x, 0.01f);
        // The selection goes back to the first button before the card is destroyed, so that the
        // next case starts from there with a single card.
        Press(Key::LeftArrow);
        RunFrames(60);
        DestroyImmediate(card);
        RunFrames();
    }
}

}  // namespace engine
