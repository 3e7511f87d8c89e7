/*
 * Switches on one season at a time and checks that the run then holds that season's object and
 * none of the others, then checks that a run with no switch set holds none.
 */
#include <gtest/gtest.h>

#include "app/config/RemoteConfigManager.h"
#include "support/Game.h"
#include "support/Testing.h"

namespace {

/// The object that each season's set brings into the run.
struct Season {
    const char* key;
    const char* object;
};
constexpr Season kSeasons[] = {{"Halloween", "PF_PumpkinManager"},
                               {"Christmas", "SP_Decoration0"},
                               {"Summer", "SP_RozuOfSummer0"},
                               {"Xmas", "SP_RocketSanta1"}};

TEST(SeasonalSets, StayOffUntilTheirSeasonIsSwitchedOn) {
    for (const Season& season : kSeasons) {
        Game::Session([season] {
            Game game;
            game.GoToMainMenu();
            RemoteConfigManager::Instance().OverrideVariable(std::string("RemoteConfigSwitch.") + season.key, true);
            game.StartRun();
            for (const Season& other : kSeasons) {
                // Both sides are truth values: the object must be there exactly when its own
                // season is the one switched on. Christmas and Xmas are separate seasons here.
                EXPECT_EQ(!!GameObject::Find(other.object), std::string_view(other.key) == season.key)
                    << season.key << ": " << other.object;
            }
        });
    }
    Game game;
    game.StartRun();
    for (const Season& season : kSeasons) EXPECT_FALSE(GameObject::Find(season.object)) << season.object;
}

}  // namespace
