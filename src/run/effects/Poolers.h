#pragma once

#include "foundation/singletons/MonoSingleton.h"

class MonoPooler;
class PrefabTimedMonoPooler;

/// Holds the pools of the things that are fired often.
class Poolers : public Rutabo::MonoSingleton<Poolers> {
public:
    const Handle<PrefabTimedMonoPooler>& EnemyLaserPooler() const { return m_enemyLaserPooler; }
    const Handle<MonoPooler>& SoundPlayerAudioSourcePooler() const { return m_soundPlayerAudioSourcePooler; }
    const Handle<PrefabTimedMonoPooler>& MeteorPooler() const { return m_meteorPooler; }
    const Handle<PrefabTimedMonoPooler>& VolcanoMeteorPooler() const { return m_volcanoMeteorPooler; }
    const Handle<PrefabTimedMonoPooler>& VevararaMeteorPooler() const { return m_vevararaMeteorPooler; }

    /// Nothing to do: the items go with the run's scene, and a pool skips those that are gone.
    void ClearPools() {}

private:
    void Awake() override;

    Handle<PrefabTimedMonoPooler> m_enemyLaserPooler;
    Handle<MonoPooler> m_soundPlayerAudioSourcePooler;
    Handle<PrefabTimedMonoPooler> m_meteorPooler;
    Handle<PrefabTimedMonoPooler> m_volcanoMeteorPooler;
    Handle<PrefabTimedMonoPooler> m_vevararaMeteorPooler;

    REGISTERED(Poolers, MonoSingleton);
};
