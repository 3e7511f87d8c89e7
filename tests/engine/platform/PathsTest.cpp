/*
 * Checks where data, settings, cache and pictures go: by the XDG variables and HOME while no root
 * is set, and below one folder once SetRoot names it.
 */
#include "engine/platform/Paths.h"

#include <gtest/gtest.h>

namespace engine {

TEST(Paths, FollowTheDesktopRulesUnlessMoved) {
    // With a root set, Data() is its "data" folder, so the parent is the root to restore at the
    // end.
    const auto earlierRoot = Paths::Data().parent_path();
    setenv("HOME", "/home/diver", 1);
    setenv("XDG_DATA_HOME", "/saves", 1);
    // A relative path is ignored, so the settings fall back to .config under HOME.
    setenv("XDG_CONFIG_HOME", "not/absolute", 1);
    unsetenv("XDG_CACHE_HOME");
    unsetenv("XDG_PICTURES_DIR");

    Paths::SetRoot({});
    EXPECT_EQ(Paths::Data(), "/saves/gulpy");
    EXPECT_EQ(Paths::Settings(), "/home/diver/.config/gulpy");
    EXPECT_EQ(Paths::Cache(), "/home/diver/.cache/gulpy");
    EXPECT_EQ(Paths::Pictures(), "/home/diver/Pictures/Gulpy");
    setenv("XDG_PICTURES_DIR", "/photos", 1);
    EXPECT_EQ(Paths::Pictures(), "/photos/Gulpy");

    Paths::SetRoot("/moved");
    EXPECT_EQ(Paths::Data(), "/moved/data");
    EXPECT_EQ(Paths::Settings(), "/moved/settings");
    EXPECT_EQ(Paths::Cache(), "/moved/cache");
    EXPECT_EQ(Paths::Pictures(), "/moved/pictures");
    Paths::SetRoot(earlierRoot);
}

}  // namespace engine
