/*
 * Treats the roar as one long bite: it kills for as long as the state lasts, and prey eaten
 * meanwhile is not shaken.
 */
#include "sharks/players/PlayerTiggerEvolved.h"

#include "creatures/ai/AnimControl.h"
#include "engine/core/Register.h"

using State = AnimControl::State;

REGISTER(PlayerTiggerEvolved) {}

void PlayerTiggerEvolved::UpdateAnimation() {
    // The return keeps the shared state handling out of the roar.
    if (m_animControl->state() == State::roar) return BiteKill();
    UpdateAnimationStates({.flameBiteKill = false, .restAfterAttack = AnimationRules::Rest::never});
}

bool PlayerTiggerEvolved::CanShakeOnEat(bool damaged, int numShakes) const {
    return numShakes >= 1 && !damaged && m_animControl->state() != State::roar;
}
