#pragma once

#include "foundation/Prelude.h"

/// Beside a spawner that sits on a breakable wall: what it has spawned goes with the wall, and so does the spawner,
/// until the wall is back.
class SpawnerOnBreakableWall : public Component {
public:
    void OnBreakWall(const std::string& wallName);
    void OnBrokenWallRespawn(const std::string& wallName);
    void AddSpawnedObject(const Handle<GameObject>& go);
    void RemoveSpawnedObject(const Handle<GameObject>& go) { std::erase(m_spwanedObjects, go); }

    std::string m_breakableWallName;

private:
    std::vector<Handle<GameObject>> m_spwanedObjects;

    REGISTERED(SpawnerOnBreakableWall, Component);
};
