/*
 * Turns the story's current trigger into an active spawn point, a mission text and a radar target.
 * Start looks the trigger up in the mission table, ActivateSpawner switches on the farthest point
 * of that mission's row, and the routines wait for the HUD bar before they use it. The active
 * spawn point is the shared state: it has to be set before the radar is pointed or a boss callback
 * is attached. A later mission goes through ActivateSpawner again, which retires the previous
 * point first.
 */
#include "liveops/gameevents/DAZ2023SpawnersController.h"

#include <array>

#include "app/boot/App.h"
#include "app/localization/Localization.h"
#include "engine/core/Register.h"
#include "liveops/gameevents/GameEventManager.h"
#include "liveops/gameevents/GameEventsManagersController.h"
#include "liveops/gameevents/GameTriggersManager.h"
#include "liveops/gameevents/HUD_DAZ2023_FillBar.h"
#include "run/player/Player.h"
#include "run/spawning/Spawner.h"
#include "run/spawning/SpawnerManager.h"
#include "run/state/GameLogic.h"

REGISTER(DAZ2023SpawnersController) {
    FIELD(m_manta1Spawners);
    FIELD(m_boss1Spawners);
    FIELD(m_manta2Spawners);
    FIELD(m_boss2Spawners);
}

namespace {

// Names the four lists of spawn points; SpawnPoints turns a row into its list.
enum SpawnPointRow { kManta1, kBoss1, kManta2, kBoss2 };

/// A mission of a story: which trigger starts it, its spawn points, the texts that tell it, and the texts told once
/// its boss is out (none for a rescue).
struct StoryMission {
    // The sku is looked up at the start of the level and the spawner name by ActivateSpawner, so
    // each must be unique in the table: a search stops at its first match.
    std::string_view sku, spawnerName;
    SpawnPointRow row;
    // Both are text keys. The name is translated first and then put into the translated format.
    std::string_view format, name;
    std::string_view bossFormat, bossName;
};

// Stories share the rows: mantaRay1 and mermaid1 both use kManta1, as boss1 and evilWitchState1
// both use kBoss1. A new mission needs an entry here, and a new row also needs a case in
// SpawnPoints.
constexpr std::array<StoryMission, 8> kStoryMissions = {{
    {"SaveMantaRay1", "mantaRay1", kManta1, "DAZ23_EVENT_MANTA_FIND", "DAZ23_LOSTMANTA1_NAME", "", ""},
    {"SaveMantaRay2", "mantaRay2", kManta2, "DAZ23_EVENT_MANTA_FIND", "DAZ23_LOSTMANTA2_NAME", "", ""},
    {"KillBoss1", "boss1", kBoss1, "DAZ23_EVENT_DIVER_FIND", "DAZ23_EVILDIVER_NAME", "DAZ23_EVENT_DIVER_KILL",
     "DAZ23_EVILDIVER_NAME"},
    {"KillBoss2", "boss2", kBoss2, "DAZ23_EVENT_SMUGGLER_FIND", "DAZ23_FISHERMAN_NAME", "DAZ23_EVENT_SMUGGLER_DEFEAT",
     "DAZ23_FISHERMAN_NAME"},
    {"SaveMermaid1", "mermaid1", kManta1, "HALLOWEEN_EVENT_MERMAID_FIND", "HALLOWEEN_LOSTMERMAID1_NAME", "", ""},
    {"SaveMermaid2", "mermaid2", kManta2, "HALLOWEEN_EVENT_MERMAID_FIND", "HALLOWEEN_LOSTMERMAID2_NAME", "", ""},
    {"KillWitch1", "evilWitchState1", kBoss1, "HALLOWEEN_EVENT_MERMAID_FIND", "HALLOWEEN_EVILMERMAID_NAME",
     "HALLOWEEN_EVENT_EVILMERMAID_KILL", "HALLOWEEN_EVILMERMAID_NAME"},
    {"KillWitch2", "evilWitchState2", kBoss2, "HALLOWEEN_EVENT_MERMAID_FIND", "HALLOWEEN_EVILMERMAID_NAME",
     "HALLOWEEN_EVENT_EVILMERMAID_KILL", "HALLOWEEN_EVILMERMAID_NAME"},
}};

// The pointer leads into the constant table, so it stays valid for the whole run; null means that
// no mission has this trigger.
const StoryMission* MissionOfTrigger(std::string_view sku) {
    const auto found = std::ranges::find(kStoryMissions, sku, &StoryMission::sku);
    return found == kStoryMissions.end() ? nullptr : &*found;
}

const StoryMission* MissionOfSpawner(std::string_view name) {
    const auto found = std::ranges::find(kStoryMissions, name, &StoryMission::spawnerName);
    return found == kStoryMissions.end() ? nullptr : &*found;
}

std::string MissionText(std::string_view format, std::string_view name) {
    const Ref<Localization> texts = Localization::instance();
    return texts->Get(format, texts->Get(name));
}

// Inactive children are searched as well, so a spawner is found even while its object is switched
// off.
Handle<Spawner> FirstSpawnerBelow(const Handle<GameObject>& object) {
    return object ? object->GetComponentInChildren<Spawner>(Inactive::Include) : nullptr;
}

}  // namespace

void DAZ2023SpawnersController::Awake() {
    ms_instance = this;
    if (const Handle<GameObject> area = GameObject::Find("SafeMantaArea")) mSaveArea = area->GetTransform();
}

void DAZ2023SpawnersController::OnDestroy() {
    // The pointer is cleared only if it is still this one, so a controller that woke later keeps
    // its place.
    if (ms_instance == this) ms_instance = nullptr;
}

void DAZ2023SpawnersController::Start() {
    const std::optional<std::string> sku = GameTriggersManager::Instance()->GetCurrentGameTriggerSku();
    const StoryMission* mission = sku ? MissionOfTrigger(*sku) : nullptr;
    // With no current trigger, or one outside the table, the level starts with no spawn point,
    // mission text or radar target.
    if (!mission) return;
    // This comes before the radar routine because ActivateGPS reads the spawn point chosen here.
    ActivateSpawner(std::string(mission->spawnerName));
    StartRoutine(WaitActivateGPS());
}

std::vector<Handle<GameObject>>& DAZ2023SpawnersController::SpawnPoints(int row) {
    switch (row) {
        case kManta1: return m_manta1Spawners;
        case kBoss1: return m_boss1Spawners;
        case kManta2: return m_manta2Spawners;
        // The default stands for kBoss2, so any unknown row would get that list too.
        default: return m_boss2Spawners;
    }
}

void DAZ2023SpawnersController::ActivateSpawner(const std::optional<std::string>& spawnerName) {
    const StoryMission* mission = spawnerName ? MissionOfSpawner(*spawnerName) : nullptr;
    if (!mission) return;
    // The point must be chosen first, since the boss callback below is attached to the spawner
    // under the active point.
    ActivateFurthestSpawner(SpawnPoints(mission->row));
    if (!mission->bossFormat.empty()) {
        if (const Handle<Spawner> spawner = FirstSpawnerBelow(m_currentActiveSpawner)) {
            const std::string text = MissionText(mission->bossFormat, mission->bossName);
            // The callback runs after this function has returned, so it holds its own copy of the
            // text. It asks for the bar when the boss appears rather than now, and does nothing if
            // there is none then.
            spawner->OnSpawnedObject = {this, [text] {
                                            if (const Handle<HUD_DAZ2023_FillBar> bar = HUD_DAZ2023_FillBar::Instance())
                                                bar->ShowMission(text);
                                        }};
        }
    }
    const std::string text = MissionText(mission->format, mission->name);
    // No event points can be earned from here on; nothing in this class turns them back on.
    if (const Ref<GameEventManager>& event = GameEventsManagersController::Instance()->GameEventManager)
        event->CanGetEventPoints = false;
    StartRoutine(ShowMission(text));
}

void DAZ2023SpawnersController::ActivateFurthestSpawner(const std::vector<Handle<GameObject>>& spawners) {
    const Handle<SpawnerManager>& manager = App::spawnerManager();
    // The previous spawner leaves the manager before its point is switched off, so a point that is
    // no longer in use stops being managed.
    if (m_currentActiveSpawner) {
        const Handle<Spawner> previous = FirstSpawnerBelow(m_currentActiveSpawner);
        if (previous && manager) manager->RemoveSpawner(previous);
        m_currentActiveSpawner->SetActive(false);
    }
    const Handle<Tarvo::Player>& shark = GameLogic::player();
    // Without a shark the distances are measured from the origin.
    const Vector3 from = shark ? shark->position() : kZero3;
    Handle<GameObject> furthest;
    float furthestDistance = 0;
    for (const Handle<GameObject>& point : spawners) {
        if (!point) continue;
        const float distance = Distance(point->GetTransform()->Position(), from);
        // The comparison is strict and starts from zero: of points at 30, 80 and 80 units the
        // second wins, and a point exactly at the shark's position is never chosen.
        if (distance > furthestDistance) {
            furthest = point;
            furthestDistance = distance;
        }
    }
    if (!furthest) return;
    furthest->SetActive(true);
    if (const Handle<Spawner> spawner = FirstSpawnerBelow(furthest); spawner && manager) {
        // The spawner is added before the grid is made, so that the grid is built with it among
        // the manager's spawners.
        manager->AddSpawner(spawner);
        manager->CreateSpawnerGrid();
    }
    m_currentActiveSpawner = furthest;
}

// The text is taken by value because the routine may sleep for many frames, long after the
// caller's string is gone.
Routine DAZ2023SpawnersController::ShowMission(std::string text) {
    while (!HUD_DAZ2023_FillBar::Instance()) co_await NextFrame();
    HUD_DAZ2023_FillBar::Instance()->ShowMission(text);
}

// The bar is awaited because the radar message carries its current sprite.
Routine DAZ2023SpawnersController::WaitActivateGPS() {
    while (!HUD_DAZ2023_FillBar::Instance()) co_await NextFrame();
    ActivateGPS();
}

void DAZ2023SpawnersController::ActivateGPS() {
    const Handle<HUD_DAZ2023_FillBar> bar = HUD_DAZ2023_FillBar::Instance();
    // With no active point the message still goes out, with an empty target.
    const Handle<Transform> target = m_currentActiveSpawner ? m_currentActiveSpawner->GetTransform() : nullptr;
    GameTriggersManager::Instance()->BroadCast(GameTriggersManager::EVENT_ACTIVATE_GPS,
                                               {"true", target, bar ? bar->GetCurrentSprite() : Ref<Sprite>()});
}

void DAZ2023SpawnersController::ActivateGPSToSafeArea() {
    // Awake may have run before the safe area existed, so an empty handle is looked up once more,
    // and kept if found.
    if (!mSaveArea) {
        if (const Handle<GameObject> area = GameObject::Find("SafeMantaArea")) mSaveArea = area->GetTransform();
    }
    const Handle<HUD_DAZ2023_FillBar> bar = HUD_DAZ2023_FillBar::Instance();
    GameTriggersManager::Instance()->BroadCast(GameTriggersManager::EVENT_ACTIVATE_GPS,
                                               {"true", mSaveArea, bar ? bar->m_homeIcon : Ref<Sprite>()});
}
