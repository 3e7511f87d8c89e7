/*
 * Leaves animation to the shared state handling with beached bites turned off, and answers step
 * events from the clips with a puff.
 */
#include "sharks/players/PlayerHyppocampus.h"

#include "engine/core/Register.h"
#include "engine/particles/ParticleSystem.h"
#include "run/state/GameLogic.h"
#include "sharks/players/SharkFamily.h"

REGISTER(PlayerHyppocampus) {
    FIELD(m_stepParticle);
    MESSAGE(OnAnimEvent);
}

void PlayerHyppocampus::UpdateAnimation() { UpdateAnimationStates({.biteWhenBeached = false}); }

void PlayerHyppocampus::OnAnimEvent(const AnimControl::AnimEventData& event) {
    // Exactly at water height still counts as in the water, so only steps above it raise a puff.
    if (event.animEvent != AnimControl::AnimEvent::miscFX || position().y <= GameLogic::WaterHeight) return;
    SharkFamily::StepEffect(m_stepParticle, event.userData)->Play();
}
