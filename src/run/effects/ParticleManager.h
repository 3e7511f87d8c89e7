#pragma once

#include <array>

#include "foundation/Prelude.h"
#include "run/effects/ParticleID.h"

class Emitter;
class ParticleBatcher;
namespace engine {
class ParticleSystem;
}

/// Plays every burst and trail of a run without creating objects (the template "Managers/ParticleManager").
/// A pooled preset lends out copies; a batched preset moves its one copy to where it is wanted and plays it again.
class ParticleManager : public Component {
public:
    using ID = ParticleID;
    CLASS_ENUM(PlaybackType, Pooled, Batched);

    static Handle<ParticleManager> Instance() { return m_instance; }

    /// Nothing when the preset has no idle copy. `Emitter::InfiniteLife` plays until it is switched off.
    static Handle<Emitter> SpawnAttached(ID fx, const Handle<GameObject>& attachParent, float lifeTime);
    static void EmitBatchedParticle(ID id, const Vector3& position, float scale = 1);
    static void EmitMineExplosion(const Vector3& position);
    static void EmitDustExplosion(const Vector3& position);
    static void StopBatchedParticle(ID id);
    /// Returns the emitter to its pool.
    static void KillObject(const Handle<Emitter>& e);
    static Handle<Emitter> Allocate(ID id);
    /// This game shows no gibs.
    static void SpawnGibs(int /*numSpawn*/, const Vector3& /*position*/, float /*spawnRadius*/, float /*scale*/,
                          bool /*checkBlood*/) {}

    /// These two fill the pools that only some equipment needs.
    void InitElectricityParticles();
    void InitJetPackParticles();
    void Free(ID id, const Handle<Emitter>& obj);
    /// The stars that take the place of an eaten person's remains.
    void EmitHumanEatParticle(const Vector3& position);
    /// How many copies of a pooled preset are idle.
    int IdleCount(ID id) const;

    std::vector<Handle<GameObject>> m_easterEggGibs, m_pumpkinGibs, m_christmasPuddingGibs, m_christmasBaubleGibs;
    std::vector<Handle<GameObject>> m_bottleGibs, m_crateGibs, m_presentGibs, m_candyGibs, m_chocolateGibs;
    std::vector<Handle<GameObject>> m_starGoldGibs, m_starSilverGibs, m_starRedGibs;

private:
    static constexpr size_t kPresetCount = static_cast<size_t>(ID::numID);

    struct PresetInfo {
        std::optional<std::vector<Handle<Emitter>>> freeList;
        Ref<ParticleBatcher> particleBatcher;
    };

    void Awake() override;
    void AwakeTarvo();
    void InitPreset(ID id, const Handle<GameObject>& prefab, int count, bool underWaterOnly, PlaybackType playbackType);
    void InitPresetOnce(ID id);
    void instantiateCandy();
    static PresetInfo* FindPreset(ID id);

    std::array<Handle<GameObject>, kPresetCount> m_templates;  // by id; content names each as a field of its own
    std::array<std::optional<PresetInfo>, kPresetCount> m_presets;
    Handle<GameObject> m_start;
    Handle<ParticleSystem> candy;

    static inline Handle<ParticleManager> m_instance;

    REGISTERED(ParticleManager, Component);
};
