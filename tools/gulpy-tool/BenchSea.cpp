#include "BenchSea.h"

#include <algorithm>
#include <chrono>

#include "BenchGame.h"
#include "engine/core/Frame.h"
#include "run/player/Player.h"
#include "run/spawning/SpawnedObject.h"
#include "run/spawning/Spawner.h"
#include "run/state/GameCamera.h"
#include "run/state/GameLogic.h"

namespace tool {

void ClearTheSea(engine::Vector3 where, int settleFrames) {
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

double SimulatedMilliseconds() {
    const auto start = std::chrono::steady_clock::now();
    engine::RunFrame();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Percentile(std::vector<double> values, int percent) {
    std::ranges::sort(values);
    return values[(values.size() - 1) * percent / 100];
}

}  // namespace tool
