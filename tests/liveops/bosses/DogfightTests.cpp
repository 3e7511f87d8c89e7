/*
 * Runs the fighter plane, the star destroyer and the alien-air spawner in simulated time and reads
 * back states, velocities, bullets and counts. The cases that wait for an attack advance through
 * Cruise instead of plain frames: the plane lines up behind a shark that seems to move, while the
 * shark has to stay at one place for the distances to hold. The spawner cases build their waves
 * from text and look between two waves, so that a frame more or less does not change a count.
 */
#include "creatures/hazards/Bullet.h"
#include "creatures/world/AIPelican.h"
#include "engine/physics/RigidBody.h"
#include "engine/resources/Resources.h"
#include "liveops/bosses/AlienAirSpawner.h"
#include "liveops/bosses/DogfightAI.h"
#include "run/spawning/SpawnerManager.h"
#include "sharks/abilities/CloakingAbility.h"
#include "support/EmptySea.h"
#include "support/Trees.h"

namespace {

/// A fighter plane let loose above the shark, which rests in open water and does not lose health on its own.
class FighterOverTheShark : public EmptySea {
protected:
    void SetUp() override {
        EmptySea::SetUp();
        SettleShark();
        Shark().m_healthDrainPerSecond = 0;
        Shark().m_easyStartTimer = Shark().m_easyStartDuration;
    }

    void Launch(Vector3 offset) {
        plane = SpawnerManager::Spawn(Resources::Load<GameObject>("Prefabs/Creatures/PF_FighterPlane"), nullptr,
                                      Shark().position() + offset, kIdentity)
                    ->GetComponent<DogfightAI>();
        RunFrames(1);
    }

    static std::vector<Handle<Bullet>> Bullets() { return FindComponents<Bullet>(); }

    /// Frames in which the shark seems to swim right, at its place: the plane lines up behind a moving shark.
    static void Cruise(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) {
            // Both are written again before each frame. The velocity is what makes the shark seem
            // to swim; the position undoes the drift of the last frame, about 0.1 units at 6 units
            // a second and sixty frames.
            Shark().GetTransform()->SetPosition(kSharkHome);
            Shark().cachedRigidbody()->SetVelocity({6, 0, 0});
            RunFrames(1);
        }
    }

    /// Cruises until the condition holds; false when it still does not after `seconds`.
    static bool CruiseUntil(const std::function<bool()>& condition, double seconds) {
        // The condition is asked before each frame and once more after the last, so one that
        // already holds costs no frame and one that comes true on the last frame still counts.
        for (double spent = 0; spent < seconds; spent += Time::Delta()) {
            if (condition()) return true;
            Cruise();
        }
        return condition();
    }

    static constexpr Vector3 kSharkHome{0, -2, 0};

    void Cloak(bool on) {
        if (!Shark().m_cloakingAbility) {
            Shark().m_cloakingAbility = Shark().GetGameObject()->AddComponent<CloakingAbility>();
        }
        Shark().m_cloakingAbility->m_isCloaking = on;
    }

    Handle<DogfightAI> plane;
};

TEST_F(FighterOverTheShark, ItLinesUpAboveThenDivesInAndFiresWithinFiveDegreesOfTheShark) {
    Launch({-30, 25, 0});
    EXPECT_EQ(plane->state(), DogfightAI::EState::PrepareChase);
    ASSERT_TRUE(CruiseUntil([&] { return plane->state() == DogfightAI::EState::Chase; }, 20));
    int fired = 0;
    float since = 0;
    std::vector<Handle<Bullet>> seen;
    while (since < 8) {
        for (const Handle<Bullet>& bullet : Bullets()) {
            // Each bullet is judged in the first pass that finds it, close to its firing; later
            // its line to the shark would say little about the aim.
            if (std::ranges::find(seen, bullet) != seen.end()) continue;
            seen.push_back(bullet);
            ++fired;
            // The bullet leaves along the line to the shark, give or take the cone.
            const Vector3 way = Normalized(bullet->GetComponent<RigidBody>()->Velocity());
            const Vector3 toShark = Normalized(Shark().position() - bullet->GetTransform()->Position());
            // The dot product of two unit vectors is the cosine of the angle between them, and a
            // greater cosine means a smaller angle. The 3 degrees leave room for the flight up to
            // the first look: a cone angle of 2 would give the cosine of 5 degrees, about 0.996.
            EXPECT_GT(Dot(way, toShark), std::cos((plane->m_bulletFireConeAngle + 3) * kDegToRad));
        }
        Cruise();
        since += Time::Delta();
    }
    EXPECT_GT(fired, 0);
    // Eight seconds at the plane's rate, rounded down, and one more for a shot at the very start:
    // 2.5 a second would allow 21.
    EXPECT_LE(fired, static_cast<int>(8 * plane->m_bulletsPerSecond) + 1);
}

TEST_F(FighterOverTheShark, ItNeverFiresAtACloakedSharkAndComesBackOnceItShows) {
    // Cloaked before the launch, so that the plane's first frame already finds the shark hidden.
    Cloak(true);
    Launch({-30, 25, 0});
    for (int second = 0; second < 10; ++second) {
        Cruise(60);
        EXPECT_TRUE(Bullets().empty());
    }
    Cloak(false);
    EXPECT_TRUE(CruiseUntil([] { return !Bullets().empty(); }, 30)) << "it turns back once it sees the shark";
}

TEST_F(FighterOverTheShark, ItPullsAwayAMomentAfterAHitAndStaysAwayFromADeadShark) {
    Launch({-30, 25, 0});
    ASSERT_TRUE(CruiseUntil([&] { return plane->state() == DogfightAI::EState::Chase; }, 20));
    Cruise(30);  // well into its dive, away from the point where it lined up
    ASSERT_EQ(plane->state(), DogfightAI::EState::Chase);
    plane->GetGameObject()->SendMessage("BitTarget");
    // At sixty frames a second, 12 frames are 0.2 seconds and 18 are 0.3, so the turn away has to
    // come between the two.
    Cruise(12);
    EXPECT_EQ(plane->state(), DogfightAI::EState::Chase);
    Cruise(6);
    EXPECT_EQ(plane->state(), DogfightAI::EState::PrepareChase);

    Shark().SetHealthPower(0);
    ASSERT_TRUE(RunUntil([] { return Shark().isDead(); }, 2));
    for (int second = 0; second < 10; ++second) {
        RunSeconds(1);
        ASSERT_TRUE(plane);
        EXPECT_EQ(plane->state(), DogfightAI::EState::PrepareChase);
    }
}

TEST_F(FighterOverTheShark, ItsPropellerHurtsTheSharkAtTheTouch) {
    // Read before the launch, since the plane appears already touching and may hurt the shark
    // within the launch frame.
    const float full = Shark().healthPower();
    Launch({-1.6f, 0, 0});  // the propeller on the shark
    // Standing still, the plane keeps its propeller at the shark; the wait then ends at the first
    // loss, so the exact comparison measures one hit.
    plane->m_speed = 0;
    ASSERT_TRUE(RunUntil([&] { return Shark().healthPower() < full; }, 0.5));
    EXPECT_FLOAT_EQ(full - Shark().healthPower(), plane->m_propellerDamage);
}

TEST_F(FighterOverTheShark, AStarDestroyerFliesStraightAlongItsRightAxis) {
    for (const float yaw : {0.0f, 180.0f}) {
        SCOPED_TRACE(yaw);
        const Vector3 start = Shark().position() + Vector3(0, 20, 0);
        const Handle<GameObject> ship = SpawnerManager::Spawn(
            Resources::Load<GameObject>("Prefabs/Creatures/PF_StarDestroyer"), nullptr, start, AngleAxis(yaw, kUp));
        RunSeconds(2);
        const Vector3 moved = ship->GetTransform()->Position() - start;
        // A yaw of 180 turns the right axis to the left, so the sign flips: in two seconds a speed
        // of 10 gives +20 or -20.
        EXPECT_NEAR(moved.x, (yaw == 0 ? 2 : -2) * ship->GetComponent<AIStarDestroyer>()->m_speed, 2);
        EXPECT_NEAR(moved.y, 0, 0.2f);
        EXPECT_FLOAT_EQ(ship->GetTransform()->Position().z, 0);
        Destroy(ship);
    }
}

/// An alien-air spawner made in place, with the given waves.
class AlienSky : public EmptySea {
protected:
    void SetUp() override {
        EmptySea::SetUp();
        SettleShark();
        Shark().m_healthDrainPerSecond = 0;
    }

    static int Pelicans() { return static_cast<int>(FindComponents<AIAlienPelican>().size()); }
};

TEST_F(AlienSky, AnInvalidWaveIsReportedAndTheValidOnesRunWithTheirCounts) {
    // Announced before the tree is built, since building it can already report them. Waves count
    // from zero: wave 1 has a minimum of 3 above its maximum of 1, and wave 2 names no prefab.
    ExpectError("AlienAirSpawner wave 1 failed its validation");
    ExpectError("AlienAirSpawner wave 2 failed its validation");
    const Tree sky(
        "AlienAirSpawner:\n"
        "  m_spawnObjectDatas:\n"
        "    - {Prefab: res:Prefabs/Creatures/PF_AlienPelican, NumSpawnedInWaveMin: 2, NumSpawnedInWaveMax: 2,"
        " WaveCooldownTimeMin: 1, WaveCooldownTimeMax: 1, SpawnMinHeight: 4, SpawnMaxHeight: 8}\n"
        "    - {Prefab: res:Prefabs/Creatures/PF_AlienPelican, NumSpawnedInWaveMin: 3, NumSpawnedInWaveMax: 1,"
        " WaveCooldownTimeMin: 1, WaveCooldownTimeMax: 1, SpawnMinHeight: 4, SpawnMaxHeight: 8}\n"
        "    - {NumSpawnedInWaveMin: 1, NumSpawnedInWaveMax: 2, WaveCooldownTimeMin: 1, WaveCooldownTimeMax: 1}\n");
    const AlienAirSpawner& spawner = *sky.root->GetComponent<AlienAirSpawner>();
    ASSERT_EQ(spawner.spawnWaves().size(), 3u);
    // The first wave waits for its cooldown of 1 second too: one wave of 2 by 1.1 seconds, two
    // waves and 4 pelicans by 2.1.
    RunSeconds(1.1);
    EXPECT_EQ(spawner.spawnWaves()[0]->NumAlive(), 2) << "min 2 and max 2 give exactly 2";
    EXPECT_EQ(spawner.spawnWaves()[1]->NumAlive(), 0);
    EXPECT_EQ(spawner.spawnWaves()[2]->NumAlive(), 0);

    // They come from beside the screen on the side that the shark swims to, and fly across it.
    for (const Handle<AIAlienPelican>& pelican : FindComponents<AIAlienPelican>()) {
        EXPECT_GT(pelican->GetTransform()->Position().x, Shark().position().x);
        EXPECT_FALSE(pelican->FacingRight);
        EXPECT_GE(pelican->GetTransform()->Position().y, 4 - 0.5f);
    }
    RunSeconds(1);
    EXPECT_EQ(spawner.spawnWaves()[0]->NumAlive(), 4);
}

TEST_F(AlienSky, OneToThreeGivesOneOrTwoAndAnEndedLoopSpawnsAtMostOneMoreWave) {
    const Tree sky(
        "AlienAirSpawner:\n"
        "  m_spawnObjectDatas:\n"
        "    - {Prefab: res:Prefabs/Creatures/PF_AlienPelican, NumSpawnedInWaveMin: 1, NumSpawnedInWaveMax: 3,"
        " WaveCooldownTimeMin: 0.5, WaveCooldownTimeMax: 0.5, SpawnMinHeight: 4, SpawnMaxHeight: 8}\n"
        "    - {Prefab: res:Prefabs/Creatures/PF_AlienPelican, NumSpawnedInWaveMin: 1, NumSpawnedInWaveMax: 2,"
        " WaveCooldownTimeMin: 0.5, WaveCooldownTimeMax: 0.5, SpawnMinHeight: 4, SpawnMaxHeight: 8}\n");
    const Handle<AlienAirSpawner> spawner = sky.root->GetComponent<AlienAirSpawner>();
    const Ref<AlienAirSpawner::SpawnWave> some = spawner->spawnWaves().at(0);
    const Ref<AlienAirSpawner::SpawnWave> one = spawner->spawnWaves().at(1);
    RunSeconds(0.25);  // half way between two waves
    int before = 0;
    for (int round = 0; round < 12; ++round) {
        // Waves come at 0.5, 1.0 and so on, and the looks at 0.75, 1.25 and so on, so each round
        // holds one wave. Its size is drawn from the minimum up to but not including the maximum:
        // 1 to 3 gives 1 or 2.
        RunSeconds(0.5);
        const int made = some->NumAlive() - before;
        EXPECT_TRUE(made == 1 || made == 2) << made;
        before = some->NumAlive();
    }
    EXPECT_EQ(one->NumAlive(), 12) << "min 1 and max 2 give exactly 1";

    // Off and on again at once: the old loop still spawns the wave it waits for, then ends; the new one goes on.
    spawner->SetEnabled(false);
    spawner->SetEnabled(true);
    // The old loop's pending wave comes once, and the new loop fits six cooldowns of 0.5 into 3.1
    // seconds, hence 12 + 1 + 6 = 19.
    RunSeconds(3.1);
    EXPECT_EQ(one->NumAlive(), 12 + 1 + 6);
}

}  // namespace
