/*
 * Narrows when a spawner may act, or prepares what it makes, by overriding one step of Spawner.
 * The lockable ones add a requirement to the usual test, the mission shell checks the shark and
 * its mission's status, the crab settles its state once on waking, and the trash boss passes a
 * number to the new object.
 */
#include "run/spawning/SpecialSpawners.h"

#include "app/boot/App.h"
#include "engine/core/Register.h"
#include "liveops/bosses/AITrashBoss.h"
#include "liveops/bosses/GiantCrabSpawnerData.h"
#include "liveops/missions/MissionAchievementsManager.h"
#include "liveops/missions/MissionShell.h"
#include "liveops/missions/NewMission.h"

REGISTER(LockableSpawner) { FIELD(m_isUnlocked); }

REGISTER(DeathballLockableSpawner) {}

REGISTER(SealMomLockableSpawner) {
    FIELD(m_isUnlockedSealMom);
    MESSAGE(OnActivateSpawner);
}

REGISTER(MissionShellSpawner) { OPTIONAL_FIELD(m_missionShellData); }

REGISTER(GiantCrabSpawner) {}

REGISTER(TrashBossSpawner) { FIELD(m_bossHitsToKill); }

bool LockableSpawner::CanSpawn() {
    // Refreshed before the base test, so that IsUnlocked stays current even when Spawner refuses.
    m_isUnlocked = HasUnlockRequirements();
    return Spawner::CanSpawn() && m_isUnlocked;
}

bool DeathballLockableSpawner::HasUnlockRequirements() {
    if (!UnlockCheck()) return false;
    SetWaitUntilOffScreen(false);
    return true;
}

bool MissionShellSpawner::CanSpawn() {
    // A shell without data spawns like a plain Spawner.
    if (m_missionShellData && (App::missionAchievementsManager()->currentShark() != m_missionShellData->sharkType ||
                               m_missionShellData->missionToUnlock->Status() != MissionStatus::eUnavailable)) {
        return false;
    }
    return Spawner::CanSpawn();
}

void GiantCrabSpawner::Awake() {
    // The last kill comes from the save, so it may lie outside the sizes.
    const int64_t last = static_cast<int64_t>(GiantCrabSpawnerData::ms_lastKilledType);
    // The minimum holds the sequence at its end: after a kill of largeFinal, next is largeFinal
    // again.
    const auto next = static_cast<GiantCrabType>(std::min<int64_t>(last + 1, int64_t(GiantCrabType::largeFinal)));
    const Handle<GiantCrabSpawnerData> data = GetComponent<GiantCrabSpawnerData>();
    if (data && data->m_crabType != next) m_state = State::dead;
    Spawner::Awake();
}

void TrashBossSpawner::InitSpawnedObject(Handle<GameObject> object) {
    if (const Handle<AITrashBoss> boss = object->GetComponent<AITrashBoss>()) boss->m_hitsToKillIt = m_bossHitsToKill;
}
