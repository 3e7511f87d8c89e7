/*
 * Turns time and travel into seconds owed, and pays them off in particles spread between the last
 * emission point and the present one.
 */
#include "run/effects/AttachedParticleEmitter.h"

#include "engine/core/Register.h"
#include "run/effects/ParticleManager.h"

REGISTER(AttachedParticleEmitter) {
    FIELD(m_particlesToEmit);
    FIELD(m_underwaterOnly);
    FIELD(EmissionInterval);
    FIELD(DistanceToSecondRatio);
    FIELD(ParticleWorldOffset);
}

void AttachedParticleEmitter::SetEmissionRate(float rate) {
    // Switching on from off restarts the path here, so the ground covered while off gets no
    // particles.
    if (rate != 0 && EmissionInterval <= 0) m_previousEmitPosition = GetTransform()->Position();
    EmissionInterval = rate == 0 ? 0 : 1 / rate;
}

void AttachedParticleEmitter::Start() { m_previousEmitPosition = GetTransform()->Position(); }

void AttachedParticleEmitter::Update() {
    if (EmissionInterval <= 0) return;
    const Vector3 current = GetTransform()->Position() + ParticleWorldOffset;
    m_emissionBacklog += std::max(Distance(m_previousEmitPosition, current) / DistanceToSecondRatio, Time::Delta());
    if (m_emissionBacklog < 0) return;

    // With 0.25 s owed and an interval of 0.1, three go out, at 0, 1/3 and 2/3 of the stretch,
    // leaving -0.05.
    const int count = FloorToInt(m_emissionBacklog / EmissionInterval) + 1;
    m_emissionBacklog -= count * EmissionInterval;
    AmountEmitted += count * EmissionInterval;
    for (int i = 0; i < count; ++i) {
        const Vector3 point = Lerp(m_previousEmitPosition, current, static_cast<float>(i) / count);
        if (!m_underwaterOnly || point.y < 0) ParticleManager::EmitBatchedParticle(m_particlesToEmit, point);
    }
    m_previousEmitPosition = current;
}
