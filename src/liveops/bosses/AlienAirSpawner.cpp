/*
 * Runs one routine for each configured wave, which rests for a random time, spawns a batch of
 * creatures and starts over. Awake builds the waves from the configured entries, and enabling or
 * disabling the component starts or ends their loops. Loops are ended by number: each start and
 * each end advances the wave's iteration, and a loop goes round again only while the number it was
 * given is still the current one.
 */
#include "liveops/bosses/AlienAirSpawner.h"

#include "creatures/world/AIPelican.h"
#include "creatures/world/BirdSpawner.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "foundation/logging/ZQ.h"
#include "run/spawning/SpawnedObject.h"
#include "run/spawning/SpawnerManager.h"

REGISTER(AlienAirSpawner::SpawnWave::WaveInfo) {
    OPTIONAL_FIELD(Prefab);
    FIELD(NumSpawnedInWaveMin);
    FIELD(NumSpawnedInWaveMax);
    FIELD(WaveCooldownTimeMin);
    FIELD(WaveCooldownTimeMax);
    FIELD(SpawnMinHeight);
    FIELD(SpawnMaxHeight);
}

REGISTER(AlienAirSpawner) { FIELD(m_spawnObjectDatas); }

namespace {

constexpr uint8_t kIterations = 255;  // the loop numbers run from 0 to 254
constexpr float kPelicanHeightBelowBand = 5;

}  // namespace

bool AlienAirSpawner::SpawnWave::WaveInfo::IsValid() const {
    // Counts may be zero, but the rest must be longer than zero, so that a valid wave cannot spawn
    // on every frame.
    return Prefab && 0 <= NumSpawnedInWaveMin && NumSpawnedInWaveMin <= NumSpawnedInWaveMax &&
           0 < WaveCooldownTimeMin && WaveCooldownTimeMin <= WaveCooldownTimeMax && SpawnMinHeight <= SpawnMaxHeight;
}

void AlienAirSpawner::SpawnWave::AdvanceIteration() {
    // 254 is followed by 0, since 255 % 255 is 0.
    m_beginSpawningLoopIteration = static_cast<uint8_t>((m_beginSpawningLoopIteration + 1) % kIterations);
}

void AlienAirSpawner::SpawnWave::BeginSpawningLoop(const Handle<Component>& host) {
    AdvanceIteration();
    // The routine is static and holds a Ref of its own, so it does not depend on the spawner's
    // list, which OnDestroy clears.
    host->StartRoutine(SpawningLoop(Ref<SpawnWave>(this), m_beginSpawningLoopIteration));
}

Routine AlienAirSpawner::SpawnWave::SpawningLoop(Ref<SpawnWave> wave, uint8_t iteration) {
    do {
        co_await Seconds(Random::Range(wave->m_data.WaveCooldownTimeMin, wave->m_data.WaveCooldownTimeMax));
        wave->SpawnAWave();
    } while (wave->m_beginSpawningLoopIteration == iteration);
}

void AlienAirSpawner::SpawnWave::SpawnAWave() {
    if (!m_data.Prefab) return;
    // A range of 2 to 5 gives 2, 3 or 4 creatures, and 3 to 3 gives 3.
    const int count = Random::Range(m_data.NumSpawnedInWaveMin, m_data.NumSpawnedInWaveMax);
    for (int i = 0; i < count; ++i) {
        const float x = BirdSpawner::GetSpawnToSideOfCamera().x;
        // The casts make this a draw between floats, so heights between whole numbers come up too.
        const float y =
            Random::Range(static_cast<float>(m_data.SpawnMinHeight), static_cast<float>(m_data.SpawnMaxHeight));
        const Handle<GameObject> creature = SpawnerManager::Spawn(m_data.Prefab, nullptr, {x, y, 0}, kIdentity, 1);
        creature->AddComponent<SpawnedBird>();
        if (const Handle<AIAlienPelican> pelican = creature->GetComponent<AIAlienPelican>()) {
            pelican->MinHeight = static_cast<float>(m_data.SpawnMinHeight) - kPelicanHeightBelowBand;
            pelican->FacingRight = x < 0;
            pelican->SetStateWander();
        }
        m_spawned.push_back(creature);
    }
}

void AlienAirSpawner::Awake() {
    if (m_spawnObjectDatas.empty()) {
        ZQ::Enemies.Error("AlienAirSpawner has no spawn objects");
        SetEnabled(false);
        return;
    }
    for (size_t index = 0; index < m_spawnObjectDatas.size(); ++index) {
        if (m_spawnObjectDatas[index].IsValid()) {
            m_spawnWaves.push_back(New<SpawnWave>(m_spawnObjectDatas[index]));
        } else {
            ZQ::Enemies.Error(Concat("AlienAirSpawner wave ", index, " failed its validation"));
            // An empty wave takes the place of a bad one, so that wave indices still match
            // m_spawnObjectDatas. Its loop runs, but SpawnAWave returns at once without a prefab.
            m_spawnWaves.push_back(New<SpawnWave>(SpawnWave::WaveInfo{}));
        }
    }
}

void AlienAirSpawner::BeginSpawningLoop() {
    for (const Ref<SpawnWave>& wave : m_spawnWaves) wave->BeginSpawningLoop(this);
}

void AlienAirSpawner::EndSpawningLoop() {
    for (const Ref<SpawnWave>& wave : m_spawnWaves) wave->EndSpawningLoop();
}

void AlienAirSpawner::OnDestroy() {
    m_spawnObjectDatas.clear();
    m_spawnWaves.clear();
}
