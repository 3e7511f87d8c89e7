#pragma once

#include "creatures/ai/AnimControl.h"
#include "run/abilities/AbilityControl.h"

namespace engine {
class AudioSource;
class ParticleSystem;
}  // namespace engine

namespace Tarvo {
class Player;
}

/// The kraken's ultimate: for a while its tentacles lash out, and each lash kills what the kill trigger touches.
class WhipOfChaos : public Tarvo::AbilityControl {
public:
    bool IsAbilityActive() const override { return Enabled(); }
    void OnActivateAbility() override { OnActivateWhipOfChaos(); }
    void OnActivateWhipOfChaos();
    void OnAnimEvent(const AnimControl::AnimEventData& event);

    Handle<Tarvo::Player> m_player;
    Handle<AnimControl> m_animControl;
    Handle<GameObject> m_whipKillTrigger;
    float m_maxDuration = 5;  // seconds
    float m_currentTime = 0;
    Handle<ParticleSystem> m_whipParticle;
    float m_animationSpeed = 2;
    Handle<AudioSource> m_audioSource;
    float m_soundPitch = 1;

private:
    void Awake() override;
    void Update() override;

    REGISTERED(WhipOfChaos, AbilityControl);
};
