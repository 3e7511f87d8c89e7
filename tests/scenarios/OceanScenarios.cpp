/*
 * Puts a shark into the real ocean and checks its portals, timed areas, breakable walls, a vault's
 * chest and the crab's lair, then how shoals and walls are laid out. Places are looked up by the
 * names of scene objects, so renaming one in the level breaks the scenario that uses it. Travel
 * moves the shark onto a portal and waits for the area to change, while other scenarios hold keys
 * down to swim. The last two read the level and the sharks' table without moving the shark.
 */
#include "app/boot/App.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "engine/core/DateTime.h"
#include "engine/input/InjectInput.h"
#include "engine/models/Terrain.h"
#include "run/areas/AreaTransitionManager.h"
#include "run/eating/Edible.h"
#include "run/spawning/Spawner.h"
#include "run/walls/BreakWallController.h"
#include "support/RunningGame.h"

namespace {

/// A run in the real ocean, by a player who has every shark and has chosen the first.
class OceanScenario : public RunningGame {
protected:
    void Prepare() override {
        game.GoToMainMenu();
        Rozu::_Instance->_SharkStats->UnlockAllSharks();
    }

    static AreaTransitionManager& Areas() { return *AreaTransitionManager::Instance(); }
    static Vector3 PlaceOf(std::string_view name) { return GameObject::Find(name)->GetTransform()->Position(); }

    // Health is filled first, so a long scenario does not reach the portal with a weakened shark.
    // Arrival means three things together: the area has changed, the shark can move and no
    // transition is running. Waiting for the area alone would let the next step begin in the
    // middle of a transition.
    static void Travel(std::string_view portal, Area to) {
        Shark().SetHealthPower(Shark().healthPowerMax());
        PutSharkAt(PlaceOf(portal));
        ASSERT_TRUE(RunUntil(
            [to] { return Areas().currentArea() == to && Shark().SharkCanMove() && !Areas().currentTransition(); },
            15));
    }

    // The measure is the camera's keep-alive bounds and the edible's position, not whether it is
    // drawn on the screen.
    static int CountEdiblesInView() {
        return static_cast<int>(std::ranges::count_if(FindComponents<Edible>(), [](const Handle<Edible>& edible) {
            return GameCamera::keepAliveWorldBoundsFast.Contains(edible->position());
        }));
    }
};

}  // namespace

TEST_F(OceanScenario, AWhirlLeadsToAnotherSeaAndAnotherLeadsHome) {
    for (auto [entry, area, exit] : {std::tuple{"PF_ArcticPortal", Area::Arctic, "PF_ArcticExit"},
                                     {"PF_AlienPortal", Area::AlienWorld, "PF_AlienExit"}}) {
        SCOPED_TRACE(entry);
        Travel(entry, area);
        RunSeconds(2);
        game.Screenshot(entry);
        EXPECT_GT(CountEdiblesInView(), 0);
        // Checks that ground can be found at the place where the shark arrives, not just that the
        // area has changed its name.
        EXPECT_NE(GameLogic::GetGroundHeight(Shark().position(), 100), GameLogic::InvalidGroundHeight);
        Travel(exit, Area::MainMap);
        // Both exits lead to this one fixed place in the main map, unlike the timed areas below,
        // which return the shark to the portal it entered.
        EXPECT_LT(Distance(Shark().position(), Vector3(20, -10, 0)), 3);
    }
}

TEST_F(OceanScenario, TheClockOfATimedAreaLeadsBackToItsPortal) {
    for (auto [entry, area] :
         {std::pair{"PF_TitanicPortalEntry", Area::Titanic}, {"PF_VolcanoIslandPortalEntry", Area::VolcanoIsland}}) {
        SCOPED_TRACE(entry);
        Travel(entry, area);
        RunSeconds(2);
        game.Screenshot(entry);
        EXPECT_GT(CountEdiblesInView(), 0);
        // Ends the area's time at once instead of waiting for it; the way back must then start
        // with no exit portal touched.
        Areas().CompleteTimeRestriction();
        ASSERT_TRUE(RunUntil([] { return Areas().currentArea() == Area::MainMap && !Areas().currentTransition(); }));
        EXPECT_LT(Distance(Shark().position(), PlaceOf(entry)), 3);
    }
}

TEST_F(OceanScenario, TheFirstSharkSmashesItsOwnWallAndNoOther) {
    for (auto [name, breaks] : {std::pair{"MakoWall", false}, {"ReefWall", true}}) {
        SCOPED_TRACE(name);
        Shark().IsGodMode = true;
        const Key towards = breaks ? Key::RightArrow : Key::LeftArrow;
        // The shark starts 9 units from the wall on the side from which the held arrow key leads
        // into it: right of the mako's wall swimming left, left of the reef's wall swimming right.
        PutSharkAt(PlaceOf(name) + (breaks ? kLeft : kRight) * 9.0f);
        InjectInput::KeyDown(towards);
        InjectInput::KeyDown(Key::LeftShift);
        RunSeconds(1.2);
        game.Screenshot(name);
        // The keys are released before the next wall, which is approached with the opposite arrow.
        InjectInput::KeyUp(towards);
        InjectInput::KeyUp(Key::LeftShift);
        EXPECT_EQ(GameObject::Find(name)->GetComponent<BreakWallController>()->m_isDestroyed, breaks);
        RunSeconds(5);
    }
}

TEST_F(OceanScenario, AVaultsChestIsWorthCoins) {
    Shark().IsGodMode = true;
    PutSharkAt(PlaceOf("SP_MakoVaultChest0") + Vector3(3, 0.5f, 0));
    // Taken before the second of waiting, so coins gained during it count too. The check asks for
    // at least 25 more rather than exactly 25: from 40 coins, 65 or 70 would both do.
    const int coins = GameLogic::sessionStandardCurrency();
    RunSeconds(1);
    InjectInput::KeyDown(Key::LeftArrow);
    EXPECT_TRUE(RunUntil([coins] { return GameLogic::sessionStandardCurrency() >= coins + 25; }, 3));
}

TEST_F(OceanScenario, TheGateLeadsToTheGiantCrabAndBack) {
    Shark().IsGodMode = true;
    Travel("CrabLairEntrance", Area::CrabCave);
    RunSeconds(5);
    game.Screenshot("lair-gate");
    // The passage has to end with the shark back near the plane z = 0.
    EXPECT_NEAR(Shark().position().z, 0, 1);
    PutSharkAt(PlaceOf("GiantCrabs") + Vector3(-14, 4, 0));
    RunSeconds(2);
    game.Screenshot("lair");
    EXPECT_TRUE(GameObject::Find("PF_GiantCrab(Clone)"));
    Travel("CrabLairExit", Area::MainMap);
    RunSeconds(5);
    EXPECT_LT(Distance(Shark().position(), PlaceOf("CrabLairEntrance")), 10);
}

// Samples the water every 5 units, from x = -870 to 1285 and at heights -5, -10, -15, -20 and -25.
// Each point that is not skipped needs a shoal less than 23 units away.
TEST_F(OceanScenario, InTheShallowsAShoalIsNeverMoreThanAScreenAway) {
    constexpr float kScreenWidth = 23;
    std::vector<Vector3> shoals;
    for (const Handle<Spawner>& spawner : FindComponents<Spawner>()) {
        const Vector3 place = spawner->GetTransform()->Position();
        // A spawner counts as a shoal from a maximum of three upwards, and only when it lies
        // exactly on the plane z = 0.
        if (spawner->m_maxSpawn > 2 && place.z == 0) shoals.push_back(place);
    }
    const auto ground = GameObject::Find("Terrain/level_01_collision")->GetComponent<Terrain>();
    for (Vector3 place{-870, 0, 0}; place.x < 1290; place.x += 5) {
        for (place.y = -5; place.y > -30; place.y -= 5) {
            // Leaves out points by the terrain's Depth: -0.5 is skipped, while -1 is still
            // checked.
            if (ground->Depth(place) > -1) continue;
            const auto isNear = [&](const Vector3& shoal) { return Distance(shoal, place) < kScreenWidth; };
            EXPECT_TRUE(std::ranges::any_of(shoals, isNear)) << place.x << ", " << place.y;
        }
    }
}

// The rows must stay in order from the smallest shark to the largest, because each wall is
// compared with the one before it. Breaking is checked through the wall's setting, not by ramming
// it.
TEST_F(OceanScenario, EachLargerSharkSmashesADeeperWallAboveItsOwnSafeDepth) {
    struct Row {
        SharkType shark;
        const char* wall;
    };
    float wallAbove = 0;
    for (auto [shark, wall] : {Row{SharkType::reef, "ReefWall"},
                               {SharkType::mako, "MakoWall"},
                               {SharkType::hammerhead, "HammerheadWall"},
                               {SharkType::tiger, "TigerWall"},
                               {SharkType::greatWhite, "GreatWhiteWall"},
                               {SharkType::megalodon, "MegalodonWall"}}) {
        SCOPED_TRACE(wall);
        // Measured downwards from the surface, so deeper is larger: with the water at 0, a wall at
        // y = -40 has a depth of 40.
        const float depth = GameLogic::WaterHeight - PlaceOf(wall).y;
        EXPECT_EQ(GameObject::Find(wall)->GetComponent<BreakWallController>()->m_minSharkTypeToBreak, shark);
        EXPECT_GT(depth, wallAbove);
        // The wall must lie above the depth where its own shark begins to lose health, so the
        // shark can reach it without that loss.
        EXPECT_LT(depth, App::sharkStats()->GetStats(shark)->healthDrainDepthMin());
        wallAbove = depth;
    }
}
