/*
 * Checks what the roguelike data assets hold when newly made and what they take from YAML text.
 * The first test pins the defaults, which the second leans on where a wave leaves a field out. The
 * second test registers three small assets, loads each by name and follows the nested lists down
 * to single entries.
 */
#include <gtest/gtest.h>

#include "engine/resources/Content.h"
#include "engine/resources/Resources.h"
#include "regional/shell/roguelike/RogueLikeData.h"
#include "support/Testing.h"

TEST(RogueLikeData, NewAssetsHoldEmptyListsAndAWaveSpawnsTenToTwentyAway) {
    EXPECT_TRUE(New<RogueLikeLevelData>()->levelDataList.empty());
    EXPECT_TRUE(New<RogueLikeEnemyData>()->enemyDataList.empty());
    EXPECT_TRUE(New<RogueLikeEnemySkillData>()->skillDataList.empty());
    EXPECT_TRUE(New<RogueLikeEnemyBulletData>()->bulletDatas.empty());
    EXPECT_FALSE(New<RogueLikeCollectableData>()->exp.has_value());
    const auto wave = New<EnemyRefreshData>();
    EXPECT_EQ(wave->minSpawnArea, 10);
    EXPECT_EQ(wave->maxSpawnArea, 20);
    EXPECT_TRUE(New<EnemyData>()->skillid.empty());
}

TEST(RogueLikeData, AssetsReadTheirStoredNames) {
    // The text is registered under a path with the folder and extension, while Resources::Load
    // below names the same asset without "resources/" and ".yaml". It must be registered before it
    // is loaded.
    Content::Provide("resources/RogueTest/Levels.yaml", R"(
type: RogueLikeLevelData
levelDataList:
  - {LevelType: 2, levelID: "L7", levelTime: 90, isBossLevel: true,
     enemyRefreshDataList: [{enemyID: 3, enemyNumber: 12, enemyAttackFactor: [1, 2, 3], refreshTimer: 4.5}]}
)");
    Content::Provide("resources/RogueTest/Enemies.yaml", R"(
type: RogueLikeEnemyData
enemyDataList:
  - {enemyID: 3, enemyName: "刺豚", enemyType: Boss, prefabName: "puffer", expType: Exp_XL, onceSpawnNumber: 2,
     maxHealth: 50, defense: 1.5, speed: 3, damage: 7, skillAttackTimer: 2, skillid: [4, 5]}
)");
    Content::Provide("resources/RogueTest/Pickups.yaml", "type: RogueLikeCollectableData\nexp: [{expType: Exp_M}]\n");

    const auto levels = Resources::Load<RogueLikeLevelData>("RogueTest/Levels");
    // Asserted rather than expected, because the next line takes the first element and an empty
    // list would make that undefined.
    ASSERT_EQ(levels->levelDataList.size(), 1u);
    const LevelData& level = *levels->levelDataList[0];
    EXPECT_EQ(level.LevelType, 2);
    EXPECT_EQ(level.levelID, "L7");
    EXPECT_EQ(level.levelTime, 90);
    EXPECT_TRUE(level.isBossLevel);
    ASSERT_EQ(level.enemyRefreshDataList.size(), 1u);
    const EnemyRefreshData& wave = *level.enemyRefreshDataList[0];
    EXPECT_EQ(wave.enemyNumber, 12);
    EXPECT_EQ(wave.enemyAttackFactor, Vector3(1, 2, 3));
    EXPECT_EQ(wave.refreshTimer, 4.5f);
    // The YAML gives this wave no minSpawnArea, so the 10 is the default, kept through the load.
    EXPECT_EQ(wave.minSpawnArea, 10);

    const EnemyData& enemy = *Resources::Load<RogueLikeEnemyData>("RogueTest/Enemies")->enemyDataList.at(0);
    EXPECT_EQ(enemy.enemyType, EnemyType::Boss);
    EXPECT_EQ(enemy.expType, ExpType::Exp_XL);
    EXPECT_EQ(enemy.enemyName, "刺豚");
    EXPECT_EQ(enemy.skillid, (std::vector<int>{4, 5}));
    EXPECT_EQ(enemy.defense, 1.5f);

    const auto pickups = Resources::Load<RogueLikeCollectableData>("RogueTest/Pickups");
    // A new asset has no value here, so having one shows that the key was read. The next line
    // dereferences it, hence the assertion.
    ASSERT_TRUE(pickups->exp.has_value());
    EXPECT_EQ(pickups->exp->at(0)->expType, ExpType::Exp_M);
}
