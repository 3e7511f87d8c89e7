#pragma once

#include "foundation/Prelude.h"

/// The spawn points of the scripted stories' missions in their level: the current trigger of the story names the
/// mission, and this switches on the spawn point of it that lies farthest from the shark, tells the mission on the
/// event's HUD bar and points the radar at it.
class DAZ2023SpawnersController : public Component {
public:
    /// The one of the level being played; nothing outside it.
    static Handle<DAZ2023SpawnersController> Instance() { return ms_instance; }

    /// Switches on the spawn point of a mission; a name that no mission has changes nothing.
    void ActivateSpawner(const std::optional<std::string>& spawnerName);
    void ActivateGPS();
    void ActivateGPSToSafeArea();
    void ActivateFurthestSpawner(const std::vector<Handle<GameObject>>& spawners);
    Routine ShowMission(std::string text);
    Routine WaitActivateGPS();
    Handle<GameObject> CurrentActiveSpawner() const { return m_currentActiveSpawner; }

    std::vector<Handle<GameObject>> m_manta1Spawners, m_boss1Spawners, m_manta2Spawners, m_boss2Spawners;

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    std::vector<Handle<GameObject>>& SpawnPoints(int row);

    Handle<GameObject> m_currentActiveSpawner;
    Handle<Transform> mSaveArea;

    static inline Handle<DAZ2023SpawnersController> ms_instance;

    REGISTERED(DAZ2023SpawnersController, Component);
};
