#pragma once

#include <unordered_map>

#include "foundation/singletons/MonoSingleton.h"

namespace engine {
class ParticleSystem;
}

/// The one copy of an effect, played again wherever it is wanted. Its earlier particles stay where they are.
class ParticleBatcher : public Object {
public:
    struct EmitParams {
        Vector3 position = kZero3;
        float startSize = 0;  // when not 0, the copy's scale
    };

    ParticleBatcher(const Handle<GameObject>& prefab, const Handle<Transform>& parent);

    void Play(const EmitParams& emitParams, float scale);
    void Stop();

private:
    Handle<ParticleSystem> m_emitter;
    Vector3 m_scale;
};

/// Keeps one batcher for each effect template, from run to run.
class BatchedParticleManager : public Rutabo::MonoSingleton<BatchedParticleManager> {
public:
    using ParticleBatcher = ::ParticleBatcher;

    Ref<ParticleBatcher> GetParticleBatcher(const Handle<GameObject>& prefab);

private:
    std::unordered_map<Handle<GameObject>, Ref<ParticleBatcher>> m_particleBatcherMap;

    REGISTERED(BatchedParticleManager, MonoSingleton);
};
