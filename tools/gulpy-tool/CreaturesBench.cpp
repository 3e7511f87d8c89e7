#include "Tool.h"
#include "app/boot/Rozu.h"
#include "app/flow/FlowManager.h"
#include "engine/core/Frame.h"
#include "engine/core/Random.h"
#include "engine/resources/Resources.h"
#include "engine/ui/controls/Button.h"
#include "main/Startup.h"
#include "run/player/Player.h"
#include "run/spawning/SpawnedObject.h"
#include "run/spawning/Spawner.h"
#include "run/spawning/SpawnerManager.h"
#include "run/state/GameCamera.h"
#include "run/state/GameLogic.h"
#include "ui/framework/PopupManager.h"

namespace {

constexpr Vector3 kOpenWater{260, -25, 0};
constexpr int kShoals = 16;
constexpr int kShoalSize = 10;
constexpr const char* kLoners[] = {"Cod",       "Tuna",           "Turtle",   "Jellyfish1",
                                   "Barracuda", "EnemySharkReef", "Lionfish", "Angler"};
constexpr int kLonersOfAKind = 6;  // a few get eaten, and 200 must be left
constexpr int kMostFramesToStart = 5000;

void RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) RunFrame();
}

bool IsIn(FlowManager::EState state) {
    return Rozu::_FlowManager && Rozu::_FlowManager->State == state && Rozu::_FlowManager->mNewFLowStateIsReady;
}

void StartRun() {
    startup::Begin({.seed = 1, .headless = true});
    startup::LoadFirstScene();
    for (int frame = 0; !IsIn(FlowManager::EState::InGame); frame += 30) {
        if (frame > kMostFramesToStart) throw StateError("The run did not start");
        const Handle<GameObject> play = IsIn(FlowManager::EState::InFrontEnd) ? GameObject::Find("BtnPlay") : nullptr;
        if (play) play->GetComponent<Button>()->Click();
        RunFrames(30);
    }
    RunFrames(60);
    if (const auto popup = PopupManager::Instance()->GetCurrentPopup()) popup->Close(ECloseAction::PopupXButton);
}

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
    const Vector3 place = kOpenWater + ToVector3(Random::InsideUnitCircle() * Vector2(10, 5));
    const Handle<Spawner> spawner = Instantiate(Resources::Load<Spawner>(kind), place, kIdentity);
    spawner->m_spawnObject = Resources::Load<GameObject>("Prefabs/Creatures/PF_" + creature);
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
    SpawnerManager::Instance()->CreateSpawnerGrid();
    RunFrames(120);
    const double fullFrame = tool::SecondsPerCall(RunFrame, 60, 20);

    bench.Report("live creatures", static_cast<double>(FindComponents<SpawnedObject>().size()), "");
    bench.Report("frame of an empty sea", emptyFrame * 1e3, "ms");
    bench.Report("frame with the creatures", fullFrame * 1e3, "ms");
    bench.Report("allocations in that frame", tool::AllocationsIn(RunFrame), "");

    const Handle<GameObject> sardine = Resources::Load<GameObject>("Prefabs/Creatures/PF_Sardine");
    const auto spawn = [&] {
        SpawnerManager::KillObject(SpawnerManager::Spawn(sardine, nullptr, kOpenWater, kIdentity));
    };
    bench.Report("spawning one", tool::SecondsPerCall(spawn, 20) * 1e6, "us");
}
