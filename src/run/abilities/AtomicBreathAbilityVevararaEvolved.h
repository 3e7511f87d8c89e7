#pragma once

#include "run/abilities/AtomicBreathAbility.h"

namespace Tarvo {

/// The evolved vevarara's breath: it fires at once, with no transformation, wrath or quips of its own burns.
class AtomicBreathAbilityVevararaEvolved : public AtomicBreathBeam {
public:
    void OnActivateAbility() override;

    ParticleID m_igniteParticle = ParticleID::ignited;

private:
    void Shoot() override;
    void Ignite(const Handle<Collider>& collider) override;

    REGISTERED(AtomicBreathAbilityVevararaEvolved, AtomicBreathBeam);
};

}  // namespace Tarvo
