/*
 * Update adds up gravity, buoyancy, drag and an optional drive along x into one acceleration for
 * the rigid body, then sets the body's rotation outright from the yaw and a rolling sine. Bobbing
 * is not a force of its own: it shifts the water line that the depth is measured from, and the
 * buoyancy follows. Other code steers through SetYaw and SetDesiredSpeedX, whose values are picked
 * up on the next unpaused frame.
 */
#include "creatures/props/Floater.h"

#include "app/boot/App.h"
#include "engine/core/Register.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "foundation/utilities/Util.h"
#include "run/state/GameLogic.h"

REGISTER(Floater) {
    FIELD(m_spawnAtWaterLine);
    FIELD(m_gravityScale);
    FIELD(m_buoyancy);
    FIELD(m_buoyancyMaxDepth);
    FIELD(m_dragAir);
    FIELD(m_dragWater);
    FIELD(m_bobbingRate);
    FIELD(m_bobbingRange);
    FIELD(m_rollRate);
    FIELD(m_rollRange);
    FIELD(m_pivotOffsetY);
    FIELD(m_canMoveX);
    FIELD(m_drivingForceX);
    FIELD(m_lockX);
    FIELD(m_lockZ);
}

void Floater::Awake() {
    m_transform = GetTransform();
    m_rigidbody = GetComponent<RigidBody>();
    if (m_spawnAtWaterLine) Util::SetPosY(m_transform, GameLogic::WaterHeight + m_pivotOffsetY);
    // The random phase keeps floaters that appear together from bobbing in step.
    m_bobbingPhase = Util::RandAngleDegrees();
    // The freeze is added to the constraints already on the body, so those set elsewhere survive.
    if (m_lockX) m_rigidbody->SetConstraints(m_rigidbody->Constraints() | RigidBodyConstraints::FreezePositionX);
    if (m_lockZ) m_rigidbody->SetConstraints(m_rigidbody->Constraints() | RigidBodyConstraints::FreezePositionZ);
}

void Floater::Update() {
    if (App::paused()) return;
    m_bobbingPhase = Util::FixAngleDegrees(m_bobbingPhase + Time::Delta() * m_bobbingRate);
    const float bob = std::sin(m_bobbingPhase * kDegToRad) * m_bobbingRange;
    // Positive when the pivot is under the shifted water line; at zero or less only gravity and
    // the drive act.
    const float depth = GameLogic::WaterHeight + m_pivotOffsetY - m_transform->Position().y - bob;
    const Vector3 velocity = m_rigidbody->Velocity();

    Vector3 acceleration = Physics::kGravity * m_gravityScale;
    if (depth > 0) {
        // The lift grows with depth up to m_buoyancyMaxDepth: with 20 and 10, a depth of 3 gives
        // 60, and 10 or deeper gives 200.
        acceleration.y += m_buoyancy * std::min(depth, m_buoyancyMaxDepth);
        // No more drag than stops it, so that a hard knock cannot throw it back faster than it came.
        acceleration -= velocity * std::min(Magnitude(velocity), 0.5f / Time::FixedDelta());
    }
    // Full push until the speed is within 1 of the desired one, then less: with a force of 10 and
    // a desired speed of 5, a speed of 2 gets 10 and a speed of 4.5 gets 5. Going too fast brakes
    // in the same way.
    if (m_canMoveX) acceleration.x += m_drivingForceX * Clamp(m_desiredSpeedX - velocity.x, -1, 1);
    m_rigidbody->AddForce(acceleration, ForceMode::Acceleration);

    m_rollPhase = Util::FixAngleDegrees(m_rollPhase + Time::Delta() * m_rollRate);
    // This replaces the whole rotation, so a turn made in any other way than through m_yaw is lost
    // here.
    m_rigidbody->SetRotation(Euler(0, m_yaw, std::sin(m_rollPhase * kDegToRad) * m_rollRange));
}
