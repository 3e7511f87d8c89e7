/*
 * Checks animated menu props against the clock or the frame count. The Cookie Cutter's brothers
 * are tested in the real shark menu and the ticket in a run, since they need the carousel and the
 * game camera; the other props are built from short text trees that hold just the objects and
 * clips they use. Some props act at random or in cycles, so waits are set on either side of the
 * expected time, or events are counted over many frames.
 */
#include <gtest/gtest.h>

#include "creatures/showcase/MenuProps.h"
#include "engine/animation/Animation.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "frontend/sharks/SharksCarouselManager.h"
#include "run/state/GameCamera.h"
#include "support/Game.h"
#include "support/RunningGame.h"
#include "support/Testing.h"
#include "support/Trees.h"

namespace {

// The ring's scale, not the state, tells whether the swirl shows; the tests give it a second or
// two to follow a change of state.
bool Swirling(const MenuBrothersPower& brothers) {
    return brothers.GetTransform()->Find("Ring")->LocalScale().x > 0.5f;
}

TEST(MenuPropsScenario, TheCookieCuttersBrothersSwirlWhileItIsOnShowAndStopOnAScroll) {
    Game game;
    game.ChooseShark(SharkType::cookieCutter);
    const auto brothers = FindComponent<MenuBrothersPower>();
    ASSERT_TRUE(brothers);
    ASSERT_TRUE(RunUntil([&] { return brothers->state() == MenuBrothersPower::EState::Playing; }, 0.6));
    RunSeconds(1);
    EXPECT_TRUE(Swirling(*brothers));
    EXPECT_TRUE(brothers->m_animBrother1->IsPlaying("Bite Boost"));
    game.Screenshot("brothers");
    // A little over 5 seconds after the start the swirl is over, and 5 more seconds later the rest
    // is over too, so the brothers play again.
    RunSeconds(4.1f);  // five seconds of swirling, then five of rest
    EXPECT_EQ(brothers->state(), MenuBrothersPower::EState::Idle);
    EXPECT_TRUE(brothers->m_animBrother1->IsPlaying("Swim 02"));
    RunSeconds(2);
    EXPECT_FALSE(Swirling(*brothers));
    RunSeconds(3);
    EXPECT_EQ(brothers->state(), MenuBrothersPower::EState::Playing);

    UiInput::Tap("BtnPreviousShark");
    RunFrames(3);
    EXPECT_NE(SharksCarouselManager::Instance()->ActiveShark, SharkType::cookieCutter);
    EXPECT_EQ(brothers->state(), MenuBrothersPower::EState::None);
    EXPECT_TRUE(brothers->m_animBoss->IsPlaying("Swim 01"));
    RunSeconds(1);
    EXPECT_FALSE(Swirling(*brothers));
}

TEST(MenuProps, ChangeAnimPlaysItsClipsInTurn) {
    const Tree tree(
        "{Animation: {playAutomatically: false, clips: [{name: a, length: 1}, {name: b, length: 1}, {name: c, length: "
        "1}]}, ChangeAnim: {anim: .}}");
    RunFrames(1);
    const auto player = tree.Get<Animation>();
    const auto changer = tree.Get<ChangeAnim>();
    for (const char* clip : {"a", "b", "c", "a", "b"}) {
        changer->OnChange_Anim();
        EXPECT_TRUE(player->IsPlaying(clip)) << clip;
    }
}

TEST(MenuProps, TweenRotationTurnsTheSameAngleEveryFrame) {
    const Tree tree("{TweenRotation: {m_rotationSpeed: 2}}");
    RunFrames(10);
    // 2 degrees a frame for 10 frames make 20; the turn depends on frames, not on time passed.
    EXPECT_NEAR(tree.root->GetTransform()->EulerAngles().z, 20, 0.01f);
}

TEST(MenuProps, TheCrateRattlesNowAndThenOnlyWhileCentred) {
    const Tree tree(
        "{children: {Box: {SharkBoxBrain: {m_rattleChance: 0.25}, children: {crate: {Animation: {playAutomatically: "
        "false, clips: [{name: crate idle, length: 1}, {name: crate shake, length: 0.1}]}}}}}}");
    RunFrames(1);
    const auto crate = tree.root->GetTransform()->FindDescendant("crate")->GetGameObject()->GetComponent<Animation>();
    EXPECT_TRUE(crate->IsPlaying("crate idle"));
    int shakes = 0;
    for (int frame = 0; frame < 400; ++frame) {
        const bool before = crate->IsPlaying("crate shake");
        RunFrames(1);
        // Counts the start of a shake, not each frame of it. A free crate waits about 4 frames at
        // a 0.25 chance and then shakes for 6, so 400 frames hold about 40 shakes, and the bounds
        // are half and double that.
        if (!before && crate->IsPlaying("crate shake")) ++shakes;
    }
    EXPECT_GT(shakes, 20);  // a quarter of the frames when free, and a shake lasts six
    EXPECT_LT(shakes, 80);
    tree.root->GetTransform()->SetLocalPosition({0.5f, 0, 0});  // the crate's carousel slot, off-centre
    RunFrames(10);
    EXPECT_FALSE(RunUntil([&] { return crate->IsPlaying("crate shake"); }, 5));
}

TEST(MenuProps, TweenTricksLiftsItsObjectAlongTheCurveOnceASecond) {
    const Tree tree("{children: {Rider: {TweenTricks: {m_localYPositionCurve: [[0, 0], [0.5, 2], [1, 0]]}}}}");
    const auto rider = tree.root->GetTransform()->Find("Rider");
    RunFrames(1);
    float highest = 0;
    // The curve peaks at 2 halfway through its second, and 120 frames cover two rounds of it.
    for (int frame = 0; frame < 120; ++frame) {
        RunFrames(1);
        highest = std::max(highest, rider->LocalPosition().y);
    }
    EXPECT_NEAR(highest, 2, 0.1f);
    EXPECT_GT(rider->GetComponent<TweenTricks>()->GetStartValue(), 0);  // still cycling after two seconds
}

TEST(MenuProps, TheSharkinatorsEyeSitsInItsSocketAndFlashesAtRandomIntervals) {
    const Tree tree(
        "{children: {EyePos: {}, Brain: {SharkinatorEye: {m_eyeGO: 'res:Effects/Base/Sparkles', m_minRandTime: 0.5, "
        "m_maxRandTime: 0.6}}}}");
    RunFrames(1);
    const auto socket = tree.root->GetTransform()->Find("EyePos");
    // The eye is made under EyePos, a sibling of the object that carries SharkinatorEye, so
    // destroying that object does not take the eye along by itself; the last check needs the
    // component to remove it.
    ASSERT_EQ(socket->ChildCount(), 1);
    const auto eye = socket->GetChild(0);
    EXPECT_LT(Distance(eye->LocalPosition(), Vector3(1.7f, -0.54f, -1.28f)), 0.001f);
    const auto effect = eye->GetGameObject()->GetComponentInChildren<ParticleSystem>();
    // Stopped by hand, the effect must stay off for 0.4 seconds, under the 0.5 minimum, and start
    // again by 0.7, past the 0.6 maximum.
    effect->Stop();
    RunSeconds(0.4f);
    EXPECT_FALSE(effect->IsPlaying());
    EXPECT_TRUE(RunUntil([&] { return effect->IsPlaying(); }, 0.3));
    Destroy(tree.root->GetTransform()->Find("Brain")->GetGameObject());
    RunFrames(2);
    EXPECT_EQ(socket->ChildCount(), 0);
}

using TicketRun = RunningGame;

TEST_F(TicketRun, GrowsFliesToTheLowerLeftCornerAndTears) {
    const Tree ticket(
        "{position: [0, 0, 8], SpriteRenderer: {}, TicketAnimation: {m_sprite: ., m_anim: .}, Animator: {controller: "
        "{states: {Waiting: {}, ticketAnimation: {clip: {length: 0.3, events: [[0.3, FinishAnimation]]}}}}}}");
    const Handle<Camera> camera = GameLogic::gameCamera()->VantorCamera();
    ticket.root->GetTransform()->SetPosition(camera->GetTransform()->Position() +
                                             camera->GetTransform()->Forward() * 8.0f);
    RunFrames(1);
    EXPECT_EQ(ticket.root->GetTransform()->Parent(), camera->GetTransform());
    // Half of the 0.3 second clip gives half size. The clip's event at 0.3 then ends the growing,
    // and 0.9 seconds in the ticket is at the corner, measured in pixels from the lower left of
    // the screen.
    RunSeconds(0.15f);
    EXPECT_NEAR(ticket.root->GetTransform()->LocalScale().x, 0.5f, 0.1f);
    RunSeconds(0.2f);
    EXPECT_FLOAT_EQ(ticket.root->GetTransform()->LocalScale().x, 1);
    RunSeconds(0.55f);
    const Vector3 seen = camera->WorldToScreenPoint(ticket.root->GetTransform()->Position());
    EXPECT_NEAR(seen.x, TicketAnimation::kCornerPixels, 2);
    EXPECT_NEAR(seen.y, TicketAnimation::kCornerPixels, 2);
    EXPECT_TRUE(RunUntil([&] { return !ticket.root; }, 1));
}

}  // namespace
