#pragma once

#include "foundation/Prelude.h"

namespace engine {
class AudioSource;
}

/// A boss's beam. It grows to its length, and then hurts a shark inside it in every frame until its caster hides it.
class ElectricBeam : public Component {
public:
    CLASS_ENUM(State, Growth, Shooting);

    void Shoot(Vector3 target, float duration);

private:
    void Update() override;

    Handle<GameObject> m_enemy;
    Handle<Transform> m_beam;
    Handle<AudioSource> m_audioSource;
    Handle<Transform> m_rotator;
    float m_beamMaxDist = 10;
    float m_damage = 10;

    float m_timer = 0;
    Vector3 m_beamDirection = kRight;
    State m_state = State::Growth;

    REGISTERED(ElectricBeam, Component);
};
