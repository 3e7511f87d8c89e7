/*
 * Each people scenario puts its characters, cages or boats into its own OpenWater scene beside a
 * shark, lets game time run, and then judges the outcome by state, height, scale, health or score.
 * Places given to the scene are offsets from OpenWater::kHome, whereas transforms report world
 * positions, so a position read back has kHome subtracted before it is used to move the shark.
 * Held keys steer the shark from KeyDown until the matching KeyUp. Handles turn false once their
 * object is gone, which several loops and assertions rely on. The last two tests stand apart: one
 * searches the spawners of a normal run, the other checks throwing arithmetic without a scene.
 */
#include <set>

#include "creatures/ai/CreatureActions.h"
#include "creatures/people/AICageDiver.h"
#include "creatures/people/AIDiver.h"
#include "creatures/people/AIFisherman.h"
#include "creatures/people/AISwimmer.h"
#include "creatures/world/AIPelican.h"
#include "creatures/world/SharkCage.h"
#include "engine/input/InjectInput.h"
#include "engine/render/Renderer.h"
#include "run/eating/Edible.h"
#include "support/OpenWater.h"

namespace {

// Offset from home that lands at world height 0: kSurface - 7 becomes kHome.y - kHome.y - 7, which
// is world height -7.
constexpr float kSurface = -OpenWater::kHome.y;

float HeightOf(const Handle<Component>& thing) { return thing->GetTransform()->Position().y; }

TEST(PeopleScenario, ARammedCageBurstsAndItsPeopleSwimUp) {
    OpenWater sea;
    sea.MoveShark({0, kSurface - 7, 0});
    const auto cage = sea.Add<SharkCage>("SharkCageSmall", {6, kSurface - 7, 0});
    cage->m_minSharkTypeToDamage = SharkType::reef;
    cage->Init(nullptr);
    RunSeconds(1);
    // Fetched while the cage is whole, so that the checks at the end follow the same two people
    // from unbitable inside to bitable at the surface.
    const auto people = FindComponents<AICageDiver>();
    ASSERT_EQ(people.size(), 2u);
    EXPECT_FALSE(people[0]->CanBeBitten());

    for (int knock = 0; knock < 6 && cage; ++knock) {
        // The ram starts 4 units left of wherever the cage is now, and the held right key drives
        // the shark into it.
        sea.MoveShark(cage->GetTransform()->Position() - OpenWater::kHome + kLeft * 4.0f);
        InjectInput::KeyDown(Key::RightArrow);
        const float before = cage->HitPointsRemaining();
        // Stops at the first frame in which the hit points change, or after 90 frames. The cage is
        // tested before its hit points are read because the knock may have destroyed it in that
        // very frame.
        for (int frame = 0; frame < 90 && cage && cage->HitPointsRemaining() == before; ++frame) RunFrames(1);
        InjectInput::KeyUp(Key::RightArrow);
        // Backing off ends the contact, so the next round is a new ram rather than a continued
        // push.
        sea.MoveShark({-4, kSurface - 7, 0});
        if (cage) RunSeconds(1);
    }
    ASSERT_FALSE(cage);
    EXPECT_GE(GameLogic::playerScore(), 500);
    RunSeconds(3.5);
    for (const auto& person : people) {
        EXPECT_TRUE(person->CanBeBitten());
        EXPECT_NEAR(HeightOf(person), GameLogic::WaterHeight, 0.3f);
    }
}

TEST(PeopleScenario, AnArmedCageDiverGetsOverEveryStunAndShootsAgain) {
    OpenWater sea;
    const auto gunner = sea.Add<AICageDiverSpearGun>("CageGunner", {7, 0, 0});
    gunner->Init(nullptr, nullptr);
    // The four stuns share one signature and run in turn on the same diver. Each lasts 0.2 s and
    // must take effect at once, then be over when 0.4 s have passed.
    for (const auto stun : {&AI::OnLaserStun, &AI::OnStunByHit, &AI::OnFreeze, &AI::OnMedusaStun}) {
        (gunner.Get()->*stun)(0.2f);
        EXPECT_NE(gunner->state(), AI::State::idle);
        RunSeconds(0.4);
        EXPECT_EQ(gunner->state(), AI::State::idle);
    }
    // Read after the stuns, so only damage from the following 8 seconds counts as shooting again.
    const float health = sea.Shark().healthPower();
    RunSeconds(8);
    EXPECT_LT(sea.Shark().healthPower(), health);
}

TEST(PeopleScenario, ASpearDiverHitsTheShark) {
    OpenWater sea;
    sea.Add<AIDiver>("DiverSpearGun", {8, 0, 0}, true);
    RunSeconds(12);
    EXPECT_LT(sea.Shark().healthPower(), sea.Shark().healthPowerMax());
}

TEST(PeopleScenario, ASwimmerKeepsToTheSurfaceAndFlees) {
    OpenWater sea;
    sea.MoveShark({0, kSurface - 8, 0});
    const auto swimmer = sea.Add<AISwimmer>("SwimmerMale", {4, kSurface - 3, 0});
    // The swimmer is added 3 units under water, yet must be within 0.11 of the surface after this
    // short wait.
    RunSeconds(0.2);
    EXPECT_EQ(swimmer->mode(), AISwimmer::Mode::swim);
    EXPECT_NEAR(HeightOf(swimmer), GameLogic::WaterHeight, 0.11f);

    const float x = swimmer->GetTransform()->Position().x;
    // x is a world coordinate, hence the subtraction of kHome.x. The shark appears 4 units to the
    // left, so fleeing means moving right, by more than 3 units within the second.
    sea.MoveShark({x - OpenWater::kHome.x - 4, kSurface - 2, 0});
    RunSeconds(1);
    EXPECT_EQ(swimmer->state(), AI::State::evade);
    EXPECT_GT(swimmer->GetTransform()->Position().x, x + 3);
}

TEST(PeopleScenario, ABystanderStaysOnItsFeet) {
    OpenWater sea;
    // The box is 2 high and centred on height 0, so its top is at 1. The walker starts at 1.5 and
    // must still stand between 1.15 and 1.45 after 8 seconds, not sink in or fall off.
    const Tree sand("position: [280, 0, 0]\nBoxCollider: {size: [20, 2, 6]}");
    const auto walker = sea.Add<AISwimmer>("BeachMale", {20, kSurface + 1.5f, 0});
    RunSeconds(8);
    ASSERT_TRUE(walker);
    EXPECT_NEAR(HeightOf(walker), 1.3f, 0.15f);
}

TEST(PeopleScenario, AFishermanThrownOverboardFloats) {
    OpenWater sea;
    const auto fisherman = sea.Add<AIFisherman>("Fisherman", {5, kSurface + 1, 0});
    ASSERT_TRUE(fisherman->CanEject());
    fisherman->Eject();
    RunSeconds(8);
    EXPECT_EQ(fisherman->state(), AI::State::wander);
    EXPECT_NEAR(HeightOf(fisherman), -0.25f, 0.4f);
}

TEST(PeopleScenario, WhatGrowsInViewEndsAtItsOwnSize) {
    OpenWater sea;
    sea.MoveShark({0, kSurface - 4, 0});
    // Each entry is appended to "extends: ", and the first brings a second line that names the
    // creature to spawn.
    for (const char* spawner : {"Spawners/Fixed\nwith: {creature: Paraglider}", "Spawners/FinningBoat",
                                "Spawners/HarpoonBoat", "Spawners/CageBoat"}) {
        SCOPED_TRACE(spawner);
        sea.Shark().IsGodMode = true;
        const auto source = sea.AddSpawner({-7, kSurface, 0}, std::string("extends: ") + spawner);
        source->OnActivated();
        RunSeconds(1.5);
        ASSERT_TRUE(source->m_spawnedObject);
        for (const auto& part : source->m_spawnedObject->GetComponentsInChildren<Renderer>()) {
            EXPECT_LT(Magnitude(part->WorldBounds().Size()), 20) << part->Name();
            EXPECT_NEAR(part->GetTransform()->LossyScale().x, 1, 0.5) << part->Name();
        }
        // Both the spawned object and its spawner are removed, because the next spawner is placed
        // at the same spot.
        SpawnerManager::KillObject(source->m_spawnedObject->GetGameObject());
        Destroy(source->GetGameObject());
    }
}

TEST(PeopleScenario, ThoseOnLandThrowThingsAtTheShark) {
    OpenWater sea;
    for (const char* thrower : {"Lifeguard", "Snowman"}) {
        SCOPED_TRACE(thrower);
        const Vector3 pier = Vector3(-296, 2.5f, 0) - OpenWater::kHome;
        sea.MoveShark(pier + kDown * 8.0f);
        const auto person = sea.Add<AI>(thrower, pier);
        sea.Shark().SetHealthPower(100);
        EXPECT_TRUE(RunUntil(
            [&] {
                // The condition also acts: each time it is evaluated it puts the shark back 6 left
                // of and 2 above the thrower and stops its motion, so the shark stays a target in
                // the air. Health starts at 100 and must fall below 99 within 10 seconds.
                sea.Shark().GetTransform()->SetPosition(person->GetTransform()->Position() + Vector3(-6, 2, 0));
                sea.Shark().ResetVelocity();
                return sea.Shark().healthPower() < 99;
            },
            10));
        SpawnerManager::KillObject(person->GetGameObject());
        RunSeconds(3);
    }
}

TEST(PeopleScenario, AFinnerHacksAtASharkThatLeapsBesideHim) {
    OpenWater sea;
    sea.MoveShark({0, kSurface - 4, 0});
    const auto finner = sea.Add<AI>("SharkFinner", {0, kSurface + 2, 0});
    EXPECT_TRUE(RunUntil(
        [&] {
            // Holds the leap still beside the finner, again by repositioning inside the condition,
            // until health is below 90 or 4 seconds are up.
            sea.Shark().GetTransform()->SetPositionAndRotation(
                finner->GetTransform()->Position() + Vector3(1.8f, 0.5f, 0), kIdentity);
            sea.Shark().ResetVelocity();
            return sea.Shark().healthPower() < 90;
        },
        4));
}

TEST(PeopleScenario, AFishermanKnockedOverboardIsStillInTheWaterOnTheSharksReturn) {
    OpenWater sea;
    sea.MoveShark({0, kSurface - 8, 0});
    sea.AddSpawner({0, kSurface, 0}, "extends: Spawners/FishingBoat")->OnActivated();
    RunSeconds(1.5);
    const auto afloat = [] {
        // Wandering alone is not enough; the height limit of 1 makes the count one of men down at
        // the water.
        return std::ranges::count_if(FindComponents<AIFisherman>(), [](const Handle<AIFisherman>& man) {
            return man->state() == AI::State::wander && HeightOf(man) < 1;
        });
    };
    InjectInput::KeyDown(Key::UpArrow);
    ASSERT_TRUE(RunUntil([] { return FindComponent<AIFisherman>()->state() == AI::State::fall; }, 3));
    // The key is released before the shark is moved back down, or it would go on swimming up into
    // the boat.
    InjectInput::KeyUp(Key::UpArrow);
    sea.MoveShark({0, kSurface - 8, 0});
    RunSeconds(3);
    const auto swimmers = afloat();
    ASSERT_GT(swimmers, 0);

    sea.MoveShark({150, kSurface - 8, 0});
    RunSeconds(2);
    // Proves that everyone was removed while the shark was 150 units away; otherwise the equal
    // count below would say nothing about their return.
    ASSERT_FALSE(FindComponent<AIFisherman>());
    sea.MoveShark({0, kSurface - 8, 0});
    RunSeconds(2);
    EXPECT_EQ(afloat(), swimmers);
    EXPECT_NEAR(FindComponent<AIFisherman>()->GetTransform()->LossyScale().x, 1, 0.1);
}

TEST(PeopleScenario, ALeapingSharkSnatchesSomeoneFromEveryDeck) {
    OpenWater sea;
    sea.Shark().IsGodMode = true;
    // A std::string, since "extends: Spawners/" + boat could not join two character pointers.
    for (const std::string boat : {"Dinghy", "FishingBoat", "Yacht", "FinningBoat", "HarpoonBoat"}) {
        SCOPED_TRACE(boat);
        sea.MoveShark({0, kSurface - 8, 0});
        const auto source = sea.AddSpawner({0, kSurface, 0}, "extends: Spawners/" + boat);
        source->OnActivated();
        RunSeconds(1.5);
        const Handle<GameObject> hull = source->m_spawnedObject->GetGameObject();
        // The search includes the hull itself, which may be edible too. The last match is taken,
        // and the assertion makes sure that it is someone aboard and not the boat.
        const Handle<Edible> person = hull->GetComponentsInChildren<Edible>().back();
        ASSERT_NE(person->GetGameObject(), hull);

        sea.MoveShark(person->position() - OpenWater::kHome + kUp * 3.0f);
        // Turns the shark's right axis downwards so that it dives from 3 units above onto the
        // person.
        sea.Shark().GetTransform()->SetRight(kDown);
        InjectInput::KeyDown(Key::DownArrow);
        // Being eaten shows either as dying or as a handle already empty, so the handle is tested
        // first.
        EXPECT_TRUE(RunUntil([&] { return !person || person->isDying(); }, 1.5));
        InjectInput::KeyUp(Key::DownArrow);
        SpawnerManager::KillObject(hull);
        Destroy(source->GetGameObject());
    }
}

TEST(PeopleScenario, ABatherWadesBetweenTheSandAndTheSea) {
    OpenWater sea;
    const Vector3 shore = Vector3(-140, 1, 0) - OpenWater::kHome;
    sea.MoveShark(shore + Vector3(14, -3, 0));
    const auto bather = sea.Add<AISwimmer>("SwimmerMale", shore);
    // Without this the shark placed nearby could make the bather flee, and the modes would not
    // come from its own wandering.
    bather->m_playerReaction = AISwimmer::PlayerReaction::ignore;
    bather->m_wanderRangeX = 10;
    std::set<AISwimmer::Mode> modes;
    // Samples the mode every 0.25 s for 30 s. The set must end up with exactly swim, wade and
    // walk: a missing mode fails as much as an extra one.
    for (int step = 0; step < 120; ++step) {
        RunSeconds(0.25);
        modes.insert(bather->mode());
        ASSERT_GT(HeightOf(bather), -1);
    }
    EXPECT_EQ(modes, (std::set{AISwimmer::Mode::swim, AISwimmer::Mode::wade, AISwimmer::Mode::walk}));
}

TEST(PeopleScenario, PelicansComeWhileTheSurfaceIsInView) {
    OpenWater sea;
    sea.MoveShark({0, kSurface - 2, 0});
    bool seen = false;
    for (int second = 0; second < 15 && !seen; ++second) {
        RunSeconds(1);
        seen = static_cast<bool>(FindComponent<AIPelican>());
    }
    EXPECT_TRUE(seen);
}

TEST(SunkenObjects, AllFifteenSunkenObjectsLieSomewhere) {
    Game game;
    game.StartRun();
    std::string names;
    for (const Handle<Spawner>& spawner : FindComponents<Spawner>()) {
        // The comma closes each name, so that a search for "PF_Treasure1," does not match
        // "PF_Treasure10,".
        if (spawner->m_spawnObject) names += spawner->m_spawnObject->Name() + ",";
    }
    for (int number = 1; number <= 15; ++number) {
        EXPECT_TRUE(names.find(fmt::format("PF_Treasure{},", number)) != std::string::npos) << number;
    }
}

TEST(Lob, MeetsItsTargetAndTakesATenthOfASecondAtLeast) {
    // A distance of 10 at speed 10 takes 1 s, so the upward speed is 2 / 1 for the climb plus 9.81
    // / 2 against gravity, 6.905.
    EXPECT_NEAR(CreatureActions::LobVelocity({0, 0, 0}, {-10, 2, 0}, 10).y, 6.905f, 1e-3f);
    EXPECT_EQ(CreatureActions::LobVelocity({0, 0, 0}, {-10, 2, 0}, 10).x, -10);
    // Straight up there is no horizontal distance, so the time would be 0; the minimum of 0.1 s
    // gives 1 / 0.1 + 9.81 * 0.1 / 2 = 10.4905.
    EXPECT_NEAR(CreatureActions::LobVelocity({0, 0, 0}, {0, 1, 0}, 10).y, 10.4905f, 1e-3f);
}

}  // namespace
