/*
 * Runs one table of settings through IsAppUpdateRequired and compares its yes or no for each row.
 * The device is faked first, with system level 30 and the model "Tab One", and the app's own
 * version comes from the build. Each row overwrites all four static settings before it asks, so no
 * value carries over from the row before.
 */
#include "app/flow/ForceAppUpdate.h"

#include "engine/platform/Bridge.h"
#include "engine/platform/BuildInfo.h"
#include "support/Testing.h"

using namespace engine;

namespace {

TEST(ForceAppUpdate, DemandsAnUpdateOfOldVersionsOnDevicesThatCanTakeIt) {
    Bridge::DefineClass("android.os.Build$VERSION").Set("SDK_INT", 30);
    Bridge::DefineClass("android.os.Build").Set("MODEL", "Tab One");
    ExpectError("\"soon\" is not a version");
    const std::string own = BuildInfo::Version();

    struct Case {
        const char* name;
        std::string minimum, minimumOS;
        std::vector<std::string> listed, excluded;
        bool required;
    };
    // A version part that is present beats one that is missing, so an own version of 1.2 would be
    // behind 1.2.0. The list counts only while the minimum is empty: with own listed, a minimum of
    // "0.0" gives false and no minimum gives true.
    const Case cases[] = {
        {"no settings", "", "", {}, {}, false},
        {"behind", "999.0", "", {}, {}, true},
        {"level", own, "", {}, {}, false},
        {"behind by a part that is only present", own + ".0", "", {}, {}, true},
        {"system too old", "999.0", "31", {}, {}, false},
        {"system new enough", "999.0", "30", {}, {}, true},
        {"model excluded", "999.0", "", {}, {"Tab One"}, false},
        {"model in other letters", "999.0", "", {}, {"tab one"}, true},
        {"listed", "", "", {"", "999.0", own}, {}, true},
        {"not listed", "", "", {own + ".0"}, {}, false},
        {"a minimum hides the list", "0.0", "", {own}, {}, false},
        {"bad entry skipped", "", "", {"soon", own}, {}, true},
        {"bad minimum", "soon", "", {}, {}, false},
        {"bad system minimum", "999.0", "x.soon", {}, {}, false},
    };
    AllowError("x.soon");
    for (const Case& test : cases) {
        ForceAppUpdate::mMinAppVersionAllowed = test.minimum;
        ForceAppUpdate::mMinOSversion = test.minimumOS;
        ForceAppUpdate::mUpdateAppVersions = test.listed;
        ForceAppUpdate::mExcludedDeviceModels = test.excluded;
        EXPECT_EQ(ForceAppUpdate::IsAppUpdateRequired(), test.required) << test.name;
    }
}

}  // namespace
