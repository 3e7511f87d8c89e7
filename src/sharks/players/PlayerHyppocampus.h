#pragma once

#include "creatures/ai/AnimControl.h"
#include "run/player/Player.h"

namespace engine {
class ParticleSystem;
}

/// The sea horse, which stirs up a puff at each step on land and cannot bite lying down.
class PlayerHyppocampus : public Tarvo::Player {
public:
    void OnAnimEvent(const AnimControl::AnimEventData& event);

    std::vector<Handle<ParticleSystem>> m_stepParticle;

protected:
    void UpdateAnimation() override;

    REGISTERED(PlayerHyppocampus, Player);
};
