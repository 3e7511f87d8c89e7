/*
 * Checks the event props by driving them directly: collisions are sent by hand, fireworks are
 * switched on and off, and chests are told to open. Prop and Chest place a prefab relative to the
 * shark of an OpenWater, which has to exist first. What a prop pays is read as a difference in the
 * session currencies, or as the daily reward no longer being due. Most checks are about timing, so
 * the waits lie just inside or just outside a limit.
 */
#include <gtest/gtest.h>

#include "app/boot/App.h"
#include "engine/core/Hooks.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"
#include "liveops/props/Firework.h"
#include "liveops/props/Football.h"
#include "liveops/props/TreasureChest.h"
#include "liveops/rewards/DailyRewardManager.h"
#include "liveops/rewards/Popup_DailyReward.h"
#include "support/OpenWater.h"
#include "ui/framework/PopupManager.h"

namespace {

/// A prop of Prefabs/Props above the shark, out of the water, after its first frames.
template <class T>
Handle<T> Prop(const std::string& name, Vector3 place = {0, 40, 0}) {
    const Handle<GameObject> prop = Instantiate(Resources::Load<GameObject>("Prefabs/Props/PF_" + name),
                                                OpenWater::Shark().position() + place, kIdentity);
    RunFrames(2);
    return prop->GetComponent<T>();
}

// Sends the collision hook straight to the ball, so the touch does not depend on the physics
// bringing the two together.
void Touch(const Component& ball, const Handle<GameObject>& by) {
    Collision contact;
    contact.gameObject = by;
    contact.transform = by->GetTransform();
    ball.GetGameObject()->SendCollision(Hook::OnCollisionEnter, contact);
}

void TouchBySharkAfter(const Handle<Football>& ball, double seconds) {
    RunSeconds(seconds);
    Touch(*ball, OpenWater::Shark().GetGameObject());
}

TEST(EventProps, AJuggleCountsTouchesNoSoonerThanTheLockTimeAndPaysOneGemARun) {
    OpenWater sea;
    const Handle<Football> ball = Prop<Football>("Football");
    ball->GetComponent<RigidBody>()->SetIsKinematic(true);  // held in the air, so that only the touches count

    // The touches come at 0, 0.3 and 0.6 seconds. The first starts the juggle without counting,
    // the second is too early and the third counts, although it is only 0.3 after the second. An
    // ignored touch must therefore not start the lock time again.
    TouchBySharkAfter(ball, 0);
    TouchBySharkAfter(ball, 0.3);
    TouchBySharkAfter(ball, 0.3);
    EXPECT_TRUE(ball->m_keepyUppyActive);
    EXPECT_EQ(ball->m_numKeepyUppyHits, 1) << "the first starts, the second falls in the lock time";

    const int coins = GameLogic::sessionStandardCurrency();
    const int gems = GameLogic::sessionPremiumCurrency();
    // One hit is already counted, so four more make 5. Each of the four pays a coin, and the fifth
    // hit also pays the gem.
    for (int touch = 0; touch < 4; ++touch) TouchBySharkAfter(ball, 0.55);
    EXPECT_EQ(ball->m_numKeepyUppyHits, 5);
    EXPECT_EQ(GameLogic::sessionStandardCurrency() - coins, 4);
    EXPECT_EQ(GameLogic::sessionPremiumCurrency() - gems, 1);
    EXPECT_TRUE(GameLogic::gotFootballGem);

    const Handle<Football> other = Prop<Football>("Football", {20, 40, 0});
    Touch(*ball, other->GetGameObject());  // anything but the shark drops the juggle
    EXPECT_FALSE(ball->m_keepyUppyActive);
    // Removed so that it cannot touch the first ball during the next juggle.
    Destroy(other->GetGameObject());
    // Starts a new juggle at zero hits, so five further touches are needed to reach 5 again. The
    // gem stays at one because the run has already given it.
    TouchBySharkAfter(ball, 0.6);
    for (int touch = 0; touch < 5; ++touch) TouchBySharkAfter(ball, 0.55);
    EXPECT_EQ(ball->m_numKeepyUppyHits, 5);
    EXPECT_EQ(GameLogic::sessionPremiumCurrency() - gems, 1) << "one gem a run";
}

TEST(EventProps, ABallThatComesToRestLowDropsItsJuggleAndFloatsAtTheSurface) {
    OpenWater sea;
    const Handle<Football> ball = Prop<Football>("Football", {0, 4, 0});
    TouchBySharkAfter(ball, 0);
    ASSERT_TRUE(ball->m_keepyUppyActive);
    // Just above the water, and x is kept so that only the height changes; one frame must be
    // enough to end the juggle.
    ball->GetTransform()->SetPosition({ball->GetTransform()->Position().x, 0.5f, 0});
    RunFrames(1);
    EXPECT_FALSE(ball->m_keepyUppyActive);

    // Put well below the surface, the ball gets six seconds to rise and settle; one and a half
    // radii of tolerance leave room for bobbing.
    ball->GetTransform()->SetPosition({ball->GetTransform()->Position().x, -6, 0});
    RunSeconds(6);
    EXPECT_NEAR(ball->GetTransform()->Position().y, GameLogic::WaterHeight, ball->m_radius * 1.5f);
}

TEST(EventProps, TheSpikedBallTakesNoHitsInItsFirstSecond) {
    OpenWater sea;
    const Handle<Football_Evil> ball = Prop<Football_Evil>("Football_Evil");
    EXPECT_FALSE(ball->m_collider->Enabled());
    // Only the collider is off at first; the body already moves under physics.
    EXPECT_FALSE(ball->m_rigidbody->IsKinematic());
    RunSeconds(1.1);
    EXPECT_TRUE(ball->m_collider->Enabled());
}

TEST(EventProps, AFireworkPaysForTheEndOfABoostOnceEveryEightSeconds) {
    OpenWater sea;
    const Handle<Firework> firework = Prop<Firework>("Firework", {0, 3, 0});
    ASSERT_FALSE(firework->particleSystems.empty());
    // Adds up both currencies, so the count holds whether a firework pays a coin or a gem.
    const auto paid = [] { return GameLogic::sessionStandardCurrency() + GameLogic::sessionPremiumCurrency(); };
    const int before = paid();
    struct Case {
        double after;
        int total;
    };
    // Each wait counts from the previous try, so the tries come at about 0, 5, 8.1 and 16.2
    // seconds. The second is too early; the third pays because 5 + 3.1 is more than eight, which
    // shows that an unpaid try does not restart the wait.
    for (const auto [after, total] : {Case{0, 1}, {5, 1}, {3.1, 2}, {8.1, 3}}) {
        SCOPED_TRACE(after);
        RunSeconds(after);
        firework->EnableFireworksParticles();
        EXPECT_TRUE(firework->particleSystems.front()->emissionEnabled);
        firework->DisableFireworksParticles();
        EXPECT_FALSE(firework->particleSystems.front()->emissionEnabled);
        EXPECT_EQ(paid() - before, total);
    }
}

TEST(EventProps, ALooperBurstsAfreshEveryFourSecondsOfAGoldRushOnly) {
    OpenWater sea;
    const Handle<FireworkLooper> looper = Prop<FireworkLooper>("FireworkLooper", {0, 3, 0});
    // Longer than one four-second round, so a looper that ignored the gold rush would have fired
    // by now.
    RunSeconds(5);
    EXPECT_FALSE(looper->m_fireworkGO->ActiveSelf()) << "no gold rush";
    OpenWater::Shark().IsGoldRush = true;
    // The limit of 4.1 leaves a little room above the four seconds of a round.
    ASSERT_TRUE(RunUntil([&] { return looper->m_fireworkGO->ActiveSelf(); }, 4.1));
    ASSERT_TRUE(RunUntil([&] { return !looper->m_fireworkGO->ActiveSelf(); }, 4.1));
    RunFrames(1);
    EXPECT_TRUE(looper->m_fireworkGO->ActiveSelf()) << "off for a single frame";
    OpenWater::Shark().IsGoldRush = false;
}

}  // namespace

namespace {

// The chest component sits below the root of its prefab, hence the search through the children.
Handle<TreasureChest> Chest(Vector3 place) {
    const Handle<GameObject> chest = Instantiate(Resources::Load<GameObject>("Prefabs/Props/PF_EventTreasureChest"),
                                                 OpenWater::Shark().position() + place, kIdentity);
    RunFrames(2);
    return chest->GetComponentInChildren<TreasureChest>();
}

TEST(EventProps, AChestOpensOnceADayHoldingTheSharkAndPaysTheDaysRewardInThePausedRun) {
    OpenWater sea;
    DailyRewardManager& rewards = *DailyRewardManager::Instance();
    ASSERT_GT(rewards.CalculateDailyRewardDaysPassed(), 0) << "a new player's first reward is due";
    const Handle<TreasureChest> chest = Chest({6, 0, 0});
    chest->TryOpenChest();
    EXPECT_TRUE(chest->WasOpened());
    EXPECT_FALSE(OpenWater::Shark().SharkCanMove());
    ASSERT_TRUE(GameLogic::gameCamera()->m_overrideDesiredPosition);
    // The camera is pulled to 13 units in front of the chest along z while the shark is held.
    EXPECT_NEAR(GameLogic::gameCamera()->m_overrideDesiredPosition->z, chest->GetTransform()->Position().z - 13, 0.01);

    Handle<Popup_DailyReward> popup;
    // The condition also stores the popup, so the handle is ready for closing it once the wait has
    // succeeded.
    ASSERT_TRUE(RunUntil(
        [&] { return static_cast<bool>(popup = PopupManager::Instance()->GetCurrentPopup<Popup_DailyReward>()); }, 2));
    // The reward is booked by the time the popup shows; closing it only ends the pause and frees
    // the shark and camera.
    EXPECT_EQ(rewards.CalculateDailyRewardDaysPassed(), 0) << "paid";
    RunSeconds(1);
    EXPECT_TRUE(App::paused());
    sea.game.Screenshot("chest-reward");
    popup->Close(ECloseAction::PopupXButton);
    ASSERT_TRUE(RunUntil([] { return OpenWater::Shark().SharkCanMove(); }, 2));
    EXPECT_FALSE(App::paused());
    EXPECT_FALSE(GameLogic::gameCamera()->m_overrideDesiredPosition);

    // A second chest, because the first is already open; it has to refuse by itself, on finding no
    // reward due.
    const Handle<TreasureChest> another = Chest({-6, 0, 0});
    another->TryOpenChest();
    EXPECT_FALSE(another->WasOpened()) << "the day's reward is gone";
}

// The reward may be collected elsewhere while the lid opens; the chest must still let the shark and camera go.
TEST(EventProps, AChestWithNothingLeftToPayWhenItHasOpenedLetsTheSharkGo) {
    OpenWater sea;
    DailyRewardManager& rewards = *DailyRewardManager::Instance();
    const Handle<TreasureChest> chest = Chest({6, 0, 0});
    chest->TryOpenChest();
    ASSERT_TRUE(chest->WasOpened());
    // Takes the reward in the gap between the start of the opening and the popup, so the chest
    // finds nothing to pay. It must then skip the popup, whose closing would normally free the
    // shark, and let go by itself.
    rewards.GiveRewardAndIncreaseCycle(rewards.CalculateDayToReward(), EDailyRewardOrigin::PopupDailyReward);
    ASSERT_TRUE(RunUntil([] { return OpenWater::Shark().SharkCanMove(); }, 3));
    EXPECT_FALSE(GameLogic::gameCamera()->m_overrideDesiredPosition);
    EXPECT_FALSE(PopupManager::Instance()->GetCurrentPopup<Popup_DailyReward>());
}

}  // namespace
