#pragma once

#include "foundation/Prelude.h"

class BattlePassEvent;
class GameEventManager2024;
class Spawner;
class SpawnerGrid;

/// Places an event's tokens one at a time. It takes its spawners away from the spawner manager, and after a countdown
/// wakes one that lies ahead of the shark, just off screen. Collecting the token starts the countdown again.
class TokenSpawnerManager : public Component {
public:
    void CollectableCollected(Handle<Spawner> spawner, bool onlyCulled);
    /// Where a token could appear now.
    std::vector<Handle<Spawner>> FindCandidates();

protected:
    virtual const std::vector<Handle<Spawner>>& Spawners() const = 0;
    virtual bool IsSuspended() const = 0;
    virtual bool HasTokensLeft() const = 0;
    virtual void OnTokenCollected() = 0;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void ListenToSpawners();

    float m_maxSpawnTime = 0;

private:
    bool IsCandidate(Spawner& spawner) const;

    float m_currentSpawnTime = 2;
    Handle<Spawner> m_currentActiveSpawner;
    Ref<SpawnerGrid> m_grid;
    int m_checkFrameId = 0;
    float m_angle = -4.371139e-8f;  // the cosine of the widest angle that still counts as ahead

    REGISTERED(TokenSpawnerManager, Component);
};

/// The battle pass's tokens. It removes itself in the first run, and when there is nothing to earn.
class BattlePassSpawnerManager : public TokenSpawnerManager {
public:
    static Handle<BattlePassSpawnerManager> Instance() { return ms_instance; }

private:
    void Awake() override;
    const std::vector<Handle<Spawner>>& Spawners() const override { return m_battlePassTokensSpawner; }
    bool IsSuspended() const override;
    bool HasTokensLeft() const override;
    void OnTokenCollected() override;

    static inline Handle<BattlePassSpawnerManager> ms_instance;

    std::vector<Handle<Spawner>> m_battlePassTokensSpawner;
    Ref<BattlePassEvent> m_liveEvent;

    REGISTERED(BattlePassSpawnerManager, TokenSpawnerManager);
};

/// The batteries of the 2024 game event.
class DAZ2024BatterySpawnerManager : public TokenSpawnerManager {
public:
    static Handle<DAZ2024BatterySpawnerManager> Instance() { return ms_instance; }

private:
    void Awake() override;
    void Start() override;
    const std::vector<Handle<Spawner>>& Spawners() const override { return m_batteriesSpawners; }
    bool IsSuspended() const override;
    bool HasTokensLeft() const override;
    void OnTokenCollected() override;

    static inline Handle<DAZ2024BatterySpawnerManager> ms_instance;

    std::vector<Handle<Spawner>> m_batteriesSpawners;
    Ref<GameEventManager2024> m_gameEvent;

    REGISTERED(DAZ2024BatterySpawnerManager, TokenSpawnerManager);
};
