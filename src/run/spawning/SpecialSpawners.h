#pragma once

#include "run/spawning/Spawner.h"

class MissionShellData;

/// A spawner that stays shut until something has been achieved.
class LockableSpawner : public Spawner {
public:
    bool CanSpawn() override;
    bool IsUnlocked() const { return m_isUnlocked; }

protected:
    virtual bool HasUnlockRequirements() = 0;

private:
    bool m_isUnlocked = false;

    REGISTERED(LockableSpawner, Spawner);
};

/// Opens when `UnlockCheck` says so, even in plain view.
class DeathballLockableSpawner : public LockableSpawner {
public:
    using UnlockRequirement = Callback<bool()>;

    static inline UnlockRequirement UnlockCheck;

private:
    bool HasUnlockRequirements() override;

    REGISTERED(DeathballLockableSpawner, LockableSpawner);
};

/// Opened and shut by the scene.
class SealMomLockableSpawner : public LockableSpawner {
public:
    void OnActivateSpawner(bool unlocked) { m_isUnlockedSealMom = unlocked; }

private:
    bool HasUnlockRequirements() override { return m_isUnlockedSealMom; }

    bool m_isUnlockedSealMom = false;

    REGISTERED(SealMomLockableSpawner, LockableSpawner);
};

/// Places the shell that holds a mission, for as long as the current shark has not found that mission.
class MissionShellSpawner : public Spawner {
public:
    bool CanSpawn() override;

private:
    Handle<MissionShellData> m_missionShellData;

    REGISTERED(MissionShellSpawner, Spawner);
};

/// Lives only when its crab is the next size after the last one killed, in this run or an earlier one.
class GiantCrabSpawner : public Spawner {
    void Awake() override;

    REGISTERED(GiantCrabSpawner, Spawner);
};

/// Tells its boss how many hits it takes.
class TrashBossSpawner : public Spawner {
    void InitSpawnedObject(Handle<GameObject> object) override;

    int m_bossHitsToKill = 5;

    REGISTERED(TrashBossSpawner, Spawner);
};
