#include "main/Startup.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/resources/Content.h"
#include "engine/resources/Extending.h"

using namespace engine;

namespace {

/// The terrain files that an object tree names, as a run's scenes name them: by path, or as a file that is only given
/// other shaders, which shares that file's ground.
void AddTerrainsNamedIn(const Data& tree, std::vector<std::string>& named) {
    if (tree.IsList()) {
        for (const Data& item : tree.Items()) AddTerrainsNamedIn(item, named);
    }
    if (!tree.IsMap()) return;
    for (const Data::Member& member : tree.Members()) {
        if (member.key != "terrain") {
            AddTerrainsNamedIn(member.value, named);
        } else if (member.value.IsScalar()) {
            named.push_back(member.value.Text());
        } else if (member.value.Has("extends")) {
            named.push_back(member.value["extends"].Text());
        }
    }
}

}  // namespace

// Whatever a run's scenes name that was not built on spare cores from the start is built on the main thread as the
// menus build those scenes ahead, some of it over the whole sea's depths.
TEST(Startup, BuildsAheadEveryTerrainThatTheScenesOfARunName) {
    const std::vector<std::string> ahead = startup::GroundOfTheSea();
    for (const char* scene : {"Master_low", "Master_medium", "Master_high", "Master_spawn_low", "Master_spawn_medium",
                              "Master_spawn_high"}) {
        SCOPED_TRACE(scene);
        std::vector<std::string> named;
        AddTerrainsNamedIn(ExtendObject("scenes", Content::Load("scenes/" + std::string(scene) + ".yaml")), named);
        EXPECT_THAT(named, testing::Not(testing::IsEmpty()));
        for (const std::string& terrain : named) EXPECT_THAT(ahead, testing::Contains(terrain));
    }
}
