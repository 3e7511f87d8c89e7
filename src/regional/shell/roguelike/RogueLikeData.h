#pragma once

#include <optional>
#include <vector>

#include "foundation/Prelude.h"

// The records of a survival mode made of timed waves of enemies. The game ships no such level and nothing reads them:
// they keep the shape that such a mode's content takes.

ENUM(ExpType, Exp_S, Exp_M, Exp_L, Exp_XL);
ENUM(BulletType, SpearBullet, SpecialBullet, BossElecticBullet);
ENUM(EnemyType, littleMonster, shooterMonster, specialMonster, Boss);

/// What an experience pickup of one size spawns.
class ExpList : public Object {
public:
    ExpType expType = ExpType::Exp_S;
    Handle<GameObject> prefab;

    REGISTERED(ExpList, Object);
};

class BulletData : public Object {
public:
    BulletType bulletType = BulletType::SpearBullet;
    Handle<GameObject> bulletPrefab;

    REGISTERED(BulletData, Object);
};

class EnemyData : public Object {
public:
    int enemyID = 0;  // what the waves name
    std::string enemyName;
    EnemyType enemyType = EnemyType::littleMonster;
    std::string prefabName;
    ExpType expType = ExpType::Exp_S;  // the pickup it drops
    int onceSpawnNumber = 0;
    float maxHealth = 0;
    float defense = 0;
    float speed = 0;
    float damage = 0;
    float skillAttackTimer = 0;  // seconds between its skills
    std::vector<int> skillid;

    REGISTERED(EnemyData, Object);
};

class EnemySkillData : public Object {
public:
    int skillID = 0;
    std::string skillName;
    std::string skillPrefabName;
    Handle<GameObject> skillPrefab;
    float attackDamage = 0;
    std::string bulletPrefabName;
    float bulletSpeed = 0;
    float bulletLiveTime = 0;
    float bulletNumber = 0;
    float bulletDegree = 0;  // the spread
    float bulletStayTime = 0;

    REGISTERED(EnemySkillData, Object);
};

/// One wave of a level.
class EnemyRefreshData : public Object {
public:
    int enemyID = 0;
    int enemyNumber = 0;
    Vector3 enemyAttackFactor{0};
    float refreshTimer = 0;
    float minSpawnArea = 10;  // how far from the shark it appears
    float maxSpawnArea = 20;

    REGISTERED(EnemyRefreshData, Object);
};

class LevelData : public Object {
public:
    int LevelType = 0;
    std::string levelID;
    int levelTime = 0;
    bool isBossLevel = false;
    std::vector<Ref<EnemyRefreshData>> enemyRefreshDataList;

    REGISTERED(LevelData, Object);
};

class RogueLikeCollectableData : public Asset {
public:
    /// Unset until the asset gives the list.
    std::optional<std::vector<Ref<ExpList>>> exp;

    REGISTERED(RogueLikeCollectableData, Asset);
};

class RogueLikeEnemyBulletData : public Asset {
public:
    std::vector<Ref<BulletData>> bulletDatas;

    REGISTERED(RogueLikeEnemyBulletData, Asset);
};

class RogueLikeEnemyData : public Asset {
public:
    std::vector<Ref<EnemyData>> enemyDataList;

    REGISTERED(RogueLikeEnemyData, Asset);
};

class RogueLikeEnemySkillData : public Asset {
public:
    std::vector<Ref<EnemySkillData>> skillDataList;

    REGISTERED(RogueLikeEnemySkillData, Asset);
};

class RogueLikeLevelData : public Asset {
public:
    std::vector<Ref<LevelData>> levelDataList;

    REGISTERED(RogueLikeLevelData, Asset);
};
