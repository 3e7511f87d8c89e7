/*
 * Keeps a crab on floor or ceiling and fits its walk clip to its speed. Each Update casts rays at
 * the surface, snaps the body to it or lets it fall, and turns it towards the slope. The AI asks
 * for horizontal movement, which is turned into a velocity along the body's own right axis, so the
 * rotation found here steers the walk. An AIGiantCrab on the same object switches to wider probing
 * and looser arrival.
 */
#include "creatures/crabs/CrabControls.h"

#include "app/boot/App.h"
#include "creatures/ai/AI.h"
#include "creatures/ai/AnimControl.h"
#include "creatures/ai/MovementControl.h"
#include "creatures/crabs/AIGiantCrab.h"
#include "engine/core/Register.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "run/state/GameLogic.h"

REGISTER(CrabMovementControl) {}

REGISTER(CrabAnimControl) {
    FIELD(m_walkAnimMaxRate);
    FIELD(m_walkAnimMaxRateSpeed);
    FIELD(m_attackAnimRateScale);
}

namespace {

constexpr float kSnapReach = 1.3f;  // radii
constexpr int kGiantRays = 7;
constexpr float kFanAngle = 90;
constexpr float kTurnRate = 150;
constexpr float kTurnEaseAngle = 15;
constexpr float kArrivalDistance = 0.1f;
constexpr float kSlowingDistance = 0.5f;
constexpr float kGiantTolerance = 4;
constexpr float kMaxSpeedPerDistance = 10;
constexpr float kStandingSpeed = 0.01f;
constexpr float kStunnedWalkRate = 3;

// Turns the body's up axis onto the normal: straight up gives 0, a normal along +x gives -90
// degrees, and straight down gives half a turn.
Quaternion RotationFromNormal(Vector3 normal) { return Euler(0, 0, std::atan2(-normal.x, normal.y) * kRadToDeg); }

}  // namespace

void CrabMovementControl::Start() {
    MovementControl::Start();
    // InitGroundState places the body by this radius, so it must be known first.
    RefreshCollisionRadius();
    m_isGiant = static_cast<bool>(GetComponent<AIGiantCrab>());
    InitGroundState();
}

// Must be called again whenever the sphere or the scale changes, because snapping and falling work
// from these stored values.
void CrabMovementControl::RefreshCollisionRadius() {
    m_scale = m_transform->LocalScale().x;
    m_radius = GetComponent<SphereCollider>()->Radius() * m_scale;
    m_snapRadius = kSnapReach * m_radius;
}

// Picks the nearer surface as the crab's home side: with a floor 4 below and a ceiling 3 above it
// hangs. At equal distances the floor wins, and with neither in sight the crab keeps its position
// and stands upright.
void CrabMovementControl::InitGroundState() {
    Vector3 position = m_groundPos = m_transform->Position();
    const auto below = Physics::Raycast(position, kDown, kInfinity, GameLogic::layerBitDefault, QueryTriggers::Ignore);
    const auto above = Physics::Raycast(position, kUp, kInfinity, GameLogic::layerBitDefault, QueryTriggers::Ignore);
    Vector3 normal = kUp;
    if (above && (!below || above->distance < below->distance)) {
        m_groundState = GroundState::ceiling;
        position.y = above->point.y - m_radius;
        normal = above->normal;
    } else if (below) {
        m_groundState = GroundState::floor;
        position.y = below->point.y + m_radius;
        normal = below->normal;
    }
    m_desiredRot = RotationFromNormal(normal);
    m_transform->SetPositionAndRotation(position, m_desiredRot);
}

// Returns the nearest hit of the fan, or nothing if every ray misses. For the ceiling the same fan
// is mirrored upwards.
std::optional<RaycastHit> CrabMovementControl::MultiRaycast(Vector3 position, bool floor, int numRays, float angleRange,
                                                            float dist, int layerMask) {
    if (numRays == 1) return Physics::Raycast(position, floor ? kDown : kUp, dist, layerMask, QueryTriggers::Ignore);

    std::optional<RaycastHit> nearest;
    for (int ray = 0; ray < numRays; ++ray) {
        const float angle = (ray * angleRange / numRays - angleRange / 2) * kDegToRad;
        const Vector3 direction(std::sin(angle), floor ? -std::cos(angle) : std::cos(angle), 0);
        const auto hit = Physics::Raycast(position, direction, dist, layerMask, QueryTriggers::Ignore);
        if (hit && (!nearest || hit->distance < nearest->distance)) nearest = hit;
    }
    if (nearest) m_groundPos = nearest->point;
    return nearest;
}

void CrabMovementControl::SnapToRayHit(const RaycastHit& hit, bool snapRot) {
    Vector3 position = m_rigidbody->Position();
    if (m_isGiant) {
        // Keeps the direction from the hit point and corrects only the distance, so a large body
        // can roll over edges: with radius 5, a body 6 away moves 1 closer along that line.
        position = hit.point + Normalized(position - hit.point) * m_radius;
    } else {
        // A small crab is moved only vertically, which leaves its x to the walk.
        position.y = hit.point.y + (hit.normal.y > 0 ? m_radius : -m_radius);
    }
    m_rigidbody->SetPosition(position);
    // The slope is stored as a goal, and TurnToSlope works towards it unless the caller asks for
    // an instant turn.
    m_desiredRot = RotationFromNormal(hit.normal);
    if (snapRot) m_rigidbody->SetRotation(m_desiredRot);
}

void CrabMovementControl::Update() {
    // In a vortex the crab must be free to leave the ground, so snapping stops.
    if (!App::paused() && !m_vortexStunned && Time::Delta() != 0) UpdateGroundState();
}

void CrabMovementControl::UpdateGroundState() {
    // Without a hit or a contact the goal is the present rotation, so the crab doesn't turn in the
    // air.
    m_desiredRot = m_rigidbody->Rotation();
    const bool hangs = m_groundState == GroundState::ceiling;
    // A hanging crab is probed twice as far, 2.6 radii instead of 1.3, before it lets go.
    const auto hit = MultiRaycast(m_rigidbody->Position(), !hangs, m_isGiant ? kGiantRays : 1, kFanAngle,
                                  hangs ? 2 * m_snapRadius : m_snapRadius, GameLogic::layerBitDefault);
    if (hit) {
        SnapToRayHit(*hit, false);
        // Also ends a fall. A falling crab is probed downwards, so one that lost the ceiling lands
        // on the floor and stays a floor crab.
        if (!hangs) m_groundState = GroundState::floor;
    } else if (IsInFall()) {
        m_rigidbody->AddForce(Physics::kGravity, ForceMode::Acceleration);
    } else {
        // The first miss only changes the state; the pull begins with the next Update.
        m_groundState = GroundState::fall;
    }
    // A slope reported by a contact outranks the ray's. It is used up here, so it lasts one Update
    // unless contacts keep renewing it.
    if (std::exchange(m_gotCollisionSlope, false)) m_desiredRot = RotationFromNormal(m_collisionSlopeNormal);
    TurnToSlope();
}

void CrabMovementControl::TurnToSlope() {
    const Quaternion rotation = m_rigidbody->Rotation();
    // Eases in over the last 15 degrees: a gap of 3 degrees turns at a fifth of the rate, 30
    // degrees a second.
    float rate = kTurnRate * Clamp01(Angle(rotation, m_desiredRot) / kTurnEaseAngle);
    // Below speed 1 the giant turns more slowly, and at rest not at all.
    if (m_isGiant) rate *= Clamp01(Magnitude(m_rigidbody->Velocity()));
    if (rate > 0) m_rigidbody->SetRotation(RotateTowards(rotation, m_desiredRot, rate * Time::Delta()));
}

void CrabMovementControl::SetCollisionSlopeNormal(Vector3 normal) {
    m_collisionSlopeNormal = normal;
    m_gotCollisionSlope = true;
}

// Adopts the slope underfoot if it can be walked on; returns true if something too steep stands in
// the way.
bool CrabMovementControl::FollowContact(const Collision& collision, float maxSlopeDot, bool walksRight) {
    if (collision.gameObject->Layer() != GameLogic::layerIndexDefault || IsInFall()) return false;
    // Flips the test for a hanging crab, whose ground normals point down.
    const float upwards = m_groundState == GroundState::ceiling ? -1 : 1;
    bool steep = false;
    bool facing = false;
    Vector3 normals{};
    for (const ContactPoint& contact : collision.contacts) {
        // One steep contact is enough to reject the whole set. With a limit of 20 degrees, or
        // 0.94, a slope of 30 degrees has 0.87 and is too steep.
        steep |= contact.normal.y * upwards < maxSlopeDot;
        // A surface ahead has a normal that points back at the crab, so against the walking
        // direction.
        facing |= (contact.normal.x < 0) == walksRight;
        normals += contact.normal;
    }
    if (!steep) SetCollisionSlopeNormal(Normalized(normals));
    return steep && facing;
}

// Sets the velocity for the moment only, so a walking crab must call it each frame. In a fall or
// with a kinematic body it does nothing and reports no arrival.
void CrabMovementControl::MoveTowardsPointX(float destX) {
    m_atTargetPoint = false;
    if (IsInFall() || m_rigidbody->IsKinematic()) return;

    float from = m_transform->Position().x;
    // On a slope the giant's contact point lies to one side of its centre; whichever is nearer the
    // goal counts.
    if (std::abs(m_groundPos.x - destX) < std::abs(from - destX)) from = m_groundPos.x;
    const float distance = std::abs(from - destX);
    const float tolerance = m_isGiant ? kGiantTolerance * m_scale : 1;
    const float arrival = tolerance * kArrivalDistance;
    const float slowing = tolerance * kSlowingDistance;

    float speed = from < destX ? m_movementSpeed : -m_movementSpeed;
    if (distance < slowing) {
        // Slows down near the goal: a small crab 0.25 away, with slowing from 0.5, goes at half
        // speed.
        speed *= std::max(arrival, distance / slowing);
        m_atTargetPoint = distance < arrival;
    }
    // Limits the speed to ten times the distance, so that a fast crab doesn't shoot past a near
    // goal: at 0.05 away it does at most 0.5.
    speed = Clamp(speed, -kMaxSpeedPerDistance * distance, kMaxSpeedPerDistance * distance);
    // An upside-down body has its right axis pointing left, so the sign must turn for the crab to
    // reach the same x.
    if (m_groundState == GroundState::ceiling) speed = -speed;
    m_rigidbody->SetVelocity(Normalized(m_transform->Right()) * speed);
}

void CrabMovementControl::MoveTowardsPoint(Vector3 targetPoint, bool snapVelocity, bool reverse) {
    MovementControl::MoveTowardsPoint(targetPoint, snapVelocity, reverse);
    if (m_vortexStunned) m_rigidbody->SetVelocity(m_setMovementVelocity);
}

void CrabAnimControl::Start() {
    AnimControl::Start();
    m_ai = GetComponent<AI>();
    m_isGiant = static_cast<bool>(GetComponent<AIGiantCrab>());
}

void CrabAnimControl::UpdateWalkAnim(float vx) {
    // A rate of 0 freezes the giant's legs in mid-step instead of choosing a side for a speed near
    // 0.
    if (m_isGiant && std::abs(vx) < kStandingSpeed) return SetLocalRateScale(0);

    const Handle<Transform> transform = GetTransform();
    // The clip is chosen from the crab's own view: upright and moving left plays the left walk,
    // but hanging and moving left plays the right one.
    if ((vx < 0) == (transform->Up().y > 0)) {
        PlayWalkLeft();
    } else {
        PlayWalkRight();
    }
    // Larger crabs take longer strides, so the speed for the full rate grows with the scale;
    // faster movement doesn't raise the rate further.
    const float pace = Clamp01(std::abs(vx) / (m_walkAnimMaxRateSpeed * transform->LocalScale().x));
    const bool stunned = m_ai && m_ai->state() == AI::State::laserStunned;
    // A laser-stunned crab paddles at a fixed rate, however little it moves.
    SetLocalRateScale(stunned ? kStunnedWalkRate : pace * m_walkAnimMaxRate);
}

// Picks the stagger by the clip started last, with custom3 as the fallback, and leads into the
// idle loop. It runs as idle, so the giant's walk update leaves it alone.
void CrabAnimControl::PlayVulnerable() {
    AnimID stagger = AnimID::custom3;
    if (m_startedAnim0 == AnimID::attack) stagger = AnimID::custom6;
    if (m_startedAnim0 == AnimID::custom1) stagger = AnimID::custom4;
    if (m_startedAnim0 == AnimID::custom2) stagger = AnimID::custom5;
    PlayTransitionToLoop(State::idle, stagger, AnimID::idle);
}

void CrabAnimControl::PlaySwipe(AnimID swipe) {
    PlaySimpleOneShot(State::attack, swipe);
    // Replaces whatever rate the walk left behind, which for a standing giant is 0.
    SetLocalRateScale(m_attackAnimRateScale);
}

void CrabAnimControl::PlayAttackOneTwo() {
    PlayAttack();
    SetLocalRateScale(m_attackAnimRateScale);
}

// Shows the finished collapse at once, for a crab that had already fallen before it was spawned
// again.
void CrabAnimControl::PlayDieLastFrame() {
    PlaySimpleOneShot(State::die, AnimID::die);
    SnapToLastFrame();
}
