#pragma once

#include "foundation/Prelude.h"
#include "run/areas/Area.h"

namespace engine {
class AudioSource;
class ParticleSystem;
}  // namespace engine
class FireRushAbility;

/// On a volcano's spawner: how that volcano behaves. Times are seconds.
class VolcanoData : public Component {
public:
    bool m_isTimed = false;  // otherwise it erupts when the shark is near
    float m_eruptionIntervalLower = 0;
    float m_eruptionIntervalUpper = 0;
    float m_eruptionDurationLower = 0;
    float m_eruptionDurationUpper = 0;
    float m_eruptionDamageValue = 0;
    float m_igniteDurationSeconds = 2;
    float m_eruptionTriggerDistance = 0;
    bool m_isUpsideDown = false;
    float m_preWarmOnSplutter = 1;

    REGISTERED(VolcanoData, Component);
};

/// A vent whose eruptions set the shark on fire. Without a spawner it goes by the `VolcanoData` of its own object.
class Volcano : public Component {
public:
    CLASS_ENUM(VolcanoState, dormant, erupting);

    void Erupt();
    void Dormant();

private:
    void Start() override;
    void Update() override;
    void UpdateEruption();
    void BurnShark();

    Handle<ParticleSystem> m_particleSystemEruption;
    Handle<ParticleSystem> m_particleSystemIdle;

    Ref<VolcanoData> m_data;
    Handle<AudioSource> m_eruptAudio;
    Handle<AudioSource> m_sustainAudio;
    VolcanoState m_volcanoState = VolcanoState::dormant;
    float m_stateTimer = 0;

    REGISTERED(Volcano, Component);
};

/// While the shark is inside, the fire rush on this object throws meteorites.
class MeteoriteZone : public Component {
private:
    void Start() override;
    void OnTriggerEnter(Handle<Collider> other) override;
    void OnTriggerExit(Handle<Collider> other) override;
    void OnAreaChanged(Area area);

    Handle<FireRushAbility> m_fireRushAbility;

    REGISTERED(MeteoriteZone, Component);
};
