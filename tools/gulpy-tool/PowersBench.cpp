// A run's frames, simulated without drawing, with baby sharks along and the sharks' powers at work among the creatures.

#include "BenchGame.h"
#include "BenchSea.h"
#include "Tool.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Frame.h"
#include "engine/core/Random.h"
#include "engine/resources/Resources.h"
#include "run/abilities/FlamethrowerAbility.h"
#include "run/eating/Edible.h"
#include "run/player/Player.h"
#include "run/spawning/SpawnedObject.h"
#include "run/spawning/Spawner.h"
#include "run/spawning/SpawnerManager.h"
#include "run/state/GameCamera.h"
#include "run/state/GameLogic.h"
#include "sharks/abilities/LightningController.h"
#include "sharks/abilities/LightningRainAbility.h"
#include "sharks/abilities/TriggerKillEnemies.h"
#include "sharks/companions/BabyShark.h"

namespace {

constexpr Vector3 kOpenWater{260, -25, 0};
constexpr int kBabies = 5;
constexpr int kCreatures = 60;
constexpr int kWarmUpFrames = 120;
constexpr int kLashFrames = 24;  // out of a whip's cycle of 36, as the kraken's lash clip has it
constexpr int kMeasuredFrames = 1200;

bool IsPrey(const Handle<Edible>& edible) {
    return !edible->isDying() && !edible->GetComponent<BabyShark>() && !edible->GetComponent<Tarvo::Player>();
}

/// Makes up for the creatures that the powers killed, so that the frames that are timed always have 60 about.
void KeepTheSeaFull() {
    auto alive = std::ranges::count_if(FindComponents<Edible>(), IsPrey);
    for (; alive < kCreatures; ++alive) {
        const char* kind = tool::kSeaCreatures[Random::Range(0, static_cast<int>(std::size(tool::kSeaCreatures)))];
        const Vector3 place = kOpenWater + ToVector3(Random::InsideUnitCircle() * Vector2(12, 6));
        SpawnerManager::Spawn(Resources::Load<GameObject>(std::string("Prefabs/Creatures/PF_") + kind), nullptr, place,
                              kIdentity);
    }
}

int BoltsStriking() {
    const auto controllers = FindComponents<LightningController>();
    return static_cast<int>(std::ranges::count_if(controllers, [](const auto& bolt) { return bolt->IsPlaying; }));
}

/// The kraken's whips, as their reach lashes in the run: the kill trigger of its template, under the shark, on for two
/// thirds of each cycle.
Handle<GameObject> AddWhips() {
    Tarvo::Player& shark = *GameLogic::player();
    const Handle<GameObject> whips =
        Instantiate(Resources::Load<GameObject>("Prefabs/Sharks/Parts/KillReach"), shark.GetTransform());
    whips->GetTransform()->SetLocalScale(Vector3(2.2f));
    whips->GetComponent<TriggerKillEnemies>()->causeOfDeath = DeathCause::Whip;
    return whips;
}

void StartPowers() {
    Tarvo::Player& shark = *GameLogic::player();
    tool::StartLightningRain(kOpenWater);

    const Handle<GameObject> breath = GameObject::Create("Breath", shark.GetTransform());
    breath->SetActive(false);  // wakes once it has its sound
    const auto flame = breath->AddComponent<Tarvo::FlamethrowerAbility>();
    flame->m_flamingSfx = breath->AddComponent<AudioSource>();
    breath->SetActive(true);
    tool::RunFrames(1);
    flame->SetAbility(true);
}

}  // namespace

// Five baby sharks along, the lightning rain, the whips and a breath among 60 creatures, made up for as they die.
BENCH("powers") {
    tool::StartRun();
    tool::ClearTheSea(kOpenWater, kWarmUpFrames);
    KeepTheSeaFull();
    tool::BringBabies(kOpenWater, kBabies);
    tool::RunFrames(kWarmUpFrames);
    StartPowers();
    const Handle<GameObject> whips = AddWhips();

    std::vector<double> frames;
    double creatures = 0;
    double bolts = 0;
    for (int frame = 0; frame < kMeasuredFrames; ++frame) {
        KeepTheSeaFull();
        whips->SetActive(frame % (kLashFrames * 3 / 2) < kLashFrames);
        creatures += static_cast<double>(std::ranges::count_if(FindComponents<Edible>(), IsPrey));
        frames.push_back(tool::SimulatedMilliseconds());
        bolts += BoltsStriking();
    }
    bench.Report("live creatures", creatures / kMeasuredFrames, "");
    bench.Report("bolts striking", bolts / kMeasuredFrames, "");
    bench.Report("babies", static_cast<double>(FindComponents<BabyShark>().size()), "");
    bench.Report("sim_ms_p50", tool::Percentile(frames, 50), "ms");
    bench.Report("sim_ms_p99", tool::Percentile(frames, 99), "ms");
}
