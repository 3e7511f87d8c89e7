/*
 * While the steel scales are active the shark kills as it swims, does not shake its prey and shows
 * no hit reaction.
 */
#include "sharks/players/PlayerMosasaurEvolved.h"

#include "creatures/ai/AnimControl.h"
#include "engine/core/Register.h"
#include "sharks/abilities/SteelScalesAbility.h"

REGISTER(PlayerMosasaurEvolved) {}

void PlayerMosasaurEvolved::StartTarvo() {
    Player::StartTarvo();
    // IsSteelScaleActive reads this handle, so the overrides below depend on StartTarvo having
    // run.
    m_steelAbility = m_ability.As<SteelScalesAbility>();
}

bool PlayerMosasaurEvolved::IsSteelScaleActive() const { return m_steelAbility->IsSteelScalesActive(); }

void PlayerMosasaurEvolved::UpdateAnimation() {
    // The return skips the base handling only for the swim state; an attack under way still runs
    // its course.
    if (m_animControl->state() == AnimControl::State::swim && IsSteelScaleActive()) return BiteKill();
    Player::UpdateAnimation();
}

bool PlayerMosasaurEvolved::CanShakeOnEat(bool damaged, int numShakes) const {
    return numShakes >= 1 && !damaged && !IsSteelScaleActive();
}

void PlayerMosasaurEvolved::PlayHitReact() {
    if (!IsSteelScaleActive()) Player::PlayHitReact();
}
