#pragma once

#include <cstdint>

#include "foundation/Prelude.h"

/// Keeps waves of flying creatures, such as alien pelicans, coming in from beside the screen on the side that the
/// shark swims toward, each wave after its own random rest, for as long as the spawner is enabled.
class AlienAirSpawner : public Component {
public:
    class SpawnWave : public Object {
    public:
        /// One kind of creature and how its waves come.
        struct WaveInfo {
            Handle<GameObject> Prefab;
            int NumSpawnedInWaveMin = 0;
            int NumSpawnedInWaveMax = 0;    // excluded, unless it equals the least
            float WaveCooldownTimeMin = 0;  // seconds
            float WaveCooldownTimeMax = 0;
            int SpawnMinHeight = 0;
            int SpawnMaxHeight = 0;

            bool IsValid() const;

            REGISTERED_STRUCT(WaveInfo);
        };

        explicit SpawnWave(WaveInfo data) : m_data(std::move(data)) {}

        const WaveInfo& Data() const { return m_data; }
        int NumAlive() const { return static_cast<int>(m_spawned.size()); }
        uint8_t beginSpawningLoopIteration() const { return m_beginSpawningLoopIteration; }

        void BeginSpawningLoop(const Handle<Component>& host);
        void EndSpawningLoop() { AdvanceIteration(); }
        void SpawnAWave();

    private:
        void AdvanceIteration();
        static Routine SpawningLoop(Ref<SpawnWave> wave, uint8_t iteration);

        WaveInfo m_data;
        uint8_t m_beginSpawningLoopIteration = 0;  // 0 to 254, then 0 again
        std::vector<Handle<GameObject>> m_spawned;
    };

    void BeginSpawningLoop();
    void EndSpawningLoop();
    const std::vector<Ref<SpawnWave>>& spawnWaves() const { return m_spawnWaves; }

    std::vector<SpawnWave::WaveInfo> m_spawnObjectDatas;

private:
    void Awake() override;
    void OnEnable() override { BeginSpawningLoop(); }
    void OnDisable() override { EndSpawningLoop(); }
    void OnDestroy() override;

    std::vector<Ref<SpawnWave>> m_spawnWaves;

    REGISTERED(AlienAirSpawner, Component);
};
