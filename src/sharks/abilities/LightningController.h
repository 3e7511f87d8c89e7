#pragma once

#include "foundation/Prelude.h"

class ParticleLightning;
namespace engine {
class ParticleSystem;
}

/// One bolt of the lightning rain: it lasts a random time, and kills the creature under it when it ends.
class LightningController : public Component {
public:
    using OnFinishDelegate = Callback<void(Handle<Transform>)>;

    struct Range {
        float min = 0.4f;
        float max = 0.8f;

        float Rand() const;

        REGISTERED_STRUCT(Range);
    };

    void Play();
    void Stop();

    Range m_durationRange;
    Handle<Transform> Target;
    float Duration = 0;  // seconds of the present bolt
    Handle<ParticleLightning> Lightning;
    bool IsPlaying = false;
    OnFinishDelegate OnFinish;

private:
    void Awake() override;
    Routine StopAfter(float seconds);

    REGISTERED(LightningController, Component);
};

/// The look of one bolt: a stretched particle beam from its origin down to its target, and a flash where it lands.
class ParticleLightning : public Component {
public:
    void Play();
    void Stop();

    Handle<ParticleSystem> m_particle;
    Handle<ParticleSystem> m_impact;
    Vector3 m_target{};
    Vector3 m_origin{};

    REGISTERED(ParticleLightning, Component);
};
