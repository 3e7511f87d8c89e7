/*
 * Breathes a flame for the length of the gold rush and passes poison on to enemies that do damage.
 * The rush starts a routine that waits until the shark can move, then lights the ability and loops
 * the shoot clip; the end of the rush stops the routine and puts the ability out.
 */
#include "sharks/players/PlayerXenoEvolved.h"

#include "creatures/ai/AnimControl.h"
#include "engine/core/Register.h"
#include "run/abilities/AbilityControl.h"
#include "run/eating/Edible.h"

using State = AnimControl::State;

REGISTER(PlayerXenoEvolved) {}

void PlayerXenoEvolved::PoisonEnemiesWhenAttacked(Handle<GameObject> go, bool damageDoneByEnemy) {
    // Only damage done by the enemy poisons it, and only if it carries an Edible.
    if (!damageDoneByEnemy || !go) return;
    if (const auto edible = go->GetComponent<Edible>()) edible->OnPoisonEnemy();
}

void PlayerXenoEvolved::StartGoldRushAbility() { m_poisonFlame = StartRoutine(LightPoisonFlame()); }

Routine PlayerXenoEvolved::LightPoisonFlame() {
    while (!m_sharkCanMove) co_await NextFrame();
    if (m_ability) m_ability->SetAbility(true);
    m_animControl->PlaySimpleLoop(State::shoot, AnimControl::AnimID::custom0);
}

// A gold rush can end while the flame still waits for the shark to move; it must not light after the rush.
void PlayerXenoEvolved::StopGoldRushAbility() {
    StopRoutine(m_poisonFlame);
    if (m_ability) m_ability->SetAbility(false);
    // The shoot loop does not end by itself, so swimming is restored here, unless death or the
    // ultimate ability has its own clip to play.
    if (!isDead() && !IsUltimateAbilityPlaying()) m_animControl->PlaySwim(0);
}

void PlayerXenoEvolved::PlayHitReact() {
    const State state = m_animControl->state();
    // The flame loops in the shoot state, so a hit reaction there would cut it short.
    if (state == State::hitReact || state == State::die || state == State::shoot || state == State::roar) return;
    if (!m_unstoppable) m_animControl->PlayHitReact();
}
