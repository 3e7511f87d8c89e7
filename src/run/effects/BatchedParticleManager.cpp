/*
 * Keeps one live copy per effect template and moves it to each spot where the effect is wanted, in
 * place of spawning a new one.
 */
#include "run/effects/BatchedParticleManager.h"

#include "engine/particles/ParticleSystem.h"

ParticleBatcher::ParticleBatcher(const Handle<GameObject>& prefab, const Handle<Transform>& parent)
    : m_emitter(Instantiate(prefab, parent, true)->GetComponent<ParticleSystem>()),
      m_scale(m_emitter->GetTransform()->LocalScale()) {
    m_emitter->Stop();
    m_emitter->Clear();
}

void ParticleBatcher::Play(const EmitParams& emitParams, float scale) {
    const Handle<Transform> pose = m_emitter->GetTransform();
    // A start size of 3 gives scale 3 on each axis and ignores the scale argument; with 0, a
    // template scale of 2 and an argument of 1.5 also give 3.
    pose->SetLocalScale(emitParams.startSize != 0 ? kOne3 * emitParams.startSize : m_scale * scale);
    pose->SetPosition(emitParams.position);
    m_emitter->Play();
}

void ParticleBatcher::Stop() {
    if (m_emitter) m_emitter->Stop();
}

REGISTER(BatchedParticleManager) {}

Ref<ParticleBatcher> BatchedParticleManager::GetParticleBatcher(const Handle<GameObject>& prefab) {
    Ref<ParticleBatcher>& batcher = m_particleBatcherMap[prefab];
    if (!batcher) batcher = New<ParticleBatcher>(prefab, GetTransform());
    return batcher;
}
