/*
 * Drives a launcher that stores missiles by the mine, ten to each, shows the store on three lamps
 * and fires one missile per press. The tests set the store and the fire state on a worn launcher,
 * then run frames so that it repaints or fires. Before pressing again they release fire and wait
 * for the shark's animator to leave the shoot clip, so that one press is not mixed up with the
 * next.
 */
#include <algorithm>

#include "creatures/ai/AnimControl.h"
#include "creatures/hazards/Projectile.h"
#include "engine/render/Renderer.h"
#include "services/device/PlatformUtils.h"
#include "sharks/abilities/RoboSharkMineLauncher.h"
#include "support/OpenWater.h"
#include "support/Worn.h"

// The robo shark's launcher, worn by the shark of a real run.
namespace {

Tarvo::Player& Robo() { return OpenWater::Shark(); }

using worn::Wear;

/// A launcher with three lamps and the shark's clips.
Handle<RoboSharkMineLauncher> WornLauncher() {
    const auto launcher = Wear<RoboSharkMineLauncher>(
        "RoboSharkMineLauncher:\n  m_robosharkPropellor: Screw\n  m_roboMinesIndicators: [L1, L2, L3]\n"
        "  m_roboMinesIndicatorsMaterials: [{shader: Unlit/Color, values: {_Color: '#000000'}}, {shader: "
        "Unlit/Color, values: {_Color: '#ff0000'}}]\n  m_roboMissilePrefab: res:Prefabs/Projectiles/RoboMissile\n"
        "AudioSource: {}\nchildren:\n  Screw: {}\n  L1: {model: props/glowBall}\n  L2: {model: props/glowBall}\n"
        "  L3: {model: props/glowBall}\n");
    RunFrames(1);
    launcher->m_animControl = Robo().animControl();
    return launcher;
}

int Lit(const Handle<RoboSharkMineLauncher>& launcher) {
    // Entry 1 of the materials is the red one for a lit lamp; WornLauncher gives the black one as
    // entry 0.
    return static_cast<int>(std::ranges::count_if(launcher->m_roboMinesIndicators, [&](const Handle<GameObject>& lamp) {
        return lamp->GetComponent<Renderer>()->SharedMaterial() == launcher->m_roboMinesIndicatorsMaterials[1];
    }));
}

TEST(RoboSharkMineLauncher, ItsLampsCountTheMinesBegun) {
    OpenWater sea;
    const auto launcher = WornLauncher();
    struct Case {
        int stored, lit;
    };
    // A mine that is begun counts as a whole lamp, so the number lit is the store divided by ten
    // and rounded up: 11 gives 2, while 10 and 1 both give 1.
    for (const auto [stored, lit] : {Case{11, 2}, {10, 1}, {0, 0}, {30, 3}, {1, 1}}) {
        SCOPED_TRACE(stored);
        launcher->m_roboMinesProjectilesStored = stored;
        // The store is written directly, so the flag that tells of a change is raised by hand too.
        launcher->m_roboMinesProjectilesChanged = true;
        RunFrames(1);
        EXPECT_EQ(Lit(launcher), lit);
    }
    launcher->m_roboMinesProjectilesStored = 30;
    launcher->IncrementRoboMinesProjectilesStored();
    EXPECT_EQ(launcher->RoboMinesProjectilesStored(), 30) << "a fourth mine finds no slot";
    RunFrames(1);
    EXPECT_EQ(Lit(launcher), 3);
    // No frame runs before the check, so Clear has to turn the lamps off itself.
    launcher->Clear();
    EXPECT_EQ(Lit(launcher), 0) << "a revived robo comes back empty";
}

TEST(RoboSharkMineLauncher, APressFiresOneMissileAndAnEmptyStoreOnlyClicks) {
    OpenWater sea;
    const auto launcher = WornLauncher();
    launcher->SetFire(true);
    RunFrames(2);
    EXPECT_TRUE(FindComponents<Projectile>().empty()) << "nothing to fire";
    EXPECT_EQ(Robo().animControl()->state(), AnimControl::State::shoot);
    launcher->SetFire(false);
    ASSERT_TRUE(RunUntil([] { return Robo().animControl()->state() != AnimControl::State::shoot; }, 2));

    launcher->IncrementRoboMinesProjectilesStored();
    launcher->SetFire(true);
    RunFrames(1);
    EXPECT_EQ(FindComponents<Projectile>().size(), 1u);
    EXPECT_EQ(launcher->RoboMinesProjectilesStored(), 9);
    RunSeconds(1);
    EXPECT_EQ(launcher->RoboMinesProjectilesStored(), 9) << "holding fire fires no more";
}

// On a television a press made too soon after a missile waits till the launcher is ready, and is then used up.
TEST(RoboSharkMineLauncher, OnAConsoleAnEarlyPressWaitsAThirdOfASecondForTheNextMissile) {
    OpenWater sea;
    PlatformUtils::Instance().IsConsole = true;
    const auto launcher = WornLauncher();
    launcher->SetFire(true);
    RunFrames(3);
    EXPECT_TRUE(launcher->isFiring()) << "an empty store clicks and leaves the press held";
    launcher->SetFire(false);
    ASSERT_TRUE(RunUntil([] { return Robo().animControl()->state() != AnimControl::State::shoot; }, 2));

    launcher->IncrementRoboMinesProjectilesStored();
    // The timer is static, not part of one launcher, and 0 stands for a missile fired just now.
    // After 0.25 seconds the wait of a third is not over; after 0.40 it is, and the store drops
    // from 10 to 9.
    RoboSharkMineLauncher::m_timeSinceLastMissileFired = 0;
    launcher->SetFire(true);
    RunSeconds(0.25);
    EXPECT_EQ(launcher->RoboMinesProjectilesStored(), 10) << "not yet";
    EXPECT_TRUE(launcher->isFiring());
    RunSeconds(0.15);
    EXPECT_EQ(launcher->RoboMinesProjectilesStored(), 9);
    EXPECT_FALSE(launcher->isFiring()) << "the press is used up";
}

}  // namespace
