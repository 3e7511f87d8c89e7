#pragma once

#include "run/player/Player.h"

class EelPartFollow;

namespace engine {
class ParticleSystem;
}

/// The dino shark, whose boosted bite opens its own vortex.
class PlayerDino : public Tarvo::Player {
public:
    Handle<Vortex> vortex() const override;
    void SetBoost(bool on) override;
    void StopBoost() override;

    Handle<Vortex> m_sharkVortex;

protected:
    void StartTarvo() override;
    void UpdateAnimation() override;
    void PlayAttackAnimation() override;

    /// The vortex is there, its object active and itself enabled.
    bool VortexRuns() const;

    REGISTERED(PlayerDino, Player);
};

/// The evolved dino shark: a snake-like body, and a boosted bite that swims on through its vortex.
class PlayerDinoEvolved : public Tarvo::Player {
public:
    Handle<Vortex> vortex() const override { return m_sharkVortex; }
    void SetBoost(bool on) override;
    void StopBoost() override;

    Handle<Vortex> m_sharkVortex;
    Handle<ParticleSystem> m_bodyEffect;
    std::vector<Handle<EelPartFollow>> m_follow;
    bool m_oldBeached = false;

protected:
    void StartTarvo() override;
    void LateUpdate() override;
    void UpdateAnimation() override;
    void PlayAttackAnimation() override;

private:
    bool VortexRuns() const;
    void CloseVortex();

    REGISTERED(PlayerDinoEvolved, Player);
};
