/*
 * Bends the shark's rules by two outside states: whether the current area is hyperspace and
 * whether a portal is in use. Both are read anew from their singletons at each call, so nothing
 * here can go stale. Hyperspace decides steering and points, while a busy portal holds back the
 * gold rush and attacks.
 */
#include "sharks/players/PlayerDevada.h"

#include "creatures/props/EelPartFollow.h"
#include "engine/core/Register.h"
#include "run/areas/AreaTransitionManager.h"
#include "run/player/PlayerMovementControl.h"
#include "sharks/abilities/PortalController.h"

namespace {
constexpr int kHyperspaceMultiplier = 2;
}

REGISTER(PlayerDevada) {}

void PlayerDevada::Awake() {
    Player::Awake();
    m_HasUltimateAbility = true;
}

bool PlayerDevada::InHyperspace() {
    const auto areas = AreaTransitionManager::Instance();
    return areas && areas->currentArea() == Area::Hyperspace;
}

// With no portal controller the portal counts as idle, so gold rush and attacks go on.
bool PlayerDevada::PortalIsIdle() {
    const auto portal = PortalController::Instance();
    return !portal || portal->m_state == PortalController::EState::None;
}

void PlayerDevada::UpdateMovementControl() {
    const bool hyperspace = InHyperspace();
    // Cleared on each update outside hyperspace, so that a value left over from there cannot keep
    // the shark facing right.
    if (!hyperspace) m_movementControl->m_alwaysFacingRight = false;
    SteerAsStandard({.drops = SteeringRules::Drops::untouched, .runsForward = hyperspace});
}

void PlayerDevada::UpdateGoldRush() {
    if (PortalIsIdle()) Player::UpdateGoldRush();
}

bool PlayerDevada::CanCheckAttack() const { return !isInCinematic() && m_sharkCanMove && PortalIsIdle(); }

void PlayerDevada::ActivateSnakeMovement(bool value) {
    if (m_snakeMovement) m_snakeMovement->SetEnabled(value);
}

int PlayerDevada::GetPointsMultiplier() const { return InHyperspace() ? kHyperspaceMultiplier : 1; }
