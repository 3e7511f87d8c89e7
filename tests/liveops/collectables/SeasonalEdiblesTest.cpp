/*
 * Spawns seasonal pickups near the shark in open water and checks how they break, what a crate is
 * worth and which of them open unaided. Pickup places a prefab relative to the shark, and the
 * tests then run the game until the expected state appears or the time runs out.
 */
#include <gtest/gtest.h>

#include "engine/resources/Resources.h"
#include "foundation/loading/PrefabInstance.h"
#include "liveops/collectables/SeasonalEdibles.h"
#include "run/effects/AutoDeleter.h"
#include "run/kills/KillAccumulator.h"
#include "support/OpenWater.h"

namespace {

Handle<GameObject> Pickup(const std::string& name, Vector3 place) {
    return SpawnerManager::Spawn(Resources::Load<GameObject>("Prefabs/Creatures/PF_" + name), nullptr,
                                 OpenWater::Shark().position() + place, kIdentity);
}

TEST(SeasonalEdibles, EachBurstsIntoFifteenPiecesOfItsOwnKind) {
    OpenWater sea;
    struct Case {
        const char* pickup;
        std::vector<std::string> pieces;
    };
    const Case cases[] = {
        {"Bottle", {"GlassShard"}},
        {"Crate", {"Plank"}},
        {"Present", {"WrapScrap", "WrapScrapGold"}},
        {"ChristmasBauble", {"BaubleShard", "BaubleShardGold"}},
        {"ChristmasPudding", {"PuddingChunk"}},
        {"EasterEgg", {"EggShell", "Chocolate"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.pickup);
        const Handle<Edible> pickup = Pickup(test.pickup, {4, 0, 0})->GetComponent<Edible>();
        RunFrames(2);
        const auto kills = New<KillAccumulator>(pickup->position(), 0.0f, true);
        ASSERT_TRUE(pickup->OnBitten(OpenWater::Shark().eater(), KillStyle::normal, kills));
        kills->ProcessKills(true);
        // The count takes in every AutoDeleter in the scene, so it has to start from none. The
        // loop below checks that each piece is of an allowed kind, not that each kind turns up.
        ASSERT_TRUE(RunUntil([] { return FindComponents<AutoDeleter>().size() == 15; }, 2));
        sea.game.Screenshot(std::string("burst-") + test.pickup);
        for (const Handle<AutoDeleter>& piece : FindComponents<AutoDeleter>()) {
            const std::string name = piece->GetComponent<PrefabInstance>()->prefab()->Name();
            EXPECT_NE(std::ranges::find(test.pieces, name), test.pieces.end()) << name;
        }
        // The pieces have to be gone before the next pickup bursts, or they would be counted among
        // its 15.
        ASSERT_TRUE(RunUntil([] { return FindComponents<AutoDeleter>().empty(); }, 2.5));
    }
}

TEST(SeasonalEdibles, ACrateTakesItsWorthFromItsSpawnerAndAlwaysDropsWhatItRolled) {
    OpenWater sea;
    // Factors of 0 and 1 leave no chance in the roll: 9 coins at factor 0 come out as 0, 3 gems at
    // factor 1 as 3.
    sea.AddSpawner({6, 0, 0},
                   "extends: Spawners/Single\nwith: {creature: Crate, respawn: -1}\n"
                   "CrateSpawnerData: {m_points: 77, m_coins: 9, m_gems: 3, m_coinsFactor: 0, m_gemsFactor: 1}");
    Handle<CrateEdible> crate;
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(crate = FindComponent<CrateEdible>()); }, 3));
    EXPECT_EQ(crate->m_pointsForKilling, 77);
    EXPECT_EQ(crate->m_coinsForKilling, 0);
    EXPECT_EQ(crate->m_gemsForKilling, 3);
    EXPECT_EQ(crate->m_chanceOfCoinsFactor, 0);
    EXPECT_EQ(crate->m_chanceOfGemsFactor, 1);
}

TEST(SeasonalEdibles, APresentOpensByItselfOffTheScreenOrAtTheSharksTouchAndACrateWaits) {
    OpenWater sea;
    const Handle<GameObject> crate = Pickup("Crate", {300, 0, 0});
    const Handle<GameObject> farPresent = Pickup("Present", {300, 5, 0});
    RunFrames(3);
    // A present that has opened may be dying or already gone, so an empty handle counts as
    // success. The crate at the same distance has to be there still, hence the assertion before it
    // is used.
    EXPECT_TRUE(!farPresent || farPresent->GetComponent<Edible>()->isDying());
    ASSERT_TRUE(crate);
    EXPECT_FALSE(crate->GetComponent<Edible>()->isDying());

    const Handle<GameObject> touched = Pickup("Present", {0, 0, 0});
    ASSERT_TRUE(RunUntil([&] { return !touched || touched->GetComponent<Edible>()->isDying(); }, 1));
}

}  // namespace
