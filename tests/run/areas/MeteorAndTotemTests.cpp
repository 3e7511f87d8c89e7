/*
 * Drops a meteor through a fish on to rock, heals the shark at totems and steps a glow pulse by
 * hand. The first totem test calls the effect directly, for exact numbers; the other enters the
 * volcano area and lets the shark's touch set it off.
 */
#include <fmt/format.h>

#include "engine/physics/RigidBody.h"
#include "run/abilities/GlowPulse.h"
#include "run/areas/AreaTransitionManager.h"
#include "run/areas/Meteor.h"
#include "run/areas/SharkTotemEffects.h"
#include "run/eating/Edible.h"
#include "support/OpenWater.h"
#include "support/Worn.h"

namespace {

Tarvo::Player& Shark() { return OpenWater::Shark(); }

using worn::Bait;
using worn::Put;

Handle<Tarvo::Meteor> Drop(Vector3 place) {
    const auto meteor = Put(place,
                            "tag: Meteor\nRigidBody: {useGravity: false}\nSphereCollider: {radius: 0.5}\n"
                            "Meteor: {m_rigid: .}")
                            .Get<Tarvo::Meteor>();
    meteor->m_rigid->SetVelocity({0, -40, 0});
    return meteor;
}

TEST(Meteor, KillsTheFishItFallsThroughAndBurstsOnRock) {
    OpenWater sea;
    const auto fish = Bait({-12, -4, 0});
    Put({-12, -14, 0}, "BoxCollider: {size: [8, 1, 4]}");
    const auto meteor = Drop({-12, 4, 0});
    // At 40 units a second the meteor covers the 8 units to the fish in 0.2 seconds and meets the
    // rock, whose top is at -13.5, after about 0.43, well within both limits.
    EXPECT_TRUE(RunUntil([&] { return !fish || fish->isDying(); }, 1));
    // The handle may be empty by now, so the cause is read only while the fish still exists.
    EXPECT_EQ(fish ? fish->CauseOfDeath : DeathCause::Meteor, DeathCause::Meteor);
    EXPECT_TRUE(meteor->GetGameObject()->ActiveSelf()) << "it falls on through what it kills";
    EXPECT_TRUE(RunUntil([&] { return !meteor->GetGameObject()->ActiveSelf(); }, 2));
}

TEST(SharkTotem, HealsByAQuarterButNeverPastFullHealth) {
    OpenWater sea;
    const auto totem = Put({0, -30, 0}, "SharkTotemEffects: {}").Get<Tarvo::SharkTotemEffects>();
    // A quarter of 100 is 25: 50 becomes 75, while 90 stops at 100 instead of 115.
    for (const auto [before, after] : {std::pair{50.0f, 75.0f}, {90.0f, 100.0f}}) {
        SCOPED_TRACE(before);
        Shark().SetHealthPower(before);
        totem->OnApplyEffects();
        EXPECT_EQ(Shark().healthPower(), after);
        EXPECT_EQ(Shark().FireImmunityTime(), 4);
        EXPECT_TRUE(Shark().m_fireImmunityFromTotem);
    }
}

TEST(GlowPulse, ShowsEachExtremeTwiceAtTheTurn) {
    int state = 0;
    float time = 0;
    float last = 0;
    std::vector<float> shown;
    // The state and the time carry the pulse from call to call: the fourth and fifth calls both
    // get 1 as the last value, yet give 1 and 0.5.
    for (int frame = 0; frame < 7; ++frame)
        shown.push_back(last = Tarvo::StepGlowPulse(state, time, 1, 0, 1, last, 0.5f));
    EXPECT_EQ(shown, (std::vector<float>{0, 0.5f, 1, 1, 0.5f, 0, 0}));
}

}  // namespace

namespace {

TEST(SharkTotem, TheVolcanosTotemHealsTheSharkThatTouchesItAndGoesDark) {
    OpenWater sea;
    AreaTransitionManager::Instance()->EnterArea(Area::VolcanoIsland);
    RunFrames(3);
    const auto totem = GameObject::Find("WestTotem")->GetComponent<Tarvo::SharkTotemEffects>();
    ASSERT_TRUE(totem);
    ASSERT_TRUE(RunUntil([&] { return totem->m_isActive; }, 2));
    Shark().SetHealthPower(Shark().healthPowerMax() - 10);
    // MoveShark takes an offset from kHome, so the home is subtracted from the world position.
    sea.MoveShark(totem->GetTransform()->Position() + Vector3(0, 4, 0) - OpenWater::kHome);
    EXPECT_TRUE(RunUntil([] { return Shark().healthPower() == Shark().healthPowerMax(); }, 1));
    EXPECT_TRUE(Shark().FireImmunityByTime());
    EXPECT_TRUE(RunUntil([&] { return !totem->m_isActive; }, 1)) << "a used totem goes dark";
}

}  // namespace
