#include "app/catalog/SharkStats.h"
#include "app/content/Accessory.h"
#include "creatures/hazards/ShotStats.h"
#include "engine/physics/RigidBody.h"
#include "engine/resources/Resources.h"
#include "frontend/sharks/AttachPointController.h"
#include "run/eating/Edible.h"
#include "run/spawning/SpawnerManager.h"
#include "sharks/equipment/LaserBolt.h"
#include "sharks/equipment/LaserHat.h"
#include "support/LoneShark.h"

namespace {

class LaserHatWorn : public LoneShark {
protected:
    void SetUp() override {
        LoneShark::SetUp();
        const auto prefab = Resources::Load<GameObject>("Prefabs/Accessories/PF_LaserHat")->GetComponent<Accessory>();
        Shark().GetComponent<AttachPointController>()->SpawnAttachment(Shark().SharkType, prefab);
        RunFrames(1);
        Shark().InitSpecialAccessories();
        hat = Shark().GetComponentInChildren<LaserHat>();
    }

    static Handle<Edible> FishAt(Vector3 offset) {
        const auto fish = SpawnerManager::Spawn(Resources::Load<GameObject>("Prefabs/Creatures/PF_ClownFish"), nullptr,
                                                Shark().position() + offset, kIdentity);
        return fish->GetComponent<Edible>();
    }

    /// Counts the bolts that leave the hat in each frame of so many seconds, removing them as they appear.
    static std::vector<int> BoltsPerFrame(float seconds) {
        std::vector<int> fired;
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            RunFrames(1);
            const auto bolts = FindComponents<LaserBolt>();
            fired.push_back(static_cast<int>(bolts.size()));
            for (const auto& bolt : bolts) Destroy(bolt->GetGameObject());
        }
        return fired;
    }

    Handle<LaserHat> hat;
};

TEST_F(LaserHatWorn, FiresBurstsOfThreeAtTheNearestStunnableCreatureAndStunsIt) {
    ASSERT_TRUE(hat);
    EXPECT_EQ(hat->state(), LaserHat::State::active);
    EXPECT_TRUE(Shark().m_hasLaserHat);
    const auto near = FishAt({4, 1, 0});
    const auto far = FishAt({25, -1, 0});
    ASSERT_TRUE(RunUntil([&] { return hat->aimTarget() == near->GetTransform(); }, 0.5));
    const Vector3 aimed = hat->GetTransform()->Find("Frame/TurretBase")->LocalEulerAngles();

    // The first burst: three bolts a tenth of a second apart, then a second's rest while the fish is stunned.
    const std::vector<int> fired = BoltsPerFrame(0.6f);
    std::vector<int> shotFrames;
    for (int frame = 0; frame < std::ssize(fired); ++frame) {
        for (int bolt = 0; bolt < fired[frame]; ++bolt) shotFrames.push_back(frame);
    }
    ASSERT_EQ(shotFrames.size(), 3u);
    EXPECT_NEAR(shotFrames[1] - shotFrames[0], 6, 1);
    EXPECT_NEAR(shotFrames[2] - shotFrames[1], 6, 1);
    EXPECT_NE(aimed, hat->GetTransform()->Find("Frame/TurretBase")->LocalEulerAngles());

    // Bolts removed as they appear hit nothing: let the next burst fly.
    EXPECT_EQ(std::ranges::count(BoltsPerFrame(0.45f), 0), 27);
    ASSERT_TRUE(RunUntil([&] { return near->IsLaserStunned(); }, 1.5));
    EXPECT_FALSE(far->IsLaserStunned());
    game.Screenshot("laser-hat");
}

TEST_F(LaserHatWorn, ABoltThatCrossesNothingIsGoneOnceItLeavesTheKeptArea) {
    ASSERT_TRUE(hat);
    const auto bolt = SpawnerManager::Spawn(Resources::Load<GameObject>("Prefabs/Projectiles/LaserBolt"), nullptr,
                                            Shark().position() + Vector3(1, 0, 0), kIdentity);
    bolt->GetComponent<RigidBody>()->SetVelocity({0, 0, 30});  // only along z: no ray, so no hit
    RunSeconds(0.5);
    EXPECT_TRUE(bolt);
    bolt->GetComponent<RigidBody>()->SetVelocity({200, 0, 0});
    EXPECT_TRUE(RunUntil([&] { return !bolt || !bolt->ActiveInHierarchy(); }, 3));
}

TEST_F(LaserHatWorn, ABoltTracesItsFlightFromWhereItLeavesTheGunNotFromWhereItWasMade) {
    // Spawned objects are made at the origin first: a ray from there would cross this fish.
    const Vector3 start = Shark().position() + Vector3(1, 0, 0);
    const auto between = FishAt(start * 0.5f - Shark().position());
    between->GetComponent<RigidBody>()->SetVelocity(kZero3);
    const auto bolt =
        SpawnerManager::Spawn(Resources::Load<GameObject>("Prefabs/Projectiles/LaserBolt"), nullptr, start, kIdentity);
    bolt->GetComponent<LaserBolt>()->Init(nullptr, 2);
    bolt->GetComponent<RigidBody>()->SetVelocity({0, -5, 0});
    RunFrames(3);
    EXPECT_FALSE(between->IsLaserStunned());
}

TEST(LaserLead, LeadsByTheFlightTimeUpToASecond) {
    struct Case {
        float distance;
        Vector3 expected;
    };
    // A target moving up at 10 a second, ahead along x, with bolts of 20 a second.
    for (auto [distance, expected] : {Case{10, Normalized(Vector3(10, 5, 0))}, {40, Normalized(Vector3(40, 10, 0))}}) {
        SCOPED_TRACE(distance);
        const Vector3 way = LeadDirection({distance, 0, 0}, {0, 10, 0}, kZero3, 20);
        EXPECT_NEAR(Distance(way, expected), 0, 1e-5f);
    }
    EXPECT_EQ(LeadDirection(kZero3, kZero3, kZero3, 20), kZero3);
}

// The hats and the enemies' lasers pick their statistics alike: the reef's outside a run, and in one by the shark's
// size, the megalodon's for it and every shark after it.
TEST(ShotStatsPick, OutsideARunTakesTheReefs) { EXPECT_EQ(PickForGameplayShark({1, 2, 3, 4, 5, 6}), 1); }

using ShotStatsPickInARun = LoneShark;

TEST_F(ShotStatsPickInARun, GoesByTheSharkUpToTheMegalodonsForEveryLargerShark) {
    struct Case {
        SharkType shark;
        int picked;
    };
    for (auto [shark, picked] : {Case{SharkType::reef, 1},
                                 {SharkType::mako, 2},
                                 {SharkType::hammerhead, 3},
                                 {SharkType::tiger, 4},
                                 {SharkType::greatWhite, 5},
                                 {SharkType::megalodon, 6},
                                 {SharkType::horror, 6},
                                 {SharkType::alien, 6}}) {
        SCOPED_TRACE(EnumName(shark));
        App::sharkStats()->currentGameplaySharkType = shark;
        EXPECT_EQ(PickForGameplayShark({1, 2, 3, 4, 5, 6}), picked);
    }
}

}  // namespace
