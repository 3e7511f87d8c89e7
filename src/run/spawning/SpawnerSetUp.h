#pragma once

#include "foundation/Prelude.h"

// Components of the run's scene that decide which spawners exist, before the grid takes over.

class DAZArea;
class Spawner;

/// Switches on as many of its spawners as the live event has collectables to hide today.
class LiveEventCollectablesSpawnerManager : public Component {
public:
    static Handle<LiveEventCollectablesSpawnerManager> Instance() { return ms_instance; }

    /// Chooses different ones at random, and all of them at most.
    void ActivateSpawners(int count, const Handle<GameObject>& collectable);
    void CollectableCollected(Handle<Spawner> spawner);

    std::vector<int> mSpawnersActive;

private:
    void Awake() override;

    static inline Handle<LiveEventCollectablesSpawnerManager> ms_instance;

    std::vector<Handle<GameObject>> m_liveEventCollectablesSpawner;  // inactive in the scene
    Handle<GameObject> m_collectablePrefab;

    REGISTERED(LiveEventCollectablesSpawnerManager, Component);
};

/// Lists the jam event's zones for the map.
class DAZSpawnerManager : public Component {
public:
    static Handle<DAZSpawnerManager> Instance() { return ms_instance; }

    std::vector<Handle<DAZArea>> m_zones;

private:
    void Awake() override { ms_instance = this; }

    static inline Handle<DAZSpawnerManager> ms_instance;

    REGISTERED(DAZSpawnerManager, Component);
};

/// Adds the sets of spawners that belong to a season, to certain sharks or to the invaders.
class LoadSeassonalSpawner : public Component {
public:
    struct Seasson {
        std::string m_seassonKey;  // of its remote switch
        std::string m_seassonSpawnerPrefabName;
        bool m_defaultValue = false;

        REGISTERED_STRUCT(Seasson);
    };

private:
    void Start() override;
    void AddSeasons();

    std::vector<Seasson> m_seassons;
    std::string m_devadaPortalsPrefabName;
    Handle<Transform> m_devadaPortalsParent;
    std::string m_buildingsPrefabName;
    std::string m_reduvIvudirodSpawnerPrefabPath;

    REGISTERED(LoadSeassonalSpawner, Component);
};

/// Gives the spawner beside it another template while a remote switch is on.
class AlternativeSpawner : public Component {
public:
    static inline bool m_logDone = false;

private:
    void Awake() override;

    Handle<GameObject> m_alternativePrefab;
    std::string key = "UsePlasticBottle";

    REGISTERED(AlternativeSpawner, Component);
};

/// Adds the pirates' spawners to the level, and removes itself.
class ActivatePirateSpawners : public Component {
    void Start() override;

    Handle<GameObject> m_spawners;

    REGISTERED(ActivatePirateSpawners, Component);
};
