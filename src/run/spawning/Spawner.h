#pragma once

#include "creatures/environment/DayState.h"
#include "foundation/Prelude.h"
#include "foundation/utilities/FastBounds2D.h"
#include "run/areas/Area.h"
#include "services/device/PlatformUtils.h"
#include "sharks/SharkType.h"

class AIGenericFishData;
class AttachedChildSpawner;
class CollectableItemToSpawn;
class RemoteConfigManager;
class SpawnedObject;
class SpawnerOnBreakableWall;
class TypeAttributes;
class Variant;

/// One spawn point of the level: what appears there, how many, for whom, and how soon again after they were eaten. The
/// spawner manager wakes it when the camera comes near and lets it sleep when the camera leaves. The component is
/// enabled only while it is awake.
class Spawner : public Component {
public:
    /// `waiting` is ready for a fresh batch once its time has come; `sleeping` has a culled one to bring back.
    CLASS_ENUM(State, invalid, active, waiting, sleeping, dead);

    using OnSpawnedObjectedKilledDelegate = Action<Handle<Spawner>, bool /*onlyCulled*/>;
    using OnSpawnedObjectDelegate = Action<>;

    State state() const { return m_state; }
    void SetState(State state) { m_state = state; }
    const FastBounds2D& bounds() const { return m_bounds; }
    int numSpawned() const { return m_numSpawned; }
    int numActive() const { return m_numActive; }
    int numSleeping() const { return m_numSleeping; }
    int variant() const { return m_variant; }
    int checkID() const { return m_checkID; }
    void SetCheckID(int id) { m_checkID = id; }
    bool allChildrenDead() const { return m_numChildren >= 1 && m_numChildrenAlive < 1; }
    bool insertIntoMultipleGridCells() const { return m_insertIntoMultipleGridCells; }
    const std::string& spawnType() const { return m_spawnType; }
    const Handle<TypeAttributes>& GetTypeAttributes() const { return m_attrib; }
    /// While set, it wakes only after it has been seen outside the activation bounds.
    bool WaitUntilOffScreen() const { return m_waitUntilOffScreen; }
    void SetWaitUntilOffScreen(bool wait) { m_waitUntilOffScreen = wait; }
    /// Whether the batch that is out brings back a culled one.
    bool IsRestoring() const { return m_isRestoring; }

    virtual bool CanSpawn();
    virtual void OnActivated();
    virtual void OnSpawnedObjectKilled(Handle<SpawnedObject> spawnedObject, bool onlyCulled);
    void OnChildObjectKilled(const Handle<AttachedChildSpawner>& child, bool onlyCulled);
    void KeepAliveTick() { m_keepAlive = true; }
    /// It sleeps on its next frame, unless it is kept alive before that.
    void DespawnNextTick();
    void OnDeactivated();
    void ScheduleDestroy();
    /// Decides whether it exists in this run.
    void RollRandomSpawnPercent();
    /// Whether it may spawn when a game event has come so far, from 0 to 1.
    bool IsOpenAtEventProgress(float progress) const;

    /// False when there is no template at that path.
    bool replaceSpawnObject(std::string_view targetName);
    void LoadRemoteConfiguration(RemoteConfigManager& provider);

    /// These replace the value when the spawner of `object` overrides it.
    static void CheckOverrideAttackDamage(const Handle<GameObject>& object, float& damage);
    static void CheckOverrideSeeAttackerDistance(const Handle<GameObject>& object, float& distance);
    static void CheckOverrideWanderRangeX(const Handle<GameObject>& object, float& rangeX);

    OnSpawnedObjectedKilledDelegate OnSpawnedObjectedKilledEvent;
    OnSpawnedObjectDelegate OnSpawnedObject;  // after each batch

    Handle<GameObject> m_spawnObject;
    std::string m_loadSpawnObject;               // a path, used when there is no `m_spawnObject`
    std::vector<Handle<GameObject>> m_variants;  // when there are any, each object is one of these
    int m_minSpawn = 1;
    int m_maxSpawn = 1;
    float m_randomSpawnRadius = 4;
    bool m_spawnAtFixedHeight = false;
    float m_baseRespawnTime = 60;  // negative: never
    float m_scaleMin = 1;
    float m_scaleMax = 1;
    float m_extraBoundsSizeX = 0;
    float m_extraBoundsSizeY = 0;
    bool m_inheritTransform = false;
    bool m_attachSpawnedObjectToParent = false;
    bool m_destroyWhenAttachedChildrenDead = false;
    bool m_permanentDelete = false;  // once its batch is dead it is gone from later runs too
    bool m_neverDespawn = false;
    bool m_isGrinch = false;  // one of a group, of which a game event keeps only one
    Area m_area = Area::MainMap;
    std::string m_worldObjectRelatedName;  // a scene object that is shown while the batch is out
    std::string m_editorIcon = "default.png";

    SharkType m_minSharkType = SharkType::reef;
    SharkType m_exclusiveSharkType = SharkType::none;
    std::vector<SharkType> m_dontSpawnWithShark;
    int m_minCredits = 0;  // coins earned in this run
    float m_randomSpawnPercent = 100;
    PlatformUtils::DeviceType m_minDeviceQuality = PlatformUtils::DeviceType::low;
    bool m_spawnOnlyInGoldrush = false;
    float m_minLiveEventSessionActiveTime = 0;
    float m_maxLiveEventSessionActiveTime = kFloatMax;
    DayState m_dayPhase = DayState::AnyTime;
    float m_evenPointsPercentage = 0;
    bool m_eventPointsCheckLower = false;  // the percentage is where it starts, not where it ends

    bool m_overrideVariant = false;
    int m_overrideVariantValue = 0;
    // These three count when above 0.
    float m_overrideAttackDamage = 0;
    float m_overrideSeeAttackerDistance = 0;
    float m_overrideWanderRangeX = 0;
    // These three count unless -1.
    int m_overridePointsForKilling = -1;
    int m_overrideCoinsForKilling = -1;
    int m_overrideGemsForKilling = -1;

    Handle<SpawnedObject> m_spawnedObject;  // the last one made

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    virtual void AwakeTarvo();
    virtual bool CanSpawnTarvo();
    virtual void InitSpawnedObject(Handle<GameObject> /*object*/) {}

    /// Starts to wait, within bounds that are `boundsScale` times its spawn area.
    void JoinManager(float boundsScale);
    void SetupVariant();
    static Handle<Variant> GetVariantComponent(const Handle<GameObject>& object);

    State m_state = State::invalid;
    int m_numSpawned = 0;  // out right after the last batch
    int m_numActive = 0;
    int m_numSleeping = 0;

private:
    using ChildSlots = std::vector<Handle<AttachedChildSpawner>>;

    void SwapTemplateForLiveEvent();
    bool BelongsInThisRun() const;
    void WarnOfMistakes() const;
    void ReadTypeAttributes();
    void DecideExistence();
    bool PassesGameEventGate() const;
    void Spawn();
    int BatchSize() const;
    void CountBatch(int count);
    void SpawnItem(float scale, const ChildSlots& children, int index);
    void PrepareObject(const Handle<GameObject>& object);
    void SpawnChild(const Handle<AttachedChildSpawner>& slot, const Handle<GameObject>& parent, float scale);
    void PrepareForNextSpawn();
    void TryDespawn();

    FastBounds2D m_bounds;
    int m_variant = -1;
    int m_checkID = -1;  // the last pass that looked at it
    int m_numChildren = 0;
    int m_numChildrenAlive = 0;
    float m_waitTime = 0;  // the run time from which it may spawn again
    bool m_keepAlive = false;
    bool m_canDespawnNextTick = false;
    bool m_insertIntoMultipleGridCells = false;
    bool m_isUnique = false;
    bool m_waitUntilOffScreen = false;
    bool m_isRestoring = false;
    std::string m_spawnType = "unassigned";
    Handle<TypeAttributes> m_attrib;
    Handle<SpawnerOnBreakableWall> m_spawnerOnBreakableWall;
    Handle<AIGenericFishData> m_fishData;
    Handle<CollectableItemToSpawn> m_collectableItemToSpawn;
    Handle<GameObject> m_worldObjectRelated;

    REGISTERED(Spawner, Component);
};
