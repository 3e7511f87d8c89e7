/*
 * Tests the cookie cutter shark's two brothers and the whirl it shows while boosting. The fixture
 * starts a run with that shark and removes spawners and prey, so the brothers wander until a test
 * adds a fish or holds the boost key. The tests read the brothers' states and targets, the tween
 * behind the points they follow, and the ability's effect object. Keys are pressed and released
 * through injected input, and the waits between them give the states time to change.
 */
#include "engine/input/InjectInput.h"
#include "engine/resources/Resources.h"
#include "engine/tween/TweenAnimation.h"
#include "run/eating/Edible.h"
#include "run/spawning/SpawnedObject.h"
#include "run/spawning/Spawner.h"
#include "run/spawning/SpawnerManager.h"
#include "sharks/companions/Brother.h"
#include "support/RunningGame.h"

namespace {

using State = Brother::State;

class CookieCutter : public RunningGame {
protected:
    // The shark has to be chosen before the base fixture sets up the run. Spawners are destroyed
    // before the edibles, so that they cannot replace what is being cleared.
    void SetUp() override {
        game.ChooseShark(SharkType::cookieCutter);
        RunningGame::SetUp();
        for (const auto& spawner : FindComponents<Spawner>(Inactive::Include)) Destroy(spawner->GetGameObject());
        for (const auto& edible : FindComponents<Edible>(Inactive::Include)) Destroy(edible->GetGameObject());
        RunSeconds(2);
    }

    static std::vector<Handle<Brother>> Brothers() { return FindComponents<Brother>(); }

    /// A fish beside the brother, where the spawners would have put it.
    static Handle<Edible> FishBeside(const Brother& brother) {
        const Handle<GameObject> fish =
            SpawnerManager::Spawn(Resources::Load<GameObject>("Prefabs/Creatures/PF_ClownFish"), nullptr,
                                  brother.GetTransform()->Position() + Vector3(-1.5f, 0.5f, 0), kIdentity);
        fish->AddComponent<SpawnedObject>();  // companions look only at what the spawners keep track of
        RunFrames(1);
        return fish->GetComponent<Edible>();
    }
};

TEST_F(CookieCutter, ABrotherChasesAndEatsAFishBesideIt) {
    ASSERT_EQ(Brothers().size(), 2u);
    const Handle<Edible> fish = FishBeside(*Brothers()[0]);
    // Either brother may take the fish, whichever one it was placed beside.
    const auto hunting = [&] {
        return std::ranges::any_of(Brothers(), [&](const auto& one) { return one->chaseTarget() == fish; });
    };
    ASSERT_TRUE(RunUntil(hunting, 2));
    // The handle is tested first because an eaten fish may already be gone.
    EXPECT_TRUE(RunUntil([&] { return !fish || fish->isDying(); }, 5));
    EXPECT_TRUE(RunUntil(
        [] { return std::ranges::all_of(Brothers(), [](const auto& one) { return one->state() == State::wander; }); },
        6));
}

TEST_F(CookieCutter, ItsBrothersFollowTheTweenedPointsWhileItBoostsAndWanderOtherwise) {
    ASSERT_EQ(Brothers().size(), 2u);
    for (const auto& brother : Brothers()) EXPECT_EQ(brother->state(), State::wander);
    const auto tween = Shark().GetTransform()->FindDescendant("Follow")->GetComponent<TweenAnimation>();
    // The tween rests while the brothers wander and is expected to play only during the boost.
    EXPECT_FALSE(tween->IsPlaying());

    InjectInput::KeyDown(Key::D);
    InjectInput::KeyDown(Key::LeftShift);
    ASSERT_TRUE(RunUntil([] { return Brothers()[0]->state() == State::chasePlayer; }, 1));
    EXPECT_TRUE(tween->IsPlaying());
    RunSeconds(1);
    const Vector3 point = Shark().GetTransform()->FindDescendant("BrotherPoint1")->Position();
    // Brothers() returns a new vector on every call, so one copy is kept for the iterator below
    // and the end it is compared with.
    const auto brothers = Brothers();
    // The search goes by the name of the followed point, because the order in which the brothers
    // are found says nothing about which point each one follows.
    const auto first =
        std::ranges::find(brothers, "BrotherPoint1", [](const auto& one) { return one->m_pointToFollowName; });
    ASSERT_NE(first, brothers.end());
    // Depth is dropped from both positions, so only the distance in the plane of play counts.
    EXPECT_LT(Distance(ToVector2((*first)->GetTransform()->Position()), ToVector2(point)), 4);

    InjectInput::KeyUp(Key::LeftShift);
    InjectInput::KeyUp(Key::D);
    EXPECT_TRUE(RunUntil([] { return Brothers()[0]->state() != State::chasePlayer; }, 1));
    EXPECT_FALSE(tween->IsPlaying());
}

TEST_F(CookieCutter, TheWhirlShowsWhileItBoostsUnderWaterOnly) {
    const auto ability = Shark().GetComponentInChildren<BrothersWhirlAbility>(Inactive::Include);
    ASSERT_TRUE(ability);
    EXPECT_EQ(Shark().Ability(), ability);
    const auto effect = ability->m_visualEffects.at(0);
    RunFrames(2);
    EXPECT_FALSE(ability->IsAbilityActive());
    InjectInput::KeyDown(Key::LeftShift);
    ASSERT_TRUE(RunUntil([&] { return ability->IsAbilityActive(); }, 0.5));
    EXPECT_TRUE(effect->ActiveSelf());
    // Switching on an ability that is already on changes nothing and is answered with false.
    EXPECT_FALSE(ability->SetAbility(true));

    // The shark's own height cancels out, so it ends 2 above the surface from any depth. With the
    // water at 0 and the shark at -12, the offset is 14 and the new height 2.
    PutSharkAt(Shark().position() + Vector3(0, GameLogic::WaterHeight - Shark().position().y + 2, 0));
    RunFrames(2);
    // The boost key is still held, so it is leaving the water that ends the whirl.
    EXPECT_FALSE(ability->IsAbilityActive());
    EXPECT_FALSE(effect->ActiveSelf());
    InjectInput::KeyUp(Key::LeftShift);
}

}  // namespace
