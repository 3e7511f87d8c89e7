/*
 * Loads several damaged files in turn and checks that each is set aside under its own number while
 * new values can still be stored.
 */
#include "engine/platform/ProtectedStorage.h"

#include <gtest/gtest.h>

#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"

namespace engine {

TEST(ProtectedStorage, EachDamagedFileIsSetAsideBesideTheOnesBefore) {
    const Files::Path file = Paths::Data() / "protected.json";
    const std::vector<std::string> damaged = {R"({"password": )", R"(["password"])", R"({"password": 4})"};
    for (const std::string& text : damaged) {
        SCOPED_TRACE(text);
        Files::Write(file, text);
        ProtectedStorage::Reload();
        EXPECT_FALSE(ProtectedStorage::HasKey("password"));
        // No save is called here, yet the value from the last round must survive the final Reload.
        ProtectedStorage::SetString("password", "new");
    }
    for (std::size_t number = 1; number <= damaged.size(); ++number) {
        // The numbers in the file names start at 1, the list at 0.
        EXPECT_EQ(Files::Read(file.string() + ".damaged-" + std::to_string(number)), damaged[number - 1]);
    }
    ProtectedStorage::Reload();
    EXPECT_EQ(ProtectedStorage::GetString("password"), "new");
}

}  // namespace engine
