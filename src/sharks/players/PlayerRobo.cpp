/*
 * Puts the mine launcher, which is the shark's ability, at the centre: it fires, stores mines,
 * supplies the boost bubbles and turns the propeller. Awake fetches it, and StartTarvo then takes
 * its emitter. Steering is written out in full here: input becomes a slowed velocity, which drives
 * the propeller and, after the beaching state is handed over, the movement control.
 */
#include "sharks/players/PlayerRobo.h"

#include "engine/core/Register.h"
#include "run/effects/Emitter.h"
#include "run/input/IPlayerInputProvider.h"
#include "run/player/PlayerMovementControl.h"
#include "sharks/abilities/RoboSharkMineLauncher.h"

REGISTER(PlayerRobo) {}

void PlayerRobo::Awake() {
    Player::Awake();
    m_roboSharkMineLauncher = m_ability.As<RoboSharkMineLauncher>();
}

void PlayerRobo::StartTarvo() {
    Player::StartTarvo();
    m_boostEmitter = m_roboSharkMineLauncher->GetBubbleEmitter();
    // Paused at start, so no bubbles come before something resumes the emitter.
    if (m_boostEmitter) m_boostEmitter->Pause();
}

void PlayerRobo::SetAction(bool on) { m_roboSharkMineLauncher->SetFire(on); }

void PlayerRobo::IncrementRoboMinesProjectilesStored() {
    m_roboSharkMineLauncher->IncrementRoboMinesProjectilesStored();
}

// No jet pack, skateboard, walking or icing: the robo shark only swims, and its propeller turns with its speed.
void PlayerRobo::UpdateMovementControl() {
    if (!BeginSteering()) return;
    CheckDisableTurnAnims();
    const float speed = GetSpeed();
    const Vector2 wanted = ApplySlowDown(PlayerInputProvider->GetMoveDirection() * speed);
    m_controllerIsPressedForward = wanted.y != 0;
    mDesiredVel = ToVector3(wanted);
    // Must come before the sinking speed replaces the velocity below, or a dead shark's propeller
    // would turn with its sinking.
    m_roboSharkMineLauncher->RotatePropellor(Magnitude(mDesiredVel));
    HandOverRoboBeaching();
    // Death overrides the input: the shark goes straight down whatever the player steers.
    if (isDead()) mDesiredVel = kDown * m_deathSinkSpeed;
    m_movementControl->m_overrideDesiredMoveDir = false;
    m_movementControl->m_alwaysFacingRight = false;
    m_movementControl->m_rotateToMovementDirection = true;
    m_movementControl->MoveTowardsVelocity(mDesiredVel);
}

void PlayerRobo::HandOverRoboBeaching() {
    PlayerMovementControl& movement = *m_movementControl;
    // Written before the early return, so that leaving the beach clears the flag as well.
    movement.m_beached = m_isBeached;
    if (!m_isBeached) {
        if (m_beachedDrops) m_beachedDrops->Pause();
        return;
    }
    movement.m_canSlideOnLand = false;
    movement.m_beachedOnLand = m_isBeachedOnLand;
    movement.m_beachFixRot = m_beachFixRot;
    if (!m_beachedDrops) return;
    // Cancels the shark's own rotation: for drops hung directly on it, a shark tilted by 30
    // degrees gives them -30, so they stay upright in the world.
    m_beachedDrops->GetTransform()->SetLocalRotation(Inverse(m_transform->Rotation()));
    m_beachedDrops->UnPause();
}
