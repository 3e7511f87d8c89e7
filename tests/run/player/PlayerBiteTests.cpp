/*
 * Places motionless prey around a lone shark's mouth and checks when the shark bites, how long it
 * shakes and whether a bite at full boost lands. Prey is placed relative to the mouth at that
 * moment, so the order of moving and placing matters. RunUntil is used where the exact moment of
 * the bite may vary.
 */
#include "app/catalog/SharkStats.h"
#include "creatures/ai/AnimControl.h"
#include "engine/input/InjectInput.h"
#include "run/eating/Eater.h"
#include "support/LoneShark.h"
#include "support/Trees.h"

namespace {

class PlayerBite : public LoneShark {
protected:
    /// A motionless edible, so far from the shark's mouth.
    static Handle<Edible> Prey(Vector3 offset) {
        const auto prey = Tree(
                              "{extends: Prefabs/Edible, model: fish/sardine, RigidBody: {useGravity: false},"
                              " SphereCollider: {radius: 0.2}}")
                              .root;
        prey->GetTransform()->SetPosition(Shark().mouthPoint()->Position() + offset);
        return prey->GetComponent<Edible>();
    }

    // An empty handle counts as eaten, as the prey may already be destroyed; that check has to
    // come first.
    static bool IsEaten(const Handle<Edible>& prey) { return !prey || prey->isDying(); }
};

TEST_F(PlayerBite, TakesWhatIsAheadButNotBehindItOrBehindRock) {
    const auto behind = Prey({-2, 0, 0});
    // The rock put between this prey and the mouth must be the one thing that saves it: once it is
    // gone the bite follows within 0.2 s.
    const auto sheltered = Prey({0.3f, 0.9f, 0});
    const auto rock = Tree("{BoxCollider: {size: [1, 0.05, 1]}}").root;
    rock->GetTransform()->SetPosition(Shark().mouthPoint()->Position() + Vector3(0.3f, 0.6f, 0));
    RunSeconds(1);
    EXPECT_FALSE(IsEaten(sheltered));
    Destroy(rock);
    EXPECT_TRUE(RunUntil([&] { return IsEaten(sheltered); }, 0.2));
    EXPECT_FALSE(IsEaten(behind));
}

TEST_F(PlayerBite, ShakesLongerForTougherPrey) {
    Shark().m_bitePower = 0.5f;
    const auto prey = Prey({0.5f, 0, 0});
    // A bite power of 0.5 lies midway between the two counts, 6 at the weakest and 2 at the
    // strongest, which gives 4 shakes.
    prey->m_playerShakesMinPower = 6;
    prey->m_playerShakesMaxPower = 2;
    ASSERT_TRUE(RunUntil([&] { return IsEaten(prey); }, 0.2));
    EXPECT_FLOAT_EQ(Shark().eater()->m_shakeTimeRequired, 0.9f);  // 4 shakes of 0.3 s, at 0.75
    EXPECT_TRUE(RunUntil([] { return Shark().animControl()->state() == AnimControl::State::swim; }, 1));
}

class EveryFirstShark : public PlayerBite, public testing::WithParamInterface<SharkType> {
    // The type is chosen before the stats are refreshed, so that they become those of the new
    // shark.
    void Prepare() override {
        game.ChooseShark(GetParam());
        SharkStats::OfRoot()->RefreshCurrentSharkStats();
    }
};

INSTANTIATE_TEST_SUITE_P(Sharks, EveryFirstShark,
                         testing::Values(SharkType::reef, SharkType::mako, SharkType::hammerhead, SharkType::tiger,
                                         SharkType::greatWhite, SharkType::megalodon));

TEST_P(EveryFirstShark, CatchesPreyAtFullBoost) {
    ASSERT_EQ(Shark().SharkType, GetParam());
    InjectInput::KeyDown(Key::RightArrow);
    InjectInput::KeyDown(Key::LeftShift);
    // The tiger roars as it starts to boost, and bites once the roar is over.
    RunSeconds(0.1);
    ASSERT_TRUE(RunUntil([] { return Shark().animControl()->state() != AnimControl::State::shoot; }, 3));
    // Placed only now, since the 14 units are counted from where the mouth is after the roar.
    const auto prey = Prey({14, 0.3f, 0});
    ASSERT_TRUE(RunUntil([] { return Shark().animControl()->state() == AnimControl::State::attack; }, 1.5));
    RunSeconds(0.13);
    game.Screenshot("bite-" + EnumName(GetParam()));
    EXPECT_TRUE(RunUntil([&] { return IsEaten(prey); }, 0.3));
}

}  // namespace
