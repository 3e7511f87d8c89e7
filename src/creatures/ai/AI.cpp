/*
 * Enrols a creature in the gameplay tick while it is enabled, and derives from the behaviour state
 * which effects it accepts. The tests build on one another, so a state ruled out in one is ruled
 * out in those based on it.
 */
#include "creatures/ai/AI.h"

#include "app/boot/Rozu.h"
#include "engine/core/Register.h"
#include "foundation/tickables/TickablesContainerTickable.h"

REGISTER(AI) { FIELD(m_eatThroughObstructions); }

void AI::OnEnable() {
    if (!_checkedIfTicks) {
        _checkedIfTicks = true;
        // Asked once and kept, so that OnEnable and OnDisable agree on whether the creature is
        // registered.
        _ticks = HasOwnTick();
    }
    if (_ticks && Rozu::_Instance) Rozu::_Instance->GameplayAiTickable()->Add(this);
}

void AI::OnDisable() {
    if (_ticks && Rozu::_Instance) Rozu::_Instance->GameplayAiTickable()->RemoveNow(this);
}

bool AI::CanBeBitten() { return m_state != State::die; }

bool AI::CanBeLaserStunned() {
    // The qualified call skips overrides: a subclass that changes CanBeVortexStunned does not
    // change this answer.
    return AI::CanBeVortexStunned() && m_state != State::laserStunned && m_state != State::hitStunned;
}

bool AI::CanBeFrozen() { return AI::CanBeLaserStunned() && m_state != State::frozen; }

bool AI::CanBeVortexStunned() { return m_state != State::die && m_state != State::stunned; }

bool AI::CanBeIgnited() { return AI::CanBeVortexStunned() && m_state != State::ignited; }

// Unqualified, so here a subclass's override does count.
bool AI::CanBeLandingStunned() { return CanBeLaserStunned(); }

bool AI::CanBeLured() { return CanBeFrozen() && m_state != State::lure; }
