#pragma once

#include "engine/core/Geometry.h"
#include "foundation/Prelude.h"
#include "run/spawning/SpawnerSet.h"

namespace Tarvo::Spawning {
class UpdateSpawnerActivatingFrameSlicedTask;
}

class BirdSpawner;
class SpawnerGrid;
class SpawnerOnBreakableWall;

/// The registry of a run's spawners, which wakes those near the camera. It is also the one place where the objects of
/// the world are made and removed, and it keeps the saved list of spawners that are gone for good.
class SpawnerManager : public Component {
public:
    static constexpr float BackgroundGridZThreshold = 20;
    static constexpr char DELIMITER = '|';

    static const Handle<SpawnerManager>& Instance() { return ms_instance; }
    static Handle<BirdSpawner> birdSpawner() { return ms_instance ? ms_instance->m_birdSpawner : nullptr; }

    /// Nothing for a missing template. `scale` multiplies the template's own.
    static Handle<GameObject> Spawn(const Handle<GameObject>& prefab, const Handle<Spawner>& spawner, Vector3 position,
                                    Quaternion rotation, float scale = 1, int specialSpawnVariant = -1);
    /// Removes an object and the spawned objects below it. A spawner brings back what was `onlyCulled` when it wakes.
    static void KillObject(const Handle<GameObject>& object, bool onlyCulled = false);
    static void KillObjectAndDeactivateSpawner(const Handle<GameObject>& object, bool onlyCulled = false);
    /// Whether only one of this kind may be in the sea at a time.
    static bool IsUnique(const Handle<GameObject>& prefab);
    static bool IsGGJam(const Handle<GameObject>& object);

    static bool IsSpawnerPermanentlyDeleted(std::string_view name);
    static void SetSpawnerPermanentlyDeleted(const std::string& name);
    /// The names as the save holds them, joined by `DELIMITER`.
    static std::string GetPermanentDeletedSpawners();
    static void LoadPermanentDeletedSpawners(std::string_view text);
    static void AddPermanentDeletedSpawners(std::string_view text);

    /// A spawner is woken only after the next `CreateSpawnerGrid`.
    void AddSpawner(const Handle<Spawner>& spawner);
    void RemoveSpawner(const Handle<Spawner>& spawner);
    void CreateSpawnerGrid();
    void UpdateSpawners();

    /// For a spawner whose chance the player's accessories may still raise.
    void AddLateRandomCheckSpawner(const Handle<Spawner>& spawner) { m_lateRandomCheckSpawners.push_back(spawner); }
    void PerformLateRandomChecks();
    void OnBreakWall(const std::string& wallName);
    void OnBrokenWallRespawn(const std::string& wallName);
    void PopulateGrinchSpawner();

    const SpawnerSet& allSpawners() const { return m_allSpawners; }
    const std::vector<Handle<Spawner>>& lateRandomCheckSpawners() const { return m_lateRandomCheckSpawners; }
    const SpawnerSet& AliveSpawners() const { return _aliveSpawners; }
    const SpawnerSet& AliveBackgroundSpawners() const { return _aliveBackgroundSpawners; }

    float m_respawnTimeRandomScaleMin = 0.8f;
    float m_respawnTimeRandomScaleMax = 1.2f;
    bool m_debugInstantRespawn = true;
    bool m_debugIgnoreMinSharkLimit = false;
    bool m_debugIgnoreMinCreditsLimit = false;
    bool m_debugIgnoreRandomSpawnPercent = false;

    float ForegroundMaxMsPerTick = 0;
    float BackgroundMaxMsPerTick = 0;
    // The frames that the last pass took.
    int ForegroundTickCount = 0;
    int BackgroundTickCount = 0;

private:
    using ActivationTask = Tarvo::Spawning::UpdateSpawnerActivatingFrameSlicedTask;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void SpawnPlayer();

    static inline Handle<SpawnerManager> ms_instance;
    static inline std::vector<std::string> m_permanentDeletedSpawners;

    Bounds m_worldBounds;
    SpawnerSet m_allSpawners;
    SpawnerSet _aliveSpawners;
    SpawnerSet _aliveBackgroundSpawners;
    Ref<SpawnerGrid> m_grid;
    Ref<SpawnerGrid> m_backgroundGrid;
    Ref<ActivationTask> _updateSpawnerActivatingFrameSlicedTask;
    Ref<ActivationTask> _updateBackgroundSpawnerActivatingFrameSlicedTask;
    int m_checkFrameID = 0;
    int m_checkBackgroundFrameID = 0;
    bool mForceRenewSpawnersGrid = false;
    std::vector<Handle<Spawner>> m_lateRandomCheckSpawners;
    std::vector<Handle<Spawner>> m_grinchSpawners;
    std::vector<Handle<SpawnerOnBreakableWall>> m_spawnersOnBreakableWalls;
    Handle<BirdSpawner> m_birdSpawner;

    REGISTERED(SpawnerManager, Component);
};
