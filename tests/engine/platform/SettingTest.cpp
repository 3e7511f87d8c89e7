/*
 * Checks the order in which a setting finds its value, from override to file to changed default to
 * the one it was declared with, and how mistakes in the file are reported. The last test checks
 * which addresses Browser agrees to open.
 */
#include "engine/platform/Setting.h"

#include <gmock/gmock.h>

#include "engine/platform/Browser.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "support/LogLines.h"
#include "support/Testing.h"

namespace engine {
namespace {

void LoadSettings(std::string_view text) {
    Files::Write(Paths::Settings() / "settings.yaml", text);
    Setting::LoadFile();
}

}  // namespace

TEST(Setting, AnOverrideBeatsTheFileWhichBeatsTheDefaults) {
    const Setting depth{"dive.depth", "1"};
    EXPECT_EQ(depth.Int(), 1);
    Setting::SetDefault("dive.depth", "2");
    EXPECT_EQ(depth.Int(), 2);
    LoadSettings("dive.depth: 3");
    EXPECT_EQ(depth.Int(), 3);
    Setting::Override("dive.depth", "4");
    EXPECT_EQ(depth.Int(), 4);
}

TEST(Setting, MistakesAreReportedWithTheirLineAndLeaveTheDefault) {
    const Setting depth{"dive.depth", "1"};
    AllowError("settings.yaml");
    LogLines log;
    for (auto [text, complaint] : {
             std::pair{"\ndive.deph: 3", ":2: there is no setting \"dive.deph\"; did you mean \"dive.depth\"?"},
             {"dive.depth: [3]", ":1: \"dive.depth\" takes a single value"},
             {"dive.depth: 3\n  x: 4", "settings.yaml:2: "},
             {"just words", "settings.yaml:1: expected"},
             {"dive.depth: deep", "\"dive.depth\" must be a whole number"},
         }) {
        LoadSettings(text);
        EXPECT_EQ(depth.Int(), 1) << text;
        EXPECT_THAT(log.Take(), testing::ElementsAre(testing::HasSubstr(complaint)));
    }
}

TEST(Browser, OpensWebAddressesOnly) {
    for (const char* url :
         {"file:///etc/passwd", "--help", "market://details", "http://a\nb", "", "HTTPS://a.example/?b=c"}) {
        Browser::Open(url);
    }
    // Only the web address gets through, its scheme matched whatever its case; the http one is
    // refused for its line break.
    EXPECT_THAT(Browser::Opened(), testing::ElementsAre("HTTPS://a.example/?b=c"));
}

}  // namespace engine
