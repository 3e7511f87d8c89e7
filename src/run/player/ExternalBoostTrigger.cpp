/*
 * Entering schedules a delayed call that switches on the player's constant force; leaving cancels
 * that call and switches the force off.
 */
#include "run/player/ExternalBoostTrigger.h"

#include "engine/core/Register.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ConstantForce.h"
#include "run/player/Player.h"
#include "run/player/PlayerMovementControl.h"
#include "run/state/GameLogic.h"
#include "sharks/abilities/PortalController.h"

REGISTER(ExternalBoostTrigger) {
    FIELD(m_entranceDelay);
    FIELD(m_boostMagnitude);
}

void ExternalBoostTrigger::OnTriggerEnter(Handle<Collider> other) {
    if (other->CompareTag("Player")) CallLater({this, &ExternalBoostTrigger::EnterElevatorVortex}, m_entranceDelay);
}

void ExternalBoostTrigger::OnTriggerExit(Handle<Collider> other) {
    if (!other->CompareTag("Player")) return;
    // A shark that leaves before the delay is over would otherwise be pushed once it is outside.
    CancelCall({this, &ExternalBoostTrigger::EnterElevatorVortex});
    GameLogic::player()->ConstantForce->SetEnabled(false);
}

void ExternalBoostTrigger::EnterElevatorVortex() {
    const auto portal = PortalController::Instance();
    // While the portal ability is in any state but None no push starts, and only another entry
    // schedules a new attempt.
    if (portal && portal->m_state != PortalController::EState::None) return;
    Tarvo::Player& player = *GameLogic::player();
    player.MovementControl()->m_breachLock = false;
    player.ConstantForce->SetForce(GetTransform()->Up() * m_boostMagnitude);
    player.ConstantForce->SetEnabled(true);
}
