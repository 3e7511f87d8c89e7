/*
 * Lets the horn blade, active while the ability is on, override the normal rules for death cause,
 * biting and hit reactions.
 */
#include "sharks/players/PlayerLuminite.h"

#include "creatures/ai/AnimControl.h"
#include "engine/core/Register.h"
#include "run/abilities/AbilityControl.h"
#include "run/eating/DeathCause.h"
#include "sharks/players/SharkFamily.h"

REGISTER(PlayerLuminite) {
    FIELD(m_nocturnHunterDepth);
    FIELD(m_nocturnHunterMultiplier);
}

bool PlayerLuminite::IsHornBladeActive() const { return m_ability && m_ability->IsOn; }

DeathCause PlayerLuminite::GetDeathCause() const {
    // Tested first, so the blade names the cause even during a gold rush.
    if (IsHornBladeActive()) return DeathCause::HornBlade;
    return IsGoldRush ? DeathCause::RaysOfExtintion : DeathCause::Eaten;
}

void PlayerLuminite::UpdateAnimation() {
    // With the blade out, swimming itself kills; the early return skips the shared state handling,
    // which still serves the other states.
    if (m_animControl->state() == AnimControl::State::swim && IsHornBladeActive()) return BiteKill();
    UpdateAnimationStates({.flameBiteKill = false});
}

void PlayerLuminite::PlayHitReact() {
    if (IsHornBladeActive() || !SharkFamily::HitReactAllowed(*m_animControl, m_unstoppable)) return;
    m_animControl->PlayHitReact();
}
