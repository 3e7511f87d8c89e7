#pragma once

#include "foundation/Prelude.h"
#include "sharks/SharkType.h"

namespace engine {
class BoxCollider;
class Renderer;
class RigidBody;
}  // namespace engine

class AICageDiver;
class KillAccumulator;
class SharkCageSpawnerData;
class UIHudHealthBar;

/// The steel cage that a diving boat lowers, with people in it. It takes knocks from the shark, shows the damage, and
/// in the end bursts and sets them free.
class SharkCage : public Component {
public:
    CLASS_ENUM(SpawnType, none = -1, filmCrew, tourist, spearGunner);

    static constexpr float m_minJoltDot = 0.5f;
    static constexpr float m_recentJoltTimeDiff = 1;

    /// The boat calls this as soon as it has made the cage.
    void Init(const Handle<GameObject>& boat);
    /// It bursts in the next frame.
    void RequestExplode(bool dueToEating);
    void OnSelfDestruct(Ref<KillAccumulator> /*killAccumulator*/) { RequestExplode(false); }
    void OnParentBoatDestroyed();
    bool recentlyJolted() const { return m_recentlyJoltedTimer > 0; }
    float HitPointsRemaining() const { return m_hitPointsRemaining; }

    int m_pointsForKilling = 0;
    int m_healthForKilling = 0;
    std::string m_ropeAttachPointName;
    std::vector<std::string> m_damageStateNames;
    std::vector<std::string> m_manPointNames;
    Handle<GameObject> m_destroyedPrefab;  // the children of its first child fly apart
    Handle<GameObject> m_debrisSmallPrefab;
    Handle<GameObject> m_debrisLargePrefab;
    std::vector<Handle<GameObject>> m_filmCrewPrefabs;
    std::vector<Handle<GameObject>> m_touristPrefabs;
    std::vector<Handle<GameObject>> m_spearManPrefabs;
    std::vector<SpawnType> m_spawnTypes;
    float m_minPanicJoltSpeed = 2;
    float m_minJoltSpeed = 5;
    float m_maxJoltSpeed = 10;
    float m_hitPointFractionAtMinJolt = 0.5f;
    float m_minJoltRepeatTime = 1.5f;
    float m_maxBossCameraDistanceFromPlayer = 20;
    SharkType m_minSharkTypeToDamage = SharkType::reef;
    int m_hitPointsReef = 1;
    int m_hitPointsMako = 1;
    int m_hitPointsHammerhead = 1;
    int m_hitPointsTiger = 1;
    int m_hitPointsGreatWhite = 1;
    int m_hitPointsMegalodon = 1;
    float m_playerExplodeSpawnDistance = 1;
    Handle<UIHudHealthBar> m_healthBar;

private:
    void Update() override;
    void LateUpdate() override;
    void OnCollisionEnter(const Collision& collision) override;

    int HitPointsAgainst(SharkType shark) const;
    /// The kind of people that a culled cage had, or `none`.
    SpawnType RestoreFromSpawner(const Handle<GameObject>& boat);
    SpawnType ChooseSpawnType() const;
    Handle<GameObject> ChoosePerson(SpawnType type, int place) const;
    void SpawnPeople(SpawnType restored);
    void KeepPeopleInside();
    void TakeKnock(float speed);
    void ShowDamage();
    void SpawnDebris(bool large);
    void ScatterWreck();
    void Explode();

    Handle<Transform> m_transform;
    Handle<Renderer> m_mainRenderer;
    float m_scale = 1;
    Handle<Transform> m_ropeAttachPoint;
    std::vector<Handle<GameObject>> m_damageStates;
    std::vector<Handle<Transform>> m_manPoints;
    std::vector<Handle<AICageDiver>> m_men;
    int m_numDamageStates = 0;
    int m_numManPoints = 0;
    int m_currentDamageState = 0;
    int m_maxHitPoints = 0;
    float m_hitPointsRemaining = 0;
    float m_joltRepeatTimer = 0;
    float m_recentlyJoltedTimer = 0;
    bool m_canBeDamaged = true;
    bool m_requestExplode = false;
    bool m_explodeDueToEating = false;
    Handle<SharkCageSpawnerData> m_spawnerData;
    Handle<BoxCollider> m_limits;
    Handle<RigidBody> m_rigidBody;

    REGISTERED(SharkCage, Component);
};

/// On the spawner of a cage boat: keeps a damaged cage's state while it is culled, and may set its depth.
class SharkCageSpawnerData : public Component {
public:
    /// `object` is the boat.
    static void CheckOverrideCageDepth(const Handle<GameObject>& object, float& depth);

    float m_overrideCageDepth = 0;
    float hitPoints = 0;
    SharkCage::SpawnType spawnType = SharkCage::SpawnType::none;

    REGISTERED(SharkCageSpawnerData, Component);
};
