/*
 * Measures frames of a run with an empty sea and then with a crowded one, so that the difference
 * shows what the creatures cost. The sea is cleared first, and spawners placed round the shark
 * then fill it. The count of live creatures is taken after the timed frames, so it shows how many
 * were left. Last comes the cost of a single spawn.
 */
#include "BenchGame.h"
#include "Tool.h"
#include "app/boot/Rozu.h"
#include "engine/core/Frame.h"
#include "engine/core/Random.h"
#include "engine/resources/Resources.h"
#include "run/player/Player.h"
#include "run/spawning/SpawnedObject.h"
#include "run/spawning/Spawner.h"
#include "run/spawning/SpawnerManager.h"
#include "run/state/GameCamera.h"
#include "run/state/GameLogic.h"

namespace {

constexpr Vector3 kOpenWater{260, -25, 0};
// The shoals make 16 * 10 = 160 fish and the eight kinds of loner 8 * 6 = 48, 208 in all, so eight
// can be lost before fewer than 200 remain.
constexpr int kShoals = 16;
constexpr int kShoalSize = 10;
constexpr const char* kLoners[] = {"Cod",       "Tuna",           "Turtle",   "Jellyfish1",
                                   "Barracuda", "EnemySharkReef", "Lionfish", "Angler"};
constexpr int kLonersOfAKind = 6;  // a few get eaten, and 200 must be left

using tool::RunFrames;
using tool::StartRun;

/// Leaves a shark that neither eats nor is eaten alone in open water.
void ClearTheSea() {
    for (const auto& spawner : FindComponents<Spawner>()) Destroy(spawner->GetGameObject());
    for (const auto& spawned : FindComponents<SpawnedObject>()) Destroy(spawned->GetGameObject());
    Tarvo::Player& shark = *GameLogic::player();
    shark.m_healthDrainPerSecond = 0;
    shark.SetSharkCanMove(false);
    shark.GetTransform()->SetPosition(kOpenWater);
    GameLogic::gameCamera()->Snap();
    RunFrames(120);
}

void AddSpawner(const char* kind, const std::string& creature, int count) {
    // Scatters the spawners over an ellipse round the shark, with x from 250 to 270 and y from -30
    // to -20.
    const Vector3 place = kOpenWater + ToVector3(Random::InsideUnitCircle() * Vector2(10, 5));
    const Handle<Spawner> spawner = Instantiate(Resources::Load<Spawner>(kind), place, kIdentity);
    spawner->m_spawnObject = Resources::Load<GameObject>("Prefabs/Creatures/PF_" + creature);
    // Equal limits fix the number spawned, so runs can be compared.
    spawner->m_minSpawn = spawner->m_maxSpawn = count;
}

}  // namespace

// Whole frames of a real run, without drawing, with every creature on screen.
BENCH("creatures") {
    StartRun();
    ClearTheSea();
    const double emptyFrame = tool::SecondsPerCall(RunFrame, 60);

    for (int i = 0; i < kShoals; ++i) AddSpawner("Spawners/Shoal", i % 2 ? "Tang" : "Lanternfish", kShoalSize);
    for (const char* creature : kLoners) AddSpawner("Spawners/Single", creature, kLonersOfAKind);
    // Built once all the spawners are in place, so that it can take in every one.
    SpawnerManager::Instance()->CreateSpawnerGrid();
    RunFrames(120);
    const double fullFrame = tool::SecondsPerCall(RunFrame, 60, 20);

    bench.Report("live creatures", static_cast<double>(FindComponents<SpawnedObject>().size()), "");
    bench.Report("frame of an empty sea", emptyFrame * 1e3, "ms");
    bench.Report("frame with the creatures", fullFrame * 1e3, "ms");
    bench.Report("allocations in that frame", tool::AllocationsIn(RunFrame), "");

    const Handle<GameObject> sardine = Resources::Load<GameObject>("Prefabs/Creatures/PF_Sardine");
    const auto spawn = [&] {
        // Each creature is killed at once so that they do not pile up; the figure therefore covers
        // a spawn and a kill. The prefab is loaded outside the timed call.
        SpawnerManager::KillObject(SpawnerManager::Spawn(sardine, nullptr, kOpenWater, kIdentity));
    };
    bench.Report("spawning one", tool::SecondsPerCall(spawn, 20) * 1e6, "us");
}
