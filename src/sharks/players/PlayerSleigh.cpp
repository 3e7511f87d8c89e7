/*
 * Steers a shark from the player's input and does little else. Awake and Start collect the
 * components, and Update moves the shark unless the game is paused. Start and Update do not call
 * the base versions, so whatever this shark needs from them must be done here.
 */
#include "sharks/players/PlayerSleigh.h"

#include "app/boot/App.h"
#include "app/catalog/SharkStats.h"
#include "creatures/ai/AnimControl.h"
#include "engine/core/Register.h"
#include "run/eating/Eater.h"
#include "run/input/IPlayerInputProvider.h"
#include "run/player/PlayerMovementControl.h"

REGISTER(PlayerSleigh) { FIELD(mSpeed); }

void PlayerSleigh::Awake() {
    Player::Awake();
    // Set after the base Awake, so the control found on this object or its parents is the one that
    // counts.
    m_movementControl = GetComponentInParent<PlayerMovementControl>();
}

void PlayerSleigh::Start() {
    SharkType = App::sharkStats()->currentShark;
    if (!m_animControl) m_animControl = GetComponentInParent<AnimControl>();
    m_eater = GetComponent<Eater>();
}

void PlayerSleigh::Update() {
    if (!App::paused()) UpdateMovement();
}

void PlayerSleigh::UpdateMovement() {
    // A shark that may not move is sent a zero velocity, as otherwise no new target would replace
    // the last one; its travel is not recorded either.
    if (!m_sharkCanMove) return m_movementControl->MoveTowardsVelocity(kZero3);
    RecordTravel();
    // Half input at a speed of 20 asks for 10, before the slow-down is applied.
    mDesiredVel = ToVector3(ApplySlowDown(PlayerInputProvider->GetMoveDirection() * mSpeed));
    m_movementControl->m_overrideDesiredMoveDir = false;
    m_movementControl->m_rotateToMovementDirection = true;
    m_movementControl->MoveTowardsVelocity(mDesiredVel);
}
