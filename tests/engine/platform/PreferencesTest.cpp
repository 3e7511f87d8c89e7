/*
 * Follows preferences from memory to their JSON file and back. Setters change only memory, Save
 * writes the file, and Reload drops what is in memory and reads the file again, which stands in
 * for a restart. Around that path the tests check saving on pause, setting damaged files aside,
 * retrying failed saves, and the split between writing on the calling thread and flushing on
 * another. Several of them steer the file steps through the hook in Files and clear it afterwards.
 */
#include "engine/platform/Preferences.h"

#include <atomic>
#include <limits>
#include <thread>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Json.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "support/Testing.h"

namespace engine {

TEST(Preferences, KeepTheirValuesAndTypesOverARestart) {
    Preferences::SetInt("count", -7);
    Preferences::SetFloat("volume", 0.1f);
    // JSON has no number for infinity, so it needs a form of its own in the file.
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
    // The key exists but holds an int, so asking for text gives the fallback instead of a
    // conversion.
    EXPECT_EQ(Preferences::GetString("count", "no text"), "no text");
    EXPECT_FALSE(Preferences::HasKey("gone"));
    EXPECT_FALSE(Preferences::HasKey("unsaved"));
}

TEST(Preferences, AreSavedWhenTheGamePauses) {
    Preferences::SetInt("count", 3);
    Application::SetPaused(true);
    // The save on pausing is expected once frames have run, not from SetPaused alone.
    RunFrames();
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("count"), 3);
}

TEST(Preferences, ADamagedFileIsSetAsideAndNeverOverwritten) {
    ExpectError("preferences.json cannot be used");
    const std::string file = Paths::Data() / "preferences.json";
    int number = 0;
    // The cases are a file cut short, a list in place of an object, one bad entry beside a good
    // one, and an int beyond 32 bits.
    for (const char* damaged :
         {"{\"a\": {\"int\"", "[]", R"({"a": {"int": 1}, "b": 2})", R"({"a": {"int": 9999999999}})"}) {
        SCOPED_TRACE(damaged);
        Files::Write(file, damaged);
        Preferences::Reload();
        // In the third case "a" is well formed with the value 1, yet the result is 5: one bad
        // entry rejects the whole file.
        EXPECT_EQ(Preferences::GetInt("a", 5), 5);
        Preferences::SetInt("a", 6);
        EXPECT_TRUE(Preferences::Save());
        // The number rises with each damaged file, so a later one does not replace an earlier one.
        EXPECT_EQ(Files::Read(file + ".damaged-" + std::to_string(++number)), damaged);
    }
}

TEST(Preferences, AFailedSaveIsReportedAndTriedAgain) {
    ExpectError("The preferences were not saved");
    Preferences::SetInt("count", 3);
    Files::InjectFailures([](Files::Step step, const Files::Path&) { return step == Files::Step::Write; });
    EXPECT_FALSE(Preferences::Save());
    Files::InjectFailures({});
    // Nothing was set since the failure, so the failed save must have left the values marked as
    // unsaved.
    EXPECT_TRUE(Preferences::Save());
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("count"), 3);
}

// A save leaves the file in place before it returns, written on the caller's thread, and waits for the disk on another,
// told as the frame ends; a later save lands over it, and one whose wait for the disk failed is written again.
TEST(Preferences, ASaveIsInPlaceWhenItReturnsAndTheDiskIsWaitedForElsewhere) {
    ExpectError("The preferences were not saved");
    // Static, so that the callback can reach it without capturing anything.
    static std::vector<bool> told;
    Preferences::OnEachWrite([](bool written) { told.push_back(written); });
    // The hook runs on the calling thread for the write and on another for the flush, so what it
    // touches has to be atomic.
    std::atomic<int> writes = 0;
    std::atomic<bool> flushedHere = false;
    const std::thread::id here = std::this_thread::get_id();
    const auto watch = [&](bool failTheFlush) {
        // failTheFlush is copied because it is a parameter of watch, and a reference to it would
        // dangle once watch returns.
        Files::InjectFailures([&, here, failTheFlush](Files::Step step, const Files::Path&) {
            if (step == Files::Step::Write) ++writes;
            if (step == Files::Step::Flush && std::this_thread::get_id() == here) flushedHere = true;
            return failTheFlush && step == Files::Step::Flush;
        });
    };
    const auto onTheDisk = [] { return Json::Parse(Files::Read(Paths::Data() / "preferences.json"))["count"]["int"]; };
    watch(false);
    Preferences::SetInt("count", 1);
    EXPECT_TRUE(Preferences::Save());
    EXPECT_EQ(onTheDisk(), Value(1));
    EXPECT_TRUE(told.empty());
    RunFrames();
    EXPECT_EQ(told, std::vector<bool>{true});
    EXPECT_FALSE(flushedHere) << "the main thread waited for the disk";

    Preferences::SetInt("count", 2);
    EXPECT_TRUE(Preferences::Save());
    Preferences::SetInt("count", 3);
    EXPECT_TRUE(Preferences::Save());
    EXPECT_EQ(onTheDisk(), Value(3));
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("count"), 3);
    // No frame has run since the two saves, so their outcomes must have been told by the later
    // Save or by Reload.
    EXPECT_EQ(told, (std::vector<bool>{true, true, true}));

    watch(true);
    Preferences::SetInt("count", 4);
    EXPECT_TRUE(Preferences::Save());
    RunFrames();
    EXPECT_EQ(told.back(), false);
    watch(false);
    const int writesBefore = writes;
    EXPECT_TRUE(Preferences::Save());
    // The value has not changed since the failed flush, so without a retry this Save would have
    // nothing to write.
    EXPECT_EQ(writes, writesBefore + 1) << "the write whose flush failed is made again";
    RunFrames();
    EXPECT_EQ(told.back(), true);
    Files::InjectFailures({});
    Preferences::OnEachWrite(nullptr);
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("count"), 4);
}

}  // namespace engine
