/*
 * Tests tweens, observed values and the screen stack by comparing positions and states at chosen
 * moments. The tween tests tick a clock by hand, so frames in between let objects be cleaned up
 * without moving the time. The view and stack tests run on the ordinary frame time instead.
 * Throughout, a transition does nothing until Begin is called on it.
 */
#include "support/Testing.h"
#include "support/Trees.h"
#include "ui/transitions/ComponentView.h"
#include "ui/transitions/ScreenTransitioner.h"
#include "ui/transitions/TweenClock.h"
#include "ui/transitions/TweenFactory.h"

using namespace TransitionFramework;

namespace {

/// A clock that only the test ticks.
Handle<TweenClock> HandClock() { return GameObject::Create("Clock")->AddComponent<TweenClock>(); }

TEST(Transitions, PlaybackModesMoveTheTime) {
    struct Case {
        PlaybackMode mode;
        std::vector<float> times;
        bool finishes;
    };
    // Each tick is half of the one-second length. Once stops at 1, Reverse runs from 1 down to 0,
    // Cycle jumps from the end back to 0, and Ping turns round at both ends. Halves are exact as
    // floats, so the times can be compared for equality.
    const Case cases[] = {{PlaybackMode::Once, {0.5f, 1, 1}, true},
                          {PlaybackMode::Reverse, {0.5f, 0, 0}, true},
                          {PlaybackMode::Cycle, {0.5f, 0, 0.5f}, false},
                          {PlaybackMode::Ping, {0.5f, 1, 0.5f, 0, 0.5f}, false}};
    for (const auto& [mode, times, finishes] : cases) {
        SCOPED_TRACE(EnumName(mode));
        const auto clock = HandClock();
        const auto wait = New<TimeBasedTransition>(clock, 1.0f, mode);
        wait->Begin();
        for (const float time : times) {
            clock->OnTick(0.5f);
            EXPECT_EQ(wait->NormalizedTime(), time);
        }
        EXPECT_EQ(wait->IsFinished(), finishes);
    }
}

TEST(Transitions, AChainGoesOnInTheSameTickWithoutAnOwner) {
    const auto clock = HandClock();
    const auto object = GameObject::Create("a");
    const auto late = TweenFactory::MoveTo(object, {8, 0, 0}, clock, 2);
    late->Priority = 1;
    // A handle does not keep the chain alive. The only owning reference made here ends with the
    // block below, so the chain has to keep itself going until it is finished, and the handle must
    // then be empty.
    Handle<Transition> chain;
    {
        const auto made = TweenFactory::PriorityTransition({late, TweenFactory::Wait(clock, 0.5f)});
        made->Begin();
        chain = made;
    }
    // The move covers 8 units in 2 seconds, so 0.5 seconds bring it to 2 and the next 1.5 to 8. A
    // tick lost in passing from one part of the chain to the other would leave it short.
    clock->OnTick(0.5f);
    EXPECT_EQ(object->GetTransform()->Position().x, 2);
    clock->OnTick(1.5f);
    RunFrames();
    EXPECT_EQ(object->GetTransform()->Position().x, 8);
    EXPECT_FALSE(chain || object->GetComponent<TweenOutput>());
}

TEST(Transitions, ANewerTweenOfItsKindInterruptsTheWholeComposite) {
    const auto clock = HandClock();
    const auto object = GameObject::Create("a");
    const auto scale = TweenFactory::ScaleTo(object, kZero3, clock, 1);
    const auto both = New<ParallelTransition>(Transitions{TweenFactory::MoveTo(object, {4, 0, 0}, clock, 1), scale});
    both->Begin();
    clock->OnTick(0.5f);
    // Starts from x = 2, where the first move stands after half its time. After another half
    // second y is 5 of 10, and the scale is still 0.5 because the composite was stopped as a
    // whole.
    TweenFactory::MoveTo(object, {2, 10, 0}, clock, 1)->Begin();
    RunFrames();
    clock->OnTick(0.5f);
    EXPECT_TRUE(both->IsInterrupted() && scale->IsInterrupted());
    EXPECT_EQ(object->GetTransform()->Position(), Vector3(2, 5, 0));
    EXPECT_EQ(object->GetTransform()->LocalScale(), Vector3(0.5f));
}

TEST(Transitions, SplinesMirrorTheirEndsOrCloseALoop) {
    // An extra point is mirrored beyond each end: 0 - (1 - 0) = -1 in front and 2 + (2 - 1) = 3
    // behind. These only shape the curve; the path itself runs from 0 to 2, so 0.75 of it is 1.5.
    const auto line = SplineTweenOutput::PathControlPointGenerator({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    EXPECT_EQ(std::pair(line.front().x, line.back().x), std::pair(-1.0f, 3.0f));
    EXPECT_EQ(SplineTweenOutput::Interp(line, 0.75f), Vector3(1.5f, 0, 0));
    EXPECT_THROW(SplineTweenOutput::Interp(line, -0.1f), RangeError);
    // The first and last points are equal, so the path is a loop and the point in front is the
    // last one before the close, not a mirrored one.
    EXPECT_EQ(SplineTweenOutput::PathControlPointGenerator({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 0}}).front(),
              Vector3(0, 1, 0));
}

TEST(Subjects, DeliverTheValueOnSubscribingAndCollectTransitions) {
    const auto subject = New<Subject<float>>(5.0f);
    const auto view =
        Tree("FloatView: {tweenDuration: 1, instantWhenDecreasing: true}").root->GetComponent<FloatView>();
    view->SetModel(subject);
    EXPECT_EQ(view->GetStartValue(), 5);
    // Half of the one-second tween has passed after 30 frames, so the value is halfway from 5 to
    // 7.
    subject->SetValue(7)->Begin();
    RunFrames(30);
    EXPECT_NEAR(view->GetStartValue(), 6, 0.01f);
    // A smaller value is taken over at once, without a frame, even though the tween to 7 is still
    // under way.
    subject->SetValue(1)->Begin();
    EXPECT_EQ(view->GetStartValue(), 1);
}

TEST(Subjects, AnObserverFollowsWhileItsObjectIsInactive) {
    const auto subject = New<Subject<bool>>(false);
    const auto object = Tree("ActivateBoolObserver:").root;
    // The false value arrives during this call and switches off the observer's own object, so the
    // later true has to reach it while it is inactive.
    object->GetComponent<ActivateBoolObserver>()->SetModel(subject);
    EXPECT_FALSE(object->ActiveSelf());
    subject->SetValue(true);
    EXPECT_TRUE(object->ActiveSelf());
    DestroyImmediate(object);
    EXPECT_FALSE(subject->HasChangedListener());
}

TEST(ScreenStack, PushesAndPopsAndToleratesBeingEmpty) {
    const auto root = Tree(R"(
ScreenTransitionerStack:
children:
  A: {MoveScreenTransitioner: {hideOnStart: true, showStartOffset: [0, -100]}}
  B: {ScaleScreenTransitioner: {hideOnStart: true}}
)")
                          .root;
    const auto stack = root->GetComponent<ScreenTransitionerStack>();
    const auto a = root->GetTransform()->Find("A"), b = root->GetTransform()->Find("B");
    const auto shown = [&] { return std::pair(a->GetGameObject()->ActiveSelf(), b->GetGameObject()->ActiveSelf()); };
    RunFrames();
    // An empty stack answers with a transition that does nothing, so a caller can begin it without
    // a check.
    EXPECT_TRUE(stack->PopScreen().As<NullTransition>());
    // Begin puts the screen at its start offset before any frame has run, so it does not flash up
    // in its final place.
    stack->PushScreen(a->GetComponent<ScreenTransitioner>())->Begin();
    EXPECT_EQ(a->LocalPosition().y, -100);
    RunSeconds(0.6);
    // The covered screen stays visible until the new one has finished coming in, and is switched
    // off only then.
    stack->PushScreen(b->GetComponent<ScreenTransitioner>())->Begin();
    EXPECT_EQ(shown(), std::pair(true, true));
    RunSeconds(0.6);
    EXPECT_EQ(shown(), std::pair(false, true));
    stack->PopScreen()->Begin();
    RunSeconds(0.6);
    EXPECT_EQ(shown(), std::pair(true, false));
}

}  // namespace
