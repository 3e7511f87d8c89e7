/*
 * Sets up a sea with known contents inside a run and times single frames of it. A run must be
 * under way, because clearing works on the current player and game camera. Babies and lightning
 * are then added round a point of the caller's choice. The timing helpers keep no state: the
 * caller gathers the frame times and asks for a percentile.
 */
#include "BenchSea.h"

#include <algorithm>
#include <chrono>

#include "BenchGame.h"
#include "engine/core/Frame.h"
#include "engine/core/Random.h"
#include "engine/resources/Resources.h"
#include "run/player/Player.h"
#include "run/spawning/SpawnedObject.h"
#include "run/spawning/Spawner.h"
#include "run/spawning/SpawnerManager.h"
#include "run/state/GameCamera.h"
#include "run/state/GameLogic.h"
#include "sharks/abilities/LightningController.h"
#include "sharks/abilities/LightningRainAbility.h"

namespace tool {

void ClearTheSea(engine::Vector3 where, int settleFrames) {
    // The spawners go as well as their creatures, or they could refill the sea during the settling
    // frames.
    for (const auto& spawner : engine::FindComponents<Spawner>()) Destroy(spawner->GetGameObject());
    for (const auto& spawned : engine::FindComponents<SpawnedObject>()) Destroy(spawned->GetGameObject());
    Tarvo::Player& shark = *GameLogic::player();
    shark.m_healthDrainPerSecond = 0;
    shark.m_incomingDamageScale = 0;
    shark.SetSharkCanMove(false);
    shark.GetTransform()->SetPosition(where);
    GameLogic::gameCamera()->Snap();
    RunFrames(settleFrames);
}

void BringBabies(engine::Vector3 where, int count) {
    const Handle<GameObject> baby = Resources::Load<GameObject>("Prefabs/Accessories/PF_BabyReef");
    for (int i = 0; i < count; ++i) {
        SpawnerManager::Spawn(baby, nullptr, where + engine::Vector3(Random::Range(-4.0f, 4.0f), 2, 0), kIdentity);
    }
}

void StartLightningRain(engine::Vector3 where) {
    const Handle<GameObject> rain = GameObject::Create("LightningRain");
    rain->GetTransform()->SetPosition(where);
    const auto ability = rain->AddComponent<LightningRainAbility>();
    ability->m_lightningPrefab = Resources::Load<LightningController>("Effects/Lightning/Bolt");
    ability->m_duration = kInfinity;
    // The prefab and the duration are set before this frame, so the new component has them when it
    // first runs, ahead of its activation.
    RunFrames(1);
    ability->OnActivateAbility();
}

double SimulatedMilliseconds() {
    const auto start = std::chrono::steady_clock::now();
    engine::RunFrame();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Percentile(std::vector<double> values, int percent) {
    std::ranges::sort(values);
    // The index rounds down: for 10 values and 95 percent, 9 * 95 / 100 gives 8, the ninth
    // smallest. The list must hold at least one value.
    return values[(values.size() - 1) * percent / 100];
}

}  // namespace tool
