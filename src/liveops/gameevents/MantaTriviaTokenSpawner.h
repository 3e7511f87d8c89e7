#pragma once

#include "engine/core/Color.h"
#include "liveops/gameevents/GameEventsManager2023.h"
#include "run/spawning/Spawner.h"

/// Lays one of a scripted story's tip tokens while it has not been found yet; once it has, the spawner is gone.
class MantaTriviaTokenSpawner : public Spawner {
public:
    int m_tipIndex = 0;
    Color m_tokenColor{1, 0, 0, 1};

    void OnSpawnedObjectKilled(Handle<SpawnedObject> spawnedObject, bool onlyCulled) override;

private:
    void AwakeTarvo() override;
    void InitSpawnedObject(Handle<GameObject> object) override;

    Ref<GameEventsManager2023::TipToken> m_eventTip;
    Ref<GameEventsManager2023> m_gameEvent;

    REGISTERED(MantaTriviaTokenSpawner, Spawner);
};
