/*
 * Sets mines, vehicles, weapons, a portal and the giant crab around a single shark and checks what
 * they do to it and what it earns from them. Most tests spawn a prefab at a measured offset from
 * the shark, let the game run, and read health, position or score. A handle that has turned false
 * is the sign that its object is gone. Scores are compared with a value noted just before the
 * kill, so an exact difference also rules out a double payment.
 */
#include "creatures/crabs/AIGiantCrab.h"
#include "creatures/hazards/MineExplosion.h"
#include "creatures/hazards/ToxicBarrel.h"
#include "creatures/props/GenericRope.h"
#include "creatures/world/Portal.h"
#include "creatures/world/SharkCage.h"
#include "engine/input/InjectInput.h"
#include "engine/resources/Resources.h"
#include "liveops/bosses/AIMine.h"
#include "liveops/bosses/GiantCrabSpawnerData.h"
#include "run/areas/AreaTransitionManager.h"
#include "run/effects/AutoDeleter.h"
#include "run/kills/KillAccumulator.h"
#include "run/spawning/SpawnerManager.h"
#include "support/LoneShark.h"
#include "ui/framework/GUIRoot.h"

namespace {

// Put takes a path below Prefabs/ and spawns it unrotated. BlowUp kills through the shark itself,
// with a fresh accumulator for each call, so the points can reach the player's score.
class HazardScenario : public LoneShark {
protected:
    static Handle<GameObject> Put(const std::string& name, Vector3 position) {
        return SpawnerManager::Spawn(Resources::Load<GameObject>("Prefabs/" + name), nullptr, position, kIdentity);
    }
    static void BlowUp(const Handle<GameObject>& object) {
        Shark().RemoteKillGameObject(object, New<KillAccumulator>(kZero3), false, DeathCause::BlownUp);
    }
};

TEST_F(HazardScenario, AMineBlowsUpAtATouchAndHurtsOnlyTheShark) {
    // The neighbour hangs three units from the mine, as close as in the shot-mine test below, yet
    // it must survive: a blast set off by touch does not spread.
    const auto neighbour = Put("Creatures/PF_Mine", kOpenWater + Vector3(1, 3, 0));
    const auto mine = Put("Creatures/PF_Mine", kOpenWater + Vector3(1, 0, 0));
    RunSeconds(0.6);
    EXPECT_FALSE(mine);
    EXPECT_TRUE(neighbour);
    EXPECT_LT(Shark().healthPower(), 88);
    // The mine was on the right of the shark, so the blast must throw it to the left.
    EXPECT_LT(Shark().position().x, kOpenWater.x);
}

TEST_F(HazardScenario, AMineThatIsShotSetsOffItsNeighbour) {
    const auto mine = Put("Creatures/PF_Mine", kOpenWater + Vector3(-5, 0, 0));
    const auto neighbour = Put("Creatures/PF_Mine", kOpenWater + Vector3(-8, 0, 0));
    RunFrames(2);
    // Setting the mine off directly keeps the shark out of it: at five units away it must keep
    // more than 95 health while the second mine goes up.
    mine->GetComponent<AIMine>()->Explode(false, true);
    RunSeconds(0.6);
    EXPECT_FALSE(neighbour);
    EXPECT_GT(Shark().healthPower(), 95);
}

TEST_F(HazardScenario, ABlastCentredOnTheSharkHasNoDirection) {
    // The offset from blast to shark has zero length here. The direction must come out as zero,
    // since a NaN from normalising it would fail the comparison, while the damage factor is still
    // full.
    const auto info = Put("Hazards/Blast", Shark().position())->GetComponent<MineExplosion>()->GetPlayerDamageInfo();
    EXPECT_EQ(info.factor, 1);
    EXPECT_EQ(info.direction, kZero3);
}

TEST_F(HazardScenario, ASubmarineTorpedoesTheSharkAndPaysOnceWhenWrecked) {
    // Without the steady drain, a fall below 90 cannot be put down to hunger.
    Shark().m_healthDrainPerSecond = 0;
    const auto sub = Put("Creatures/PF_Sub", kOpenWater + Vector3(-7, 0, 0));
    EXPECT_TRUE(RunUntil([] { return Shark().healthPower() < 90; }, 4));

    const int64_t score = GameLogic::playerScore();
    BlowUp(sub);
    RunFrames(2);
    EXPECT_FALSE(sub);
    EXPECT_EQ(GameLogic::playerScore() - score, 500);
}

TEST_F(HazardScenario, ABoatFloatsUntilALargeSharkBreaksItUp) {
    // Dropped from seven units up, the boat has three seconds to fall and settle within 0.6 of y =
    // 0.
    const auto boat = Put("Creatures/PF_FishingBoat", {-5, 7, 0});
    RunSeconds(3);
    EXPECT_NEAR(boat->GetTransform()->Position().y, 0, 0.6);
    EXPECT_EQ(boat->GetComponent<RigidBody>()->Constraints(),
              RigidBodyConstraints::FreezeRotation | RigidBodyConstraints::FreezePositionZ);

    // Other objects may already carry an AutoDeleter, so only the increase is counted as wreckage.
    const size_t pieces = FindComponents<AutoDeleter>().size();
    Shark().SharkType = SharkType::megalodon;
    // Just under the hull, so that the enlarged shark meets the boat at once.
    PutAt(boat->GetTransform()->Position() + kDown * 0.7f);
    ASSERT_TRUE(RunUntil([&] { return !boat; }, 2));
    EXPECT_EQ(FindComponents<AutoDeleter>().size() - pieces, 16u);
}

TEST_F(HazardScenario, ACageHangsUnderItsBoatAndGoesWithIt) {
    const auto boat = Put("Creatures/PF_CageBoat", {-8, 0, 0});
    RunSeconds(4);
    const auto cage = FindComponent<SharkCage>();
    EXPECT_NEAR(cage->GetTransform()->Position().y, -9, 1);
    // Only the boat is killed; the cage and the ropes must follow within three frames.
    SpawnerManager::KillObject(boat);
    RunFrames(3);
    EXPECT_FALSE(cage);
    EXPECT_FALSE(FindComponent<GenericRope>());
}

TEST_F(HazardScenario, WhatIsLeftAloneKeepsMovingInItsElement) {
    struct Case {
        std::string name;
        Vector3 start;
        float lowest, highest;
    };
    Shark().IsGodMode = true;
    // The ground height is looked up under the open water, so the crab's range follows the
    // terrain: it starts two units above the ground and may stray three either way.
    const float floor = GameLogic::GetGroundHeight(kOpenWater, kInfinity);
    for (const auto& [name, start, lowest, highest] : {Case{"Crab", {0, floor + 2, 0}, floor - 3, floor + 3},
                                                       {"JetSki", {-5, 0, 0}, -1, 1},
                                                       {"Surfer", {-5, 0, 0}, -1, 1},
                                                       {"Paraglider", {-5, 0, 0}, -0.5f, 7.5f}}) {
        SCOPED_TRACE(name);
        const auto object = Put("Creatures/PF_" + name, start);
        // The box starts as a point at the spawn position and grows with each of 40 samples, taken
        // over ten seconds. Its width then shows how far the creature roamed, and its lowest and
        // highest points whether it left its element even briefly.
        Bounds covered(start, kZero3);
        for (int step = 0; step < 40; ++step) {
            RunSeconds(0.25);
            covered.Encapsulate(object->GetTransform()->Position());
        }
        EXPECT_GT(covered.Size().x, 4);
        EXPECT_GT(covered.Min().y, lowest);
        EXPECT_LT(covered.Max().y, highest);
        SpawnerManager::KillObject(object);
    }
}

TEST_F(HazardScenario, EachWeaponFindsASharkThatLingers) {
    Shark().m_healthDrainPerSecond = 0;
    const Vector3 shallows(0, -4, 0);
    // Offsets are from the shark at y = -4, so the harpoon boat starts at y = 0 and the laser
    // turret at y = -8.
    for (const auto& [name, offset] : {std::pair<std::string, Vector3>{"ToxicBarrel", {0, -3, 0}},
                                       {"LaserTurret", {-6, -4, 0}},
                                       {"BallTurret", {6, -4, 0}},
                                       {"AlienSub", {-7, -2, 0}},
                                       {"HarpoonBoat", {-3, 4, 0}},
                                       {"Volcano", {0, -6, 0}}}) {
        SCOPED_TRACE(name);
        PutAt(shallows);
        // Full health again for each weapon, so that damage from the one before cannot pass for a
        // hit by this one.
        Shark().SetHealthPower(100);
        const auto object = Put("Creatures/PF_" + name, shallows + offset);
        EXPECT_TRUE(RunUntil([] { return Shark().healthPower() < 99; }, 6));
        SpawnerManager::KillObject(object);
        // Leaves time for anything still in flight to run out before the next weapon is tried.
        RunSeconds(2);
    }
}

TEST_F(HazardScenario, ABurningBarrelBlowsUpOnceForPoints) {
    const auto barrel = Put("Creatures/PF_ToxicBarrel", kOpenWater + kLeft * 8.0f)->GetComponent<ToxicBarrel>();
    RunFrames(2);
    const int64_t score = GameLogic::playerScore();
    barrel->Ignite();
    RunSeconds(0.2);
    // Lighting it again must neither put off the blast nor pay twice: the score may rise by 500,
    // not 1000.
    barrel->Ignite();
    RunSeconds(0.2);
    EXPECT_FALSE(barrel);
    EXPECT_EQ(GameLogic::playerScore() - score, 500);
}

TEST_F(HazardScenario, ACurrentCarriesTheShark) {
    Put("Hazards/Current", kOpenWater);
    RunSeconds(1);
    EXPECT_GT(Shark().position().x, kOpenWater.x + 2);
}

TEST_F(HazardScenario, ADoorLeadsToItsTwinAndShutsAgain) {
    Shark().IsGodMode = true;
    // Wires up one end of the passage and returns its position. It is called once for each end,
    // each naming the other as its destination, so the way leads in both directions.
    const auto gate = [](const std::string& name, Area area, const std::string& twin) {
        const auto portal = GameObject::Find(name)->GetOrAddComponent<Portal>();
        portal->m_area = area;
        portal->m_destinationPortal = GameObject::Find(twin);
        portal->m_doorObjectName = name == "CrabLairExit" ? "CrabLairExitDoor" : "CrabLairDoor";
        return portal->GetTransform()->Position();
    };
    const Vector3 entrance = gate("CrabLairEntrance", Area::MainMap, "CrabLairExit");
    const Vector3 exit = gate("CrabLairExit", Area::CrabCave, "CrabLairEntrance");
    const auto door = GameObject::Find("CrabLairExitDoor")->GetTransform();
    // The resting height is noted before the journey, because the door is expected ten units
    // higher on arrival and back here once the player has control again.
    const float shut = door->Position().y;
    RunFrames(2);

    PutAt(entrance);
    ASSERT_TRUE(RunUntil([] { return AreaTransitionManager::Instance()->currentArea() == Area::CrabCave; }));
    EXPECT_NEAR(door->Position().y, shut + 10, 0.5);
    ASSERT_TRUE(RunUntil([] { return GUIRoot::Instance()->InteractableUI() && !Shark().isInCinematic(); }));
    EXPECT_NEAR(door->Position().y, shut, 0.01);
    EXPECT_LT(Distance(Shark().position(), exit), 12);
}

TEST_F(HazardScenario, ANewPlayersArenaHoldsTheSmallestGiantCrab) {
    Shark().IsGodMode = true;
    constexpr Vector3 kArena{3915, -86, 0};
    AreaTransitionManager::Instance()->EnterArea(Area::CrabCave);
    PutAt(kArena + kUp * 6.0f);
    Instantiate(Resources::Load<GameObject>("Spawners/GiantCrabs"), kArena, kIdentity);
    // Called after the spawner has been instantiated, so that the grid is built with it in the
    // scene.
    SpawnerManager::Instance()->CreateSpawnerGrid();
    RunSeconds(4);
    const auto crabs = FindComponents<AIGiantCrab>();
    ASSERT_EQ(crabs.size(), 1u);
    for (int blow = 0; blow < 5; ++blow) crabs[0]->OnHitByPlayer();
    // Health is read from the spawner's data and not from the crab. Five blows must bring it to
    // practically nothing.
    EXPECT_LT(FindComponent<GiantCrabSpawnerData>()->health(), 0.01f);
}

TEST_F(HazardScenario, TheGiantCrabIsWornDownAndPaysOnce) {
    Shark().IsGodMode = true;
    constexpr Vector3 kArena{3915, -86, 0};
    AreaTransitionManager::Instance()->EnterArea(Area::CrabCave);
    PutAt(kArena + kUp * 6.0f);
    RunFrames(5);
    const auto crab = Put("Creatures/PF_GiantCrab", kArena)->GetComponent<AIGiantCrab>();
    // A condition with side effects: at each poll it moves the shark 7.5 units above the crab and
    // refills its health, then tells whether the weak point shows. The shark thus follows the crab
    // for as long as the wait lasts.
    const auto hoverOutOfReach = [&] {
        PutAt(crab->GetTransform()->Position() + kUp * 7.5f);
        Shark().SetHealthPower(100);
        return crab->ShouldShowWeakPoint();
    };
    for (int hit = 0; hit < 3; ++hit) {
        ASSERT_TRUE(RunUntil(hoverOutOfReach, 90)) << hit;
        RunSeconds(0.5);
        game.Screenshot("giant-crab");
        BlowUp(crab->GetGameObject());
        // Each hit takes 0.34, so health goes 0.66, 0.32 and then 0, where the max stops it from
        // reaching -0.02.
        EXPECT_NEAR(crab->health(), std::max(1 - 0.34f * (hit + 1), 0.0f), 0.001);
    }
    ASSERT_TRUE(RunUntil(hoverOutOfReach));
    EXPECT_EQ(crab->bossState(), AIGiantCrab::BossState::nearlyDead);

    const int64_t score = GameLogic::playerScore();
    const int gems = GameLogic::sessionPremiumCurrency();
    EXPECT_NEAR(crab->GetTransform()->Position().y, -88.5, 1);  // on the floor
    // A strong reference keeps the crab's object alive after the handle has gone false, so that it
    // can be struck once more below.
    const Ref<AIGiantCrab> dying = crab.Lock();
    // Six units to the left and almost level, so that boosting to the right rams the crab.
    PutAt(crab->GetTransform()->Position() + Vector3(-6, 0.4f, 0));
    Shark().SetBoostPower(100);
    InjectInput::KeyDown(Key::RightArrow);
    InjectInput::KeyDown(Key::LeftShift);
    ASSERT_TRUE(RunUntil([&] { return !crab; }, 2));
    // A blow after death must add nothing: the totals below allow one payment of 4000 points and
    // one gem.
    dying->OnHitByPlayer();
    EXPECT_EQ(GameLogic::playerScore() - score, 4000);
    EXPECT_EQ(GameLogic::sessionPremiumCurrency() - gems, 1);
}

}  // namespace
