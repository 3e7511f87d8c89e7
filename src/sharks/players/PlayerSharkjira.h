#pragma once

#include "creatures/ai/AnimControl.h"
#include "run/player/Player.h"

namespace engine {
class ParticleSystem;
}

/// The sharkjira, which wades ashore, stands and walks with heavy steps.
class PlayerSharkjira : public Tarvo::Player {
public:
    void OnAnimEvent(const AnimControl::AnimEventData& event);

    std::vector<Handle<ParticleSystem>> m_fx_stepdust;

protected:
    void CheckBeachAnimation() override;
    void UpdateAnimation() override;
    void PlayAttackAnimation() override;
    void PlayHitReact() override;

    /// What a step does; the evolved one leaves fire instead of dust.
    virtual void Step(float mark);
    virtual SoundEffect StepSound() const;

    REGISTERED(PlayerSharkjira, Player);
};

/// The evolved sharkjira, whose steps set the ground on fire.
class PlayerSharkjiraEvolved : public PlayerSharkjira {
public:
    Handle<GameObject> m_fx_fireTrail;  // a template
    std::vector<Handle<Transform>> m_stepPos;

protected:
    void Step(float mark) override;
    SoundEffect StepSound() const override;

    REGISTERED(PlayerSharkjiraEvolved, PlayerSharkjira);
};
