#include "engine/platform/Preferences.h"

#include <atomic>
#include <limits>
#include <thread>
#include <vector>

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

// A save that may wait for the disk writes on a thread of its own and is told as the frame ends; a save after it lands
// over it, and one that failed is tried again by the next save.
TEST(Preferences, ASaveThatMayWaitWritesElsewhereAndAnyLaterSaveLandsOverIt) {
    ExpectError("The preferences were not saved");
    static std::vector<bool> told;
    Preferences::OnEachWrite([](bool written) { told.push_back(written); });
    std::atomic<bool> writtenHere = false;
    const std::thread::id here = std::this_thread::get_id();
    const auto watch = [&](bool fail) {
        Files::InjectFailures([&, here, fail](Files::Step step, const Files::Path&) {
            if (std::this_thread::get_id() == here) writtenHere = true;
            return fail && step == Files::Step::Write;
        });
    };
    watch(false);
    Preferences::SetInt("count", 1);
    Preferences::SaveSoon();
    EXPECT_TRUE(told.empty());
    RunFrames();
    EXPECT_EQ(told, std::vector<bool>{true});
    EXPECT_FALSE(writtenHere) << "the file was written on the main thread";

    Preferences::SetInt("count", 2);
    Preferences::SaveSoon();
    Preferences::SetInt("count", 3);
    EXPECT_TRUE(Preferences::Save());
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("count"), 3);
    EXPECT_EQ(told, (std::vector<bool>{true, true, true}));

    watch(true);
    Preferences::SetInt("count", 4);
    Preferences::SaveSoon();
    RunFrames();
    EXPECT_EQ(told.back(), false);
    Files::InjectFailures({});
    EXPECT_TRUE(Preferences::Save()) << "the failed write is tried again";
    Preferences::OnEachWrite(nullptr);
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("count"), 4);
}

}  // namespace engine
