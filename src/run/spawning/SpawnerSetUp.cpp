/*
 * Prepares a run's spawners from the live event, remote switches and the current shark. Some
 * components switch on or alter spawners already in the scene, while others instantiate whole sets
 * from the resources folder. What is added after the grid was built is not woken until
 * `CreateSpawnerGrid` runs again, which is why the pirates' component calls it itself.
 */
#include "run/spawning/SpawnerSetUp.h"

#include <algorithm>

#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/App.h"
#include "app/catalog/SharkStats.h"
#include "app/config/RemoteConfigManager.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "engine/resources/Resources.h"
#include "foundation/logging/ZQ.h"
#include "liveops/collectables/LiveEventCollectablesManager.h"
#include "liveops/invaders/ReduvIvudirodManager.h"
#include "liveops/jam/DAZArea.h"
#include "run/spawning/Spawner.h"
#include "run/spawning/SpawnerManager.h"

REGISTER(LiveEventCollectablesSpawnerManager) {
    FIELD(m_liveEventCollectablesSpawner);
    OPTIONAL_FIELD(m_collectablePrefab);
    MESSAGE(CollectableCollected);
}

REGISTER(DAZSpawnerManager) { FIELD(m_zones); }

REGISTER(LoadSeassonalSpawner::Seasson) {
    FIELD(m_seassonKey);
    FIELD(m_seassonSpawnerPrefabName);
    FIELD(m_defaultValue);
}

REGISTER(LoadSeassonalSpawner) {
    FIELD(m_seassons);
    FIELD(m_devadaPortalsPrefabName);
    OPTIONAL_FIELD(m_devadaPortalsParent);
    FIELD(m_buildingsPrefabName);
    FIELD(m_reduvIvudirodSpawnerPrefabPath);
}

REGISTER(AlternativeSpawner) {
    OPTIONAL_FIELD(m_alternativePrefab);
    FIELD(key);
}

REGISTER(ActivatePirateSpawners) { FIELD(m_spawners); }

namespace {

constexpr const char* kSeasonalFolder = "Prefabs/SeassonalSpawners/";

// The key "UsePlasticBottle" is looked up as "RemoteConfigSwitch.UsePlasticBottle".
bool IsSwitchOn(const std::string& key, bool defaultValue) {
    return RemoteConfigManager::Instance().GetVariableBoolean("RemoteConfigSwitch." + key, defaultValue);
}

bool IsPlaying(std::initializer_list<SharkType> sharks) {
    return std::ranges::find(sharks, App::sharkStats()->currentShark) != sharks.end();
}

// Returns null both for an empty name, which is never looked up, and for a prefab that is not
// found. The caller decides whether that is an error.
Handle<GameObject> AddSet(const std::string& name, const Handle<Transform>& parent) {
    const Handle<GameObject> set = name.empty() ? nullptr : Resources::Load<GameObject>(kSeasonalFolder + name);
    return set ? Instantiate(set, parent) : nullptr;
}

}  // namespace

void LiveEventCollectablesSpawnerManager::Awake() {
    // In the first game loop the object removes itself and its spawners stay inactive. The return
    // is needed because `Destroy` does not end this method, and it leaves `ms_instance` unset.
    if (TarvoAnalytics::m_GameLoopCount == 1) {
        Destroy(GetGameObject());
        return;
    }
    ms_instance = this;
    LiveEventCollectablesManager& collectables = *LiveEventCollectablesManager::Instance();
    if (const int count = collectables.CollectablesToCollect(); count > 0) {
        ActivateSpawners(count, Resources::Load<GameObject>(collectables.GetPrefabPath()));
    }
}

void LiveEventCollectablesSpawnerManager::ActivateSpawners(int count, const Handle<GameObject>& collectable) {
    const int available = static_cast<int>(m_liveEventCollectablesSpawner.size());
    // `count` is a total that includes spawners already active: with 2 active, a count of 4 adds
    // 2. Capping it at the number available lets the redrawing end, and with no spawners at all
    // nothing is drawn.
    while (std::ssize(mSpawnersActive) < std::min(count, available)) {
        const int index = Random::Range(0, available);
        if (std::ranges::find(mSpawnersActive, index) != mSpawnersActive.end()) continue;
        mSpawnersActive.push_back(index);
        const Handle<GameObject>& object = m_liveEventCollectablesSpawner[index];
        object->SetActive(true);
        const Handle<Spawner> spawner = object->GetComponent<Spawner>();
        // Without a collectable the spawner keeps the template it has.
        if (spawner && collectable) spawner->m_spawnObject = collectable;
    }
}

// Reports the find by the spawner's place, such as "12,-4", then retires the spawner for the rest
// of the run. The spawner must exist.
void LiveEventCollectablesSpawnerManager::CollectableCollected(Handle<Spawner> spawner) {
    const Handle<GameObject> object = spawner->GetGameObject();
    const Vector3 position = object->GetTransform()->Position();
    LiveEventCollectablesManager::Instance()->CollectableCollected(Concat(ToInt(position.x), ",", ToInt(position.y)));
    App::spawnerManager()->RemoveSpawner(spawner);
    // Cleared before the object is switched off, so that its listener hears of no later kill.
    spawner->OnSpawnedObjectedKilledEvent = nullptr;
    object->SetActive(false);
    // The list holds indices into the scene's spawners, so the entry is found by comparing
    // objects.
    std::erase_if(mSpawnersActive, [&](int index) { return m_liveEventCollectablesSpawner[index] == object; });
}

void LoadSeassonalSpawner::Start() {
    AddSeasons();
    // `vevararaEvolved` is in both lists, so it gets the portals and the buildings. Unlike a
    // season's set, a missing one here is passed over without a log entry.
    if (IsPlaying({SharkType::devada, SharkType::vevararaEvolved})) {
        if (const auto portals = AddSet(m_devadaPortalsPrefabName, m_devadaPortalsParent)) {
            portals->SetName(m_devadaPortalsPrefabName);
        }
    }
    if (IsPlaying(
            {SharkType::sharkjira, SharkType::sharkjiraEvolved, SharkType::vevarara, SharkType::vevararaEvolved})) {
        AddSet(m_buildingsPrefabName, GetTransform());
    }
    const ReduvIvudirodManager& invaders = *ReduvIvudirodManager::Instance();
    if (invaders.IsAvailable() && invaders.mEnabledInSettings) AddSet(m_reduvIvudirodSpawnerPrefabPath, GetTransform());
}

void LoadSeassonalSpawner::AddSeasons() {
    for (const Seasson& season : m_seassons) {
        const std::string& name = season.m_seassonSpawnerPrefabName;
        // The switch is tested first, so a season that is off loads nothing and logs nothing. One
        // that is on with an empty name is logged as missing.
        if (IsSwitchOn(season.m_seassonKey, season.m_defaultValue) && !AddSet(name, GetTransform())) {
            ZQ::Spawners.Error(Concat("Spawners Prefab with path ", kSeasonalFolder, name, "can't be found"));
        }
    }
}

// Needs a `Spawner` on the same object. The switch counts as off by default, which leaves the
// spawner's own template in place.
void AlternativeSpawner::Awake() {
    if (!m_alternativePrefab || !IsSwitchOn(key, false)) return;
    GetComponent<Spawner>()->m_spawnObject = m_alternativePrefab;
    m_logDone = true;
}

void ActivatePirateSpawners::Start() {
    // The scene must contain this object, as the result of the search is used without a test.
    Instantiate(m_spawners, GameObject::Find("Spawners/A-Spawners")->GetTransform());
    DestroyImmediate(GetGameObject());
    // Puts the new spawners into the grids, which are otherwise fixed once built. The component is
    // already destroyed here, so nothing after that point may use its members.
    App::spawnerManager()->CreateSpawnerGrid();
}
