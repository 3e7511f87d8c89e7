/*
 * Loads the EventProps scene into open water, lets it run for three seconds and looks for a live
 * component of each kind.
 */
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "liveops/collectables/SeasonalEdibles.h"
#include "liveops/props/Firework.h"
#include "liveops/props/Football.h"
#include "liveops/props/TreasureChest.h"
#include "support/OpenWater.h"

namespace {

TEST(EventPropsScene, HoldsEveryEventPropAndSeasonalPickupAlive) {
    OpenWater sea;
    // Additive, so the sea and shark set up by OpenWater stay loaded.
    Scenes::Load("EventProps", LoadMode::Additive);
    // Built after the load, when the objects of the new scene exist.
    SpawnerManager::Instance()->CreateSpawnerGrid();
    RunSeconds(3);
    EXPECT_TRUE(FindComponent<TreasureChest>());
    EXPECT_TRUE(FindComponent<Football>());
    EXPECT_TRUE(FindComponent<Football_Evil>());
    EXPECT_TRUE(FindComponent<Firework>());
    EXPECT_TRUE(FindComponent<FireworkLooper>());
    EXPECT_TRUE(FindComponent<BottleEdible>());
    EXPECT_TRUE(FindComponent<ChristmasBaubleEdible>());
    EXPECT_TRUE(FindComponent<ChristmasPuddingEdible>());
    EXPECT_TRUE(FindComponent<EasterEggEdible>());
    EXPECT_EQ(FindComponents<CrateEdible>().size(), 2u) << "a crate and a present";
    sea.MoveShark({0, 2, 0});
    RunSeconds(1);
    sea.game.Screenshot("event-props");
}

}  // namespace
