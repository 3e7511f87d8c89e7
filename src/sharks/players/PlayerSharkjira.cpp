/*
 * Drives a shark that stands and walks on land. UpdateAnimation ends the wade and lay states
 * itself and leaves the others to the shared handling, while CheckBeachAnimation picks the land
 * loops by desired movement. Clip events arrive in OnAnimEvent, which goes through the virtual
 * Step and StepSound; the evolved shark overrides just these two and shares everything else.
 */
#include "sharks/players/PlayerSharkjira.h"

#include "app/sound/SoundEffect.h"
#include "engine/core/Register.h"
#include "engine/particles/ParticleSystem.h"
#include "run/player/PlayerFeedback.h"
#include "run/state/GameLogic.h"
#include "sharks/players/SharkFamily.h"

using State = AnimControl::State;
using AnimID = AnimControl::AnimID;

REGISTER(PlayerSharkjira) {
    FIELD(m_fx_stepdust);
    MESSAGE(OnAnimEvent);
}

REGISTER(PlayerSharkjiraEvolved) {
    FIELD(m_fx_fireTrail);
    FIELD(m_stepPos);
}

void PlayerSharkjira::CheckBeachAnimation() {
    const State state = m_animControl->state();
    if (state == State::beached) {
        // Chosen by the wanted velocity, not the actual one: sideways input gives the walking
        // loop, none the standing one.
        m_animControl->PlaySimpleLoop(State::beached, mDesiredVel.x != 0 ? AnimID::beached : AnimID::custom2);
    } else if (state == State::shoot) {
        SharkFamily::LoopShotOnLand(*m_animControl, mDesiredVel);
    }
}

void PlayerSharkjira::UpdateAnimation() {
    const State state = m_animControl->state();
    // Wade leads to the beached loop and lay to swimming. Either way the shark may move again only
    // here, once the clip has finished.
    if ((state == State::wade || state == State::lay) && m_animControl->isFinished()) {
        state == State::wade ? m_animControl->PlayBeached() : m_animControl->PlaySwim(0);
        m_sharkCanMove = true;
        return;
    }
    UpdateAnimationStates({.flameBiteKill = false, .biteWhenBeached = false});
}

void PlayerSharkjira::PlayAttackAnimation() {
    m_animControl->PlayAttack(0);
    m_animControl->SetLocalRateScale(m_biteAnimationSpeed);
}

void PlayerSharkjira::PlayHitReact() {
    const State state = m_animControl->state();
    if (state == State::hitReact) return;
    // An unstoppable shark does not flinch, except while it lies: in swim with m_unstoppable set
    // the test is false, in lay it is true. A dead shark never reacts, and a reaction under way is
    // not restarted.
    if ((state != State::die && !m_unstoppable) || state == State::lay) m_animControl->PlayHitReact();
}

void PlayerSharkjira::OnAnimEvent(const AnimControl::AnimEventData& event) {
    // The sound plays in water and on land alike; only the step's visible effect needs the shark
    // above the water.
    if (event.animEvent == AnimControl::AnimEvent::sound) return Tarvo::PlayerFeedback::PlayAt(StepSound(), position());
    if (event.animEvent == AnimControl::AnimEvent::miscFX && position().y > GameLogic::WaterHeight) {
        Step(event.userData);
    }
}

// The mark is the event's userData, with which StepEffect picks one of the listed effects.
void PlayerSharkjira::Step(float mark) { SharkFamily::StepEffect(m_fx_stepdust, mark)->Play(); }

SoundEffect PlayerSharkjira::StepSound() const { return SoundEffect::sfx_sharkjira_step; }

void PlayerSharkjiraEvolved::Step(float mark) {
    // Each step spawns a new trail. Only the position of the step point is used, so the fire does
    // not take on its rotation.
    Instantiate(m_fx_fireTrail, SharkFamily::StepEffect(m_stepPos, mark)->Position(), kIdentity);
}

SoundEffect PlayerSharkjiraEvolved::StepSound() const { return SoundEffect::sfx_sharkjira_evolved_step; }
