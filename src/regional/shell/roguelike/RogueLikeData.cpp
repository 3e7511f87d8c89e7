/*
 * Registers the records of the wave mode with the engine, field by field and under their C++
 * names. The asset classes at the end each hold one list of the records above them, and a level in
 * turn holds its own list of waves.
 */
#include "regional/shell/roguelike/RogueLikeData.h"

#include "engine/core/Register.h"

REGISTER(ExpList) {
    // The prefab handles here and in the bullet and skill records are registered as optional,
    // while the plain values beside them are not.
    FIELD(expType);
    OPTIONAL_FIELD(prefab);
}

REGISTER(BulletData) {
    FIELD(bulletType);
    OPTIONAL_FIELD(bulletPrefab);
}

REGISTER(EnemyData) {
    FIELD(enemyID);
    FIELD(enemyName);
    FIELD(enemyType);
    FIELD(prefabName);
    FIELD(expType);
    FIELD(onceSpawnNumber);
    FIELD(maxHealth);
    FIELD(defense);
    FIELD(speed);
    FIELD(damage);
    FIELD(skillAttackTimer);
    FIELD(skillid);
}

REGISTER(EnemySkillData) {
    FIELD(skillID);
    FIELD(skillName);
    FIELD(skillPrefabName);
    OPTIONAL_FIELD(skillPrefab);
    FIELD(attackDamage);
    FIELD(bulletPrefabName);
    FIELD(bulletSpeed);
    FIELD(bulletLiveTime);
    FIELD(bulletNumber);
    FIELD(bulletDegree);
    FIELD(bulletStayTime);
}

REGISTER(EnemyRefreshData) {
    FIELD(enemyID);
    FIELD(enemyNumber);
    FIELD(enemyAttackFactor);
    FIELD(refreshTimer);
    FIELD(minSpawnArea);
    FIELD(maxSpawnArea);
}

REGISTER(LevelData) {
    FIELD(LevelType);
    FIELD(levelID);
    FIELD(levelTime);
    FIELD(isBossLevel);
    FIELD(enemyRefreshDataList);
}

// `exp` is itself a std::optional in the class, yet it goes through the plain macro.
REGISTER(RogueLikeCollectableData) { FIELD(exp); }
REGISTER(RogueLikeEnemyBulletData) { FIELD(bulletDatas); }
REGISTER(RogueLikeEnemyData) { FIELD(enemyDataList); }
REGISTER(RogueLikeEnemySkillData) { FIELD(skillDataList); }
REGISTER(RogueLikeLevelData) { FIELD(levelDataList); }
