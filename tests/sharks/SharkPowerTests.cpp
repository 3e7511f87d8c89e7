/*
 * Checks the special powers of sharks and the effects that go with them: dashes, meteor zones,
 * burning footprints, steel scales and the lightning rain, besides a camera presenter and a
 * spawner's preview. Most tests use a lone shark, add one ability or a small tree of objects,
 * switch it on and run a counted number of frames before reading its state. The last two fixtures
 * start a whole run with the viking or the luminite to see the same abilities work from the
 * shark's own set-up and input. Much of the timing rests on frames of 1/60 s.
 */
#include <fmt/format.h>

#include "app/boot/App.h"
#include "creatures/ai/AnimControl.h"
#include "engine/core/Register.h"
#include "engine/input/InjectInput.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "run/areas/Meteor.h"
#include "run/eating/Edible.h"
#include "run/effects/MonoPooler.h"
#include "run/effects/ObjectPresenter.h"
#include "run/effects/Poolers.h"
#include "run/spawning/Spawner.h"
#include "run/spawning/SpawnerManager.h"
#include "sharks/abilities/FireRushAbility.h"
#include "sharks/abilities/FireTrailController.h"
#include "sharks/abilities/LightningController.h"
#include "sharks/abilities/LightningRainAbility.h"
#include "sharks/abilities/LuminiteDashAbility.h"
#include "sharks/abilities/SteelScalesAbility.h"
#include "sharks/players/PlayerLuminite.h"
#include "support/LoneShark.h"
#include "support/RunningGame.h"
#include "support/Trees.h"

/// The plain dash, with its wind-up, and no looks.
class PlainDash : public DashAbility {
    void ProcessMaterial(bool) override {}
    void PlayDashVFX(bool) override {}
    void PlayOnStartDashVFX() override { ++startEffects; }

public:
    int startEffects = 0;

    REGISTERED(PlainDash, DashAbility);
};

REGISTER(PlainDash) {}

namespace {

class SharkPower : public LoneShark {
protected:
    template <class T>
    static Handle<T> Give() {
        // The frame after adding lets the ability start up before a test uses it.
        const Handle<T> ability = Shark().GetGameObject()->AddComponent<T>();
        RunFrames(1);
        return ability;
    }

    // A dash is refused to a shark at rest, so tests call this right before they switch one on.
    static void Swim() { Shark().SetVelocity({8, 0, 0}); }
};

TEST_F(SharkPower, ADashNeedsAMovingSharkOutsideAGoldRush) {
    const auto dash = Give<LuminiteDashAbility>();
    EXPECT_EQ(dash->Speed, 0);
    Shark().ResetVelocity();
    EXPECT_FALSE(dash->SetAbility(true));
    // Even a refused call sets Speed to 1, the value a dash also comes back to when it ends.
    EXPECT_EQ(dash->Speed, 1);
    Shark().IsGoldRush = true;
    Swim();
    EXPECT_FALSE(dash->SetAbility(true));
    Shark().IsGoldRush = false;
}

TEST_F(SharkPower, TheLuminiteBurstsAtOnceAndEasesBackWithinASecond) {
    const auto dash = Give<LuminiteDashAbility>();
    Swim();
    ASSERT_TRUE(dash->SetAbility(true));
    // No wind-up here: the state is UpdateDash as soon as the call returns.
    EXPECT_EQ(dash->m_state, DashAbility::EState::UpdateDash);
    RunFrames(1);
    // Speed starts at 2.5 and falls by 1.5 a second. After one frame it is 2.5 - 0.025 = 2.475,
    // and after 31 frames 2.5 - 0.775 = 1.725.
    EXPECT_NEAR(dash->Speed, 2.5f - 1.5f / 60, 0.01f);
    RunSeconds(0.5);
    EXPECT_NEAR(dash->Speed, 2.5f - 1.5f * 31 / 60, 0.03f);
    RunSeconds(0.6);
    // 1.1 s have passed, more than the one second the fall takes, and Speed stops at 1 instead of
    // falling further.
    EXPECT_EQ(dash->Speed, 1);
    EXPECT_FALSE(dash->SetAbility(false));
    EXPECT_EQ(dash->m_state, DashAbility::EState::None);
}

TEST_F(SharkPower, ADashHoldsStillInItsWindUpAndAStopThenRestoresItAll) {
    const auto dash = Give<PlainDash>();
    Swim();
    ASSERT_TRUE(dash->SetAbility(true));
    EXPECT_EQ(dash->m_state, DashAbility::EState::StartDash);
    // During the wind-up Speed is 0; stopping in the middle of it must bring 1 back, or the shark
    // would stay held.
    EXPECT_EQ(dash->Speed, 0);
    dash->SetAbility(false);
    EXPECT_EQ(dash->Speed, 1);
    EXPECT_EQ(dash->m_state, DashAbility::EState::None);
    // The first shark has no wind-up clip, so its dash goes straight on to the burst.
    Swim();
    ASSERT_TRUE(dash->SetAbility(true));
    RunFrames(2);
    EXPECT_EQ(dash->m_state, DashAbility::EState::UpdateDash);
    // Two frames at most have been taken off the burst: 2.5 - 0.05 = 2.45.
    EXPECT_GT(dash->Speed, 2.4f);
}

TEST_F(SharkPower, AMeteoriteZoneThrowsThreeMeteorsASecondWhileToldTo) {
    PutAt({0, GameLogic::WaterHeight - 3, 0});
    // Without gravity the falling speed stays what the throw gave it, so it can be compared
    // exactly below.
    const Tree meteor("{name: Rock, RigidBody: {useGravity: false}}");
    Poolers::Instance()->MeteorPooler()->m_pooledPrefab = meteor.root;
    // The template is switched off so that it is not itself a rock in play; the count takes in
    // active objects only.
    meteor.root->SetActive(false);
    const Tree zone("{FireRushAbility: {m_isMeteoriteZone: true}}");
    const auto rush = zone.Get<FireRushAbility>();
    const auto thrown = [] {
        return std::ranges::count_if(FindComponents<PooledObject>(), [](const auto& rock) {
            return rock->GetGameObject()->ActiveInHierarchy() && rock->Name().starts_with("Rock");
        });
    };
    // A zone throws nothing by itself, even after a second; it waits for ThrowMeteorites.
    RunSeconds(1);
    EXPECT_EQ(thrown(), 0);
    rush->ThrowMeteorites(true);
    // The first rock comes after about a third of a second. Counting 60 frames from there adds
    // three more, hence 4.
    ASSERT_TRUE(RunUntil([&] { return thrown() == 1; }, 0.4));
    RunFrames(60);
    EXPECT_EQ(thrown(), 4);
    const auto rocks = FindComponents<PooledObject>();
    const auto rock =
        std::ranges::find_if(rocks, [](const auto& one) { return one->GetGameObject()->ActiveInHierarchy(); });
    ASSERT_NE(rock, rocks.end());
    const Vector3 velocity = (*rock)->GetComponent<RigidBody>()->Velocity();
    EXPECT_EQ(velocity.y, -40);
    // The sideways speed lies between 10 and 40 in either direction, so no rock falls straight
    // down.
    EXPECT_GE(std::abs(velocity.x), 10);
    EXPECT_LE(std::abs(velocity.x), 40);
    rush->ThrowMeteorites(false);
    RunSeconds(1);
    // Switching off stops new throws but leaves the rocks already thrown in play.
    EXPECT_EQ(thrown(), 4);
}

TEST_F(SharkPower, AVolcanoMeteorBackFromThePoolIsScaledFromItsOwnSizeAgain) {
    PutAt({0, GameLogic::WaterHeight - 3, 0});
    const Handle<PrefabTimedMonoPooler> pool = Poolers::Instance()->VolcanoMeteorPooler();
    // The prefab's own size, against which the random scale of 2 to 3 is measured.
    const float made = pool->m_pooledPrefab->GetTransform()->LocalScale().x;
    const Tree zone("{FireRushAbility: {m_isMeteoriteZone: true, m_damageToPlayer: true}}");
    zone.Get<FireRushAbility>()->ThrowMeteorites(true);
    int thrown = 0;
    float largest = 0;
    for (int frame = 0; frame < 600; ++frame) {  // some thirty meteors, each sent back to the pool as it comes
        RunFrames(1);
        for (const Handle<Tarvo::Meteor>& meteor : FindComponents<Tarvo::Meteor>()) {
            ++thrown;
            largest = std::max(largest, meteor->GetTransform()->LocalScale().x);
            // Going back at once makes the pool hand the same meteors out again and again. If the
            // scale were applied to the size left from the last throw, a second use would already
            // give at least 2 * 2 = 4 times the made size, above the limit of 3 checked below.
            meteor->DespawnSelf();
        }
    }
    EXPECT_GE(thrown, 20);
    EXPECT_GE(largest, 2 * made);
    EXPECT_LE(largest, 3 * made * 1.001f);
}

TEST_F(SharkPower, AFootprintKillsWhatItTouchesButABuildingOnlyFillsTheMeter) {
    // Both creatures are the same fish and differ only in their tag, so the tag alone decides what
    // a footprint does to them. They lie 12 apart, so that each footprint touches just its own.
    const auto edible = [](const char* tag, float x) {
        const auto fish = SpawnerManager::Spawn(Resources::Load<GameObject>("Prefabs/Creatures/PF_ClownFish"), nullptr,
                                                Shark().position() + Vector3(x, -4, 0), kIdentity);
        fish->SetTag(tag);
        RunFrames(1);
        return fish->GetComponent<Edible>();
    };
    const auto fish = edible("Untagged", -6);
    const auto building = edible("SharkzillaBuilding", 6);
    // Puts a footprint right on the creature as a kinematic trigger sphere, which is what reports
    // the contact. It lives for 0.5 s.
    const auto step = [](const Handle<Edible>& on) {
        const Vector3 at = on->GetTransform()->Position();
        return Tree(fmt::format(
                        "{{layer: BreathAbility, position: [{}, {}, {}], RigidBody: {{isKinematic: true}},"
                        " SphereCollider: {{radius: 1, isTrigger: true}}, FireTrailController: {{m_time: 0.5}}}}",
                        at.x, at.y, at.z))
            .root;
    };
    const auto trail = step(fish);
    const auto onBuilding = step(building);
    RunFrames(3);
    // The fish may be gone altogether by now, which counts as killed too.
    EXPECT_TRUE(!fish || fish->isDying());
    EXPECT_FALSE(building->isDying());
    RunSeconds(0.6);
    // Three frames and 0.6 s exceed the life of 0.5 s, so both handles are empty, whether or not
    // the footprint killed something.
    EXPECT_FALSE(trail);
    EXPECT_FALSE(onBuilding);
}

TEST_F(SharkPower, SteelScalesSpinWhileSwitchedOnAndOnlyOnceForARepeatedBoost) {
    const Tree scales("{SteelScalesAbility: {m_twirlVFX: Twirl}, children: {Twirl: {extends: Effects/Base/Sparkles}}}");
    scales.root->GetTransform()->SetParent(Shark().GetTransform(), false);
    RunFrames(1);
    const auto ability = scales.Get<SteelScalesAbility>();
    const auto twirl = scales.Get<ParticleSystem>("Twirl");
    EXPECT_FALSE(twirl->IsPlaying());
    EXPECT_TRUE(ability->SetAbility(true));
    EXPECT_TRUE(ability->IsSteelScalesActive());
    EXPECT_TRUE(twirl->IsPlaying());
    // Stopped by hand, because only then would a restart by the second call be seen.
    twirl->Stop();
    EXPECT_TRUE(ability->SetAbility(true));
    EXPECT_FALSE(twirl->IsPlaying());  // the second boost starts nothing again
    EXPECT_TRUE(ability->SetAbility(false));
    EXPECT_FALSE(ability->IsSteelScalesActive());
}

TEST_F(SharkPower, APresenterGlidesToItsPlaceBeforeTheCameraStaysAndShrinksAway) {
    const Tree shown(
        "{ObjectPresenter: {m_showViewportPosition: [0.5, 0.5, 10], m_hideViewportPosition: [1, 1, 10],"
        " m_showLocalScale: [2, 2, 2]}}");
    // Starts from nothing, so that the size of 2 checked below must come from the presenter.
    shown.root->GetTransform()->SetLocalScale(kZero3);
    const Handle<Camera> camera = GameLogic::gameVantorCamera();
    // The times fall into three parts: at 1.05 s the object has arrived, at 1.95 s it still stands
    // there in full size, and at 2.55 s it has shrunk away at its hiding place. Each check sits
    // shortly before or after a change, so a change of the durations moves it out of place.
    RunSeconds(1.05);
    const auto pose = shown.root->GetTransform();
    // It hangs from the camera, so it keeps its place on the screen when the camera moves.
    EXPECT_EQ(pose->Parent(), camera->GetTransform());
    EXPECT_LT(Distance(pose->Position(), camera->ViewportToWorldPoint({0.5f, 0.5f, 10})), 0.05f);
    EXPECT_NEAR(pose->LocalScale().x, 2, 0.01f);
    RunSeconds(0.9);
    EXPECT_NEAR(pose->LocalScale().x, 2, 0.01f);
    RunSeconds(0.6);
    EXPECT_NEAR(pose->LocalScale().x, 0, 0.01f);
    EXPECT_LT(Distance(pose->Position(), camera->ViewportToWorldPoint({1, 1, 10})), 0.05f);
}

TEST_F(SharkPower, ASpawnersPreviewTakesTheMeshOfTheCreatureItWillMake) {
    const Handle<Spawner> spawner = Instantiate(Resources::Load<Spawner>("Spawners/Single"), {.position = kZero3});
    spawner->m_spawnObject = Resources::Load<GameObject>("Prefabs/Creatures/PF_Turtle");
    const auto preview = spawner->GetGameObject()->AddComponent<MeshRendererInEditor>();
    preview->PrepareEditorDrawing();
    ASSERT_TRUE(preview->theMesh);
    // Inactive renderers are searched as well, and the first one found gives the mesh.
    const auto first = spawner->m_spawnObject->GetComponentsInChildren<MeshRenderer>(Inactive::Include).front();
    EXPECT_EQ(preview->theMesh, first->SharedMesh());
}

// Puts the ability in an object of its own, set at the shark's position once the base fixture has
// made the shark.
class LightningRain : public SharkPower {
protected:
    void SetUp() override {
        SharkPower::SetUp();
        // Beside the shark rather than on it, as the first shark has no clip for the viking's activation.
        const Tree ability("{LightningRainAbility: {m_lightningPrefab: res:Effects/Lightning/Bolt, m_duration: 2}}");
        ability.root->GetTransform()->SetPosition(Shark().position());
        RunFrames(1);
        rain = ability.root->GetComponent<LightningRainAbility>();
    }

    // Lays the fish out one apart from x = -6 and in three rows 4 to 6 above the shark; twelve of
    // them reach to x = 5. One frame lets them start before they are used.
    static std::vector<Handle<Edible>> School(int count) {
        std::vector<Handle<Edible>> fish;
        for (int i = 0; i < count; ++i) {
            fish.push_back(SpawnerManager::Spawn(Resources::Load<GameObject>("Prefabs/Creatures/PF_ClownFish"), nullptr,
                                                 Shark().position() + Vector3(-6 + i, 4 + (i % 3), 0), kIdentity)
                               ->GetComponent<Edible>());
        }
        RunFrames(1);
        return fish;
    }

    // Counts the bolts now striking; a bolt that has ended is free for another creature.
    static int Busy(const LightningRainAbility& rain) {
        return static_cast<int>(
            std::ranges::count_if(rain.Controllers(), [](const auto& bolt) { return bolt->IsPlaying; }));
    }

    Handle<LightningRainAbility> rain;
};

TEST_F(LightningRain, StrikesEachCreatureOnceWithTheBoltsItHasAndKillsItWhenTheBoltEnds) {
    ASSERT_EQ(rain->Controllers().size(), 10u);
    EXPECT_GT(rain->BoxExtends().x, 5);
    // Two more fish than there are bolts, so two must wait until a bolt is free.
    const auto fish = School(12);
    rain->OnActivateAbility();
    RunSeconds(0.5);
    EXPECT_FALSE(rain->IsAbilityActive());  // the activation clip comes first
    RunSeconds(0.1);
    // The wind-up ends between 0.5 s and 0.6 s, and by then all ten bolts are out, each on a fish
    // of its own: ten targets, ten stunned.
    EXPECT_TRUE(rain->IsAbilityActive());
    EXPECT_EQ(Busy(*rain), 10);
    EXPECT_EQ(rain->Targets().size(), 10u);
    const auto struck = std::ranges::count_if(fish, [](const auto& one) { return one && one->IsLaserStunned(); });
    EXPECT_EQ(struck, 10);
    // The first bolt to end marks the earliest moment at which a kill by lightning can be seen.
    ASSERT_TRUE(RunUntil([&] { return Busy(*rain) < 10; }, 1));
    RunFrames(2);
    const auto killed = std::ranges::count_if(
        fish, [](const auto& one) { return !one || (one->isDying() && one->CauseOfDeath == DeathCause::Lightning); });
    EXPECT_GE(killed, 1);
    // All twelve must go, which takes bolts used a second time for the two left over.
    EXPECT_TRUE(
        RunUntil([&] { return std::ranges::all_of(fish, [](const auto& one) { return !one || one->isDying(); }); }, 2));
    EXPECT_TRUE(RunUntil([&] { return !rain->IsAbilityActive(); }, 2.5));
}

TEST_F(LightningRain, APauseHoldsTheRainAndItsBoltsWhereTheyAre) {
    const auto fish = School(3);
    rain->OnActivateAbility();
    RunSeconds(0.6);
    ASSERT_EQ(Busy(*rain), 3);
    const float struckFor = rain->m_currentTime;
    App::SetPaused(true);
    // As long as the rain's whole duration, and longer than a bolt lasts, so anything that kept
    // running in the pause would show.
    RunSeconds(2);
    EXPECT_EQ(rain->m_currentTime, struckFor);
    EXPECT_EQ(Busy(*rain), 3);
    EXPECT_TRUE(std::ranges::none_of(fish, [](const auto& one) { return !one || one->isDying(); }));
    App::SetPaused(false);
    // After the pause the bolts finish their remaining time rather than ending at once or starting
    // over.
    EXPECT_TRUE(RunUntil([&] { return Busy(*rain) == 0; }, 1));
    EXPECT_TRUE(RunUntil([&] { return !rain->IsAbilityActive(); }, 3));
}

TEST_F(LightningRain, TheSharksDeathEndsEveryBoltAndEachKillsItsCreature) {
    const auto fish = School(4);
    rain->OnActivateAbility();
    RunSeconds(0.6);
    ASSERT_EQ(Busy(*rain), 4);
    // Ends the shark while all four bolts are striking. They must not just let go of their fish,
    // which would leave them stunned but alive.
    Shark().SetHealthPower(0);
    ASSERT_TRUE(RunUntil([] { return Shark().isDead(); }, 2));
    RunFrames(2);
    EXPECT_EQ(Busy(*rain), 0);
    EXPECT_FALSE(rain->IsAbilityActive());
    EXPECT_TRUE(std::ranges::all_of(fish, [](const auto& one) { return !one || one->isDying(); }));
}

class Viking : public RunningGame {
protected:
    // Prepare is where the run's shark is chosen, as the ability must come with the viking and is
    // not added by the test.
    void Prepare() override { game.ChooseShark(SharkType::viking); }
};

TEST_F(Viking, ItsUltimateRainsLightningOnTheCreaturesRoundIt) {
    ASSERT_TRUE(RunUntil([] { return Shark().SharkCanMove() && !Shark().IsFallingFromSky; }));
    const auto rain = Shark().GetComponentInChildren<LightningRainAbility>();
    ASSERT_TRUE(rain);
    EXPECT_TRUE(Shark().HasUltimateAbility());
    Shark().OnAcivateUltimateAbility();
    ASSERT_TRUE(RunUntil([&] { return rain->IsAbilityActive(); }, 1));
    // The targets are creatures the level itself has spawned, so the time limit leaves room for
    // some to come into range.
    EXPECT_TRUE(RunUntil([&] { return !rain->Targets().empty(); }, 3));
}

class Luminite : public RunningGame {
protected:
    void Prepare() override { game.ChooseShark(SharkType::luminite); }
};

TEST_F(Luminite, ItsBoostIsADashThatEasesBackWithinASecond) {
    ASSERT_TRUE(RunUntil([] { return Shark().SharkCanMove() && !Shark().IsFallingFromSky; }));
    const auto dash = Shark().GetComponentInChildren<LuminiteDashAbility>();
    ASSERT_TRUE(dash);
    // Swimming comes first, because a dash is refused to a shark that does not move.
    InjectInput::KeyDown(Key::D);
    RunSeconds(0.5);
    InjectInput::KeyDown(Key::LeftShift);
    ASSERT_TRUE(RunUntil([&] { return dash->IsOn; }, 0.5));
    RunFrames(1);
    EXPECT_GT(dash->Speed, 2);
    EXPECT_TRUE(Shark().GetComponent<PlayerLuminite>()->IsHornBladeActive());
    RunSeconds(1.1);
    // Shift is still held: the speed eases back by itself, while the ability goes off after the
    // key is released.
    EXPECT_EQ(dash->Speed, 1);
    InjectInput::KeyUp(Key::LeftShift);
    InjectInput::KeyUp(Key::D);
    EXPECT_TRUE(RunUntil([&] { return !dash->IsOn; }, 0.5));
}

}  // namespace
