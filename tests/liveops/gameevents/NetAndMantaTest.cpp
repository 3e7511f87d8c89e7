/*
 * Builds the fishing boat, the mission spawners and the lost mermaid in open water, plays events
 * on them and checks what their components report. The boat tests hinge on one order: the net must
 * take five counted rams, burst and go before the hull counts any ram of its own. Rams come either
 * from direct TakeHit calls or from the shark, steered with injected keys. Frames or seconds are
 * run between steps so that start-up, the waits between rams and the delayed removal can take
 * place.
 */
#include "creatures/ai/AIGenericFish.h"
#include "engine/input/InjectInput.h"
#include "engine/physics/RigidBody.h"
#include "engine/resources/Resources.h"
#include "liveops/gameevents/AIFishermanBoss.h"
#include "liveops/gameevents/AIManta.h"
#include "liveops/gameevents/DAZ2023SpawnersController.h"
#include "liveops/gameevents/GameConditions.h"
#include "liveops/gameevents/GameEventManager.h"
#include "liveops/gameevents/GameEventsManagersController.h"
#include "liveops/gameevents/MantaTriviaTokenSpawner.h"
#include "liveops/gameevents/NetHitsCounter.h"
#include "run/spawning/SpawnerManager.h"
#include "support/GameEventRecords.h"
#include "support/LoneShark.h"
#include "support/Trees.h"

namespace {

using NetAndManta = LoneShark;

// Counts the fish of the whole scene, not just a net's catch, so a test takes the number
// beforehand and compares the difference.
int FishAlive() { return static_cast<int>(FindComponents<AIGenericFish>().size()); }

/// A boat with its net, the fisherman and a harpooner. Its waits between rams are cut to a fraction of a second.
constexpr const char* kFishingBoat = R"(
RigidBody: {isKinematic: true, useGravity: false}
BoxCollider: {size: [6, 2, 2]}
EnemyHitsCounter: {m_waitToNextHit: 0.2}
children:
  Net:
    RigidBody: {isKinematic: true, useGravity: false}
    BoxCollider: {size: [1, 4, 2]}
    position: [-4, -3, 0]
    NetHitsCounter: {m_timeToNextHit: 0.2, m_mantaPrefab: [res:Prefabs/Creatures/PF_Cod, res:Prefabs/Creatures/PF_Cod], m_spawns: {min: 3, max: 3}}
  Fisherman:
    position: [1, 1.5, 0]
    RigidBody: {isKinematic: true, useGravity: false}
    SphereCollider: {radius: 0.5}
    AIFishermanBoss: {}
)";

}  // namespace

// The catch is tied to the burst, not to the net's destruction: one ram leaves the net far from
// bursting, and removing it then adds no fish. The hull stays closed too, so a missing net alone
// does not open the boat to rams.
TEST_F(NetAndManta, ANetThatGoesBeforeItBurstsFreesNothing) {
    const Tree boat(kFishingBoat);
    boat.root->GetTransform()->SetPosition(kOpenWater + Vector3(40, 0, 0));
    RunFrames(2);
    const Handle<NetHitsCounter> net = boat.Get<NetHitsCounter>("Net");
    net->TakeHit(net->GetTransform()->Position());
    // Taken after the ram, so the comparison covers nothing but the effect of the removal.
    const int fish = FishAlive();
    Destroy(net->GetGameObject());  // culled, or unloaded with the level
    RunFrames(3);
    EXPECT_EQ(FishAlive(), fish);
    EXPECT_FALSE(boat.Get<EnemyHitsCounter>()->CanBeHit());
}

TEST_F(NetAndManta, TheNetBurstsAfterFiveRamsAndTheBoatBreaksAfterFiveMore) {
    const Tree boat(kFishingBoat);
    boat.root->GetTransform()->SetPosition(kOpenWater + Vector3(40, 0, 0));
    RunFrames(2);
    const Handle<NetHitsCounter> net = boat.Get<NetHitsCounter>("Net");
    const Handle<EnemyHitsCounter> hull = boat.Get<EnemyHitsCounter>();
    const Handle<AIFishermanBoss> fisherman = boat.Get<AIFishermanBoss>("Fisherman");
    const int fish = FishAlive();
    const Vector3 at = net->GetTransform()->Position();
    net->TakeHit(at);
    // No time has run since the first ram, so this one falls inside the net's 0.2 second wait and
    // the count stays at 1.
    net->TakeHit(at);  // too soon after the first
    EXPECT_EQ(net->CurrentHits(), 1);
    hull->TakeHit(at);
    EXPECT_EQ(hull->HitsDone(), 0) << "the boat waits behind its net";
    // Starts at 2 because one ram is already counted. Each pass first runs 0.25 seconds, just over
    // the 0.2 second wait, so these four rams bring the count to five.
    for (int ram = 2; ram <= 5; ++ram) {
        RunSeconds(0.25);
        net->TakeHit(at);
    }
    ASSERT_TRUE(net->Burst());
    RunSeconds(2.1);
    EXPECT_FALSE(net) << "gone two seconds after it burst";
    // The smallest and largest spawn counts are both 3, so the burst adds exactly three fish,
    // whichever of the two identical prefab entries is used.
    EXPECT_EQ(FishAlive(), fish + 3);

    for (int ram = 1; ram <= 5; ++ram) {
        // On the first pass this shows that the burst net has opened the hull; on later ones, that
        // 0.25 seconds outlasts the hull's own 0.2 second wait.
        ASSERT_TRUE(hull->CanBeHit()) << ram;
        hull->TakeHit(hull->GetTransform()->Position());
        RunSeconds(0.25);
    }
    // The fisherman has to outlive the broken boat, and the lines below go through his handle.
    ASSERT_TRUE(fisherman);
    EXPECT_FALSE(fisherman->GetTransform()->Parent()) << "thrown out of the boat";
    EXPECT_EQ(fisherman->state(), AI::State::wander) << "thrown into the water, where he floats";
}

TEST_F(NetAndManta, ASharkThatBoostsIntoTheNetAndThenTheBoatCountsARamOnEach) {
    Shark().IsGodMode = true;
    const Handle<GameObject> boat = SpawnerManager::Spawn(
        Resources::Load<GameObject>("Prefabs/Creatures/PF_SmugglerBoat"), nullptr, {14, 0, 0}, kIdentity);
    const Handle<NetHitsCounter> net = boat->GetComponentInChildren<NetHitsCounter>();
    const Handle<EnemyHitsCounter> hull = boat->GetComponent<EnemyHitsCounter>();
    PutAt({5, -4.4f, 0});  // level with the middle of the net, 7 units short of it
    RunFrames(2);
    // Sets the boost to 100, holds right and boost until the condition is met or 3 seconds pass,
    // and reports which it was. Both keys are released either way, so the shark does not keep
    // dashing through the steps that follow.
    const auto boostRightUntil = [&](const auto& done) {
        Shark().SetBoostPower(100);
        InjectInput::KeyDown(Key::RightArrow);
        InjectInput::KeyDown(Key::LeftShift);
        const bool hit = RunUntil(done, 3);
        InjectInput::KeyUp(Key::LeftShift);
        InjectInput::KeyUp(Key::RightArrow);
        return hit;
    };
    EXPECT_TRUE(boostRightUntil([&] { return net->CurrentHits() == 1; }));

    // One ram by contact is enough to prove the collision, so the other four are direct calls.
    // This boat comes from the shipped prefab, without the shortened waits of kFishingBoat, hence
    // 5.1 seconds between rams.
    for (int ram = 2; ram <= 5; ++ram) {
        RunSeconds(5.1);
        net->TakeHit(net->GetTransform()->Position());
    }
    // Waits for the net's object to go as well as for the hull to open, so that the second dash is
    // counted by the hull.
    ASSERT_TRUE(RunUntil([&] { return !net && hull->CanBeHit(); }, 8));
    // The same starting x as before, but at height 0, where the boat was spawned, so the dash now
    // runs into the hull.
    PutAt({5, 0, 0});
    RunFrames(2);
    EXPECT_TRUE(boostRightUntil([&] { return hull->HitsDone() == 1; }));
}

// All three spawn points start inactive. The first mission has two candidates, Near at x 10 and
// Far at x 30, and must take Far.
TEST_F(NetAndManta, TheMissionsSpawnPointIsTheFarthestAndOnlyOneIsOn) {
    const Tree level(R"(
DAZ2023SpawnersController: {m_manta1Spawners: [Near, Far], m_boss1Spawners: [Boss], m_manta2Spawners: [], m_boss2Spawners: []}
children:
  Near: {active: false, position: [10, 0, 0], children: {SP: {extends: Spawners/Single, with: {creature: Cod}}}}
  Far: {active: false, position: [30, 0, 0], children: {SP: {extends: Spawners/Single, with: {creature: Cod}}}}
  Boss: {active: false, position: [20, 0, 0], children: {SP: {extends: Spawners/Single, with: {creature: Cod}}}}
)");
    level.root->GetTransform()->SetPosition(kOpenWater);
    RunFrames(2);
    const Handle<DAZ2023SpawnersController> spawners = DAZ2023SpawnersController::Instance();
    ASSERT_TRUE(spawners);
    // A mission name that matches no list leaves the controller without a current spawner.
    spawners->ActivateSpawner("nobody");
    EXPECT_FALSE(spawners->CurrentActiveSpawner());

    spawners->ActivateSpawner("mermaid1");
    ASSERT_TRUE(spawners->CurrentActiveSpawner());
    EXPECT_EQ(spawners->CurrentActiveSpawner()->Name(), "Far");
    EXPECT_TRUE(spawners->CurrentActiveSpawner()->ActiveSelf());

    // Moving on to a mission of another list must also switch the previous point off, which the
    // check on Far shows.
    spawners->ActivateSpawner("evilWitchState1");
    EXPECT_EQ(spawners->CurrentActiveSpawner()->Name(), "Boss");
    EXPECT_FALSE(level.root->GetTransform()->Find("Far")->GetGameObject()->ActiveSelf());
}

TEST_F(NetAndManta, ATipTokenSpawnerWithoutAStoryRemovesItself) {
    // Cleared before the spawner is created, so it finds no event manager when it starts.
    GameEventsManagersController::Instance()->GameEventManager = nullptr;
    const Tree spawner("MantaTriviaTokenSpawner: {m_tipIndex: 0}");
    RunFrames(2);
    EXPECT_FALSE(spawner.root);
}

TEST_F(NetAndManta, ALostMermaidFollowsTheSharkToTheSafeAreaAndTheStoryHearsOfIt) {
    const Tree story("extends: GamePrefabs/SpawnerGroups/DAZ_2023/SPG_DAZ2023_Halloween");
    story.root->GetTransform()->SetPosition(kOpenWater + Vector3(40, 0, 0));
    // Set up before the mermaid reaches the area, so that it is already waiting for "mermaid1"
    // when she is rescued.
    const Ref<GameConditionSavedFriend> saved = New<GameConditionSavedFriend>();
    saved->SetParameters({Value("mermaid1")});
    const Handle<AIManta> mermaid =
        SpawnerManager::Spawn(Resources::Load<GameObject>("Prefabs/Creatures/PF_LostMermaid"), nullptr,
                              Shark().position() + Vector3(3, 0, 0), kIdentity)
            ->GetComponent<AIManta>();
    RunFrames(3);
    EXPECT_EQ(mermaid->state(), AIManta::State::FollowPlayer) << "the shark came near";

    const Handle<Transform> area = story.root->GetTransform()->Find("SafeMantaArea");
    // Places her body straight in the area; the state then has up to two seconds to change.
    mermaid->GetComponent<RigidBody>()->SetPosition(area->Position());  // as the shark leads her in
    ASSERT_TRUE(RunUntil([&] { return mermaid->state() == AIManta::State::InSafeZone; }, 2));
    EXPECT_TRUE(saved->IsConditionCompleted());
    // The condition was made by hand outside the story's tree, so the test ends it by hand as
    // well.
    saved->Destroy();
}
