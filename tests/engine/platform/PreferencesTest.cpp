#include "engine/platform/Preferences.h"

#include <limits>

#include "engine/core/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "support/Testing.h"

namespace engine {

TEST(Preferences, KeepTheirValuesAndTypesOverARestart) {
    Preferences::SetInt("count", -7);
    Preferences::SetFloat("volume", 0.1f);
    Preferences::SetFloat("endless", std::numeric_limits<float>::infinity());
    Preferences::SetString("name", "鲨\n\"");
    Preferences::SetInt("gone", 1);
    Preferences::DeleteKey("gone");
    ASSERT_TRUE(Preferences::Save());
    Preferences::SetInt("unsaved", 1);
    Preferences::Reload();

    EXPECT_EQ(Preferences::GetInt("count"), -7);
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.1f);
    EXPECT_EQ(Preferences::GetFloat("endless"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(Preferences::GetString("name"), "鲨\n\"");
    EXPECT_EQ(Preferences::GetString("count", "no text"), "no text");
    EXPECT_FALSE(Preferences::HasKey("gone"));
    EXPECT_FALSE(Preferences::HasKey("unsaved"));
}

TEST(Preferences, AreSavedWhenTheGamePauses) {
    Preferences::SetInt("count", 3);
    Application::SetPaused(true);
    RunFrames();
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("count"), 3);
}

TEST(Preferences, ADamagedFileIsSetAsideAndNeverOverwritten) {
    ExpectError("preferences.json cannot be used");
    const std::string file = Paths::Data() / "preferences.json";
    int number = 0;
    for (const char* damaged :
         {"{\"a\": {\"int\"", "[]", R"({"a": {"int": 1}, "b": 2})", R"({"a": {"int": 9999999999}})"}) {
        SCOPED_TRACE(damaged);
        Files::Write(file, damaged);
        Preferences::Reload();
        EXPECT_EQ(Preferences::GetInt("a", 5), 5);
        Preferences::SetInt("a", 6);
        EXPECT_TRUE(Preferences::Save());
        EXPECT_EQ(Files::Read(file + ".damaged-" + std::to_string(++number)), damaged);
    }
}

TEST(Preferences, AFailedSaveIsReportedAndTriedAgain) {
    ExpectError("The preferences were not saved");
    Preferences::SetInt("count", 3);
    Files::InjectFailures([](Files::Step step, const Files::Path&) { return step == Files::Step::Write; });
    EXPECT_FALSE(Preferences::Save());
    Files::InjectFailures({});
    EXPECT_TRUE(Preferences::Save());
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("count"), 3);
}

}  // namespace engine
