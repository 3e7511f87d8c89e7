// A run's frames, simulated without drawing, with the laser hat worn and a fire aura burning through a gold rush
// among the creatures.

#include <chrono>

#include "BenchGame.h"
#include "Tool.h"
#include "engine/core/Frame.h"
#include "engine/core/Random.h"
#include "engine/resources/Resources.h"
#include "run/eating/Edible.h"
#include "run/player/Player.h"
#include "run/spawning/SpawnedObject.h"
#include "run/spawning/Spawner.h"
#include "run/spawning/SpawnerManager.h"
#include "run/state/GameCamera.h"
#include "run/state/GameLogic.h"
#include "sharks/equipment/LaserBolt.h"
#include "sharks/equipment/LaserHat.h"
#include "sharks/powerups/PowerUpAbilityAura.h"
#include "sharks/powerups/PowerUpsManager.h"

namespace {

constexpr Vector3 kAuraWater{260, -25, 0};
constexpr int kAuraCreatures = 60;
constexpr const char* kAuraPrey[] = {"Tang", "Lanternfish", "Cod", "Tuna", "Turtle", "Barracuda", "Jellyfish1"};
constexpr int kAuraWarmUpFrames = 120;
constexpr int kAuraMeasuredFrames = 1200;

double AuraPercentile(std::vector<double> values, int percent) {
    std::ranges::sort(values);
    return values[(values.size() - 1) * percent / 100];
}

bool IsAuraPrey(const Handle<Edible>& edible) { return !edible->isDying() && !edible->GetComponent<Tarvo::Player>(); }

/// Makes up for the creatures that burn, so that the frames that are timed always have 60 about. The new ones come in
/// from beyond the aura's reach, as they would while the shark swims through a shoal.
void RefillTheSea() {
    auto alive = std::ranges::count_if(FindComponents<Edible>(), IsAuraPrey);
    for (; alive < kAuraCreatures; ++alive) {
        const char* kind = kAuraPrey[Random::Range(0, static_cast<int>(std::size(kAuraPrey)))];
        const Vector2 way = Normalized(Random::InsideUnitCircle() + Vector2(0.01f, 0));
        const Vector3 place = kAuraWater + ToVector3(way * Vector2(12, 6) * Random::Range(0.5f, 1.0f));
        SpawnerManager::Spawn(Resources::Load<GameObject>(std::string("Prefabs/Creatures/PF_") + kind), nullptr, place,
                              kIdentity);
    }
}

void EmptyTheSea() {
    for (const auto& spawner : FindComponents<Spawner>()) Destroy(spawner->GetGameObject());
    for (const auto& spawned : FindComponents<SpawnedObject>()) Destroy(spawned->GetGameObject());
    Tarvo::Player& shark = *GameLogic::player();
    shark.m_healthDrainPerSecond = 0;
    shark.m_incomingDamageScale = 0;
    shark.SetSharkCanMove(false);
    shark.GetTransform()->SetPosition(kAuraWater);
    GameLogic::gameCamera()->Snap();
    tool::RunFrames(kAuraWarmUpFrames);
}

/// The hat and the aura as the popup lends them: through the power-ups manager and the shipped offers.
void TakeTheHatAndTheAura() {
    PowerUpsManager& powerUps = *PowerUpsManager::Instance();
    powerUps.ApplySelectedPowerUps(
        {powerUps.GetPowerUpTransaction("T_LaserHat_Coins"), powerUps.GetPowerUpTransaction("T_FireAura_Gems")});
    tool::RunFrames(1);
    Tarvo::Player& shark = *GameLogic::player();
    shark.m_goldRushDuration = kInfinity;
    shark.IsGoldRush = true;
    shark.SetSharkCanMove(true);  // a shark that cannot move cannot fire either
}

double SimulatedAuraMilliseconds() {
    const auto start = std::chrono::steady_clock::now();
    RunFrame();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

// The laser hat firing and a fire aura burning through an endless gold rush, among 60 creatures made up for as
// they burn.
BENCH("power-ups") {
    tool::StartRun();
    EmptyTheSea();
    RefillTheSea();
    tool::RunFrames(kAuraWarmUpFrames);
    TakeTheHatAndTheAura();
    tool::RunFrames(kAuraWarmUpFrames);

    std::vector<double> frames;
    double creatures = 0;
    double bolts = 0;
    int burning = 0;
    for (int frame = 0; frame < kAuraMeasuredFrames; ++frame) {
        RefillTheSea();
        creatures += static_cast<double>(std::ranges::count_if(FindComponents<Edible>(), IsAuraPrey));
        frames.push_back(SimulatedAuraMilliseconds());
        bolts += static_cast<double>(FindComponents<LaserBolt>().size());
        const auto aura = GameLogic::player()->GetComponent<PowerUpAbilityAura>();
        burning += aura && aura->m_isPlaying ? 1 : 0;
    }
    bench.Report("live creatures", creatures / kAuraMeasuredFrames, "");
    bench.Report("bolts in flight", bolts / kAuraMeasuredFrames, "");
    bench.Report("frames the aura burned", burning, "");
    bench.Report("hat worn", GameLogic::player()->GetComponentInChildren<LaserHat>() ? 1 : 0, "");
    bench.Report("sim_ms_p50", AuraPercentile(frames, 50), "ms");
    bench.Report("sim_ms_p90", AuraPercentile(frames, 90), "ms");
    bench.Report("sim_ms_p99", AuraPercentile(frames, 99), "ms");
}
