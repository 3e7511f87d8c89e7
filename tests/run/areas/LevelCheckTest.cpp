/*
 * Breaks a sound level in one way at a time and compares what FindLevelProblems reports first.
 * Each case is a YAML patch laid over the shared basin by extends, so a change to the basin
 * reaches every case.
 */
#include "run/areas/LevelCheck.h"

#include "engine/resources/Content.h"
#include "engine/resources/Resources.h"
#include "support/Testing.h"

namespace {

/// A sound level: a basin between two walls, with a start, a spawner and a pair of doors.
constexpr auto kBasin = R"(
children:
  Ground:
    terrain: {shapes: {floor: {outline: [[-60, 5], [-40, 5], [-30, -20], [30, -20], [40, 5], [60, 5], [60, -40], [-60, -40]]}}}
  West: {extends: World/Scenery/Edge, position: [-52, 0, 0]}
  East: {extends: World/Scenery/Edge, position: [52, 0, 0]}
  Start: {position: [0, -10, 0], PlayerSpawnPoint: {}}
  Cod: {extends: Spawners/Single, position: [5, -10, 0]}
  In: {position: [-10, -10, 0], Portal: {m_destinationPortal: Out}}
  Out: {position: [10, -10, 0], Portal: {m_destinationPortal: In}}
  Areas: {AreaTransitionManager: {m_areaTransitions: [{area: Arctic, targetPos: [0, -5, 0]}]}}
)";

}  // namespace

TEST(LevelCheck, FindsEachKindOfMistake) {
    Content::Provide("resources/Tests/Basin.yaml", kBasin);
    struct Case {
        std::string change, problem;
    };
    int count = 0;
    // The basin's floor is at -20 and its rock goes down to -40. A spawner at -25 is therefore
    // inside rock, and a drain carved from -15 to -60 opens the bottom. Out sent to Cod leaves In
    // without a partner, as Out no longer leads back.
    for (const auto& [change, problem] : {
             Case{"", ""},
             {"Cod: {position: [5, -25, 0]}", "the spawner Cod is inside rock at (5, -25)"},
             {"East: remove", "the start leads to a hole in the world's edge"},
             {"Ground: {terrain: {shapes: {drain: {carve: true, path: [[0, -15, 3], [0, -60, 3]]}}}}",
              "the start leads to a hole"},
             {"Out: {Portal: {m_destinationPortal: Cod}}", "the portal In has no partner"},
             {"Whirl: {extends: World/Passages/Whirl, with: {to: Titanic}}", "the portal Whirl has no partner"},
             {"Whirl: {extends: World/Passages/Whirl, with: {to: Arctic}}", "the portal Whirl has no partner"},
         }) {
        SCOPED_TRACE(change);
        // The counter gives each case a path of its own, starting with Tests/Level1.
        const std::string path = "Tests/Level" + std::to_string(++count);
        Content::Provide("resources/" + path + ".yaml", "extends: Tests/Basin\nchildren: {" + change + "}");
        const std::vector<std::string> problems = FindLevelProblems({Resources::Load<GameObject>(path)});
        ASSERT_EQ(problems.empty(), problem.empty());
        // The first problem is matched by its beginning, so an expected text may stop short of the
        // details, as "the start leads to a hole" does.
        if (!problems.empty()) EXPECT_TRUE(problems[0].starts_with(problem)) << problems[0];
    }
}
