#include <gtest/gtest.h>

#include "engine/core/Hooks.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"
#include "liveops/props/Firework.h"
#include "liveops/props/Football.h"
#include "support/OpenWater.h"

namespace {

/// A prop of Prefabs/Props above the shark, out of the water, after its first frames.
template <class T>
Handle<T> Prop(const std::string& name, Vector3 place = {0, 40, 0}) {
    const Handle<GameObject> prop = Instantiate(Resources::Load<GameObject>("Prefabs/Props/PF_" + name),
                                                OpenWater::Shark().position() + place, kIdentity);
    RunFrames(2);
    return prop->GetComponent<T>();
}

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

    TouchBySharkAfter(ball, 0);
    TouchBySharkAfter(ball, 0.3);
    TouchBySharkAfter(ball, 0.3);
    EXPECT_TRUE(ball->m_keepyUppyActive);
    EXPECT_EQ(ball->m_numKeepyUppyHits, 1) << "the first starts, the second falls in the lock time";

    const int coins = GameLogic::sessionStandardCurrency();
    const int gems = GameLogic::sessionPremiumCurrency();
    for (int touch = 0; touch < 4; ++touch) TouchBySharkAfter(ball, 0.55);
    EXPECT_EQ(ball->m_numKeepyUppyHits, 5);
    EXPECT_EQ(GameLogic::sessionStandardCurrency() - coins, 4);
    EXPECT_EQ(GameLogic::sessionPremiumCurrency() - gems, 1);
    EXPECT_TRUE(GameLogic::gotFootballGem);

    const Handle<Football> other = Prop<Football>("Football", {20, 40, 0});
    Touch(*ball, other->GetGameObject());  // anything but the shark drops the juggle
    EXPECT_FALSE(ball->m_keepyUppyActive);
    Destroy(other->GetGameObject());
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
    ball->GetTransform()->SetPosition({ball->GetTransform()->Position().x, 0.5f, 0});
    RunFrames(1);
    EXPECT_FALSE(ball->m_keepyUppyActive);

    ball->GetTransform()->SetPosition({ball->GetTransform()->Position().x, -6, 0});
    RunSeconds(6);
    EXPECT_NEAR(ball->GetTransform()->Position().y, GameLogic::WaterHeight, ball->m_radius * 1.5f);
}

TEST(EventProps, TheSpikedBallTakesNoHitsInItsFirstSecond) {
    OpenWater sea;
    const Handle<Football_Evil> ball = Prop<Football_Evil>("Football_Evil");
    EXPECT_FALSE(ball->m_collider->Enabled());
    EXPECT_FALSE(ball->m_rigidbody->IsKinematic());
    RunSeconds(1.1);
    EXPECT_TRUE(ball->m_collider->Enabled());
}

TEST(EventProps, AFireworkPaysForTheEndOfABoostOnceEveryEightSeconds) {
    OpenWater sea;
    const Handle<Firework> firework = Prop<Firework>("Firework", {0, 3, 0});
    ASSERT_FALSE(firework->particleSystems.empty());
    const auto paid = [] { return GameLogic::sessionStandardCurrency() + GameLogic::sessionPremiumCurrency(); };
    const int before = paid();
    struct Case {
        double after;
        int total;
    };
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
    RunSeconds(5);
    EXPECT_FALSE(looper->m_fireworkGO->ActiveSelf()) << "no gold rush";
    OpenWater::Shark().IsGoldRush = true;
    ASSERT_TRUE(RunUntil([&] { return looper->m_fireworkGO->ActiveSelf(); }, 4.1));
    ASSERT_TRUE(RunUntil([&] { return !looper->m_fireworkGO->ActiveSelf(); }, 4.1));
    RunFrames(1);
    EXPECT_TRUE(looper->m_fireworkGO->ActiveSelf()) << "off for a single frame";
    OpenWater::Shark().IsGoldRush = false;
}

}  // namespace
