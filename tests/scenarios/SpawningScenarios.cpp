/*
 * Tests spawners in live runs: what they bring, when it comes back, and what keeps them shut. A
 * typical test describes a spawner in YAML, adds it to an open sea near the shark, runs a few
 * frames and then reads the spawned objects and the spawner's state. The difference between a cull
 * and a kill runs through several of them: culled creatures return as soon as the shark does,
 * while killed ones have to wait out their respawn time or never return.
 */
#include <set>

#include "analytics/facade/TarvoAnalytics.h"
#include "creatures/ai/TypeAttributes.h"
#include "engine/render/Renderer.h"
#include "liveops/bosses/GiantCrabSpawnerData.h"
#include "run/eating/Edible.h"
#include "run/spawning/SpawnedObjectHelpers.h"
#include "run/spawning/SpawnerSetUp.h"
#include "run/spawning/TokenSpawnerManagers.h"
#include "services/device/DevicePerformanceManager.h"
#include "support/OpenWater.h"

namespace {

using State = Spawner::State;

constexpr Vector3 kFarAway{-150, 10, 0};
constexpr Vector3 kBehindShark{-9, 0, 0};
// Equal min and max fix the batch at three, so tests can compare exact counts. The 20 is the
// respawn time that the waits below are measured against, and the closing newline lets a test
// append further YAML keys.
const std::string kThreeBlobs = "extends: Spawners/Single\nwith: {creature: Blobfish, min: 3, max: 3, respawn: 20}\n";

void Kill(const Handle<SpawnedObject>& spawned) { SpawnerManager::KillObject(spawned->GetGameObject(), false); }

// Moves the shark far enough for everything spawned to be culled, checks that, then brings it back
// from x 60 to 0 in steps of one. The time this takes also counts towards a respawn that is under
// way.
void LeaveAndReturn(OpenWater& sea) {
    sea.MoveShark(kFarAway);
    RunSeconds(0.5);
    EXPECT_EQ(sea.Spawned().size(), 0u);
    // Swimming up, so that the spawner is seen in the ring between the two bounds.
    for (float x = 60; x >= 0; x -= 1) sea.MoveShark({x, 0, 0});
}

}  // namespace

TEST(SpawningScenario, TheCoastHasFoodInViewAtOnceAndSpawnersWithUsableNames) {
    Game game;
    game.StartRun();
    RunSeconds(1);
    game.Screenshot("first-meal");
    int inView = 0;
    for (const Handle<Edible>& edible : FindComponents<Edible>()) {
        // Each test adds 0 or 1: an edible counts when it is both inside the view and food for the
        // current shark type, so scenery and bigger creatures on screen don't help to reach five.
        inView +=
            GameCamera::screenWorldBoundsFast.Contains(edible->position()) && edible->CanBeEatenByPlayerSharkType();
    }
    EXPECT_GE(inView, 5);

    std::set<std::string> names;
    for (const Handle<Spawner>& spawner : SpawnerManager::Instance()->allSpawners()) {
        // insert() reports false in `second` for a name already in the set, so this fails on the
        // first duplicate and prints it.
        EXPECT_TRUE(names.insert(spawner->Name()).second) << spawner->Name();
        EXPECT_EQ(spawner->Name().find('|'), std::string::npos);
    }
    EXPECT_GT(names.size(), 100u);
}

TEST(SpawningScenario, CulledCreaturesComeBackAndEatenOnesOnlyAfterTheirTime) {
    OpenWater sea;
    const Handle<Spawner> spawner = sea.AddSpawner(kBehindShark, kThreeBlobs);
    RunFrames(3);
    ASSERT_EQ(sea.Spawned().size(), 3u);
    // A creature of a fresh batch isn't a restored one; the same flag turns true below for those
    // that come back after a cull.
    EXPECT_FALSE(sea.Spawned()[0]->restore());

    const Handle<SpawnedObject> first = sea.Spawned()[0];
    Kill(first);
    // The second kill of the same object must change nothing: 3 - 1 leaves 2 active, not 1.
    Kill(first);
    EXPECT_EQ(spawner->numActive(), 2);

    LeaveAndReturn(sea);
    // The two culled survivors return at once, but the eaten one doesn't come back with them.
    ASSERT_EQ(sea.Spawned().size(), 2u);
    EXPECT_TRUE(sea.Spawned()[0]->restore());

    for (const auto& spawned : sea.Spawned()) Kill(spawned);
    EXPECT_EQ(spawner->state(), State::waiting);
    const float eatenAt = GameLogic::GameTime;
    LeaveAndReturn(sea);
    // Guards the check that follows: within 16 seconds (20 * 0.8) the respawn can't be due yet.
    // Had the trip taken longer, an empty sea would prove nothing about waiting.
    ASSERT_LT(GameLogic::GameTime - eatenAt, 20 * 0.8f);
    EXPECT_EQ(sea.Spawned().size(), 0u);

    // 24 seconds take the wait past its end while the shark stays beside the spawner. The new
    // batch still holds off until the shark has left and come back.
    RunSeconds(20 * 1.2);
    EXPECT_EQ(sea.Spawned().size(), 0u) << "nothing appears in plain view";
    LeaveAndReturn(sea);
    ASSERT_EQ(sea.Spawned().size(), 3u);
    EXPECT_FALSE(sea.Spawned()[0]->restore());
}

TEST(SpawningScenario, GatesKeepSpawnersShut) {
    OpenWater sea;
    // Gives the m_permanentDelete gate a record to match. The recorded name carries the suffix
    // "(Clone)", which the name in the YAML below lacks.
    SpawnerManager::SetSpawnerPermanentlyDeleted("SP_Gone(Clone)");
    for (const char* gate :
         {"m_minSharkType: mako", "m_exclusiveSharkType: tiger", "m_dontSpawnWithShark: [reef]", "m_minCredits: 1",
          "m_randomSpawnPercent: 0", "m_spawnOnlyInGoldrush: true", "m_permanentDelete: true"}) {
        // Doubled braces print as one, so the gate "m_minCredits: 1" becomes "Spawner:
        // {m_minCredits: 1}".
        sea.AddSpawner(kBehindShark, kThreeBlobs + fmt::format("name: SP_Gone\nSpawner: {{{}}}", gate));
        RunFrames(3);
        EXPECT_EQ(sea.Spawned().size(), 0u) << gate;
    }
}

TEST(SpawningScenario, APermanentSpawnerIsRememberedOnceItsBatchIsEaten) {
    OpenWater sea;
    const Handle<Spawner> spawner = sea.AddSpawner(kBehindShark, kThreeBlobs + "Spawner: {m_permanentDelete: true}");
    RunFrames(3);
    for (const auto& spawned : sea.Spawned()) Kill(spawned);
    // An ordinary spawner would be waiting once its batch is eaten; this one is dead, and its name
    // is the whole of the record.
    EXPECT_EQ(spawner->state(), State::dead);
    EXPECT_EQ(SpawnerManager::GetPermanentDeletedSpawners(), spawner->Name());
}

TEST(SpawningScenario, WhatPopsInKeepsItsRealSize) {
    OpenWater sea;
    Tarvo::DevicePerformanceManager::Instance().SetDeviceQuality(Tarvo::DeviceQuality::High);
    sea.AddSpawner(kBehindShark,
                   "extends: Spawners/Single\nwith: {creature: PufferFish}\nSpawner: {m_scaleMin: 2, m_scaleMax: 2}");
    // Stops at the first frame with something spawned, because the growth can be seen only at its
    // start.
    ASSERT_TRUE(RunUntil([&] { return !sea.Spawned().empty(); }, 1));
    const Handle<Transform> puffer = sea.Spawned()[0]->GetTransform();
    // The scale is still under 0.5 here and must reach 2 within 0.7 seconds. Equal m_scaleMin and
    // m_scaleMax leave no random part in the final size.
    EXPECT_LT(puffer->LocalScale().x, 0.5f);
    RunSeconds(0.7);
    EXPECT_NEAR(puffer->LocalScale().x, 2, 1e-4f);
}

TEST(SpawningScenario, ACollectableTakesItsIdFromItsSpawnersVariant) {
    OpenWater sea;
    Content::Provide("resources/Tests/Look.yaml", "model: fish/tang");
    Content::Provide("resources/Tests/Collectable.yaml",
                     "TypeAttributes: {m_ID: collectableItem1}\n"
                     "Variant: {m_pickType: fromSpawner, m_variants: [res:Tests/Look, res:Tests/Look]}");
    // The id is the variant plus one: 1 gives item 2 and 14 gives item 15. Both 15 and -1 lie
    // outside the range and give item 1, which is also the id written in the asset.
    for (const auto& [variant, id] : {std::pair{1, "collectableItem2"},
                                      {14, "collectableItem15"},
                                      {15, "collectableItem1"},
                                      {-1, "collectableItem1"}}) {
        SCOPED_TRACE(variant);
        const Handle<Spawner> spawner =
            sea.AddSpawner(kBehindShark, fmt::format("Spawner: {{m_spawnObject: res:Tests/Collectable, "
                                                     "m_overrideVariant: true, m_overrideVariantValue: {}}}",
                                                     variant));
        RunFrames(3);
        EXPECT_EQ(spawner->m_spawnedObject->GetComponent<TypeAttributes>()->m_ID, id);
        // The asset lists two looks, yet every variant here, even 14 or -1, must show exactly one
        // model.
        EXPECT_EQ(spawner->m_spawnedObject->GetComponentsInChildren<Renderer>().size(), 1u);
    }
}

TEST(SpawningScenario, ASwapCountsAsACullAndTheEndOfAnObjectsTimeOfDayAsAKill) {
    OpenWater sea;
    Content::Provide("resources/Tests/Moth.yaml",
                     "model: fish/tang\nSpawnedObjectPhaseDayController: {m_phaseDayNeeded: Night}");
    Content::Provide("resources/Tests/Pupa.yaml", "SpawnedObjectSwapper: {m_swapObject: \"res:Tests/Moth\"}");
    const Handle<Spawner> spawner = sea.AddSpawner({5, 0, 0}, "Spawner: {m_spawnObject: \"res:Tests/Pupa\"}");
    ASSERT_TRUE(RunUntil([] { return FindComponent<SpawnedObjectPhaseDayController>() != nullptr; }, 1));
    const auto moth = FindComponent<SpawnedObjectPhaseDayController>();
    // The swapped-out pupa is counted as sleeping, as a culled creature would be, and the moth in
    // its place belongs to the same spawner.
    EXPECT_EQ(spawner->numSleeping(), 1);
    EXPECT_EQ(moth->GetComponent<SpawnedObject>()->spawner(), spawner);

    moth->OnPhaseDayChanged(DayState::Morning);
    RunSeconds(0.4);
    // Night returns 0.4 seconds after the moth was told to go, and this must not save it.
    moth->OnPhaseDayChanged(DayState::Night);
    RunSeconds(0.2);
    EXPECT_FALSE(moth);
    // Still 1, from the swap: a moth that was culled rather than killed would have made it 2.
    EXPECT_EQ(spawner->numSleeping(), 1);
}

TEST(SpawningScenario, OnlyTheNextGiantCrabLives) {
    OpenWater sea;
    using enum GiantCrabType;
    struct Case {
        GiantCrabType lastKilled, crab;
        State state;
    };
    // A crab waits to spawn if it follows the last one killed, as large follows medium. A repeat
    // is dead, except for largeFinal, which follows itself; with none killed yet, large is out of
    // turn.
    for (const auto [lastKilled, crab, state] : {Case{medium, large, State::waiting},
                                                 {medium, medium, State::dead},
                                                 {largeFinal, largeFinal, State::waiting},
                                                 {none, large, State::dead}}) {
        GiantCrabSpawnerData::ms_lastKilledType = lastKilled;
        const std::string yaml = "GiantCrabSpawnerData: {m_crabType: " + EnumName(crab) + "}\nGiantCrabSpawner: {}";
        EXPECT_EQ(sea.AddSpawner(kFarAway, yaml)->state(), state) << yaml;
    }
}

TEST(SpawningScenario, ATokenAppearsOnlyAtAnIdleSpawnerAheadAndOffScreen) {
    OpenWater sea;
    // Two units past the side of the view: a view 40 wide gives 22.
    const float edge = GameCamera::screenWorldBoundsFast.w() / 2 + 2;
    std::string yaml =
        "DAZ2024BatterySpawnerManager: {m_batteriesSpawners: [Ahead, Behind, InView, Dead, Busy]}\nchildren:\n";
    // Each of the others differs from Ahead in one point: Behind is mirrored, InView is only 5
    // away, and Dead and Busy share Ahead's place but get another state below. A wrong candidate
    // thus names the rule that failed.
    for (const auto& [name, x] :
         {std::pair{"Ahead", edge}, {"Behind", -edge}, {"InView", 5}, {"Dead", edge}, {"Busy", edge}}) {
        yaml += fmt::format("  {}: {{position: [{}, {}, 0], Spawner: {{m_randomSpawnRadius: 0}}}}\n", name,
                            sea.kHome.x + x, sea.kHome.y);
    }
    const Tree tree(yaml);
    tree.Get<Spawner>("Dead")->SetState(State::dead);
    tree.Get<Spawner>("Busy")->SetState(State::active);
    RunFrames(2);
    EXPECT_EQ(tree.Get<TokenSpawnerManager>()->FindCandidates(), std::vector{tree.Get<Spawner>("Ahead")});
}

TEST(SpawningScenario, AnEventGetsNoMoreCollectablesThanThereAreSpawners) {
    OpenWater sea;
    TarvoAnalytics::m_GameLoopCount = 2;
    const Tree tree(R"(
LiveEventCollectablesSpawnerManager: {m_liveEventCollectablesSpawner: [A, B, C]}
children: {A: {active: false, Spawner: {}}, B: {active: false, Spawner: {}}, C: {active: false, Spawner: {}}})");
    const auto manager = tree.Get<LiveEventCollectablesSpawnerManager>();
    // Asks for five with three spawners to hand: all three come on, and the surplus is dropped.
    manager->ActivateSpawners(5, nullptr);
    EXPECT_EQ(tree.root->GetComponentsInChildren<Spawner>().size(), 3u);
    // B has index 1 in the list, so 0 and 2 stay active. They are compared as sets because their
    // order doesn't matter.
    manager->CollectableCollected(tree.Get<Spawner>("B"));
    EXPECT_EQ(std::set(manager->mSpawnersActive.begin(), manager->mSpawnersActive.end()), std::set({0, 2}));
}
