#pragma once

#include "run/abilities/AbilityControl.h"

class AnimControl;
namespace engine {
class ParticleSystem;
}

/// Spinning steel scales round the shark while it boosts; the evolved mosasaur then swims with its own clip, and its
/// player class refuses bites, shakes and hits.
class SteelScalesAbility : public Tarvo::AbilityControl {
public:
    /// Answers true whatever happens.
    bool SetAbility(bool turnOn) override;
    bool IsAbilityActive() const override { return false; }
    void OnActivateAbility() override {}
    bool IsSteelScalesActive() const { return m_isSteelScalesActive; }

    Handle<ParticleSystem> m_twirlVFX;

private:
    void Start() override;

    bool m_isSteelScalesActive = false;
    Handle<AnimControl> m_animControl;

    REGISTERED(SteelScalesAbility, AbilityControl);
};
