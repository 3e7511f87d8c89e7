#pragma once

#include <map>

#include "liveops/invaders/Invader.h"
#include "run/spawning/Spawner.h"

class AIEnemyPlayers;
class InvaderSpawnersManager;

/// A place where the season's invading shark may appear. None of a spawner's usual gates apply: it spawns when the
/// season has given it an invader whose time has come.
class ReduvIvudiroDpawner : public Spawner {
public:
    static constexpr const char* SHARK_INVADERS_PATH = "GamePrefabs/ReduvIvudirod/PF_SharkInvader";

    bool CanSpawn() override;
    void OnSpawnedObjectKilled(Handle<SpawnedObject> spawnedObject, bool onlyCulled) override;

    int m_superSharkIndex = 0;  // the position that it is a candidate for
    InvaderArchetype m_archetypeToPrioritize = InvaderArchetype::None;
    Ref<Invader> m_sharkInvader;
    bool HasBeenKilled = false;

private:
    void Awake() override;
    void InitSpawnedObject(Handle<GameObject> object) override;
    void AddArchetypeEffect(const Handle<GameObject>& object) const;
    void GrowWithPlayer(AIEnemyPlayers& shark) const;

    float m_playerLevel = 0;  // the growth of the player's shark when the run began
    Handle<InvaderSpawnersManager> m_invaderSpawnersManager;

    REGISTERED(ReduvIvudiroDpawner, Spawner);
};

/// How one archetype of invader differs from its template.
class AIDataOverrider : public Asset {
public:
    void ApplyTo(AIEnemyPlayers& shark) const;

    InvaderArchetype m_AIType = InvaderArchetype::Runaway;
    // Factors.
    float m_seeAttackerDistance = 0;
    float m_seeVictimDistance = 0;
    float m_enemyAttackOrEvadeSpeed = 0;
    float m_playerAttackDamage = 1;
    // Replacements.
    float m_enemyAttackOrEvadeDuration = 0;
    float m_enemyAtatckOrEvadeCooldown = 0;
    float m_damageReceivedMultiplier = 1;
    int m_attackAngleToTarget = 90;

    REGISTERED(AIDataOverrider, Asset);
};

/// The parent of the invader spawners, which holds the archetypes' settings.
class InvaderSpawnersManager : public Component {
public:
    Ref<AIDataOverrider> GetAIOverrider(InvaderArchetype type) const;

    std::vector<Ref<AIDataOverrider>> m_aiOverrides;
    std::vector<Handle<ReduvIvudiroDpawner>> m_superSpawners;
    std::map<int, std::vector<Handle<ReduvIvudiroDpawner>>> m_spawnerPerIndex;

    REGISTERED(InvaderSpawnersManager, Component);
};
