/*
 * Checks that Content serves files through symbolic links only while the real target lies inside
 * the content folder. The fixture builds a folder tree on disk and hands it to Content; the tests
 * then read, load and list through it. The second test swaps a link after a first lookup, to show
 * that reading looks at the target anew.
 */
#include <fstream>

#include "engine/core/Errors.h"
#include "engine/resources/Content.h"
#include "support/Testing.h"

namespace {

namespace fs = std::filesystem;
using namespace engine;

void Write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

/// A content folder whose links lead inside it, out of it, and to a sibling whose name begins like its own.
class LinkedContent : public testing::Test {
protected:
    LinkedContent() {
        Write(root / "reef.yaml", "fish: 3\n");
        Write(TestFolder() / "outside/secret.yaml", "secret: 1\n");
        Write(TestFolder() / "content2/twin.yaml", "twin: 1\n");
        fs::create_directories(root / "deep");
        fs::create_symlink("../reef.yaml", root / "deep/near.yaml");
        fs::create_symlink(TestFolder() / "outside/secret.yaml", root / "far.yaml");
        // The text of content2 begins with content, so comparing path prefixes without a separator
        // would accept this target.
        fs::create_symlink("../content2/twin.yaml", root / "twin.yaml");
        fs::create_directory_symlink(TestFolder() / "outside", root / "door");
        Content::UseFolder(root.string());
    }

    const fs::path root = TestFolder() / "content";
};

TEST_F(LinkedContent, FollowsALinkOnlyToAFileInsideTheFolder) {
    EXPECT_EQ(Content::ReadFile("Deep/Near.yaml"), "fish: 3\n");
    EXPECT_EQ(Content::Load("deep/near.yaml")["fish"].Int(), 3);
    for (const char* path : {"far.yaml", "twin.yaml", "door/secret.yaml"}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(Content::Exists(path));
        EXPECT_THROW(Content::ReadFile(path), ContentError);
        EXPECT_FALSE(Content::Load(path));
    }
    EXPECT_EQ(Content::List(""), (std::vector<std::string>{"deep/near.yaml", "reef.yaml"}));
}

TEST_F(LinkedContent, RefusesALinkTurnedOutwardsAfterTheFolderWasListed) {
    // Looking the file up first makes it known to Content as present, so the refusal has to come
    // from the read itself.
    ASSERT_TRUE(Content::Exists("deep/near.yaml"));
    fs::remove(root / "deep/near.yaml");
    fs::create_symlink(TestFolder() / "outside/secret.yaml", root / "deep/near.yaml");
    EXPECT_THROW(Content::ReadFile("deep/near.yaml"), ContentError);
}

}  // namespace
