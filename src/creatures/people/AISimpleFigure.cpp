/*
 * Runs the subclass's Act on each tick and then counts down laser and freeze times or pulls the
 * figure into a vortex, until Die stops it all.
 */
#include "creatures/people/AISimpleFigure.h"

#include "app/boot/App.h"
#include "creatures/ai/CreatureActions.h"
#include "engine/core/Register.h"
#include "engine/physics/RigidBody.h"

REGISTER(AISimpleFigure) {}

using namespace CreatureActions;

void AISimpleFigure::Awake() {
    m_transform = GetTransform();
    m_cachedRigidbody = GetComponent<RigidBody>();
}

void AISimpleFigure::Tick() {
    // Once dying, the figure neither acts nor counts, so a stun still running at that moment does
    // not report its end.
    if (App::paused() || m_dying) return;
    Act();
    if (m_laserStunned && CountDown(m_laserStunTime)) {
        m_laserStunned = false;
        EndStunLook(*this, State::laserStunned);
    }
    if (m_frozen && CountDown(m_frozenTime)) {
        m_frozen = false;
        EndStunLook(*this, State::frozen);
    }
    if (m_vortexStunned) {
        PullIntoVortex(m_cachedRigidbody, m_vortexStunTime);
        m_vortexStunTime += Time::Delta();
    }
}

void AISimpleFigure::OnLaserStun(float stunTime) {
    m_laserStunned = true;
    // A second stun replaces the time left and does not add to it: 3 seconds on top of 1 remaining
    // gives 3.
    m_laserStunTime = stunTime;
}

void AISimpleFigure::OnFreeze(float freezeTime) {
    m_frozen = true;
    m_frozenTime = freezeTime;
}

void AISimpleFigure::OnVortexStun() {
    m_vortexStunned = true;
    m_vortexStunTime = 0;
    Encounters::FreeDepth(*m_cachedRigidbody);
}

void AISimpleFigure::Die() {
    m_dying = true;
    m_vortexStunned = false;
}
