/*
 * Tests the smaller regional widgets one at a time: tweens, the popup's opening scale, layout
 * helpers, buttons, page dots, a centring list and a progress bar. Most build a little tree from
 * YAML, act on a component and read the result from the transform, image or label that it drives.
 * Time is moved on by frames or seconds, while the popup scale and the list also have a Step()
 * that the tests call directly.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "regional/shell/popups/PopIn.h"
#include "regional/shell/widgets/PagingWidgets.h"
#include "regional/shell/widgets/ProgressBar.h"
#include "regional/shell/widgets/RectTransformEx.h"
#include "regional/shell/widgets/SmallViews.h"
#include "regional/shell/widgets/Tween.h"
#include "regional/shell/widgets/UIButton.h"
#include "support/Testing.h"
#include "support/Trees.h"

namespace {

using QRV::TweenEffect;
using QRV::TweenType;

TEST(RegionalTween, FollowsItsEffect) {
    struct Case {
        TweenEffect effect;
        int frames;  // of the 60 that it lasts
        float x, z;
    };
    // The tween runs from the origin to (4, 0, 2) in 60 frames. Linear motion is halfway at frame
    // 30, accelerating motion not until frame 40, and decelerating motion already at 20. PingPong
    // swings to the full offset at a quarter and to its opposite at three quarters. ParabolaZ
    // keeps x linear but adds an arch of 2 to z at the middle, so 1 + 2 = 3.
    const Case cases[] = {{TweenEffect::Lineal, 30, 2, 1},     {TweenEffect::Accelerate, 40, 2, 1},
                          {TweenEffect::Decelerate, 20, 2, 1}, {TweenEffect::PingPong, 15, 4, 2},
                          {TweenEffect::PingPong, 45, -4, -2}, {TweenEffect::ParabolaZ, 30, 2, 3}};
    for (const auto& [effect, frames, x, z] : cases) {
        SCOPED_TRACE(EnumName(effect));
        const Handle<GameObject> object = GameObject::Create("Mover");
        QRV::Tween::Begin(object, Vector3(4, 0, 2), 1, TweenType::LocalPosition, effect);
        RunFrames(frames);
        EXPECT_NEAR(object->GetTransform()->LocalPosition().x, x, 0.01);
        EXPECT_NEAR(object->GetTransform()->LocalPosition().z, z, 0.01);
    }
}

TEST(RegionalTween, ALoopRestsAtItsEndAndCallsBackOnce) {
    const Tree tree("QRVTween: {m_to: [10, 0, 0], m_loop: true, m_tweenTimeInterval: 0.5}");
    const auto x = [&] { return tree.root->GetTransform()->LocalPosition().x; };
    int calls = 0;
    tree.Get<QRV::Tween>()->PlayInverse({kNoOwner, [&] { ++calls; }});
    // Playing in reverse puts the object at m_to straight away, before any frame runs.
    EXPECT_EQ(x(), 10);
    RunSeconds(1.3);
    // The run ends after one second and the loop then rests for 0.5, so at 1.3 seconds the object
    // is still at its end.
    EXPECT_EQ(x(), 0);
    RunSeconds(0.7);
    // At 2.0 seconds the next run, begun at 1.5, is halfway. The wide tolerance allows for a few
    // frames of drift.
    EXPECT_NEAR(x(), 5, 0.5);
    RunSeconds(2);
    // Further rounds have started by now, but the callback belongs to the first one alone.
    EXPECT_EQ(calls, 1);
}

TEST(RegionalTween, MovesInAPauseButItsDelayWaits) {
    const Tree moving("QRVTween: {m_to: [10, 0, 0]}"), delayed("QRVTween: {m_to: [10, 0, 0]}");
    Time::SetScale(0);
    RunFrames();
    moving.Get<QRV::Tween>()->Play();
    delayed.Get<QRV::Tween>()->PlayDelayed(0.1f);
    // With the time scale at 0 the motion still advances on unscaled time, while the wait of
    // PlayDelayed counts scaled time and never reaches its 0.1.
    RunSeconds(1.5);
    EXPECT_EQ(moving.root->GetTransform()->LocalPosition().x, 10);
    EXPECT_FALSE(moving.Get<QRV::Tween>()->IsRunning());
    EXPECT_EQ(delayed.root->GetTransform()->LocalPosition().x, 0);
}

TEST(RegionalTween, AColourNeedsAGraphic) {
    // Announced before the call that logs it. Begin still returns a tween for an object without a
    // graphic, but one that isn't running.
    ExpectError("Bare Target for tween Color hasn't a graphic component");
    EXPECT_FALSE(QRV::Tween::Begin(GameObject::Create("Bare"), Color::kWhite, Color::kClear, 1)->IsRunning());
}

TEST(RegionalWidgets, APopupOvershootsAndSettlesInFourFrames) {
    PopIn popIn;
    // Each Step() is one frame of a fixed sequence: the scale passes 1 on the third frame and
    // comes back to exactly 1 on the fourth.
    for (const float scale : {0.76f, 0.92f, 1.02f, 1.0f}) {
        ASSERT_TRUE(popIn.IsRunning());
        popIn.Step();
        EXPECT_FLOAT_EQ(popIn.Scale(), scale);
        EXPECT_EQ(popIn.Applied(), Vector3(popIn.Scale()));
    }
    EXPECT_FALSE(popIn.IsRunning());
}

TEST(RegionalWidgets, ARectangleFitsItsParentAndChangesByParts) {
    const Tree tree(
        "RectTransform: {size: [100, 80]}\nchildren: {Big: {RectTransform: {size: [200, 100], position: [5, 6]}, ScaleInParent: {}}}");
    const Handle<RectTransform> big = tree.Get("Big");
    tree.Get<QRV::ScaleInParent>("Big")->fixScale();
    // The parent is 100 × 80, so the width would need a factor of 0.5 and the height 0.8. The
    // smaller one is used for both, which keeps the proportions: 200 × 100 becomes 100 × 50.
    EXPECT_TRUE(Near(big->SizeDelta(), {100, 50}));
    EXPECT_TRUE(Near(RectTransformEx::setPos(big, std::nullopt, 9)->AnchoredPosition(), {5, 9}));
    // An inset of 20 on the right sets the corner's x to -20. Its y follows from the earlier
    // steps: position 9 plus half of the height 50 is 34.
    EXPECT_TRUE(Near(RectTransformEx::setRight(big, 20)->OffsetMax(), {-20, 34}));
}

TEST(RegionalWidgets, AnImageFollowsItsButtonOnlyWhileEnabled) {
    const Tree tree(R"(
Image: {sprite: UI/Icons/star}
UIButton: {}
UIImageSwap: {image: ., highlightedSprite: UI/Icons/star, pressedSprite: UI/Icons/star, disabledSprite: UI/Icons/lock})");
    const auto swap = tree.Get<QRV::UIImageSwap>();
    swap->SetEnabled(false);
    swap->SetEnabled(true);
    // Disabling takes the subscription away and enabling adds it back, so there is one handler and
    // not two.
    EXPECT_EQ(tree.Get<QRV::UIButton>()->OnDisabled.Count(), 1);
    tree.Get<Button>()->SetInteractable(false);
    EXPECT_TRUE(tree.Get<Image>()->GetSprite() == Resources::Load<Sprite>("UI/Icons/lock"));
}

TEST(RegionalWidgets, ABlockedPageDotIgnoresClicks) {
    const Tree tree("Image: {}\nQRVSelectable: {color: '#ff0000'}");
    // Captured by reference, so the dot asks for the current value at each click and the later
    // change takes effect without another setup().
    bool blocked = true;
    tree.Get<QRV::Selectable>()->setup(3, {kNoOwner, [&] { return blocked; }});
    tree.Get<QRV::Selectable>()->onClicked();
    // White and the selected red #ff0000 differ in green, so 1 means untouched and 0 means
    // selected.
    EXPECT_EQ(tree.Get<Image>()->GetColor().g, 1);
    blocked = false;
    tree.Get<QRV::Selectable>()->onClicked();
    EXPECT_EQ(tree.Get<Image>()->GetColor().g, 0);
}

TEST(RegionalWidgets, AListSettlesOnTheNearestRow) {
    const Tree tree(R"(
RectTransform: {}
ScrollView: {content: Content}
QRVCenterOnChild: {}
children:
  Content:
    ColumnLayout: {}
    children: {A: {RectTransform: {size: 50}}, B: {RectTransform: {size: 60}}, C: {RectTransform: {size: 70}}, D: {}})");
    const auto centring = tree.Get<QRV::QRVCenterOnChild>();
    std::string centred;
    centring->onCenter += {kNoOwner, [&](Handle<GameObject> row) { centred = row->Name(); }};
    centring->Step();
    // The drag leaves the list between rows; it then glides to the nearest one and reports that
    // row through onCenter.
    centring->OnDrag(30, 0.5f);
    RunSeconds(2);
    EXPECT_EQ(centred, "B");
    EXPECT_NEAR(tree.Get("Content")->LocalPosition().y, 10, 0.02);
}

TEST(RegionalWidgets, AProgressBarStopsAtItsTotal) {
    const Tree tree("extends: Prefabs/Regional/ProgressBar");
    const auto bar = tree.Get<QRV::ProgressBar>();
    bar->SetTotal(10);
    // Progress beyond the total is cut to it, so 12 of 10 reads as 10.
    bar->SetProgress(12);
    EXPECT_EQ(bar->label->GetText(), "10/10");
    // A new total also starts the progress again from 0, rather than cutting the old 10 down to 4.
    bar->SetTotal(4);
    EXPECT_EQ(bar->label->GetText(), "0/4");
    bar->SetProgress(1);
    EXPECT_FLOAT_EQ(tree.Get<Image>("Fill")->FillAmount(), 0.25f);
}

}  // namespace
