#pragma once

#include "sharks/abilities/DashAbility.h"

namespace engine {
class ParticleSystem;
class Renderer;
}  // namespace engine

/// The luminite's dash: no wind-up, and its body glows while it bursts.
class LuminiteDashAbility : public DashAbility {
public:
    bool SetAbility(bool turnOn) override;

    Handle<Renderer> m_renderer;
    Handle<ParticleSystem> m_dashParticle;
    Handle<ParticleSystem> m_fastParticle;
    Handle<ParticleSystem> m_shineParticle;

private:
    static constexpr float kGlow = 1.5f;

    void Awake() override;
    void ProcessMaterial(bool on) override;
    void PlayDashVFX(bool on) override;
    void PlayOnStartDashVFX() override;

    REGISTERED(LuminiteDashAbility, DashAbility);
};
