/*
 * Keeps a couple idle until Eject detaches and throws them; from then on Tick applies gravity,
 * plus lift and drag below height 0.
 */
#include "creatures/ai/AILovers.h"

#include "app/boot/App.h"
#include "engine/animation/Animator.h"
#include "engine/core/Register.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"

REGISTER(AILovers) {
    FIELD(m_swimSpeed);
    FIELD(m_ejectSpeedX);
    FIELD(m_ejectSpeedY);
    FIELD(m_gravityScale);
    FIELD(m_buoyancyMaxDepth);
    FIELD(m_buoyancy);
}

void AILovers::Awake() {
    m_anim = GetComponentInChildren<Animator>();
    m_transform = GetTransform();
    m_rigidbody = GetComponent<RigidBody>();
}

void AILovers::Eject() {
    m_transform->SetParent(nullptr);
    m_rigidbody->SetIsKinematic(false);
    const Vector3 facing = m_transform->Right();
    // The facing scales the sideways throw but not the upward one: facing (1, 0, 0) gives (2, 7,
    // 0) with the defaults.
    m_rigidbody->SetVelocity({facing.x * m_ejectSpeedX, m_ejectSpeedY, facing.z * m_ejectSpeedX});
    m_loverState = LoversState::Panic;
    if (m_anim) m_anim->SetBool("IsPanic", true);
}

void AILovers::Tick() {
    if (App::paused() || m_loverState != LoversState::Panic) return;
    Vector3 acceleration = Physics::kGravity * m_gravityScale;
    if (const float depth = -m_transform->Position().y; depth > 0) {
        const Vector3 velocity = m_rigidbody->Velocity();
        // Lift stops growing at the maximum depth: 3 down still gives 20 * 2 = 40. Drag opposes
        // the motion and grows with the square of the speed.
        acceleration += kUp * m_buoyancy * std::min(depth, m_buoyancyMaxDepth) - velocity * Magnitude(velocity);
    }
    m_rigidbody->AddForce(acceleration, ForceMode::Acceleration);
}
