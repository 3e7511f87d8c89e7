/*
 * Drives an enemy that patrols along the water's surface, chases the player's shark and bites it.
 * The AI's Tick handles shouts, stuns, bites and patrol in that order, and Patrol passes a wanted
 * speed and extra height to the movement control. That component turns them into a driving force,
 * a yaw and a pitch, and its own Update adds gravity, buoyancy and drag before pushing the rigid
 * body. The edible decides when the shark may bite it and forwards a freeze to the AI.
 */
#include "creatures/seasonal/RozuOfSummer.h"

#include <algorithm>
#include <cmath>

#include "app/boot/App.h"
#include "app/localization/Localization.h"
#include "app/sound/SoundPlayer.h"
#include "creatures/vehicles/Boat.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "foundation/utilities/UtilMotion.h"
#include "run/eating/Eater.h"
#include "run/eating/IceCube.h"
#include "run/kills/KillAccumulator.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"
#include "sharks/equipment/Vortex.h"
#include "ui/hud/ScreenMessage.h"
#include "ui/hud/UIHudManager.h"

REGISTER(AIRozuOfSummer) {
    FIELD(m_wanderRangeX);
    FIELD(m_movementSpeed);
    FIELD(m_playerAttackDamage);
    FIELD(m_joltSpeed);
    FIELD(m_chaseDistNear);
    FIELD(m_chaseDistFar);
    FIELD(m_chaseDepthMax);
    FIELD(m_yehawIntervalLow);
    FIELD(m_yehawIntervalHigh);
    MESSAGE(OnSelfDestruct);
}

REGISTER(RozuOfSummerEdible) { FIELD(m_freezableObject); }

REGISTER(RozuOfSummerMovementControl) {
    FIELD(m_gravityScale);
    FIELD(m_buoyancyMaxDepth);
    FIELD(m_buoyancy);
    FIELD(m_bobbingRate);
    FIELD(m_bobbingRange);
    FIELD(m_maxDrivingForce);
    FIELD(m_slowRange);
    FIELD(m_dragAir);
    FIELD(m_dragWater);
    FIELD(m_aboveWaterLimit);
}

namespace {

constexpr int kPlayerMask = 1 << GameLogic::layerIndexPlayer;
// Bits 0, 14 and 18, to be tested against 1 shifted by a layer's index.
constexpr int kTurnAwayMask = 0x44001;  // the world, solid enemies and the mega shark's layer
constexpr float kBiteLead = 0.5f;       // seconds of its own speed, ahead of the mouth
constexpr float kJoltTime = 1;
constexpr float kShortestJolt = 0.00001f;
constexpr float kVortexSpeedLow = 10;
constexpr float kVortexSpeedHigh = 100;
constexpr float kVortexTimeScale = 0.5f;
constexpr float kTurnRate = 150;  // degrees a second
constexpr float kTurnDamping = 20;
constexpr float kLeastTurnStep = 0.125f;
constexpr float kMostPitch = 15;
constexpr float kDrivingDepth = 1;  // above this over the water, nothing drives it
constexpr float kRiseRange = 3;     // of the extra height, which maps onto the rise
constexpr float kMostRise = 20;
constexpr float kIceCubeDrop = 0.5f;
constexpr float kIceCubeTurn = -80;

Tarvo::Player* Shark() { return GameLogic::player() ? GameLogic::player().Get() : nullptr; }

bool IsMegaShark() { return Shark() && Shark()->IsMegaShark; }

}  // namespace

// Puts the creature at water height and centres its patrol on the spot where it spawned: from x =
// 100 with a range of 20, it turns at 80 and 120. The child objects are looked up by name and may
// be absent, so later code tests their handles.
void AIRozuOfSummer::Start() {
    m_transform = GetTransform();
    m_rigidbody = GetComponent<RigidBody>();
    m_movementControl = GetComponent<RozuOfSummerMovementControl>();
    m_animControl = GetComponent<AnimControl>();
    const Vector3 start = m_transform->Position();
    m_transform->SetPosition({start.x, GameLogic::WaterHeight, start.z});
    m_state = State::wander;
    m_wanderDirRight = Random::Value() < 0.5f;
    m_wanderPointLeft = start.x - m_wanderRangeX;
    m_wanderPointRight = start.x + m_wanderRangeX;

    if (const Handle<Transform> solid = m_transform->Find("SolidCollision"))
        m_solidCollisionObj = solid->GetGameObject();
    if (const Handle<Transform> mouth = m_transform->Find("MouthCollision")) {
        m_mouthCollisionObj = mouth->GetGameObject();
        if (const auto sphere = m_mouthCollisionObj->GetComponent<SphereCollider>()) {
            // CheckSphere works in world units, so the collider's radius is scaled by the mouth: a
            // radius of 2 at scale 0.5 gives 1. Only the mouth's own x scale is counted.
            m_biteRadius = sphere->Radius() * mouth->LocalScale().x;
        }
    }
    m_yeehawAudio = GetComponent<AudioSource>();
    if (IsMegaShark() && m_solidCollisionObj) m_solidCollisionObj->SetLayer(GameLogic::layerIndexSolidEdible);
}

void AIRozuOfSummer::Tick() {
    if (App::paused()) return;
    Shout();
    WearOffStuns();
    // Stuns wear off just before this, so a creature whose hold has ended can bite in the same
    // tick.
    if (!m_dying && !IsHeld() && !m_vortexStunned) Bite();
    if (m_medusaStunned) {
        m_medusaStunTime -= Time::Delta();
        if (m_medusaStunTime <= 0) {
            m_medusaStunned = false;
            if (const auto edible = GetComponent<Edible>()) edible->OnMedusaStunTimeOut();
            if (m_animControl) m_animControl->SetGlobalRateScale(1);
        }
    }
    // Called in every state, since Patrol itself deals with dying, the vortex and being held.
    Patrol();
}

// The countdown stands still while the creature is dying or held. At zero it is drawn again from
// the interval range, even if there is no sound player to make the shout.
void AIRozuOfSummer::Shout() {
    if (m_dying || IsHeld()) return;
    m_yehawTimer = std::max(0.0f, m_yehawTimer - Time::Delta());
    if (m_yehawTimer > 0) return;
    m_yehawTimer = Random::Range(m_yehawIntervalLow, m_yehawIntervalHigh);
    if (App::soundPlayer() && m_yeehawAudio) {
        App::soundPlayer()->PlaySoundEffectFromSource(SoundEffect::sfx_RozuOfSummerWoop1, m_yeehawAudio);
    }
}

void AIRozuOfSummer::WearOffStuns() {
    const Handle<Edible> edible = GetComponent<Edible>();
    if (m_laserStunned) {
        m_laserStunTime -= Time::Delta();
        if (m_laserStunTime <= 0) {
            m_laserStunned = false;
            if (edible) edible->OnLaserStunTimeOut();
        }
    }
    if (m_frozen) {
        m_frozenTime -= Time::Delta();
        if (m_frozenTime <= 0) {
            m_frozen = false;
            if (edible) edible->OnFrozenTimeOut();
            if (m_animControl) m_animControl->SetGlobalRateScale(1);
        }
    }
    // Unlike the other stun times, this one counts up from zero. The pull's speed goes from 10 at
    // the start to 100 after one second, and nothing here ends the stun by time.
    if (m_vortexStunned && Shark() && Shark()->vortex()) {
        const float speed = Util::Remap(m_vortexStunTime, 0, 1, kVortexSpeedLow, kVortexSpeedHigh);
        Shark()->vortex()->MoveObjectToSuctionPos(m_rigidbody, speed, m_vortexStunTime, 1, 0, kVortexTimeScale);
        m_vortexStunTime += Time::Delta();
    }
}

// Damage lands when the attack animation has finished, and only if the mouth is touching the shark
// at that moment, so a shark that slips away in time is unhurt. Biting starts only from the swim
// state.
void AIRozuOfSummer::Bite() {
    if (!m_animControl) return;
    if (m_animControl->state() == AnimControl::State::attack && m_animControl->isFinished()) {
        m_animControl->PlaySwim(0);
        Tarvo::Player* shark = Shark();
        if (m_mouthTouchingPlayer && shark) {
            shark->OnAttackDamage(m_playerAttackDamage, GetGameObject(), Tarvo::Player::DamageBlood::large, true);
            const Vector3 away = shark->position() - m_transform->Position();
            // When the two positions nearly coincide there is no direction to push in, so the jolt
            // is zero.
            const Vector3 direction = Magnitude(away) < kShortestJolt ? kZero3 : Normalized(away);
            shark->ApplyJolt(direction * m_joltSpeed, kJoltTime);
            if (App::soundPlayer())
                App::soundPlayer()->PlaySoundEffectAtPos(SoundEffect::sfx_chop_1, m_transform->Position());
        }
    } else if (m_animControl->state() == AnimControl::State::swim) {
        TryStartBite();
    }
}

// Starts the attack early by probing where the mouth will be: at 6 units a second the sphere sits
// 3 units ahead. The velocity keeps its sign, so the probe leads in the direction of travel, left
// or right.
void AIRozuOfSummer::TryStartBite() {
    Tarvo::Player* shark = Shark();
    if (!shark || !shark->CanBeAttacked() || !m_mouthCollisionObj || !m_rigidbody) return;
    const Vector3 probe =
        m_mouthCollisionObj->GetTransform()->Position() + Vector3(kBiteLead * m_rigidbody->Velocity().x, 0, 0);
    if (Physics::CheckSphere(probe, m_biteRadius, kPlayerMask)) m_animControl->PlayAttack(0);
}

void AIRozuOfSummer::Patrol() {
    if (!m_movementControl) return;
    // Cleared on each call, so the lift lasts only as long as the chase below keeps asking for it.
    m_movementControl->SetExtraHeight(0);
    if (m_dying || m_vortexStunned) return;
    const float x = m_transform->Position().x;
    // The heading is tested along with the position, so a creature beyond an end turns back once
    // and doesn't flip again on each tick until it is inside.
    if ((!m_wanderDirRight && x <= m_wanderPointLeft) || (m_wanderDirRight && x >= m_wanderPointRight)) {
        m_wanderDirRight = !m_wanderDirRight;
    }
    if (Tarvo::Player* shark = Shark()) {
        const Vector3 at = shark->position();
        const float distance = std::abs(at.x - x);
        // A chase needs a horizontal distance strictly between the two limits. Closer than the
        // near limit the heading is left alone, so it doesn't flip back and forth over the shark.
        // This comes after the turn at the ends, so a chase can lead outside the patrol range.
        if (m_chaseDistNear < distance && distance < m_chaseDistFar && at.y > -m_chaseDepthMax) {
            m_wanderDirRight = x < at.x;
            m_movementControl->SetExtraHeight(at.y - m_transform->Position().y);
        }
    }
    // A held creature still asks for a speed of zero, so the driving force brakes it.
    const float speed = IsHeld() ? 0 : (m_wanderDirRight ? m_movementSpeed : -m_movementSpeed);
    m_movementControl->MoveTowardsVelocityX(speed);
}

// OnTriggerStay sets the flag again while contact goes on, so clearing it here stops an old touch
// from counting as a hit.
void AIRozuOfSummer::FixedUpdate() { m_mouthTouchingPlayer = false; }

void AIRozuOfSummer::OnTriggerStay(Handle<Collider> other) {
    // Comparing roots lets any collider in the shark's hierarchy count as a touch.
    if (Shark() && other && other->GetTransform()->Root() == Shark()->GetTransform()->Root()) {
        m_mouthTouchingPlayer = true;
    }
}

// Turns the creature away from what it ran into. Boats count only against a mega shark, and are
// recognised by a component on their root, not by layer.
void AIRozuOfSummer::OnCollisionEnter(const Collision& collision) {
    if (m_state == State::die || !collision.gameObject) return;
    const int layer = collision.gameObject->Layer();
    bool turns = ((1 << layer) & kTurnAwayMask) != 0;
    if (!turns && IsMegaShark())
        turns = static_cast<bool>(collision.transform->Root()->GetGameObject()->GetComponent<Boat>());
    // Heads for the side it is already on: at x = 10 with the obstacle at 12, it goes left.
    if (turns) m_wanderDirRight = m_transform->Position().x > collision.transform->Position().x;
}

// Switches off the solid and mouth objects so that they take no further part in collisions. The
// dying flag stops shouts, bites and patrol, and clearing the vortex flag ends the pull in
// WearOffStuns.
void AIRozuOfSummer::OnBitten(Handle<Eater>, Ref<KillAccumulator>) {
    if (m_solidCollisionObj) m_solidCollisionObj->SetActive(false);
    if (m_mouthCollisionObj) m_mouthCollisionObj->SetActive(false);
    m_dying = true;
    m_vortexStunned = false;
    if (App::soundPlayer()) {
        App::soundPlayer()->PlaySoundEffectAtPos(SoundEffect::sfx_RozuOfSummerDie, m_transform->Position());
    }
}

void AIRozuOfSummer::OnFailedBite(Handle<Eater>, bool showNeedBiggerSharkHud) {
    if (!showNeedBiggerSharkHud) return;
    if (const Handle<ScreenMessage> messages = UIHudManager::ScreenMessage()) {
        messages->ShowMessage(ScreenMessage::EPresetStyle::Info,
                              Localization::instance()->Get("IG_TEXTPULSE_PLAYER_FAILED_BITE"), messages->m_dangerColor,
                              messages->m_dangerMaterial);
    }
}

// A new stun replaces the time left and doesn't add to it: 2 seconds given with 3 remaining leaves
// 2.
void AIRozuOfSummer::OnLaserStun(float stunTime) {
    m_laserStunned = true;
    m_laserStunTime = stunTime;
}

void AIRozuOfSummer::OnStunByHit(float stunTime) { OnLaserStun(stunTime); }

// Frees movement along z so that the pull can draw the body out of its plane; the mask clears that
// one constraint and keeps the others. The movement control is disabled so that its forces don't
// work against the pull.
void AIRozuOfSummer::OnVortexStun() {
    m_vortexStunned = true;
    m_vortexStunTime = 0;
    if (m_rigidbody) {
        m_rigidbody->SetConstraints(static_cast<RigidBodyConstraints>(
            static_cast<int>(m_rigidbody->Constraints()) & ~static_cast<int>(RigidBodyConstraints::FreezePositionZ)));
    }
    if (m_movementControl) m_movementControl->SetEnabled(false);
}

// A rate of zero stops the animation where it is; WearOffStuns sets it back to 1 when the time
// runs out.
void AIRozuOfSummer::OnFreeze(float freezeTime) {
    m_frozen = true;
    m_frozenTime = freezeTime;
    if (m_animControl) m_animControl->SetGlobalRateScale(0);
}

void AIRozuOfSummer::OnMedusaStun(float stunTime) {
    m_medusaStunned = true;
    m_medusaStunTime = stunTime;
    if (m_animControl) m_animControl->SetGlobalRateScale(0);
}

void AIRozuOfSummer::OnSelfDestruct(Ref<KillAccumulator>) {
    m_dying = true;
    // With the flag down, WearOffStuns won't report the end of a laser stun on a creature that is
    // destroying itself.
    m_laserStunned = false;
}

// A mega shark or an active vortex may take it from any side. Otherwise the shark's mouth must be
// more than kAboveToBite higher than this object, so it has to come from above.
bool RozuOfSummerEdible::CanBeBitten() {
    if (!Edible::CanBeBitten()) return false;
    Tarvo::Player* shark = Shark();
    if (!shark) return false;
    if (shark->IsMegaShark || shark->isVortexSuctionActive()) return true;
    return shark->mouthPoint() && shark->mouthPoint()->Position().y > position().y + kAboveToBite;
}

void RozuOfSummerEdible::OnFreeze(float freezeTime, bool, bool) {
    m_frozenStunned = true;
    // The AI is frozen before the checks below, so it stops even when no ice cube can be made.
    if (m_ai) m_ai->OnFreeze(freezeTime);
    Tarvo::Player* shark = Shark();
    if (!shark || !shark->m_iceCubePrefab || !m_freezableObject) return;
    const Handle<GameObject> cube = Instantiate(shark->m_iceCubePrefab);
    if (const auto scaler = cube->GetComponent<IceCubeScaler>()) {
        scaler->m_positionOffset = {0, -kIceCubeDrop, 0};
        scaler->SetEncapsulatedObj(m_freezableObject);
    }
    m_iceCubeChild = cube;
    const Handle<Transform> pose = cube->GetTransform();
    pose->SetLocalRotation(m_freezableObject->GetTransform()->LocalRotation());
    pose->Rotate(kUp, kIceCubeTurn);
}

// Forces are worked out on each unpaused frame from the driving force and extra height that the AI
// last set.
void RozuOfSummerMovementControl::Update() {
    if (App::paused()) return;
    UpdatePhysics();
    canApplyUpdate = true;
}

void RozuOfSummerMovementControl::UpdatePhysics() {
    if (!m_rigidbody) return;
    m_bobbingPhase = Util::FixAngleDegrees(m_bobbingPhase + Time::Delta() * m_bobbingRate);
    // Bobbing is added to the measured height and not to the transform, so buoyancy swings with
    // the wave and the body moves up and down by force. The phase is wrapped as an angle, so it
    // doesn't grow without end.
    const float height =
        m_transform->Position().y - GameLogic::WaterHeight + std::sin(m_bobbingPhase * kDegToRad) * m_bobbingRange;
    const float depth = std::max(0.0f, -height);
    const Vector3 gravity = Physics::kGravity * m_gravityScale;
    float rise = gravity.y;
    // Lift grows with depth up to a limit: with a maximum of 2, a depth of 3 lifts no more than a
    // depth of 2.
    if (depth > 0) rise += m_buoyancy * std::min(depth, m_buoyancyMaxDepth);
    // Only a shark above the creature adds lift, and only below the height limit, so a chase can't
    // keep driving it up into the air.
    if (m_extraHeight > 0 && height < m_aboveWaterLimit)
        rise += Util::Remap(m_extraHeight, 0, kRiseRange, 0, kMostRise);
    const float drag = depth > 0 ? m_dragWater : m_dragAir;
    const Vector3 velocity = m_rigidbody->Velocity();
    // Drag grows with the square of speed and points against it: speed 4 with a drag of 0.1 gives
    // 1.6. A body at rest is left out because a zero vector has no direction.
    const Vector3 dragging =
        SqrMagnitude(velocity) > 0 ? -Normalized(velocity) * drag * SqrMagnitude(velocity) : kZero3;
    m_rigidbody->AddForce({gravity.x + dragging.x + m_drivingForce.x, rise + dragging.y + m_drivingForce.y,
                           gravity.z + dragging.z + m_drivingForce.z},
                          ForceMode::Acceleration);
}

// Turns smoothly towards yaw 0 for rightward travel or 180 for leftward, with zero counted as
// rightward, then sets the driving force that UpdatePhysics applies.
void RozuOfSummerMovementControl::MoveTowardsVelocityX(float velocityX) {
    const float step = Time::Delta() * kTurnRate;
    m_yaw = Util::MoveTowardsAngleDegreesWithDamping(m_yaw, velocityX >= 0 ? 0.0f : 180.0f, step, kTurnDamping,
                                                     kLeastTurnStep);
    float pitchTarget = 0;
    if (Tarvo::Player* shark = Shark()) {
        const Vector3 toShark = shark->position() - m_transform->Position();
        // It tilts only towards a shark on the side it faces; otherwise the pitch goes back to
        // level.
        const bool faces = (m_yaw > 90 && toShark.x <= 0) || (m_yaw <= 90 && toShark.x > 0);
        if (faces) pitchTarget = std::atan2(toShark.y, toShark.x) * kRadToDeg;
    }
    // Facing right, a shark 10 ahead and 2 up gives about 11 degrees, while one 10 up gives 45,
    // cut to 15.
    pitchTarget = std::clamp(Util::FixAnglePlusMinusDegrees(pitchTarget), -kMostPitch, kMostPitch);
    m_pitch = Util::MoveTowardsAngleDegreesWithDamping(m_pitch, pitchTarget, step, kTurnDamping, kLeastTurnStep);
    const float speedX = m_rigidbody ? m_rigidbody->Velocity().x : 0;
    // Out of the water there is nothing to push against, so a leap keeps its momentum apart from
    // gravity and drag. Yaw and pitch have already been updated by now.
    if (m_transform->Position().y - GameLogic::WaterHeight > kDrivingDepth) {
        m_drivingForce = kZero3;
        return;
    }
    const float difference = velocityX - speedX;
    float force = difference >= 0 ? m_maxDrivingForce : -m_maxDrivingForce;
    // Inside the slow range the force shrinks in proportion, which avoids swinging around the
    // wanted speed: with a range of 4 and a difference of 2, half the full force is used.
    if (std::abs(difference) < m_slowRange) force *= std::abs(difference) / m_slowRange;
    m_drivingForce = {force, 0, 0};
}

// Writes the whole rotation from the stored yaw and pitch, so a rotation set elsewhere on this
// transform is lost.
void RozuOfSummerMovementControl::ApplyUpdate() { m_transform->SetRotation(Euler(0, m_yaw, m_pitch)); }
