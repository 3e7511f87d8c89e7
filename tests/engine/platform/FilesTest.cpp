#include "engine/platform/Files.h"

#include <gtest/gtest.h>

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

TEST(Files, APlainNameCannotLeaveItsFolder) {
    EXPECT_TRUE(Files::IsPlainName("玩家.sav"));
    for (const char* name : {"", ".", "..", "../x", "/etc", "a\\b", "a\nb"})
        EXPECT_FALSE(Files::IsPlainName(name)) << name;
}

}  // namespace engine
