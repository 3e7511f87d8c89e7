/*
 * Checks the timing and end state of tween clips and of the helpers that build sequences. The
 * first test plays clips on a TweenPlayer frame by frame. The others build a sequence and read its
 * Duration, or compare computed points, so they need no frames to run.
 */
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "support/Testing.h"
#include "support/Trees.h"
#include "ui/tweening/TweenClips.h"
#include "ui/tweening/TweenExtensions.h"
#include "ui/tweening/TweenOperations.h"

using namespace Tarvo;

namespace {

TEST(TweenPlayer, HidesAtOnceAndStopsAShowHalfWay) {
    const auto root = Tree(R"(
TweenPlayer: {AutomaticPlayMode: Dont}
HidePopupScalingWithOverlayTweenClip: {Pivot: Popup, Overlay: Overlay, Content: Content, Configuration: {}}
ShowPopupScalingWithOverlayTweenClip: {Pivot: Popup, Overlay: Overlay, Content: Content, Configuration: {}}
children: {Popup: {RectTransform: , children: {Overlay: , Content: }}}
)")
                          .root;
    const auto player = root->GetComponent<TweenPlayer>();
    const auto popup = root->GetTransform()->Find("Popup"), content = popup->Find("Content");
    // Hiding first gives the show a known start: popup inactive, content scaled to zero. No frame
    // runs before the checks, so the hide has to take full effect inside this call.
    player->Play(root->GetComponent<HidePopupScalingWithOverlayTweenClip>(), true);
    EXPECT_FALSE(popup->GetGameObject()->ActiveSelf());
    EXPECT_EQ(content->LocalScale(), kZero3);

    const CancellationSource source;
    const Task<> shown =
        player->Play(root->GetComponent<ShowPopupScalingWithOverlayTweenClip>(), false, source.Token());
    EXPECT_TRUE(popup->GetGameObject()->ActiveSelf());
    RunFrames(15);
    source.Cancel();
    // These extra frames prove the stop. Alpha was at half when the token was cancelled, and a
    // tween still running would have carried it on towards the end. The popup also stays
    // non-interactable, as the show never reached its end.
    RunFrames(30);
    EXPECT_TRUE(shown.IsCompleted());
    EXPECT_NEAR(content->GetComponent<CanvasGroup>()->Alpha(), 0.5f, 0.01f);
    EXPECT_FALSE(popup->GetComponent<CanvasGroup>()->Interactable());
}

TEST(TweenClips, ElementsAppearAtGrowingIntervals) {
    const auto root = Tree(R"(
RectTransform:
ShowUiContentMovingAndFadingTweenClip: {Content: [A, B, C, D], Configuration: {}}
children: {A: , B: , C: , D: }
)")
                          .root;
    EXPECT_NEAR(SequenceExtensions::Add(Tweens::Sequence(), *root->GetComponent<ITweenClip>())->Duration(), 0.8, 1e-5);
}

TEST(TweenOperations, ASlotDelayDoesNotShiftAJoinButAnOwnDelayDoes) {
    const auto target = GameObject::Create("a")->GetTransform();
    Vector3TweenConfiguration delayed;
    delayed.Delay = 0.3f;
    const auto lengthAfter = [&](const Ref<Tween>& first) {
        // The joined move lasts 1 second, so the total tells where it starts: 1.0 means at 0,
        // beside the delay, and 1.3 means at 0.3, after it.
        return Tweens::Sequence()->Append(first)->Join(Tweens::Move(target, kOne3, 1))->Duration();
    };
    EXPECT_NEAR(lengthAfter(TransformTweenExtensions::DOMove(target, delayed)), 1.0, 1e-5);
    EXPECT_NEAR(lengthAfter(TransformTweenExtensions::DOScale(target, delayed)), 1.3, 1e-5);
}

TEST(TweenOperations, ContentSwapsRunInTurnAndControlPointsBendToTheReference) {
    const auto make = [] { return GameObject::Create<RectTransform>("a"); };
    EXPECT_NEAR(
        TweeningExtensions::DOContentSwapFading(std::vector{make(), make()}, std::vector{make()}, {}, 0.2f)->Duration(),
        1.7, 1e-5);
    const auto [first, second] =
        RectTweenExtensions::CalculateAnticipationBezierControlPoints({0, 0}, {10, 0}, {0, 1}, 2, 1, 2, 0);
    // The first point lies 2 units behind the start, away from the end; the second lies 2 units
    // off the end, on the side of the reference (0, 1).
    EXPECT_EQ(first, Vector2(-2, 0));
    EXPECT_EQ(second, Vector2(10, 2));
}

}  // namespace
