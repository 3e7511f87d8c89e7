/*
 * Turns one spawn point into the player's shark and its companions. `SpawnerManager::SpawnPlayer`
 * picks the point by the wanted kind of start, has it spawn, then destroys the game objects of all
 * points. The chosen point scales the shark, adds the babies that the event and the shark allow,
 * and resets the area transitions last. Prefabs and scales come from the shark stats behind
 * `Rozu::_Instance`, which must exist by then.
 */
#include "run/spawning/PlayerSpawnPoint.h"

#include <algorithm>

#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/content/Accessory.h"
#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "engine/resources/Resources.h"
#include "foundation/utilities/UtilScene.h"
#include "liveops/collectables/CollectablesManager.h"
#include "liveops/gameevents/GameEventsManagersController.h"
#include "run/areas/AreaTransitionManager.h"
#include "run/spawning/SpawnerManager.h"
#include "shop/inventory/InventoryManager.h"

REGISTER(PlayerSpawnPoint) {
    FIELD(m_sharkType);
    FIELD(m_useDebugStats);
    FIELD(m_debugTestShark);
    FIELD(m_debugGrowth);
    FIELD(m_debugSpeedLevel);
    FIELD(m_debugBiteLevel);
    FIELD(m_debugBoostLevel);
    FIELD(m_debugBabyEnabled);
}

namespace {

constexpr float kCompanionDistance = 5;
constexpr const char* kLure = "Prefabs/Accessories/PF_Lure";
constexpr const char* kBabyCutters[] = {"Prefabs/Accessories/PF_BabyCutter1", "Prefabs/Accessories/PF_BabyCutter2"};

const SharkStats& Sharks() { return *Rozu::_Instance->_SharkStats; }

// The reef shark keeps its usual start even while the collectable is active; any other shark then
// starts at the hammerhead point.
SharkType WantedSpawnPointType() {
    const bool seasonalStart = Sharks().currentShark != SharkType::reef &&
                               Rozu::_Instance->_CollectablesManager->IsCollectableActive("Zevorodo2018");
    return seasonalStart ? SharkType::hammerhead : Sharks().currentSpawnPointType;
}

// During a game event, equipment must be permitted. A shark with a negative basic index brings no
// companions in either case.
bool MayBringCompanions() {
    const Ref<GameEventsManagersController> events = GameEventsManagersController::Instance();
    return (!events->IsPlayingGameEvent || events->CanUseEquipment()) &&
           SharkStats::GetBasicIndex(Sharks().currentShark) >= 0;
}

float ScaleBesideCurrentShark(const Handle<Accessory>& accessory) {
    // Without an accessory, or without data for this shark, the factor is 1 and changes nothing.
    const Accessory::TransformData* placement =
        accessory ? accessory->GetTransformData(Sharks().currentShark) : nullptr;
    return placement ? placement->m_scale : 1;
}

void ScaleLikeShark(const Handle<GameObject>& object) {
    // Multiplies the scale that the object already has: 2 with a shark scale of 1.5 becomes 3.
    object->GetTransform()->SetLocalScale(object->GetTransform()->LocalScale() * Sharks().sharkScale);
}

}  // namespace

void SpawnerManager::SpawnPlayer() {
    const std::vector<Handle<PlayerSpawnPoint>> points = FindComponents<PlayerSpawnPoint>();
    if (points.empty()) return;
    const SharkType wanted = WantedSpawnPointType();
    // The first fit in list order wins, so a `none` point listed before an exact match is taken.
    // With no fit at all, the first point serves.
    const auto match = std::ranges::find_if(points, [wanted](const Handle<PlayerSpawnPoint>& point) {
        return point->m_sharkType == wanted || point->m_sharkType == SharkType::none;
    });
    (match == points.end() ? points.front() : *match)->SpawnPlayer();
    // Comes after the spawn, because the chosen point's own transform places the shark and its
    // companions.
    for (const Handle<PlayerSpawnPoint>& point : points) Destroy(point->GetGameObject());
}

void PlayerSpawnPoint::SpawnPlayer() {
    const Handle<Transform> start = GetTransform();
    const Handle<GameObject> shark =
        SpawnerManager::Spawn(Sharks().sharkPrefab, nullptr, start->Position(), start->Rotation());
    ScaleLikeShark(shark);

    if (MayBringCompanions()) SpawnBabySharks(shark);
    // Depends on the shark alone, so these two appear even when other companions are barred.
    if (Sharks().currentShark == SharkType::cookieCutter) {
        for (const char* path : kBabyCutters) SpawnCompanion(Resources::Load<GameObject>(path), 0, Sharks().sharkScale);
    }
    if (const Handle<AreaTransitionManager> areas = AreaTransitionManager::Instance()) areas->Reset();
}

void PlayerSpawnPoint::SpawnBabySharks(const Handle<GameObject>& shark) const {
    const SharkStats& sharks = Sharks();
    if (const Handle<GameObject> baby = SpawnCompanion(sharks.PrimaryBabyPrefab, sharks.babySharkHomeZ(), 1)) {
        // Replaces the scale of 1 given at the spawn: a shark scale of 1.2 and a placement of 0.5
        // give 0.6.
        Util::SetLocalScale(baby->GetTransform(),
                            sharks.sharkScale * ScaleBesideCurrentShark(baby->GetComponent<Accessory>()));
    }
    for (const Handle<GameObject>& prefab : Rozu::_Instance->_InventoryManager->m_inGameBabySharksRefs) {
        const Handle<GameObject> baby = SpawnCompanion(prefab, sharks.babySharkHomeZ(), sharks.secondaryBabySharkScale);
        const Handle<Accessory> accessory = baby ? baby->GetComponent<Accessory>() : nullptr;
        // A baby without an accessory keeps the secondary scale from its spawn; the others have it
        // replaced by their placement's.
        if (!accessory) continue;
        Util::SetLocalScale(baby->GetTransform(), ScaleBesideCurrentShark(accessory));
        // The lure hangs on the player's shark, not on the baby that brings it.
        if (accessory->Name().find("Vaquita") != std::string::npos) {
            ScaleLikeShark(Instantiate(Resources::Load<GameObject>(kLure), shark->GetTransform()));
        }
    }
}

Handle<GameObject> PlayerSpawnPoint::SpawnCompanion(const Handle<GameObject>& prefab, float z, float scale) const {
    return prefab ? SpawnerManager::Spawn(prefab, nullptr, NearbyPoint(z), GetTransform()->Rotation(), scale) : nullptr;
}

Vector3 PlayerSpawnPoint::NearbyPoint(float z) const {
    // The random offset is 5 long in three dimensions, but its depth is dropped for `z`. The
    // distance in the plane is thus 0 to 5: a direction of (0.6, 0, 0.8) lands 3 away.
    return ToVector3(ToVector2(GetTransform()->Position() + Random::OnUnitSphere() * kCompanionDistance), z);
}
