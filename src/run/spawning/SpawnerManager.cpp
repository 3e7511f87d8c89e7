/*
 * Registers spawners, sorts them into a foreground and a background grid, and each frame advances
 * one time-sliced activation pass over each grid. `AddSpawner` only collects; `CreateSpawnerGrid`
 * builds the grids and raises a flag, on which the next `UpdateSpawners` makes new tasks for them.
 * Objects made by `Spawn` carry components that the kill methods rely on to report to the spawner
 * and to find riders. The list of permanently deleted names is static, so it outlives any one
 * manager.
 */
#include "run/spawning/SpawnerManager.h"

#include <algorithm>

#include "app/boot/App.h"
#include "app/boot/Rozu.h"
#include "creatures/vehicles/AIParaglider.h"
#include "creatures/world/BirdSpawner.h"
#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "engine/core/Text.h"
#include "foundation/build/BuildPlatform.h"
#include "foundation/frames/FpsCounter.h"
#include "foundation/loading/PrefabInstance.h"
#include "foundation/logging/ZQ.h"
#include "liveops/gameevents/AIRocketSanta.h"
#include "liveops/gameevents/GameEventsManagersController.h"
#include "run/eating/Edible.h"
#include "run/effects/Emitter.h"
#include "run/spawning/SpawnedObject.h"
#include "run/spawning/Spawner.h"
#include "run/spawning/SpawnersWorkloadManager.h"
#include "run/spawning/UpdateSpawnerActivatingFrameSlicedTask.h"
#include "run/spawning/Variant.h"
#include "run/state/GameCamera.h"
#include "run/state/GameLogic.h"
#include "run/walls/SpawnerOnBreakableWall.h"

REGISTER(SpawnerManager) {
    FIELD(m_respawnTimeRandomScaleMin);
    FIELD(m_respawnTimeRandomScaleMax);
    FIELD(m_debugInstantRespawn);
    FIELD(m_debugIgnoreMinSharkLimit);
    FIELD(m_debugIgnoreMinCreditsLimit);
    FIELD(m_debugIgnoreRandomSpawnPercent);
}

namespace {

using ActivationTask = Tarvo::Spawning::UpdateSpawnerActivatingFrameSlicedTask;

// The two passes share one budget. The background's part of it shrinks to nothing as the frame rate falls.
constexpr float kActivationMilliseconds = 3;
constexpr float kMaxBackgroundMilliseconds = 1.5f;
constexpr float kFullFrameRate = 60;
constexpr float kPoorFrameRate = 15;

// The spawners of the yearly events come back for the next event.
constexpr const char* kEventSpawnerPrefixes[] = {"SP_DAZ_", "SP_GXGJ_", "SP_SpillMonster"};

bool IsEventSpawner(const std::string& name) {
    return std::ranges::any_of(kEventSpawnerPrefixes, [&](const char* prefix) { return name.starts_with(prefix); });
}

// Moves a pass on by one tick, starting it if none is running. The budget is handed over only at
// the start, so a change of frame rate counts from the next pass. The number moves on only at
// completion: a pass cut short by a new grid is begun again under the same number.
void AdvancePass(ActivationTask& task, float budget, int& passNumber, int& tickCount) {
    if (!task.Running()) task.Init(budget, passNumber);
    task.Tick();
    if (!task.Completed()) return;
    tickCount = task.TickCount();
    task.Reset();
    ++passNumber;
}

// What was placed on the object by `Spawn` outlives it.
void DestroyAndFreeRiders(const Handle<GameObject>& object) {
    // `Spawn` puts a `PrefabInstance` on whatever it makes, which is how riders are told from the
    // object's own parts. Each one is detached by itself, so a rider on a rider becomes a root
    // too.
    for (const Handle<PrefabInstance>& instance : object->GetComponentsInChildren<PrefabInstance>()) {
        if (instance->GetTransform()->Parent()) instance->GetTransform()->SetParent(nullptr);
    }
    Destroy(object);
}

}  // namespace

// The instance is set before `SpawnPlayer`, so that code reached from there can already find the
// manager.
void SpawnerManager::Awake() {
    ms_instance = this;
    m_birdSpawner = GetComponent<BirdSpawner>();
    SpawnPlayer();
}

// Spawners added before this point are in the first grid. It also raises the flag without which
// `UpdateSpawners` would have no tasks to use.
void SpawnerManager::Start() { CreateSpawnerGrid(); }

void SpawnerManager::OnDestroy() {
    // A newer manager may already have taken the place in its `Awake`, and must keep it.
    if (ms_instance == this) ms_instance = nullptr;
}

void SpawnerManager::Update() {
    const Handle<GameCamera>& camera = GameLogic::gameCamera();
    // `UpdateSpawners` uses the camera without a test, so this check has to come first.
    if (App::paused() || !camera || !camera->hasInitialized()) return;
    UpdateSpawners();
    Tarvo::Spawning::SpawnersWorkloadManager::Instance().Tick();
}

void SpawnerManager::UpdateSpawners() {
    const float frameRate = std::min<float>(Rozu::_Instance->FpsCounter->FramesPerSecond(), kFullFrameRate);
    // 1 at 60 frames per second and 0 at 15. At 30 it is 15 / 45, a third, so the background gets
    // 0.5 ms and the foreground 2.5 ms. The cap above keeps the background from exceeding its 1.5
    // ms.
    const float headroom = (frameRate - kPoorFrameRate) / (kFullFrameRate - kPoorFrameRate);
    BackgroundMaxMsPerTick = kMaxBackgroundMilliseconds * headroom;
    ForegroundMaxMsPerTick = kActivationMilliseconds - BackgroundMaxMsPerTick;

    // New grids need new tasks, and any unfinished pass over the old ones is dropped. The alive
    // sets belong to the manager, so spawners already awake stay listed across the change.
    if (std::exchange(mForceRenewSpawnersGrid, false)) {
        _updateBackgroundSpawnerActivatingFrameSlicedTask =
            New<ActivationTask>(m_backgroundGrid, _aliveBackgroundSpawners);
        _updateSpawnerActivatingFrameSlicedTask = New<ActivationTask>(m_grid, _aliveSpawners);
    }
    ActivationTask& background = *_updateBackgroundSpawnerActivatingFrameSlicedTask;
    ActivationTask& foreground = *_updateSpawnerActivatingFrameSlicedTask;
    const GameCamera& camera = *GameLogic::gameCamera();
    // Set on every frame, as the camera moves while a pass is still running and a new task has no
    // bounds yet.
    background.SetCameraBounds(camera.KeepAliveBackgroundBounds(), camera.ActivateBackgroundBounds());
    foreground.SetCameraBounds(camera.KeepAliveWorldBounds(), camera.ActivateWorldBounds());
    AdvancePass(background, BackgroundMaxMsPerTick, m_checkBackgroundFrameID, BackgroundTickCount);
    AdvancePass(foreground, ForegroundMaxMsPerTick, m_checkFrameID, ForegroundTickCount);
}

void SpawnerManager::AddSpawner(const Handle<Spawner>& spawner) {
    // The bounds only grow; removing a spawner does not shrink them. This precedes the duplicate
    // test, so adding a known spawner again still takes in its present bounds.
    m_worldBounds.Encapsulate(spawner->bounds().ToBounds());
    // Keeps a spawner that is added twice from entering the two lists below twice.
    if (!m_allSpawners.insert(spawner).second) return;
    if (const auto onWall = spawner->GetComponent<SpawnerOnBreakableWall>())
        m_spawnersOnBreakableWalls.push_back(onWall);
    if (spawner->m_isGrinch) m_grinchSpawners.push_back(spawner);
}

// The grids are left alone, so they hold the spawner until the next `CreateSpawnerGrid`. The wall
// list holds components, which can be looked up only while the spawner exists.
void SpawnerManager::RemoveSpawner(const Handle<Spawner>& spawner) {
    m_allSpawners.erase(spawner);
    if (spawner) std::erase(m_spawnersOnBreakableWalls, spawner->GetComponent<SpawnerOnBreakableWall>());
}

void SpawnerManager::CreateSpawnerGrid() {
    // Must run before the sorting, so that the grinches it destroys enter neither grid.
    if (GameEventsManagersController::Instance()->IsPlayingGameEvent) PopulateGrinchSpawner();

    std::vector<Handle<Spawner>> foreground;
    std::vector<Handle<Spawner>> background;
    for (const Handle<Spawner>& spawner : m_allSpawners) {
        if (!spawner) continue;
        (spawner->GetTransform()->Position().z >= BackgroundGridZThreshold ? background : foreground)
            .push_back(spawner);
    }
    // Both grids take the same bounds, hence the same cells. A spawner at a depth of exactly 20
    // belongs to the background.
    m_grid = New<SpawnerGrid>(m_worldBounds, foreground);
    m_backgroundGrid = New<SpawnerGrid>(m_worldBounds, background);
    mForceRenewSpawnersGrid = true;
}

// Keeps one grinch spawner, chosen at random, and destroys the rest. The list is emptied first, so
// building the grid again does not draw again among the same ones.
void SpawnerManager::PopulateGrinchSpawner() {
    const std::vector<Handle<Spawner>> grinches = std::exchange(m_grinchSpawners, {});
    if (grinches.empty()) return;
    const Handle<Spawner> survivor = grinches[Random::Range(0, static_cast<int>(grinches.size()))];
    for (const Handle<Spawner>& spawner : grinches) {
        if (!spawner || spawner == survivor) continue;
        // Has to precede the destruction, while the spawner's components can still be reached.
        RemoveSpawner(spawner);
        DestroyImmediate(spawner->GetGameObject());
    }
}

void SpawnerManager::PerformLateRandomChecks() {
    // The list is emptied before the first roll, so a spawner that adds itself during its roll
    // waits for the next call.
    for (const Handle<Spawner>& spawner : std::exchange(m_lateRandomCheckSpawners, {})) {
        if (spawner) spawner->RollRandomSpawnPercent();
    }
}

void SpawnerManager::OnBreakWall(const std::string& wallName) {
    // Walks a copy, since a spawner's reaction may add or remove spawners and so change the list.
    for (const auto& spawner : std::vector(m_spawnersOnBreakableWalls)) {
        if (spawner) spawner->OnBreakWall(wallName);
    }
}

void SpawnerManager::OnBrokenWallRespawn(const std::string& wallName) {
    for (const auto& spawner : std::vector(m_spawnersOnBreakableWalls)) {
        if (spawner) spawner->OnBrokenWallRespawn(wallName);
    }
}

Handle<GameObject> SpawnerManager::Spawn(const Handle<GameObject>& prefab, const Handle<Spawner>& spawner,
                                         Vector3 position, Quaternion rotation, float scale, int specialSpawnVariant) {
    if (!prefab) {
        if (Tarvo::BuildPlatform::IsDevelopment()) {
            ZQ::Spawners.Error("Null prefab on spawner " + (spawner ? spawner->Name() : std::string()));
        }
        return nullptr;
    }
    const Handle<GameObject> object = Instantiate(prefab, kZero3, kIdentity);
    if (!object) return nullptr;

    const Handle<Transform> transform = object->GetTransform();
    transform->SetPositionAndRotation(position, rotation);
    // A template scaled by 2 and spawned with 1.5 ends at 3. The variant below is given the factor
    // 1.5, not the product.
    if (scale != 1) transform->SetLocalScale(transform->LocalScale() * scale);
    object->AddComponent<PrefabInstance>()->Init(prefab);
    if (spawner) object->AddComponent<SpawnedObject>()->Init(spawner, nullptr);
    // -1 stands for no special variant, and leaves the template's own choice untouched.
    if (specialSpawnVariant == -1) return object;

    if (const Handle<Variant> variant = object->GetComponentInChildren<Variant>()) {
        variant->SetSpecialSpawnVariant(specialSpawnVariant);
        variant->SetOverrideScale(scale);
    }
    return object;
}

// Works through a growing list instead of recursing. If A carries B and B carries C, killing A
// queues both and detaches both, so B no longer has C below it and C is not queued twice.
void SpawnerManager::KillObject(const Handle<GameObject>& object, bool onlyCulled) {
    // Not shared between calls: a spawner's listener may kill something else in the middle of the walk.
    std::vector<Handle<GameObject>> toKill{object};
    for (size_t next = 0; next < toKill.size(); ++next) {
        // A copy of the handle, because `push_back` below may move the list's storage.
        const Handle<GameObject> entry = toKill[next];
        if (!entry) continue;
        const Handle<SpawnedObject> own = entry->GetComponent<SpawnedObject>();
        // When the report is refused the object stays, and so does everything on it.
        if (own && !own->ReportEnd(onlyCulled)) continue;

        if (const Handle<Emitter> emitter = entry->GetComponentInChildren<Emitter>()) emitter->Kill();
        // Collected before the object is destroyed, since that step detaches the riders and they
        // could not be found afterwards.
        for (const Handle<SpawnedObject>& below : entry->GetComponentsInChildren<SpawnedObject>()) {
            if (below->GetGameObject() != entry) toKill.push_back(below->GetGameObject());
        }
        DestroyAndFreeRiders(entry);
    }
}

// Unlike `KillObject`, this destroys the object whatever `ReportEnd` answers, and spawned objects
// on it are set free, not killed. The state is set after the report, so `dead` has the last word.
void SpawnerManager::KillObjectAndDeactivateSpawner(const Handle<GameObject>& object, bool onlyCulled) {
    if (!object) return;
    if (const Handle<SpawnedObject> spawned = object->GetComponent<SpawnedObject>()) {
        spawned->ReportEnd(onlyCulled);
        if (spawned->spawner()) spawned->spawner()->SetState(Spawner::State::dead);
    }
    DestroyAndFreeRiders(object);
}

// The template must not be null.
bool SpawnerManager::IsUnique(const Handle<GameObject>& prefab) {
    return prefab->GetComponent<AIRocketSanta>() || prefab->GetComponent<AIParaglider>();
}

bool SpawnerManager::IsGGJam(const Handle<GameObject>& object) { return object && object->GetComponent<Edible>(); }

bool SpawnerManager::IsSpawnerPermanentlyDeleted(std::string_view name) {
    return std::ranges::find(m_permanentDeletedSpawners, name) != m_permanentDeletedSpawners.end();
}

// A name must not contain `DELIMITER`, or it would come back from the save as two.
void SpawnerManager::SetSpawnerPermanentlyDeleted(const std::string& name) {
    if (!IsSpawnerPermanentlyDeleted(name)) m_permanentDeletedSpawners.push_back(name);
}

std::string SpawnerManager::GetPermanentDeletedSpawners() {
    return Text::Join(std::string(1, DELIMITER), m_permanentDeletedSpawners);
}

// Replaces the list, except that an empty text leaves it as it was. "A|SP_DAZ_1" leaves only "A",
// so that event spawner can appear again.
void SpawnerManager::LoadPermanentDeletedSpawners(std::string_view text) {
    if (text.empty()) return;
    m_permanentDeletedSpawners = Text::Split(text, DELIMITER);
    std::erase_if(m_permanentDeletedSpawners, IsEventSpawner);
}

// Appends to the list without dropping event spawners or repeated names; a repeat does not alter
// what `IsSpawnerPermanentlyDeleted` answers.
void SpawnerManager::AddPermanentDeletedSpawners(std::string_view text) {
    if (text.empty()) return;
    for (std::string& name : Text::Split(text, DELIMITER)) m_permanentDeletedSpawners.push_back(std::move(name));
}
