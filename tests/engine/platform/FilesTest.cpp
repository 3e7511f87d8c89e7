#include "engine/platform/Files.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/platform/Paths.h"

namespace engine {

using std::filesystem::perms;

TEST(Files, AreForTheirOwnerOnly) {
    const Files::Path folder = Paths::Data() / "a/b";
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
        EXPECT_EQ(Files::List(file.parent_path()), std::vector{file});
    }
    Files::InjectFailures({});
}

TEST(Files, RefuseWhatTheyCannotRead) {
    Files::Write(Paths::Data() / "five", "12345");
    EXPECT_THROW(Files::Read(Paths::Data() / "five", 4), IoError);
    EXPECT_THROW(Files::Read(Paths::Data() / "missing"), IoError);
    EXPECT_THROW(Files::Read(Paths::Data()), IoError);
    EXPECT_NO_THROW(Files::Delete(Paths::Data() / "missing"));
}

TEST(Files, OnlyTheDraftsOfStoppedWritesAreCleared) {
    const Files::Path folder = Paths::Data();
    Files::Write(folder / "outside", "kept");
    std::filesystem::create_symlink(folder / "outside", folder / "outside.part-Link01");
    const std::vector<std::string> drafts = {"preferences.json.part-a1B2c3", "saves/玩家.sav.temp.part-000000",
                                             "news/pictures/offer_1.png.part-Q9q9Q9"};
    const std::vector<std::string> lookalikes = {"preferences.json",
                                                 "preferences.json.part-a1B2c",
                                                 "preferences.json.part-a1B2c3d",
                                                 "preferences.json.part-a1B2-3",
                                                 "preferences.json.part-a1B2c3.bak",
                                                 "preferences.json.parts-a1B2c3",
                                                 ".part-a1B2c3",
                                                 "saves/玩家.sav.part-玩家",
                                                 "saves/key.part-4242-0"};
    for (const std::string& name : drafts) Files::Write(folder / name, "draft");
    for (const std::string& name : lookalikes) Files::Write(folder / name, "kept");

    std::vector<Files::Path> cleared = Files::ClearDrafts(folder);
    std::ranges::sort(cleared);
    std::vector<Files::Path> expected;
    for (const std::string& name : drafts) expected.push_back(folder / name);
    std::ranges::sort(expected);
    EXPECT_EQ(cleared, expected);
    for (const std::string& name : drafts) EXPECT_FALSE(std::filesystem::exists(folder / name)) << name;
    for (const std::string& name : lookalikes) EXPECT_EQ(Files::Read(folder / name), "kept") << name;
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "outside.part-Link01")) << "a link is no draft";
    EXPECT_EQ(Files::Read(folder / "outside"), "kept");

    EXPECT_TRUE(Files::IsDraftOf("a.sav.part-Ab0123", "a.sav"));
    EXPECT_FALSE(Files::IsDraftOf("a.sav.temp.part-Ab0123", "a.sav")) << "that of another file";
}

TEST(Files, APlainNameCannotLeaveItsFolder) {
    EXPECT_TRUE(Files::IsPlainName("玩家.sav"));
    for (const char* name : {"", ".", "..", "../x", "/etc", "a\\b", "a\nb"})
        EXPECT_FALSE(Files::IsPlainName(name)) << name;
}

}  // namespace engine
