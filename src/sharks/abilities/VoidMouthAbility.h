#pragma once

#include "run/abilities/AbilityControl.h"

namespace engine {
class AudioSource;
}
class AnimControl;
class VortexAbysshark;

namespace Tarvo {
class Player;
}

/// The abysshark's ultimate: for a couple of seconds its open mouth is a vortex that sucks creatures in. The mouth
/// follows the shark onto the beach and back, and the time it stays open adds up for a mission.
class VoidMouthAbility : public Tarvo::AbilityControl {
public:
    void OnActivateAbility() override;
    bool IsAbilityActive() const override { return m_currentTime > 0; }
    void OnPlayerCameBackToLife() override { m_isDead = false; }

    const Handle<VortexAbysshark>& Vortex() const { return m_vortex; }

    float m_voidMouthMaxTime = 2;  // seconds of one use
    float m_currentTime = 0;       // seconds left of the current use
    Handle<Tarvo::Player> m_player;
    Handle<AnimControl> m_animControl;
    Handle<AudioSource> m_voidMouthSource;
    Handle<AudioSource> m_audioActivated;
    bool m_isDead = false;  // the player's death has been handled during a use
    bool m_wasBeached = false;
    bool m_isFiring = false;
    float VoidMouthMissionTimer = 0;  // seconds for which it has been open in this run
    Handle<VortexAbysshark> m_vortex;

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    void PlayMouthAnimation();
    void CloseMouth();

    REGISTERED(VoidMouthAbility, AbilityControl);
};
