/*
 * Exercises file access on a real folder: permissions, replacing a file, refusing bad reads and
 * clearing leftovers. A write goes through a draft that is renamed over its target, so the tests
 * stop it at chosen steps through the InjectFailures hook, either by reporting a failure or by
 * killing a forked child. The hook stays in force until it is replaced, so a test that sets it has
 * to clear it. The clearing test then mixes real drafts with files that only resemble them and
 * expects just the real ones to go.
 */
#include "engine/platform/Files.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <iterator>

#include "engine/core/Errors.h"
#include "engine/platform/Paths.h"

namespace engine {

using std::filesystem::perms;

TEST(Files, AreForTheirOwnerOnly) {
    const Files::Path folder = Paths::Data() / "a/b";
    // The length is given because the text holds a zero byte, at which a plain C string would end
    // after "x".
    Files::Write(folder / "written", Bytes("x\0y", 3));
    Files::Append(folder / "appended", "1");
    Files::Append(folder / "appended", "2");

    EXPECT_EQ(Files::Read(folder / "written"), Bytes("x\0y", 3));
    EXPECT_EQ(Files::Read(folder / "appended"), "12");
    EXPECT_EQ(std::filesystem::status(folder).permissions(), perms::owner_all);
    for (const Files::Path& file : Files::List(folder)) {
        EXPECT_EQ(std::filesystem::status(file).permissions(), perms::owner_read | perms::owner_write);
    }
}

TEST(Files, AWriteThatFailsAtAnyStepLeavesOnlyTheOldFile) {
    const Files::Path file = Paths::Data() / "saves/save";
    Files::Write(file, "old");
    for (const auto failing : {Files::Step::Create, Files::Step::Write, Files::Step::Flush, Files::Step::Rename}) {
        SCOPED_TRACE(static_cast<int>(failing));
        Files::InjectFailures([failing](Files::Step step, const Files::Path&) { return step == failing; });
        EXPECT_THROW(Files::Write(file, "something new"), IoError);
        EXPECT_EQ(Files::Read(file), "old");
        // The folder may hold nothing but the old file, which shows that the failed write removed
        // its draft.
        EXPECT_EQ(Files::List(file.parent_path()), std::vector{file});
    }
    // Without this, the last hook would go on failing the rename of later writes.
    Files::InjectFailures({});
}

TEST(Files, RefuseWhatTheyCannotRead) {
    Files::Write(Paths::Data() / "five", "12345");
    // The file has five bytes and the limit is four.
    EXPECT_THROW(Files::Read(Paths::Data() / "five", 4), IoError);
    EXPECT_THROW(Files::Read(Paths::Data() / "missing"), IoError);
    EXPECT_THROW(Files::Read(Paths::Data()), IoError);
    EXPECT_NO_THROW(Files::Delete(Paths::Data() / "missing"));
}

/// Leaves the draft of a write of `file` that a kill stopped before its rename, as a power cut would.
Files::Path DraftOfAStoppedWrite(const Files::Path& file) {
    const std::vector<Files::Path> before = Files::List(file.parent_path());
    // Empties the stdio buffers first, so that the child does not inherit pending output that
    // could be printed twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        Files::InjectFailures([](Files::Step step, const Files::Path&) {
            // SIGKILL cannot be caught, so no cleanup runs in the child and the finished draft
            // stays on disk. The hook was set after the fork and does not affect the parent.
            if (step == Files::Step::Rename) raise(SIGKILL);
            return false;
        });
        Files::Write(file, "draft");
        // Reached only if the kill did not happen; _exit keeps the child from running on into the
        // parent's tests and exit handlers.
        _exit(0);
    }
    waitpid(child, nullptr, 0);
    std::vector<Files::Path> drafts;
    // What is listed now but was not before is the draft. set_difference needs both lists in
    // sorted order, so this relies on the order in which List returns them.
    std::ranges::set_difference(Files::List(file.parent_path()), before, std::back_inserter(drafts));
    EXPECT_EQ(drafts.size(), 1u) << file;
    return drafts.empty() ? Files::Path() : drafts.front();
}

/// A file of the player's own, as other programs make them: others may read it.
void WritePlayersFile(const Files::Path& path) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << "kept";
    std::filesystem::permissions(path, perms::owner_read | perms::owner_write | perms::group_read | perms::others_read);
}

TEST(Files, OnlyTheDraftsOfStoppedWritesAreCleared) {
    const Files::Path folder = Paths::Data();
    Files::Write(folder / "saves/玩家.sav", "old");
    Files::Write(folder / "news/offer_1.png", "old");
    std::vector<Files::Path> drafts = {
        DraftOfAStoppedWrite(folder / "preferences.json"), DraftOfAStoppedWrite(folder / "saves/玩家.sav"),
        folder / "news/offer_1.png.part-Q9q9Q9"};  // as earlier versions left them, beside the file they replace
    Files::Write(drafts.back(), "draft");
    std::ranges::sort(drafts);

    Files::Write(folder / "outside", "kept");
    // The link's name fits a draft's, yet it must be neither removed nor followed to the file it
    // points at.
    std::filesystem::create_symlink(folder / "outside", folder / "outside.gulpy-draft-Link01");
    // Each name misses a draft's by a detail: five or seven characters at the end instead of six,
    // a character that is no ASCII letter or digit, text after the ending, no file name before it,
    // or the older ending without a matching file.
    const std::vector<std::string> lookalikes = {"preferences.json.gulpy-draft-a1B2c",
                                                 "preferences.json.gulpy-draft-a1B2c3d",
                                                 "preferences.json.gulpy-draft-a1B2-3",
                                                 "preferences.json.gulpy-draft-a1B2c3.bak",
                                                 ".gulpy-draft-a1B2c3",
                                                 "saves/玩家.sav.gulpy-draft-玩家",
                                                 "saves/key.part-4242-0",
                                                 "notes.txt.part-ABCDEF"};  // no notes.txt beside it
    for (const std::string& name : lookalikes) Files::Write(folder / name, "kept");
    // Some of these names do fit a draft's; what spares them is that WritePlayersFile lets others
    // read them, while drafts are for their owner only.
    const std::vector<std::string> playersFiles = {"holiday.jpg", "holiday.jpg.part-ABCDEF",
                                                   "saves/玩家.sav.part-ABCDEF", "news/offer_2.png.gulpy-draft-ABCDEF"};
    for (const std::string& name : playersFiles) WritePlayersFile(folder / name);
    // Its own permissions are those of a draft, but photo.png beside it is the player's, so it is
    // kept.
    Files::Write(folder / "photo.png.part-ABCDEF", "kept");  // beside a file of the player's
    WritePlayersFile(folder / "photo.png");

    std::vector<Files::Path> cleared = Files::ClearDrafts(folder);
    std::ranges::sort(cleared);
    EXPECT_EQ(cleared, drafts);
    for (const Files::Path& draft : drafts) EXPECT_FALSE(std::filesystem::exists(draft)) << draft;
    for (const std::string& name : lookalikes) EXPECT_EQ(Files::Read(folder / name), "kept") << name;
    for (const std::string& name : playersFiles) EXPECT_EQ(Files::Read(folder / name), "kept") << name;
    EXPECT_EQ(Files::Read(folder / "photo.png.part-ABCDEF"), "kept");
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "outside.gulpy-draft-Link01")) << "a link is no draft";
    EXPECT_EQ(Files::Read(folder / "outside"), "kept");
    EXPECT_EQ(Files::Read(folder / "saves/玩家.sav"), "old");

    EXPECT_TRUE(Files::IsDraftOf("a.sav.gulpy-draft-Ab0123", "a.sav"));
    EXPECT_FALSE(Files::IsDraftOf("a.sav.temp.gulpy-draft-Ab0123", "a.sav")) << "that of another file";
}

TEST(Files, APlainNameCannotLeaveItsFolder) {
    EXPECT_TRUE(Files::IsPlainName("玩家.sav"));
    for (const char* name : {"", ".", "..", "../x", "/etc", "a\\b", "a\nb"})
        EXPECT_FALSE(Files::IsPlainName(name)) << name;
}

}  // namespace engine
