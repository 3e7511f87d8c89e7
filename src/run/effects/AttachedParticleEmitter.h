#pragma once

#include "foundation/Prelude.h"
#include "run/effects/ParticleID.h"

/// Lays a batched effect along its object's path, spreading a frame's particles over the stretch travelled.
class AttachedParticleEmitter : public Component {
public:
    /// Particles a second; 0 is off.
    void SetEmissionRate(float rate);

    ParticleID m_particlesToEmit = ParticleID::none;
    bool m_underwaterOnly = false;
    float EmissionInterval = 0;       // seconds; 0 is off
    float AmountEmitted = 0;          // the sum of the intervals emitted; readers reset it
    float DistanceToSecondRatio = 1;  // units of travel that count as one second
    Vector3 ParticleWorldOffset = kBack;

private:
    void Start() override;
    void Update() override;

    Vector3 m_previousEmitPosition = kZero3;
    float m_emissionBacklog = 0;  // seconds owed; negative when ahead

    REGISTERED(AttachedParticleEmitter, Component);
};
