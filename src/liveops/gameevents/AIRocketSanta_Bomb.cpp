/*
 * Drives a falling bomb by its own forces and decides when it fades. Start holds the body
 * kinematic, and the first unpaused Update releases it. Each Update then adds scaled gravity, lift
 * and water drag as one acceleration, with depth measured down from y = 0.
 */
#include "liveops/gameevents/AIRocketSanta_Bomb.h"

#include "app/boot/App.h"
#include "engine/core/Register.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "run/effects/AutoDeleter.h"
#include "run/effects/ParticleID.h"
#include "run/effects/ParticleManager.h"
#include "run/kills/KillFeedback.h"
#include "run/state/GameLogic.h"

REGISTER(AIRocketSanta_Bomb) {
    FIELD(m_gravityScale);
    FIELD(m_buoyancy);
    FIELD(m_buoyancyMaxDepth);
    FIELD(m_fadeOutDepth);
}

namespace {

constexpr float kBombLifeAboveDepth = 5;  // seconds

}  // namespace

void AIRocketSanta_Bomb::Start() {
    m_cachedRigidbody = GetComponent<RigidBody>();
    if (!m_cachedRigidbody) return;
    m_cachedRigidbody->SetUseGravity(false);
    m_cachedRigidbody->SetIsKinematic(true);
}

void AIRocketSanta_Bomb::Update() {
    if (App::paused() || !m_cachedRigidbody) return;
    const Vector3 position = GetTransform()->Position();
    const float depth = std::max(-position.y, 0.0f);
    m_cachedRigidbody->SetUseGravity(true);
    m_cachedRigidbody->SetIsKinematic(false);

    float lift = Physics::kGravity.y * m_gravityScale;
    // At depth 3 the default buoyancy adds 20 * 3 = 60 upward; from depth 20 down it stays at 400.
    if (depth > 0) lift += m_buoyancy * std::min(depth, m_buoyancyMaxDepth);
    // The depth is tested first, so the flag is not used up in the air and the splash comes once,
    // on entering the water.
    if (depth > 0 && !std::exchange(m_doneFallSplash, true)) {
        const Vector3 surface(position.x, GameLogic::WaterHeight, position.z);
        ParticleManager::EmitBatchedParticle(ParticleID::splashMedium, surface);
        KillFeedback::PlayAt(SoundEffect::sfx_water_splash_01, surface);
    }
    if (depth > m_fadeOutDepth) FadeOut();
    // Time spent deeper than the fade-out depth does not count towards the limit.
    if (depth < m_fadeOutDepth) {
        m_killTimer += Time::Delta();
        if (m_killTimer >= kBombLifeAboveDepth) FadeOut();
    }
    const Vector3 velocity = m_cachedRigidbody->Velocity();
    // Drag points against the motion and grows with the square of the speed: 4 units a second
    // gives 16.
    const Vector3 drag = depth > 0 ? -Normalized(velocity) * Dot(velocity, velocity) : kZero3;
    m_cachedRigidbody->AddForce(
        {Physics::kGravity.x * m_gravityScale + drag.x, lift + drag.y, Physics::kGravity.z * m_gravityScale + drag.z},
        ForceMode::Acceleration);
}

void AIRocketSanta_Bomb::FadeOut() {
    // Update may ask for this on many frames, so a deleter already running is left alone. Without
    // one nothing happens.
    if (const Handle<AutoDeleter> deleter = GetComponent<AutoDeleter>(); deleter && !deleter->Enabled()) {
        deleter->SetEnabled(true);
    }
}
