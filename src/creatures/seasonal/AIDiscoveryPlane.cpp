/*
 * The plane moves along its own right axis, so its yaw alone decides where it goes. Every Tick
 * first looks ahead, then moves, and then either holds level flight or carries on a turn.
 * LookAhead starts a turn when its ray meets the world or another such plane; Turn swings the yaw
 * over time and flips m_flyingRight only when it ends.
 */
#include "creatures/seasonal/AIDiscoveryPlane.h"

#include <algorithm>

#include "app/boot/App.h"
#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"

REGISTER(AIDiscoveryPlane) {
    FIELD(m_speed);
    FIELD(m_distanceToTurnOver);
    FIELD(m_maxRotationTime);
    FIELD(m_timerToCheckCollision);
}

namespace {

constexpr float kTurnSweep = 195;  // degrees of yaw in a turn, which passes behind the play plane
constexpr float kBackAtPlane = 0.01f;

}  // namespace

void AIDiscoveryPlane::Start() {
    AICollisionBasedEntity::Start();
    m_transform = GetTransform();
    // The default of 10 becomes a ray of length 100, so small changes to this field have a large
    // effect.
    m_distanceToTurnOver *= m_distanceToTurnOver;
    // Half of the planes start out flying left; the yaw and the flag must change together, since
    // Tick derives the level rotation from the flag.
    if (Random::Value() < 0.5f) {
        m_transform->Rotate(kUp, 180);
        m_flyingRight = false;
    }
    m_hit.reset();
}

void AIDiscoveryPlane::Tick() {
    if (App::paused()) return;
    LookAhead();
    m_transform->Translate(kRight * m_speed * Time::Delta());
    if (!m_isRotating) {
        // Sets the exact yaw again whenever something, such as a knock, has tilted the plane.
        const Quaternion level = Euler(0, m_flyingRight ? 0.0f : 180.0f, 0);
        if (m_transform->Rotation() != level) m_transform->SetRotation(level);
        return;
    }
    Turn();
}

void AIDiscoveryPlane::Turn() {
    // Capped so that the yaw holds at the end of its sweep if the plane is not yet back at z = 0.
    m_rotationTime = std::min(m_rotationTime + Time::Delta(), m_maxRotationTime);
    const float sweep = kTurnSweep * (m_rotationTime / m_maxRotationTime);
    // Half way through the time the sweep is 97.5 degrees, which is a yaw of 97.5 for a plane that
    // flew right and 82.5 for one that flew left.
    const float yaw = m_flyingRight ? sweep : 180 - sweep;
    m_transform->SetRotation(Euler(0, yaw, 0));
    Vector3 position = m_transform->Position();
    bool ended = false;
    if (m_flyingRight && yaw >= kTurnSweep && position.z >= -kBackAtPlane) {
        // The sweep goes 15 degrees past a half turn, so the rotation is snapped to level flight,
        // and z to 0 so that small errors do not add up over many turns.
        m_transform->SetRotation(Euler(0, 180, 0));
        position.z = 0;
        ended = true;
    } else if (!m_flyingRight && yaw <= 180 - kTurnSweep && position.z <= kBackAtPlane) {
        m_transform->SetRotation(Euler(0, 0, 0));
        position.z = 0;
        ended = true;
    }
    m_transform->SetPosition(position);
    if (!ended) return;
    m_isRotating = false;
    m_flyingRight = !m_flyingRight;
}

void AIDiscoveryPlane::LookAhead() {
    m_currentTime += Time::Delta();
    // At most one ray per interval, and none during a turn, which would otherwise begin again from
    // the start.
    if (m_isRotating || m_currentTime <= m_timerToCheckCollision) return;
    m_currentTime = 0;
    m_hit = Physics::Raycast(m_transform->Position(), m_transform->Right(), m_distanceToTurnOver);
    if (!m_hit || !m_hit->collider) return;
    const Handle<GameObject> seen = m_hit->collider->GetGameObject();
    // Anything else in the way, the shark included, does not make the plane turn.
    if (!seen->CompareTag("WorldCollider") && !seen->CompareTag("DiscoveryPlane")) return;
    m_forwardDirection = m_transform->Right();
    m_desiredDirection = -m_forwardDirection;
    m_rotationTime = 0;
    m_isRotating = true;
}

void AIDiscoveryPlane::OnCollisionEnter(const Collision& collision) {
    if (!collision.gameObject || !collision.gameObject->CompareTag("Player")) return;
    if (const Handle<Tarvo::Player>& shark = GameLogic::player()) Destroy(shark->eater());
}
