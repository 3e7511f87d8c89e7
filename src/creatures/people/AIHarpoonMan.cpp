/*
 * Times the gunner's stuns and passes each change on to his boat, if he has one. A handler sets
 * the state and its time and tells the boat; Tick counts the time down and reports the recovery.
 * The boat hears of two kinds of stun only, as a hit counts as a laser stun and a medusa stun as a
 * freeze.
 */
#include "creatures/people/AIHarpoonMan.h"

#include "creatures/ai/CreatureActions.h"
#include "creatures/vehicles/AIHarpoonBoat.h"
#include "engine/core/Register.h"
#include "engine/physics/RigidBody.h"

REGISTER(AIHarpoonMan) {}

using namespace CreatureActions;

void AIHarpoonMan::Start() {
    m_transform = GetTransform();
    m_parentBoat = GetComponentInParent<AIHarpoonBoat>();
}

bool AIHarpoonMan::IsFit() const {
    return m_state != State::die && m_state != State::stunned && m_state != State::frozen &&
           m_state != State::vortexStunned;
}

bool AIHarpoonMan::RunsOut(float& timeLeft) {
    // The time is taken by reference, so the caller's own field is counted down.
    if (!CountDown(timeLeft)) return false;
    // Keeps the old state while setting idle, because EndStunLook must know which stun is over. A
    // hit stun skips that call.
    const State stun = std::exchange(m_state, State::idle);
    if (stun != State::hitStunned) EndStunLook(*this, stun);
    return true;
}

void AIHarpoonMan::Tick() {
    switch (m_state) {
        case State::laserStunned:
        case State::hitStunned:
            // RunsOut stands left of the && so that the stun also runs down for a man without a
            // boat. The field is picked before RunsOut changes the state.
            if (RunsOut(m_state == State::hitStunned ? m_hitStunTime : m_laserStunTime) && m_parentBoat) {
                m_parentBoat->OnBlokeLaserStunTimeOut();
            }
            break;
        case State::frozen:
        case State::medusaStunned:
            if (RunsOut(m_state == State::frozen ? m_frozenTime : m_medusaStunTime) && m_parentBoat) {
                m_parentBoat->OnBlokeFreezeTimeOut();
            }
            break;
        case State::vortexStunned:
            // This time counts up, so the first tick in the vortex passes 0.
            PullIntoVortex(GetComponent<RigidBody>(), m_vortexStunTime);
            m_vortexStunTime += Time::Delta();
            break;
        default: break;
    }
}

void AIHarpoonMan::OnBitten(Handle<Eater>, Ref<KillAccumulator>) {
    m_state = State::die;
    if (m_parentBoat) m_parentBoat->OnBlokeDied();
}

void AIHarpoonMan::OnLaserStun(float stunTime) {
    m_state = State::laserStunned;
    m_laserStunTime = stunTime;
    if (m_parentBoat) m_parentBoat->OnBlokeLaserStun();
}

void AIHarpoonMan::OnStunByHit(float stunTime) {
    m_state = State::hitStunned;
    m_hitStunTime = stunTime;
    if (m_parentBoat) m_parentBoat->OnBlokeLaserStun();
}

void AIHarpoonMan::OnFreeze(float freezeTime) {
    m_state = State::frozen;
    m_frozenTime = freezeTime;
    if (m_parentBoat) m_parentBoat->OnBlokeFreeze();
}

void AIHarpoonMan::OnMedusaStun(float stunTime) {
    m_state = State::medusaStunned;
    m_medusaStunTime = stunTime;
    if (m_parentBoat) m_parentBoat->OnBlokeFreeze();
}

void AIHarpoonMan::OnIgnite(float, Ref<KillAccumulator>) {
    // No time is kept for burning, and Tick does nothing in this state.
    m_state = State::ignited;
    if (m_parentBoat) m_parentBoat->OnBlokeIgnite();
}

void AIHarpoonMan::OnVortexStun() {
    m_state = State::vortexStunned;
    m_vortexStunTime = 0;
    if (m_parentBoat) m_parentBoat->OnBlokeVortexStun();
    CutLoose(GetComponent<RigidBody>());
    Encounters::FreeDepth(*GetComponent<RigidBody>());
}
