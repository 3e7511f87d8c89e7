// A run's frames, simulated without drawing, with the laser hat worn and a fire aura burning through a gold rush
// among the creatures.

#include "BenchGame.h"
#include "BenchSea.h"
#include "Tool.h"
#include "engine/core/Random.h"
#include "engine/resources/Resources.h"
#include "run/eating/Edible.h"
#include "run/player/Player.h"
#include "run/spawning/SpawnerManager.h"
#include "run/state/GameLogic.h"
#include "sharks/equipment/LaserBolt.h"
#include "sharks/equipment/LaserHat.h"
#include "sharks/powerups/PowerUpAbilityAura.h"
#include "sharks/powerups/PowerUpsManager.h"

namespace {

constexpr Vector3 kAuraWater{260, -25, 0};
constexpr int kAuraCreatures = 60;
constexpr int kAuraWarmUpFrames = 120;
constexpr int kAuraMeasuredFrames = 1200;

bool IsAuraPrey(const Handle<Edible>& edible) { return !edible->isDying() && !edible->GetComponent<Tarvo::Player>(); }

/// Makes up for the creatures that burn, so that the frames that are timed always have 60 about. The new ones come in
/// from beyond the aura's reach, as they would while the shark swims through a shoal.
void RefillTheSea() {
    auto alive = std::ranges::count_if(FindComponents<Edible>(), IsAuraPrey);
    for (; alive < kAuraCreatures; ++alive) {
        const char* kind = tool::kSeaCreatures[Random::Range(0, static_cast<int>(std::size(tool::kSeaCreatures)))];
        const Vector2 way = Normalized(Random::InsideUnitCircle() + Vector2(0.01f, 0));
        const Vector3 place = kAuraWater + ToVector3(way * Vector2(12, 6) * Random::Range(0.5f, 1.0f));
        SpawnerManager::Spawn(Resources::Load<GameObject>(std::string("Prefabs/Creatures/PF_") + kind), nullptr, place,
                              kIdentity);
    }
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

}  // namespace

// The laser hat firing and a fire aura burning through an endless gold rush, among 60 creatures made up for as
// they burn.
BENCH("power-ups") {
    tool::StartRun();
    tool::ClearTheSea(kAuraWater, kAuraWarmUpFrames);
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
        frames.push_back(tool::SimulatedMilliseconds());
        bolts += static_cast<double>(FindComponents<LaserBolt>().size());
        const auto aura = GameLogic::player()->GetComponent<PowerUpAbilityAura>();
        burning += aura && aura->m_isPlaying ? 1 : 0;
    }
    bench.Report("live creatures", creatures / kAuraMeasuredFrames, "");
    bench.Report("bolts in flight", bolts / kAuraMeasuredFrames, "");
    bench.Report("frames the aura burned", burning, "");
    bench.Report("hat worn", GameLogic::player()->GetComponentInChildren<LaserHat>() ? 1 : 0, "");
    bench.Report("sim_ms_p50", tool::Percentile(frames, 50), "ms");
    bench.Report("sim_ms_p90", tool::Percentile(frames, 90), "ms");
    bench.Report("sim_ms_p99", tool::Percentile(frames, 99), "ms");
}
