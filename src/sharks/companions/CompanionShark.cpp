/*
 * Runs a companion shark as a state machine: it circles the player, hunts creatures near the
 * player, holds stunned prey in its mouth, and swims home when it strays or hits something solid.
 * Each update advances the timers, lets the current animation start or land bites, runs the step
 * of the current state, and then lets a boosting player override the result. The states choose a
 * point and a speed, which SteerTo and SetSpeed pass to the movement control. Start has to fetch
 * the player first, as Update does nothing without one. Subclasses change the behaviour through
 * virtual hooks.
 */
#include "sharks/companions/CompanionShark.h"

#include "app/boot/App.h"
#include "app/catalog/SharkStats.h"
#include "creatures/ai/AnimControl.h"
#include "creatures/ai/MovementControl.h"
#include "creatures/props/TriggerBossCam.h"
#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "foundation/utilities/UtilMotion.h"
#include "run/eating/Eater.h"
#include "run/eating/Edible.h"
#include "run/kills/KillAccumulator.h"
#include "run/player/Player.h"
#include "run/spawning/SpawnedObject.h"
#include "run/state/GameCamera.h"
#include "run/state/GameLogic.h"

namespace {

constexpr float kBossCamStart = 20;  // compared as squared distances, as the trigger has squared its own already
constexpr float kBossCamEnd = 15;
constexpr float kTeleportStep = 4;
constexpr float kTeleportBox = 3;
constexpr int kMostTeleportSteps = 100;  // a baby lost far off is placed no farther than this
constexpr float kSamePlace = 0.00001f;
constexpr float kAvoidRightZ = 0.5f;
constexpr float kStillSpeedSq = 0.0001f;
constexpr float kRadiusBlendRate = 1;  // units a second
constexpr float kRotBlendRate = 50;    // degrees a second a second
constexpr float kSurfaceAnchorY = -1;
constexpr float kSurfaceAnchorLift = 2;
constexpr float kAtWanderTarget = 1;
constexpr float kNoCollisionFix = 0.1f;
constexpr float kFlightSpeed = 40;
constexpr float kWanderStepShare = 0.3f;
constexpr float kSmoothBelowDistance = 10;
constexpr float kDampingRange = 1;
constexpr float kDampingScale = 0.125f;
constexpr float kPreySearchShare = 0.2f;
constexpr float kShakeLookAhead = 10;
constexpr float kShakeSpeedShare = 0.3f;
constexpr float kDiveDepth = -5;
constexpr float kDiveReachX = 5;
constexpr float kDiveReachY = 0.5f;
constexpr float kSurfaceBand = 0.5f;
constexpr float kStuckRiseMax = 1;
constexpr float kStuckRightY = 0.8f;
constexpr int kStuckFrames = 4;
constexpr float kBreachFromHeight = 1;
constexpr float kStunOffScreenTimeout = 0.5f;
constexpr float kStunBlood = 0.25f;  // litres
constexpr float kRecoverSpeedScale = 2.5f;
constexpr float kRecoverStepShare = 0.1f;
constexpr float kRecoverDampingRange = 0.5f;
constexpr float kRecoveredShare = 0.9f;
constexpr float kRecoveredDepth = 0.1f;
constexpr float kBeachAvoidReachedSq = 1;
constexpr float kBeachAvoidColliderOff = 2;  // seconds
constexpr float kFreeRecoverNoAttack = 3;
constexpr float kFreeBeachAvoidNoAttack = 1;

// A creature with no spawned object counts as off screen, so it is not hunted.
bool OnScreen(const Edible& creature) {
    const Handle<SpawnedObject>& spawned = creature.m_spawnedObject;
    return spawned && spawned->isOnScreen();
}

}  // namespace

REGISTER(CompanionShark) {
    FIELD(m_chaseTimeout);
    FIELD(m_stunTimeout);
    FIELD(m_wanderSpeedScale);
    FIELD(m_wanderSpeedScaleClose);
    FIELD(m_chaseSpeedScale);
    FIELD(m_attackDisableTime);
    FIELD(m_chaseInitialSlowBlendTime);
    FIELD(m_shakePointParentName);
    FIELD(m_canAttack);
    FIELD(m_startPursuitDistance);
    FIELD(m_maxDistanceToPlayer);
}

void CompanionShark::Awake() {
    m_rigidbody = GetComponent<RigidBody>();
    m_collider = GetComponent<Collider>();
    m_movementControl = GetComponent<MovementControl>();
    m_animControl = GetComponent<AnimControl>();
    m_eater = GetComponent<Eater>();
    m_triggerBossCam = GetGameObject()->AddComponent<TriggerBossCam>();
}

void CompanionShark::Start() {
    m_player = GameLogic::player();
    m_triggerBossCam->SetDistances(kBossCamStart, kBossCamEnd);
    const Handle<Transform> transform = GetTransform();
    m_mouthPoint = transform->FindDescendant("MouthPoint");
    m_swallowPoint = transform->FindDescendant("SwallowPoint");
    m_shakePoint = transform->FindDescendant("ShakePoint");
    // Under the named bone, the shake point follows the animated body. If the bone is not found,
    // the point keeps its old parent.
    if (m_shakePoint) {
        if (const Handle<Transform> bone = transform->FindDescendant(m_shakePointParentName)) {
            m_shakePoint->SetParent(bone);
        }
    }
    // The starting depth becomes the swimming plane: wander, recover and beach-avoid targets are
    // all flattened to this z.
    m_homeZ = transform->Position().z;
    m_lastGoodPosition = transform->Position();
    if (m_player) {
        m_baseSpeed = m_player->m_baseSpeed;
        m_biteRadius = m_player->biteRadius() * App::sharkStats()->babyRelativeSize;
    }
    SetSpeed(m_baseSpeed);
}

void CompanionShark::Update() {
    if (App::paused() || !m_player) return;
    const float dt = Time::Delta();
    m_onScreen = GameLogic::gameCamera() && GameLogic::gameCamera()->IsOnScreen2D(Position());
    // The camera trigger works only while prey is being held.
    m_triggerBossCam->SetEnabled(m_state == State::stun);
    m_noAttackTimer = std::max(m_noAttackTimer - dt, 0.0f);
    m_stateTime += dt;
    // This runs before the state's step, so a bite that stuns its prey is followed by the first
    // stun step in the same frame.
    FollowAnimation();
    // Only places under water are remembered, and none while the shark is already on its way back,
    // so beach avoidance has a fixed point below the surface to return to.
    if (m_state != State::recover && m_state != State::beachAvoid && Position().y < GameLogic::WaterHeight) {
        m_lastGoodPosition = Position();
    }
    switch (m_state) {
        case State::wander: UpdateWander(); break;
        case State::chase: UpdateChase(); break;
        case State::stun: UpdateStun(); break;
        case State::recover: UpdateRecover(); break;
        case State::beachAvoid: UpdateBeachAvoid(); break;
        case State::chasePlayer: UpdateChasePlayer(); break;
        default: break;
    }
    // The boost is tested after the state's step and so wins over whatever that step chose. If
    // entering the state teleports the shark instead, the state stays at wander and the next frame
    // tries again.
    if (m_state != State::chasePlayer && m_player->isBoosting()) SetStateChasePlayer();
    LateFrame();
}

void CompanionShark::FollowAnimation() {
    if (!m_animControl) return;
    AnimControl& animation = *m_animControl;
    switch (animation.state()) {
        case AnimControl::State::swim:
        case AnimControl::State::beached:
            if (m_state == State::chase) TryBite();
            break;
        case AnimControl::State::attack:
            // The end of the clip is handled before the bite. A stun on the last frame then
            // finishes with the shake clip playing, where the reverse order would replace it with
            // swimming.
            if (animation.isFinished()) OnAttackFinished();
            BiteKill();
            break;
        case AnimControl::State::shake:
            if (m_eater && !m_eater->isShaking()) PlaySwim();
            break;
        case AnimControl::State::turn:
            if (!animation.isFinished()) break;
            // The rotation is settled while the turn clip is still current, before swimming
            // replaces it.
            if (m_movementControl) m_movementControl->FixRotAtEndOfTurnAnim(animation.KeepTurnRotation());
            PlaySwim();
            break;
        default: break;
    }
}

void CompanionShark::OnAttackFinished() { PlaySwim(); }

void CompanionShark::PlaySwim() {
    if (m_animControl) m_animControl->PlaySwim(0);
}

// Moves a shark that has left the keep-alive area to just outside the screen, on the side where it
// already was. On true the state has been reset to wander, so callers must return at once. It does
// nothing while the player is beached or above the water, where the shark could be placed badly.
bool CompanionShark::TeleportCloser() {
    const Handle<GameCamera>& camera = GameLogic::gameCamera();
    if (!camera || m_player->isBeached() || m_player->position().y > GameLogic::WaterHeight) return false;
    if (camera->KeepAliveWorldBounds().Contains(Position())) return false;
    const Vector3 from = m_player->position();
    const Vector3 away = Position() - from;
    // At the player's own position there is no direction to normalize; zero leaves the point on
    // the player.
    const Vector3 direction = Magnitude(away) <= kSamePlace ? kZero3 : Normalized(away);
    Vector3 point = from;
    for (int step = 0; step < kMostTeleportSteps; ++step) {
        // Tries points 4, 8, 12 and so on units from the player, stopping at the first whose box
        // the screen does not contain. The limit of 100 steps caps the distance at 400 units.
        point += direction * kTeleportStep;
        if (!camera->ScreenWorldBounds().Contains(FastBounds2D(point, Vector3(kTeleportBox)))) break;
    }
    GetTransform()->SetPosition(point);
    // The body is moved along with the transform, so that physics also continues from the new
    // place.
    if (m_rigidbody) m_rigidbody->SetPosition(point);
    SetStateWander(0);
    return true;
}

void CompanionShark::UpdateWander() {
    if (TeleportCloser()) return;
    const float dt = Time::Delta();
    const Vector3 playerVelocity = m_player->velocity();
    // A mega shark that hardly moves and whose right axis points well into or out of the screen
    // needs more room. The avoiding radius then applies at once, while the way back is blended:
    // from 3 to 1 takes two seconds.
    const bool avoid = m_player->IsMegaShark && SqrMagnitude(playerVelocity) <= kStillSpeedSq &&
                       std::abs(Normalized(m_player->cachedTransform()->Right()).z) >= kAvoidRightZ;
    m_blendedWanderLocalRadius =
        avoid ? m_wanderLocalRangeAvoid
              : MoveTowards(m_blendedWanderLocalRadius, m_wanderLocalRadius, kRadiusBlendRate * dt);
    m_blendedWanderRotSpeed = MoveTowards(m_blendedWanderRotSpeed, m_wanderRotSpeed, kRotBlendRate * dt);

    const float water = GameLogic::WaterHeight;
    Vector3 anchor = m_player->position();
    // A shark that cannot move freely in the air circles the player's last place under water, so a
    // leaping player does not draw it out. A free mover gets an anchor 2 units higher near the
    // surface: a player at -0.5 gives 1.5.
    if (m_movementControl && m_movementControl->m_aboveWaterMovement != AboveWaterMovement::free) {
        anchor = m_player->LastUnderwaterPosition;
    } else if (anchor.y > kSurfaceAnchorY) {
        anchor.y += kSurfaceAnchorLift;
    }
    Vector3 candidate = anchor + WanderOffset(m_blendedWanderLocalRadius) + playerVelocity * WanderScanAheadTime();
    // A point above the surface is mirrored below it when the anchor is under water. With the
    // surface at 0, a height of 3 becomes -3.
    if (anchor.y < water && candidate.y > water) candidate.y = 2 * water - candidate.y;
    candidate.z = m_homeZ;

    Vector3 steer = m_wanderTarget;
    if (Distance(Position(), m_wanderTarget) < kAtWanderTarget) {
        steer = m_wanderTarget = candidate;
    } else {
        const auto [keep, jump] = WanderKeepRange();
        // This is how far the stored target lies outside the circle round the anchor. Up to the
        // first limit the target is kept, past the second it is replaced, and between them the
        // steering blends without changing the stored target. With limits of 7 and 12, an excess
        // of 9.5 steers halfway to the candidate.
        const float e = std::max(Distance(anchor, m_wanderTarget) - m_blendedWanderLocalRadius, 0.0f);
        if (e > jump) {
            steer = m_wanderTarget = candidate;
        } else if (e >= keep) {
            steer = LerpUnclamped(m_wanderTarget, candidate, (e - keep) / (jump - keep));
        }
    }

    const float reach = Distance(anchor, steer);
    // Besides skipping a pointless ray, this keeps the division below away from zero.
    if (reach >= kNoCollisionFix) {
        const float size = App::sharkStats()->babySharkSize;
        const Vector3 direction = (steer - anchor) / reach;
        // The ray starts at the anchor, so the shark stays on the player's side of a wall. It
        // reaches one body size past the target to notice walls just behind it. A hit at 6 with a
        // size of 1 puts the target 5 units from the anchor.
        if (const auto hit = Physics::Raycast(anchor, direction, reach + size, GameLogic::layerBitsSolid)) {
            steer = anchor + direction * std::max(hit->distance - size, 0.0f);
            m_wanderTarget = {steer.x, steer.y, m_homeZ};
        }
    }
    // The pull towards the anchor may have changed the depth, so the swimming plane is restored.
    steer.z = m_homeZ;

    m_wanderLocalPhase = Util::FixAngleDegrees(m_wanderLocalPhase + dt * m_blendedWanderRotSpeed);

    if (steer.y > water && MovesFreelyAboveWater()) {
        // In the air the speed eases towards at least 40. From 10, with a still player and a frame
        // of 0.1 seconds, it becomes 13.
        SetSpeed(Lerp(Speed(), std::max(kFlightSpeed, 2 * Magnitude(playerVelocity)), Clamp01(dt)));
    } else {
        const float d = Distance(Position(), steer);
        // The scale goes from its close value at the target to its full value at 3 units. The
        // player's own speed is the floor, so the shark does not fall behind.
        const float desired = std::max(m_baseSpeed * Util::Remap(d, 0, 3, m_wanderSpeedScaleClose, m_wanderSpeedScale),
                                       Magnitude(playerVelocity));
        if (WanderSetsSmoothing() && m_movementControl) {
            m_movementControl->SetSmoothVelocityChange(d < kSmoothBelowDistance || m_player->isBeached());
        }
        const auto [near, far] = WanderStepRange();
        // The acceleration doubles across the step range. With a base speed of 10 and a frame of
        // 0.02 seconds, the step grows from 0.06 to 0.12.
        const float step = dt * kWanderStepShare * m_baseSpeed * Util::Remap(d, near, far, 1, 2);
        SetSpeed(Util::MoveTowardsWithDamping(Speed(), desired, step, kDampingRange, kDampingScale));
    }
    SteerTo(steer);

    UpdateWanderSwitch();
    if (m_noAttackTimer == 0 && PlayerAlive() && m_canAttack) LookForPrey();
    // This comes last, so a shark beyond its limit gives up even prey found in this same frame.
    if (Distance(Position(), m_player->position()) > m_maxDistanceToPlayer) SetStateRecover();
}

void CompanionShark::LookForPrey() {
    if (PlayerIsCloaked() || !m_onScreen) return;
    const Vector3 playerAt = m_player->position();
    // The search is centred on the player, not on this shark. A pursuit distance of 10 and a shark
    // size of 2 give a radius of 4.
    const float radius = m_startPursuitDistance * App::sharkStats()->sharkSize * kPreySearchShare;
    const int layers = GameLogic::layerBitsEdible | GameLogic::layerBitSolidEnemy;
    float bestToPlayer = kInfinity;
    float bestToBaby = kInfinity;
    Handle<Edible> best;
    for (const Handle<Collider>& collider : Physics::OverlapSphere(playerAt, radius, layers)) {
        const Handle<Edible> creature = collider ? collider->GetComponentInParent<Edible>() : nullptr;
        if (!creature) continue;
        const Vector3 at = creature->GetTransform()->Position();
        const float toPlayer = SqrMagnitude(at - playerAt);
        const float toBaby = SqrMagnitude(at - Position());
        // A better candidate must be nearer to both the player and this shark. With squared
        // distances of 4 and 9 as the best so far, 3 and 10 is rejected. Further colliders of the
        // creature already chosen tie and drop out here too.
        if (toPlayer >= bestToPlayer || toBaby >= bestToBaby) continue;
        // Prey that already has a predator is left to it. These cheap tests come before the line
        // cast, which rejects prey behind an obstacle.
        if (!OnScreen(*creature) || creature->Predator()) continue;
        if (Physics::Linecast(Position(), at, GameLogic::layerBitDefault)) continue;
        if (!IsPrey(*creature)) continue;
        best = creature;
        bestToPlayer = toPlayer;
        bestToBaby = toBaby;
    }
    if (best) OnPreyFound(best);
}

void CompanionShark::UpdateChase() {
    if (TeleportCloser()) return;
    if (m_chaseTarget && !m_chaseTarget->CanBeBitten()) m_chaseTarget = nullptr;
    if (!m_chaseTarget || PlayerIsCloaked()) return WanderSafely(0);
    ChaseSteering(m_chaseTarget->GetTransform()->Position());
    // The steering may itself end the chase after too many failed leaps, and nothing below may
    // then act on the old state.
    if (m_state != State::chase) return;
    AfterChaseSteering();
    const bool attacking = m_animControl && m_animControl->state() == AnimControl::State::attack;
    // An attack clip that has begun is allowed to finish, even past the timeout.
    if (!attacking && (m_stateTime > m_chaseTimeout || !PlayerAlive())) SetStateWander(0);
}

// Steers for prey or for a followed point, and handles leaps at targets above the surface. A leap
// that falls back is followed by a dive to gain a run-up, then by another try. It can change the
// state, so callers must check it before going on.
void CompanionShark::ChaseSteering(Vector3 targetPoint) {
    const bool shaking = m_animControl && m_animControl->state() == AnimControl::State::shake;
    if (m_movementControl && (shaking || m_stateTime > m_chaseInitialSlowBlendTime)) {
        m_movementControl->SetSmoothVelocityChange(false);
    }
    const float water = GameLogic::WaterHeight;
    // Shifting the point by the gap between body and mouth brings the mouth to the target. With
    // the mouth 1 unit to the right, a target at x 10 makes the body aim for 9.
    if (targetPoint.y <= water) targetPoint += Position() - MouthPosition();
    Vector3 steer{targetPoint.x, targetPoint.y, App::sharkStats()->babySharkAttackZ()};
    if (shaking) {
        // While shaking, the shark drifts on along its course at 0.3 of its base speed, and any
        // leap is forgotten.
        const Vector3 ahead = Position() + Velocity() * kShakeLookAhead;
        SetSpeed(kShakeSpeedShare * m_baseSpeed);
        m_breachState = BreachState::none;
        return SteerTo({ahead.x, ahead.y, m_homeZ});
    }
    const Vector3 mouth = MouthPosition();
    switch (m_breachState) {
        case BreachState::attacking:
            // Falling while above the surface means that the leap has missed. With no prey, as
            // when following the player, the first miss already ends the attempt.
            if (Position().y > water && Velocity().y < 0) {
                ++m_numFailedBreachAttempts;
                const bool targetSeen = m_chaseTarget && OnScreen(*m_chaseTarget);
                if (m_numFailedBreachAttempts >= m_maxBreachAttempts || !targetSeen) {
                    m_breachState = BreachState::none;
                    return WanderSafely(m_attackDisableTime);
                }
                m_breachState = BreachState::goingDown;
            }
            break;
        case BreachState::goingDown:
            // The run-up is complete when the mouth is within 5 units of the target sideways and
            // between -5.5 and -4.5 in height. Until then only the height is replaced, so the dive
            // still follows the target sideways.
            if (std::abs(targetPoint.x - mouth.x) < kDiveReachX && std::abs(mouth.y - kDiveDepth) < kDiveReachY) {
                m_breachState = BreachState::attacking;
            } else {
                steer.y = kDiveDepth;
            }
            break;
        case BreachState::none: {
            const float y = Position().y;
            // Stuck means pointing steeply up, over about 53 degrees, just below the surface and
            // barely rising while the target is above it. Four such frames in a row start a dive;
            // any other frame resets the count.
            const bool stuck = y <= water && y > water - kSurfaceBand && targetPoint.y > water && Velocity().y > 0 &&
                               Velocity().y < kStuckRiseMax && Normalized(GetTransform()->Right()).y > kStuckRightY;
            m_stuckAtSurfaceFrames = stuck ? m_stuckAtSurfaceFrames + 1 : 0;
            if (m_stuckAtSurfaceFrames >= kStuckFrames) m_breachState = BreachState::goingDown;
            break;
        }
    }
    SteerTo(steer);
}

// Starts the attack clip, while BiteKill does the harm on the frames that follow. The animation
// control is used unchecked, because the caller has already tested it.
void CompanionShark::TryBite() {
    if (!m_chaseTarget || !PlayerAlive() || !MayTryBite() || !m_chaseTarget->CanBeBitten()) return;
    const Handle<Collider> body = m_chaseTarget->GetComponentInChildren<Collider>();
    if (!body) return;
    const Vector3 at = m_chaseTarget->GetTransform()->Position();
    // The shark must be moving towards the prey; standing still gives zero and also fails.
    if (Dot(Velocity(), at - Position()) <= 0) return;
    const Bounds bounds = body->WorldBounds();
    // The larger half-size of the prey extends the reach: a bite radius of 0.5 and half-sizes of 2
    // and 1 allow 2.5. Depth is ignored in the comparison.
    const float reach = m_biteRadius + std::max(bounds.extents.x, bounds.extents.y);
    if (Distance(ToVector2(MouthPosition()), ToVector2(at)) < reach) m_animControl->PlayAttack(0);
}

// Called on each frame of the attack clip, so the bite lands as soon as the mouth meets the prey.
void CompanionShark::BiteKill() {
    if (!m_chaseTarget || !PlayerAlive()) return;
    const Ref<KillAccumulator> kills = New<KillAccumulator>(MouthPosition(), 0.0f, true);
    kills->ResetKills();
    const Handle<Collider> body = m_chaseTarget->GetComponentInChildren<Collider>();
    if (body && m_chaseTarget->CanBeBitten()) {
        const Bounds target = body->WorldBounds();
        Vector3 centre = MouthPosition();
        // Taking the prey's depth makes the overlap a matter of x and y alone.
        centre.z = target.center.z;
        if (Bounds(centre, Vector3(m_biteRadius * 0.5f)).Intersects(target)) {
            // Creatures with the stun reaction are seized and held instead of killed, unless a
            // laser has already stunned them.
            if (m_chaseTarget->GetBabySharkReaction() == Edible::BabySharkReaction::stun) {
                if (!m_chaseTarget->IsLaserStunned()) {
                    m_chaseTarget->OnStun(m_eater);
                    m_animControl->PlayShake();
                    if (m_eater) m_eater->SetForcedShaking(true);
                    EnterStun();
                }
            } else if (m_chaseTarget->OnBitten(m_eater, KillStyle::instagibs, kills, DeathCause::None)) {
                OnBiteKill();
            }
        }
    }
    if (kills->ProcessKills(true) && m_player) m_player->OnAttackOther();
}

void CompanionShark::EnterStun() {
    SetState(State::stun);
    if (!m_movementControl) return;
    // The held prey now leads the shark about, so its body must not turn to face each movement.
    // StopStunEffects switches the turning back on.
    m_movementControl->m_rotateToMovementDirection = false;
    m_movementControl->SetSmoothVelocityChange(false);
}

void CompanionShark::UpdateStun() {
    if (!m_eater) return;
    // The prey may vanish while held; the shaking must still be stopped before the state is left.
    if (!m_chaseTarget) {
        StopStunEffects();
        return WanderSafely(0);
    }
    // Off screen the hold lasts only half a second, whatever the configured timeout.
    const float timeout = m_onScreen ? m_stunTimeout : kStunOffScreenTimeout;
    if (m_stateTime > timeout || !PlayerAlive()) {
        // The prey is told of its escape first, because leaving the state clears the target.
        m_chaseTarget->OnStunEscape(m_eater);
        StopStunEffects();
        return WanderSafely(m_attackDisableTime);
    }
    // Offsetting by the gap between body and mouth keeps the mouth on the prey, while the shark's
    // own depth stays as it is.
    const Vector3 held = m_chaseTarget->GetTransform()->Position() + Position() - MouthPosition();
    SteerTo({held.x, held.y, Position().z});
    m_eater->LitresOfBloodToEmit = kStunBlood;
}

void CompanionShark::StopStunEffects() {
    if (!m_eater) return;
    m_eater->SetForcedShaking(false);
    PlaySwim();
    if (m_movementControl) m_movementControl->m_rotateToMovementDirection = true;
}

void CompanionShark::UpdateRecover() {
    // The collider was switched off on entering this state, so the shark can swim home through
    // solid ground.
    if (TeleportCloser()) return;
    if (m_movementControl) m_movementControl->SetSmoothVelocityChange(m_onScreen);
    Vector3 home = m_player->LastUnderwaterPosition;
    home.z = m_homeZ;
    SteerTo(home);
    // The speed climbs slowly towards 2.5 times the base: with a base of 10, towards 25 by at most
    // about 1 unit a second each second.
    SetSpeed(Util::MoveTowardsWithDamping(Speed(), kRecoverSpeedScale * m_baseSpeed,
                                          Time::Delta() * kRecoverStepShare * m_baseSpeed, kRecoverDampingRange,
                                          kDampingScale));
    const Vector3 off = home - Position();
    // Home is a box, not a point: with a base speed of 10, within 9 units in x and y, but within
    // 0.1 in depth.
    const float near = kRecoveredShare * m_baseSpeed;
    if (std::abs(off.x) < near && std::abs(off.y) < near && std::abs(off.z) < kRecoveredDepth) {
        // The collider has to be back on before wandering, as contact is what reveals solid ground
        // there.
        if (m_collider) m_collider->SetEnabled(true);
        SetStateWander(m_attackDisableTime);
        SetSpeed(m_baseSpeed);
    }
}

void CompanionShark::UpdateBeachAvoid() {
    SteerTo({m_lastGoodPosition.x, m_lastGoodPosition.y, m_homeZ});
    if (SqrMagnitude(m_lastGoodPosition - Position()) < kBeachAvoidReachedSq) {
        if (m_collider && !m_collider->Enabled()) m_collider->SetEnabled(true);
        SetStateWander(0);
    } else if (m_stateTime > kBeachAvoidColliderOff && m_collider) {
        m_collider->SetEnabled(false);
    }
}

// Contact matters only while wandering or chasing; the other states either expect it or are
// already leading the shark away. Shaking prey is not interrupted either.
void CompanionShark::OnCollisionStay(const Collision&) {
    if (m_state != State::wander && m_state != State::chase) return;
    if (!m_eater || m_eater->isShaking()) return;
    Position().y > GameLogic::WaterHeight ? SetStateBeachAvoid() : SetStateRecover();
}

// The time in the state restarts here, and the chase, stun and beach timeouts all count from it.
void CompanionShark::SetState(State state) {
    m_state = state;
    m_stateTime = 0;
}

void CompanionShark::SetStateWander(float noAttackTime) {
    SetState(State::wander);
    // A random phase keeps several companions from circling in step.
    m_wanderLocalPhase = Random::Range(0.0f, 360.0f);
    // The new radius and turning speed must be chosen before they are copied into the blended
    // values, or the blend would start from the old ones.
    NewWanderStats();
    m_blendedWanderLocalRadius = m_wanderLocalRadius;
    m_blendedWanderRotSpeed = m_wanderRotSpeed;
    m_noAttackTimer = noAttackTime;
    // A target at the shark's own position counts as reached, so the next update picks a fresh
    // one.
    m_wanderTarget = {Position().x, Position().y, m_homeZ};
    if (m_movementControl) m_movementControl->SetSmoothVelocityChange(true);
    DropTarget(true);
}

// Off screen the shark recovers instead, and the given attack delay is not used; recovery sets its
// own when it ends.
void CompanionShark::WanderSafely(float noAttackTime) { m_onScreen ? SetStateWander(noAttackTime) : SetStateRecover(); }

void CompanionShark::SetStateChase(const Handle<Edible>& setTarget) {
    SetState(State::chase);
    m_chaseTarget = setTarget;
    if (m_movementControl) m_movementControl->SetSmoothVelocityChange(true);
    SetSpeed(m_chaseSpeedScale * m_baseSpeed);
    const bool high = setTarget && setTarget->GetTransform()->Position().y > kBreachFromHeight;
    // Prey more than 1 unit up needs a leap, so the chase opens with the dive for a run-up.
    m_breachState = high ? BreachState::goingDown : BreachState::none;
    m_numFailedBreachAttempts = 0;
    m_stuckAtSurfaceFrames = 0;
    OnChaseEntered();
}

void CompanionShark::OnChaseEntered() {}

void CompanionShark::SetStateRecover() {
    // A shark that moves freely above water has no need to be led home; it wanders on without
    // attacking for 3 seconds.
    if (MovesFreelyAboveWater()) return SetStateWander(kFreeRecoverNoAttack);
    SetState(State::recover);
    DropTarget(true);
    if (m_collider) m_collider->SetEnabled(false);
    if (m_movementControl) m_movementControl->SetSmoothVelocityChange(true);
}

void CompanionShark::SetStateBeachAvoid() {
    if (MovesFreelyAboveWater()) return SetStateWander(kFreeBeachAvoidNoAttack);
    SetState(State::beachAvoid);
    DropTarget(false);
    if (m_movementControl) m_movementControl->SetSmoothVelocityChange(true);
}

void CompanionShark::SetStateChasePlayer() {
    if (TeleportCloser()) return;
    SetState(State::chasePlayer);
    if (m_movementControl) m_movementControl->SetSmoothVelocityChange(true);
    m_breachState = m_player->position().y > kBreachFromHeight ? BreachState::goingDown : BreachState::none;
    m_numFailedBreachAttempts = 0;
    m_stuckAtSurfaceFrames = 0;
    // The hook runs before the stun effects stop, so the swim clip started there has the last word
    // over the one the hook plays.
    EnterChasePlayer();
    StopStunEffects();
    DropTarget(true);
}

void CompanionShark::ReleaseClaim() {
    if (m_chaseTarget) m_chaseTarget->SetPredator(nullptr);
}

void CompanionShark::DropTarget(bool releaseClaim) {
    // The claim is released through the target, so this has to come before the handle is cleared.
    if (releaseClaim) ReleaseClaim();
    m_chaseTarget = nullptr;
}

bool CompanionShark::MovesFreelyAboveWater() const {
    return m_movementControl && m_movementControl->m_aboveWaterMovement == AboveWaterMovement::free;
}

bool CompanionShark::PlayerIsCloaked() const { return m_player && m_player->IsCloaking(); }
bool CompanionShark::PlayerAlive() const { return m_player && !m_player->isDead(); }
Vector3 CompanionShark::Position() const { return GetTransform()->Position(); }
// Without a rigid body the velocity is zero, and TryBite then never starts an attack.
Vector3 CompanionShark::Velocity() const { return m_rigidbody ? m_rigidbody->Velocity() : kZero3; }
// With no mouth point the body's position stands in, and the offsets between body and mouth become
// zero.
Vector3 CompanionShark::MouthPosition() const { return m_mouthPoint ? m_mouthPoint->Position() : Position(); }

void CompanionShark::SetSpeed(float speed) {
    if (m_movementControl) m_movementControl->SetMovementSpeed(speed);
}

float CompanionShark::Speed() const { return m_movementControl ? m_movementControl->movementSpeed() : 0; }

void CompanionShark::SteerTo(Vector3 point) {
    if (m_movementControl) m_movementControl->MoveTowardsPoint(point, false, false);
}
