/*
 * Steers the shark through portals while normal control is off. Entering switches off movement
 * control and collider, then follows a spline to the portal's inside point and waits there.
 * Leaving relies on that preparation, swims to the outside point, and only on arrival does
 * UpdateCinematicBehaviour give control back. The movement and behaviour updates are linked by
 * m_cinematicAtTargetPos, which the first sets and the second reads.
 */
#include "creatures/hazards/Projectile.h"
#include "creatures/world/Portal.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "foundation/utilities/UtilMotion.h"
#include "run/areas/AreaTransitionManager.h"
#include "run/eating/Eater.h"
#include "run/eating/Edible.h"
#include "run/effects/Emitter.h"
#include "run/effects/ParticleManager.h"
#include "run/player/Player.h"
#include "run/player/PlayerMovementControl.h"
#include "run/state/GameCamera.h"
#include "run/state/GameLogic.h"
#include "sharks/equipment/JetPack.h"
#include "ui/hud/UIHudManager.h"

namespace Tarvo {

namespace {

constexpr float kArrivalDistance = 0.5f;
constexpr float kAcceleration = 100;
constexpr float kVelocityDampingRange = 1;
constexpr float kTurnRate = 200;  // degrees a second
constexpr float kTurnDampingRange = 45;
constexpr float kQuarterTurn = 90;

// Changes the depth bit alone and keeps whatever other constraints the body has.
void HoldInPlayPlane(RigidBody& body, bool hold) {
    constexpr int kDepth = static_cast<int>(RigidBodyConstraints::FreezePositionZ);
    const int others = static_cast<int>(body.Constraints()) & ~kDepth;
    body.SetConstraints(static_cast<RigidBodyConstraints>(hold ? others | kDepth : others));
}

// Unparents every T below the holder, so that those objects stay in the world and no longer move
// with the shark. An empty holder is accepted.
template <class T>
void Detach(const Handle<Transform>& holder) {
    if (!holder) return;
    for (const Handle<T>& held : holder->GetComponentsInChildren<T>()) held->GetTransform()->SetParent(nullptr);
}

}  // namespace

void Player::DetachProjectiles() { Detach<Projectile>(m_transform); }
void Player::DetachEdibles() { Detach<Edible>(m_mouthPoint); }

void Player::PrepareEnterCinematic() {
    m_eater->StopShaking();
    m_poisonTime = 0;
    // This also empties the boost tank, so the shark comes out of the cinematic without the power
    // it had.
    StopBoost();
    m_cinematicAtTargetPos = false;
    // Movement control would otherwise compete with the velocity that UpdateCinematicMovement
    // sets.
    m_movementControl->SetEnabled(false);
    // The path to the inside point may leave the play plane, which the depth constraint would
    // prevent.
    HoldInPlayPlane(*m_rigidbody, false);
    m_cachedCollider->SetEnabled(false);
    GameLogic::gameCamera()->m_state = GameCamera::State::playerFixed;
    DetachProjectiles();
    DetachEdibles();
    if (m_jetPack) m_jetPack->ForceStopSounds();
}

// Undoes PrepareEnterCinematic, so each thing switched off there needs its counterpart here.
// Things attached to the shark in the meantime are dropped as well.
void Player::PrepareExitCinematic() {
    m_movementControl->SetEnabled(true);
    m_movementControl->MoveTowardsVelocity(kZero3);
    // Freezing holds the depth the body has at this moment; it does not move it.
    HoldInPlayPlane(*m_rigidbody, true);
    m_cachedCollider->SetEnabled(true);
    m_sharkCanMove = true;
    GameLogic::gameCamera()->m_state = GameCamera::State::ahead;
    m_cinematicPortal = nullptr;
    DetachProjectiles();
    DetachEdibles();
}

void Player::OnPortalEnter(Handle<Portal> portal) {
    PrepareEnterCinematic();
    m_cinematicState = CinematicState::portalEnter;
    m_cinematicTargetPos = portal->m_outsidePoint->Position();
    OnPortalAllowFasterMovement();
    m_cinematicPortal = portal;
    // While this is set, UpdateCinematicMovement replaces the target above with points on the
    // spline.
    m_portalEnterInitialStage = true;
    m_cinematicEnterPos = position();
    m_cinematicSplineLerpValue = 0;
    // At rate 1 the spline value goes from 0 to 1 in one second.
    m_cinematicSplineLerpRate = 1;
    SetVelocity(kZero3);
}

void Player::OnPortalExit(Handle<Portal> portal) {
    m_cinematicState = CinematicState::portalExit;
    m_cinematicTargetPos = portal->m_outsidePoint->Position();
    m_transform->SetRotation(AngleAxis(kQuarterTurn, kUp));
    // Entering left this set on arrival; without the reset, UpdateCinematicBehaviour would end the
    // exit before the shark had moved.
    m_cinematicAtTargetPos = false;
    m_portalEnterInitialStage = false;
    OnPortalAllowFasterMovement();
    m_cinematicPortal = portal;
}

void Player::OnPortalAllowFasterMovement() {
    // With limits of 10 and 20, a base speed of 6 becomes 10, 15 stays and 30 becomes 20.
    m_cinematicSwimSpeed = Clamp(m_baseSpeed, m_portalSwimSpeedMin, m_portalSwimSpeedMax);
}

void Player::UpdateCinematicMovement() {
    if (!m_sharkCanMove) return;
    if (m_portalEnterInitialStage) {
        // The target is still moving along the spline, so coming close to it in one step must not
        // count as the final arrival.
        m_cinematicAtTargetPos = false;
        m_cinematicSplineLerpValue += m_cinematicSplineLerpRate * Time::Delta();
        // Tested before the clamp, since a clamped value would never exceed 1 and the stage would
        // not end. A step from 0.98 to 1.03 ends it, and the clamp to 1 makes the inside point the
        // lasting target.
        m_portalEnterInitialStage = m_cinematicSplineLerpValue <= 1;
        m_cinematicSplineLerpValue = Clamp01(m_cinematicSplineLerpValue);
        m_cinematicTargetPos =
            Util::GetSimpleSplinePoint(m_cinematicEnterPos, m_cinematicPortal->m_insideGuidePoint->Position(),
                                       m_cinematicPortal->m_insidePoint->Position(), m_cinematicSplineLerpValue);
    }
    const Vector3 toTarget = m_cinematicTargetPos - position();
    // Once the spline stage is over, arrival sticks: drifting away again does not restart the
    // steering.
    if (Magnitude(toTarget) <= kArrivalDistance) m_cinematicAtTargetPos = true;
    if (m_cinematicAtTargetPos) return;

    const Vector3 direction = Normalized(toTarget);
    Vector3 swim = velocity();
    Util::MoveTowardsVector3WithDamping(swim, direction * m_cinematicSwimSpeed, Time::Delta() * kAcceleration,
                                        kVelocityDampingRange);
    SetVelocity(swim);
    // LookRotation aims the forward axis, but the nose lies on the right axis; the quarter turn
    // brings the nose onto the direction of travel.
    const Quaternion noseFirst = LookRotation(direction) * AngleAxis(-kQuarterTurn, kUp);
    m_rigidbody->SetAngularVelocity(
        Util::GetAngularVelocityForRotationBlend(m_transform->Rotation(), noseFirst, kTurnRate, kTurnDampingRange));
}

void Player::UpdateCinematicBehaviour() {
    // Only an exit finishes here. After entering, the shark stays in its state at the inside point
    // until OnPortalExit is called.
    if (m_cinematicState != CinematicState::portalExit || !m_cinematicAtTargetPos) return;
    m_cinematicState = CinematicState::none;
    PrepareExitCinematic();
    const auto areas = AreaTransitionManager::Instance();
    if (areas && areas->currentArea() == Area::CrabCave) return;
    if (const auto hud = UIHudManager::Instance()) hud->HideAbilityButton(false);
}

void Player::SetEnablePortalBubbles(bool value) {
    if (value) {
        m_portalBubbles = ParticleManager::SpawnAttached(ParticleID::bubbleSphereBoostMassive, GetGameObject(),
                                                         Emitter::InfiniteLife);
    } else if (m_portalBubbles) {
        // The handle is emptied as the emitter is killed, so switching off twice does nothing the
        // second time.
        std::exchange(m_portalBubbles, nullptr)->Kill();
    }
}

}  // namespace Tarvo
