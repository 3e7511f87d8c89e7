/*
 * Takes the head shield from the gold rush ability in Awake and, while it is active, multiplies
 * the bite damage by the shield's own factor.
 */
#include "sharks/players/PlayerHammerheadEvolved.h"

#include "engine/core/Register.h"
#include "sharks/abilities/HeadShield.h"

REGISTER(PlayerHammerheadEvolved) {}

void PlayerHammerheadEvolved::Awake() {
    Player::Awake();
    // IsHeadShieldActive reads this handle, so damage and wall breaking can be asked for only
    // after Awake.
    m_headShield = m_goldRushAbility.As<HeadShield>();
}

bool PlayerHammerheadEvolved::IsHeadShieldActive() const { return m_headShield->m_isHeadShieldActive; }

float PlayerHammerheadEvolved::SharkDamage() const {
    return m_sharkDamage * (IsHeadShieldActive() ? m_headShield->m_damageMultiplier : 1);
}
