#pragma once

#include "run/spawning/Spawner.h"

class Shoal;

/// A spawner whose batch swims as one shoal.
class ShoalSpawner : public Spawner {
public:
    void OnActivated() override;
    void OnSpawnedObjectKilled(Handle<SpawnedObject> spawnedObject, bool onlyCulled) override;

private:
    void Awake() override;
    void InitSpawnedObject(Handle<GameObject> object) override;

    Handle<Shoal> m_shoal;

    REGISTERED(ShoalSpawner, Spawner);
};
