/*
 * Sets up a spawn point when the level loads and then answers, pass after pass, whether it may
 * spawn now. Awake first swaps the template for a live event, then AwakeTarvo registers the
 * spawner with the manager, reads what it needs from the template and rolls whether it exists in
 * this run. After that m_state carries the life cycle: CanSpawn is the gate asked before a wake,
 * and DespawnNextTick with TryDespawn is the way back to sleep. A dead state set during setup is
 * final, because the activation pass skips dead spawners.
 */
#include "run/spawning/Spawner.h"

#include <algorithm>

#include "app/boot/App.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/config/RemoteConfigManager.h"
#include "creatures/ai/AIGenericFish.h"
#include "creatures/ai/TypeAttributes.h"
#include "creatures/environment/NightDayEffect.h"
#include "creatures/world/AttachedChildSpawner.h"
#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "engine/resources/Resources.h"
#include "foundation/build/BuildPlatform.h"
#include "foundation/build/CustomDefines.h"
#include "foundation/logging/ZQ.h"
#include "liveops/collectables/BottleSpawnerData.h"
#include "liveops/collectables/CollectableItemToSpawn.h"
#include "liveops/collectables/CollectablesManager.h"
#include "liveops/gameevents/GameEventsManagersController.h"
#include "liveops/jam/DAZManager.h"
#include "liveops/liveevents/LiveEvent.h"
#include "liveops/liveevents/LiveEventsManager.h"
#include "liveops/liveevents/RemoteConfigSwitch.h"
#include "regional/shell/keys/TarvoRemoteConfigKey.h"
#include "regional/store/AppConfig.h"
#include "regional/store/SettingConfigManager.h"
#include "run/spawning/SpawnedObject.h"
#include "run/spawning/SpawnerGrid.h"
#include "run/spawning/SpawnerManager.h"
#include "run/spawning/SpawnersWorkloadManager.h"
#include "run/spawning/Variant.h"
#include "run/state/GameLogic.h"
#include "run/walls/SpawnerOnBreakableWall.h"
#include "services/device/DevicePerformanceManager.h"

REGISTER(Spawner) {
    OPTIONAL_FIELD(m_spawnObject);
    FIELD(m_loadSpawnObject);
    FIELD(m_variants);
    FIELD(m_minSpawn);
    FIELD(m_maxSpawn);
    FIELD(m_randomSpawnRadius);
    FIELD(m_spawnAtFixedHeight);
    FIELD(m_baseRespawnTime);
    FIELD(m_scaleMin);
    FIELD(m_scaleMax);
    FIELD(m_extraBoundsSizeX);
    FIELD(m_extraBoundsSizeY);
    FIELD(m_inheritTransform);
    FIELD(m_attachSpawnedObjectToParent);
    FIELD(m_destroyWhenAttachedChildrenDead);
    FIELD(m_permanentDelete);
    FIELD(m_neverDespawn);
    FIELD(m_isGrinch);
    FIELD(m_area);
    FIELD(m_worldObjectRelatedName);
    FIELD(m_editorIcon);
    FIELD(m_minSharkType);
    FIELD(m_exclusiveSharkType);
    FIELD(m_dontSpawnWithShark);
    FIELD(m_minCredits);
    FIELD(m_randomSpawnPercent);
    FIELD(m_minDeviceQuality);
    FIELD(m_spawnOnlyInGoldrush);
    FIELD(m_minLiveEventSessionActiveTime);
    FIELD(m_maxLiveEventSessionActiveTime);
    FIELD(m_dayPhase);
    FIELD(m_evenPointsPercentage);
    FIELD(m_eventPointsCheckLower);
    FIELD(m_overrideVariant);
    FIELD(m_overrideVariantValue);
    FIELD(m_overrideAttackDamage);
    FIELD(m_overrideSeeAttackerDistance);
    FIELD(m_overrideWanderRangeX);
    FIELD(m_overridePointsForKilling);
    FIELD(m_overrideCoinsForKilling);
    FIELD(m_overrideGemsForKilling);
}

namespace {

constexpr float kCertain = 100;  // percent
constexpr float kEventZombieScale = 0.38f;
constexpr std::string_view kZombieTemplate = "PF_EnemySharkZombie";

// A null prefab matches no name, so callers need not test for a missing template first.
bool IsNamed(const Handle<GameObject>& prefab, std::string_view name) { return prefab && prefab->Name() == name; }

bool IsShielded(const std::string& spawnType) {
    // While this switch is on, the configured list is not consulted and no type is held back.
    if (SettingConfigManager::Instance()->generativepersonswitch) return false;
    const std::vector<std::string>& shielded = AppConfig::Instance().spawnerShieldIDList;
    return std::ranges::find(shielded, spawnType) != shielded.end();
}

// Takes the setting as a pointer to member, so the three public checks share one rule: a value
// above 0 replaces, while 0 or less leaves the caller's value alone. Objects without a spawner,
// such as attached children that are initialised with null, keep their value too.
void ApplyOverride(const Handle<GameObject>& object, float Spawner::* setting, float& value) {
    const Handle<SpawnedObject> spawned = object->GetComponent<SpawnedObject>();
    if (spawned && spawned->spawner() && *spawned->spawner().*setting > 0) value = *spawned->spawner().*setting;
}

}  // namespace

void Spawner::Awake() {
    // The swap must come first, because the attributes, variant, uniqueness and remote settings
    // read in AwakeTarvo all belong to the template that is current by then.
    SwapTemplateForLiveEvent();
    AwakeTarvo();
}

void Spawner::SwapTemplateForLiveEvent() {
    const Ref<Tarvo::LiveEvent> event = Tarvo::LiveEventsManager::Instance()->CurrentLiveEvent();
    // Without a running event the template from the level stays in place.
    if (!event) return;

    if (IsNamed(m_spawnObject, "PF_GoldPot")) {
        if (event->m_targetEnemyType == "QRVMooncake") replaceSpawnObject("PF_Mooncake");
        if (event->m_targetEnemyType == "QRVHeartNationalDay") replaceSpawnObject("PF_HeartNationalDay");
        return;
    }
    if (!IsNamed(m_spawnObject, "PF_BabySealEnemy") && !IsNamed(m_spawnObject, kZombieTemplate)) return;
    // The conditions are changed only when the replacement was really loaded. Otherwise the
    // spawner keeps its own template together with its own phase, shark and scale settings.
    if (RemoteConfigSwitch::liveEventHasVariable(event, QRV::TarvoRemoteConfigKey::switchKeySpawnEnemySharkZombie) &&
        replaceSpawnObject("PF_QRVEnemySharkZombie")) {
        m_dayPhase = DayState::AnyTime;
        m_minSharkType = SharkType::none;
        // Equal limits make Spawn take this scale as it is, without a random draw.
        m_scaleMin = m_scaleMax = kEventZombieScale;
    }
}

bool Spawner::replaceSpawnObject(std::string_view targetName) {
    const Handle<GameObject> replacement = Resources::Load<GameObject>(targetName);
    // Nothing has been touched yet at this point, so a failed load leaves the spawner as it was.
    if (!replacement) return false;
    m_spawnObject = replacement;
    // The crate data belongs to the old template. It is removed at once, not at the end of the
    // frame, so that later lookups during setup no longer find it.
    DestroyImmediate(GetComponent<CrateSpawnerData>());
    return true;
}

// The order matters. JoinManager sets the state to waiting, so it has to run before
// DecideExistence, whose dead state it would otherwise overwrite. The remote settings come after
// the template is resolved, since its name is part of their keys.
void Spawner::AwakeTarvo() {
    // A spawner starts asleep. OnActivated enables it, so its Update costs nothing until then.
    SetEnabled(false);
    if (!BelongsInThisRun() && !Tarvo::CustomDefines::KeepAllSpawners()) ScheduleDestroy();
    // ScheduleDestroy has just marked it dead, so it never joins the manager and the rest of the
    // setup is skipped.
    if (m_state == State::dead) return;
    if (Tarvo::BuildPlatform::IsEditor()) WarnOfMistakes();

    JoinManager(m_maxSpawn >= 2 ? 2 : 1);
    ReadTypeAttributes();
    SetupVariant();
    // The count stays 0 unless the flag is set, and allChildrenDead is then never true.
    if (m_destroyWhenAttachedChildrenDead) m_numChildren = std::ssize(GetComponents<AttachedChildSpawner>());
    DecideExistence();
    // The template behind a path is assigned only to a spawner that survived the roll.
    if (!m_spawnObject && m_state != State::dead && !m_loadSpawnObject.empty()) {
        m_spawnObject = Resources::Load<GameObject>(m_loadSpawnObject);
    }
    m_isUnique = m_spawnObject && SpawnerManager::IsUnique(m_spawnObject);
    LoadRemoteConfiguration(RemoteConfigManager::Instance());

    m_spawnerOnBreakableWall = GetComponent<SpawnerOnBreakableWall>();
    m_fishData = GetComponent<AIGenericFishData>();
    m_collectableItemToSpawn = GetComponent<CollectableItemToSpawn>();
    if (!m_worldObjectRelatedName.empty()) m_worldObjectRelated = GameObject::Find(m_worldObjectRelatedName);
}

// Tests what cannot change during a run: the chosen shark and the quality of the device. What can
// change, such as coins, day phase and waiting time, is left to CanSpawnTarvo.
bool Spawner::BelongsInThisRun() const {
    const SharkType shark = App::sharkStats()->currentShark;
    return (m_exclusiveSharkType == SharkType::none || m_exclusiveSharkType == shark) && shark >= m_minSharkType &&
           std::ranges::find(m_dontSpawnWithShark, shark) == m_dontSpawnWithShark.end() &&
           Tarvo::DevicePerformanceManager::Instance().DeviceQuality() >= Tarvo::ToDeviceQuality(m_minDeviceQuality);
}

// Only logs. Setup goes on after either mistake.
void Spawner::WarnOfMistakes() const {
    if (!m_spawnObject && m_loadSpawnObject.empty()) ZQ::Spawners.Error("Nothing to spawn for spawner " + Name());
    if (m_baseRespawnTime == 0) ZQ::Spawners.Error("Got a respawn time of zero on " + Name());
}

// The area is the diameter of the random radius plus the extra size, then scaled. With the default
// radius of 4 and no extras that is 8 by 8, and AwakeTarvo doubles it to 16 by 16 when two or more
// objects can appear.
void Spawner::JoinManager(float boundsScale) {
    m_state = State::waiting;
    const Vector3 size = Vector3(2 * m_randomSpawnRadius) + Vector3(m_extraBoundsSizeX, m_extraBoundsSizeY, 0);
    m_bounds.Set(GetTransform()->Position(), size * boundsScale);
    // A spawner whose larger side spans two cells or more is flagged for several cells of the
    // grid, since a single one could be out of range while part of its bounds is in view. The
    // activation pass therefore may meet it more than once and tells repeats by checkID.
    m_insertIntoMultipleGridCells = std::max(size.x, size.y) * boundsScale >= 2 * SpawnerGrid::m_cellSize;
    App::spawnerManager()->AddSpawner(this);
}

void Spawner::ReadTypeAttributes() {
    Handle<GameObject> prefab = m_spawnObject;
    // The path is tried here too, because m_spawnObject is still empty for such spawners at this
    // stage. Without attributes the type stays "unassigned".
    if (!prefab && !m_loadSpawnObject.empty()) prefab = Resources::Load<GameObject>(m_loadSpawnObject);
    m_attrib = prefab ? prefab->GetComponent<TypeAttributes>() : nullptr;
    if (m_attrib) m_spawnType = m_attrib->m_ID;
}

// The object's own component wins. Otherwise the first child that has one is used, and null means
// there are no variants.
Handle<Variant> Spawner::GetVariantComponent(const Handle<GameObject>& object) {
    if (!object) return nullptr;
    if (Handle<Variant> own = object->GetComponent<Variant>()) return own;
    for (const Ref<GameObject>& child : object->GetTransform()->ChildObjects()) {
        if (Handle<Variant> variant = child->GetComponent<Variant>()) return variant;
    }
    return nullptr;
}

void Spawner::SetupVariant() {
    const Handle<Variant> variant = GetVariantComponent(m_spawnObject);
    if (!variant) return;
    // The upper end of the integer range is exclusive, so three variants give 0, 1 or 2. The index
    // is drawn once and stays the same for later batches.
    m_variant =
        m_overrideVariant ? m_overrideVariantValue : Random::Range(0, static_cast<int>(variant->m_variants.size()));
}

void Spawner::DecideExistence() {
    if (IsNamed(m_spawnObject, "PF_Gemfish")) {
        // This template is handed to the manager's late check in place of the roll here.
        App::spawnerManager()->AddLateRandomCheckSpawner(this);
    } else {
        RollRandomSpawnPercent();
    }
    // Checked after the roll and by name, so spawners that share a name also share the permanent
    // deletion.
    if (m_permanentDelete && SpawnerManager::IsSpawnerPermanentlyDeleted(Name())) m_state = State::dead;
}

void Spawner::RollRandomSpawnPercent() {
    if (m_randomSpawnPercent >= kCertain || App::spawnerManager()->m_debugIgnoreRandomSpawnPercent) return;
    // The setting is the chance to stay: at 25, a draw of 60 kills the spawner and a draw of 10
    // keeps it. The roll holds for the whole run because nothing revives a dead spawner here.
    if (Random::Range(0.0f, kCertain) > m_randomSpawnPercent) m_state = State::dead;
}

void Spawner::LoadRemoteConfiguration(RemoteConfigManager& provider) {
    if (!m_spawnObject) return;
    const std::string prefix = "Spawner." + m_spawnObject->Name() + ".";
    // The current value is passed as the fallback for its own key. A full key looks like
    // "Spawner.PF_Gemfish.OverrideCoinsForKilling", so spawners with the same template share their
    // settings.
    const auto read = [&](const char* key, int& value) { value = provider.GetVariableInt(prefix + key, value); };
    read("OverridePointsForKilling", m_overridePointsForKilling);
    read("OverrideCoinsForKilling", m_overrideCoinsForKilling);
    read("OverrideGemsForKilling", m_overrideGemsForKilling);
}

// Refuses some templates and types outright before the ordinary conditions. m_spawnType comes from
// the template's attributes, so these checks rely on ReadTypeAttributes having run.
bool Spawner::CanSpawn() {
    if (IsNamed(m_spawnObject, kZombieTemplate) || m_spawnType == "ThiefElf" || IsShielded(m_spawnType)) return false;
    return CanSpawnTarvo();
}

bool Spawner::CanSpawnTarvo() {
    // Without a day cycle in the scene the phase does not count.
    if (m_dayPhase != DayState::AnyTime && NightDayEffect::Instance() &&
        NightDayEffect::Instance()->DayPhase() != m_dayPhase) {
        return false;
    }
    // Only a fresh batch has to wait. A sleeping spawner brings its culled objects back without
    // looking at the time.
    if (m_state == State::waiting && m_waitTime > GameLogic::GameTime) return false;

    const SharkStats& sharks = *App::sharkStats();
    const SpawnerManager& manager = *App::spawnerManager();
    if (m_exclusiveSharkType != SharkType::none && m_exclusiveSharkType != sharks.currentShark) return false;
    // Compares the gameplay shark type, unlike BelongsInThisRun, which looks at the current shark.
    if (sharks.currentGameplaySharkType < m_minSharkType && !manager.m_debugIgnoreMinSharkLimit) return false;
    if (GameLogic::sessionStandardCurrency() < m_minCredits && !manager.m_debugIgnoreMinCreditsLimit) return false;
    if (m_collectableItemToSpawn &&
        !Rozu::_Instance->_CollectablesManager->IsCollectableItemReadyToBeSpawned(
            m_collectableItemToSpawn->collectableName, m_collectableItemToSpawn->collectableItemSku)) {
        return false;
    }
    return PassesGameEventGate();
}

bool Spawner::PassesGameEventGate() const {
    const Ref<GameEventsManagersController> events = GameEventsManagersController::Instance();
    // The percentage matters only while a game event is being played whose controller asks for it.
    if (!events->IsPlayingGameEvent || !events->CheckSpawnersPercentage()) return true;
    const Ref<DAZManager> jam = events->GameEventManager.As<DAZManager>();
    // A jam has its own bar, so its progress replaces the general one.
    return IsOpenAtEventProgress(jam ? jam->GetBarProgress() : events->GetProgress());
}

bool Spawner::IsOpenAtEventProgress(float progress) const {
    // With a threshold of 40, a progress of 0.5 counts as reached. The spawner is then open if
    // m_eventPointsCheckLower is set and closed if not; at 0.3 it is the other way round.
    const bool reached = progress * 100 >= m_evenPointsPercentage;
    return reached == m_eventPointsCheckLower;
}

void Spawner::Update() {
    // A request to sleep stays pending during a pause and is handled on the first frame after it.
    if (!App::paused()) TryDespawn();
}

// Clears the keep-alive mark as it makes the request, so only a KeepAliveTick or a wake that comes
// afterwards can cancel it.
void Spawner::DespawnNextTick() {
    m_keepAlive = false;
    m_canDespawnNextTick = true;
}

void Spawner::TryDespawn() {
    // Reads and clears the request in one step, so each one is acted on once.
    if (!std::exchange(m_canDespawnNextTick, false)) return;
    if (!m_keepAlive) {
        OnDeactivated();
        SetEnabled(false);
    }
    m_keepAlive = m_neverDespawn;
}

void Spawner::OnDeactivated() {
    // Only an active spawner falls asleep. One whose batch died while it was awake is already
    // waiting or dead and must keep that state.
    if (m_state == State::active) m_state = State::sleeping;
}

void Spawner::OnDisable() { StopAllRoutines(); }

void Spawner::ScheduleDestroy() {
    // Marked dead at once, so that the activation pass ignores it while the destruction waits in
    // the ordinary queue behind urgent spawn work.
    m_state = State::dead;
    Tarvo::Spawning::SpawnersWorkloadManager::Instance().Schedule({this, [this] { Destroy(GetGameObject()); }}, false);
}

void Spawner::OnDestroy() {
    // The manager can be gone before its spawners when the scene is torn down.
    if (App::spawnerManager()) App::spawnerManager()->RemoveSpawner(this);
}

void Spawner::CheckOverrideAttackDamage(const Handle<GameObject>& object, float& damage) {
    ApplyOverride(object, &Spawner::m_overrideAttackDamage, damage);
}

void Spawner::CheckOverrideSeeAttackerDistance(const Handle<GameObject>& object, float& distance) {
    ApplyOverride(object, &Spawner::m_overrideSeeAttackerDistance, distance);
}

void Spawner::CheckOverrideWanderRangeX(const Handle<GameObject>& object, float& rangeX) {
    ApplyOverride(object, &Spawner::m_overrideWanderRangeX, rangeX);
}
