#include <set>
#include "creatures/hazards/AIHommingProyectile.h"
#include "engine/input/InjectInput.h"
#include "engine/render/Renderer.h"
#include "run/abilities/AtomicBreathAbility.h"
#include "run/abilities/CrossWallsAbility.h"
#include "run/eating/Edible.h"
#include "sharks/abilities/HeartBeatAbility.h"
#include "support/RunningGame.h"
#include "support/Worn.h"
#include "ui/hud/UIHudManager.h"

// The ghost, the sharkjira and the luminite, each chosen in the menu and played by its keys.
namespace {

constexpr Vector3 kOpenWater{200, -42, 0};

class SharkPower : public RunningGame, public testing::WithParamInterface<SharkType> {
protected:
    void Prepare() override { game.ChooseShark(GetParam()); }

    static Handle<Edible> Prey(Vector3 place) {
        const auto prey = worn::Put(place, "extends: Prefabs/Creatures/PF_Cod").Get<Edible>();
        prey->m_minSharkType = SharkType::megalodon;  // out of the bite's reach, so that only the power kills it
        return prey;
    }
};

using GhostPower = SharkPower;
TEST_P(GhostPower, BoostingIntoAWallGlidesThroughIt) {
    PutSharkAt(kOpenWater);
    RunSeconds(0.5);
    worn::Put(kOpenWater - OpenWater::kHome + Vector3(5, 0, 0), "BoxCollider: {size: [1, 30, 4]}");
    Shark().SetBoostPower(100);
    InjectInput::KeyDown(Key::D);
    InjectInput::KeyDown(Key::LeftShift);
    EXPECT_TRUE(RunUntil([] { return Shark().GetComponentInChildren<Tarvo::CrossWallsAbility>()->IsCrossing; }, 2));
    InjectInput::KeyUp(Key::LeftShift);
    InjectInput::KeyUp(Key::D);
    EXPECT_TRUE(RunUntil([] { return Shark().position().x > kOpenWater.x + 5.5f && Shark().Enabled(); }, 2))
        << "a crossing";
    EXPECT_TRUE(Shark().IsGodMode) << "unhurt for a moment after it";
    RunSeconds(2.2);
    EXPECT_FALSE(Shark().IsGodMode);
    EXPECT_TRUE(Shark().m_skinRenderer->Enabled()) << "seen again once the blinking ends";
}

TEST_P(GhostPower, SpaceSendsOutTheVolley) {
    PutSharkAt(kOpenWater);
    RunSeconds(0.5);
    FireUltimate();
    // Counted as each comes out, since the first may reach a creature before the last is fired: a ghost that was not
    // there the frame before is a new one, even when it is a spent one sent out again.
    std::set<const AIHommingProyectile*> flying;
    int volley = 0;
    const auto countNewGhosts = [&] {
        std::set<const AIHommingProyectile*> now;
        for (const Handle<AIHommingProyectile>& ghost : FindComponents<AIHommingProyectile>()) {
            if (!flying.contains(ghost.Get())) ++volley;
            now.insert(ghost.Get());
        }
        flying = std::move(now);
        return volley >= 3;
    };
    EXPECT_TRUE(RunUntil(countNewGhosts, 1.2)) << volley << " of the three came out";
}

INSTANTIATE_TEST_SUITE_P(Ghost, GhostPower, testing::Values(SharkType::ghost));

using BreathPower = SharkPower;
TEST_P(BreathPower, SpaceBreathesTheBeamAndBurnsWhatIsAhead) {
    PutSharkAt(kOpenWater);
    RunSeconds(0.5);
    const auto prey = Prey(kOpenWater - OpenWater::kHome + Vector3(14, 0, 0));
    FireUltimate();
    EXPECT_TRUE(Shark().m_ultimateAbility->IsAbilityActive() ||
                RunUntil([] { return Shark().m_ultimateAbility->IsAbilityActive(); }, 0.5));
    EXPECT_TRUE(RunUntil([&] { return worn::Dead(prey) || prey->m_ignited; }, 2));
}

INSTANTIATE_TEST_SUITE_P(Sharkjira, BreathPower, testing::Values(SharkType::sharkjira));

using HeartPower = SharkPower;
TEST_P(HeartPower, SpaceChargesAndBlastsWhatIsRound) {
    PutSharkAt(kOpenWater);
    RunSeconds(0.5);
    // A still fish: one that swims could leave the blast's reach in the three seconds of the charge.
    const auto prey = worn::Bait(kOpenWater - OpenWater::kHome + Vector3(-4, 2, 0));
    prey->m_minSharkType = SharkType::hyppocampus;
    FireUltimate();
    EXPECT_FALSE(Shark().SharkCanMove()) << "it charges";
    EXPECT_TRUE(RunUntil([&] { return worn::Dead(prey); }, 4));
    EXPECT_EQ(prey ? prey->CauseOfDeath : DeathCause::HeartBeat, DeathCause::HeartBeat);
}

INSTANTIATE_TEST_SUITE_P(Luminite, HeartPower, testing::Values(SharkType::luminite));

}  // namespace
