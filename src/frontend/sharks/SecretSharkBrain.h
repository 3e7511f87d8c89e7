#pragma once

#include "app/sound/SoundEffect.h"
#include "foundation/Prelude.h"
#include "sharks/SharkType.h"

namespace engine {
class ParticleSystem;
}

/// The idle effects of the menu shark in front: crackling electricity, and the robo shark's jets.
class SecretSharkBrain : public Component {
    void Start() override;
    void Update() override;
    void UpdateJets();
    void UpdateElectricity();
    void ThrowSparks() const;
    void PlaySound(SoundEffect sound) const;

    SharkType sharkType = SharkType::none;
    Handle<ParticleSystem> sfx_electricity;
    float sfx_electricity_chance = 0.01f;  // each frame
    float sfx_electricity_coolDown = 2;    // seconds before the first one
    SoundEffect m_soundEffect = SoundEffect::sfx_ElectroSharkBuzz;
    float sfx_robojet_chance = 0.01f;
    float sfx_robojet_coolDown = 2;
    Handle<ParticleSystem> m_fireJet1, m_fireJet2;
    bool m_tailStrikeSoundPlayed = false;

    REGISTERED(SecretSharkBrain, Component);
};
