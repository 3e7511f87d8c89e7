/*
 * Runs a bullet's short life, which ends through Destroy either by timer or at the first trigger
 * contact. Meanwhile a routine waits for the bullet to reach the surface and swaps its trail for
 * bubbles.
 */
#include "creatures/hazards/Bullet.h"

#include "engine/core/Register.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/physics/Collider.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"

REGISTER(Bullet) {
    FIELD(m_damageToDeal);
    FIELD(m_autoDestroyTime);
    FIELD(m_damageBlood);
    OPTIONAL_FIELD(m_trailRenderer);
    OPTIONAL_FIELD(m_underWaterBubblesPrefab);
}

void Bullet::Awake() { CallLater({this, &Bullet::Destroy}, m_autoDestroyTime); }

void Bullet::Start() { StartRoutine(WaitForTheSurface()); }

// The surface is taken as y = 0. A bullet that starts at or below it skips the wait and gets its
// bubbles straight away.
Routine Bullet::WaitForTheSurface() {
    while (GetTransform()->Position().y > 0) co_await NextFrame();
    DetachTrailRenderer();
    EnableUnderWaterBubbles();
}

void Bullet::OnTriggerEnter(Handle<Collider> other) {
    if (other->CompareTag("Player")) {
        if (const auto& shark = GameLogic::player()) {
            // Immunity turns the hit into a shield flash with no damage; the bullet ends either
            // way.
            if (shark->ProjectileImmunity()) {
                shark->FlashFireShield();
            } else {
                shark->OnAttackDamage(m_damageToDeal, GetGameObject(), m_damageBlood, true);
            }
        }
    }
    Destroy();
}

// Clearing the handle makes a second call harmless, as happens when a bullet that has dived is
// later destroyed.
void Bullet::DetachTrailRenderer() {
    if (!m_trailRenderer) return;
    m_trailRenderer->GetTransform()->SetParent(nullptr);
    ::Destroy(m_trailRenderer->GetGameObject(), m_trailRenderer->time);
    m_trailRenderer = nullptr;
}

void Bullet::EnableUnderWaterBubbles() {
    // At most one bubble effect exists for each bullet.
    if (!m_underWaterBubblesPrefab || m_underWaterBubblesInstance) return;
    const Handle<GameObject> bubbles =
        Instantiate(m_underWaterBubblesPrefab, GetTransform()->Position(), kIdentity, GetTransform());
    m_underWaterBubblesInstance = bubbles->GetComponent<ParticleSystem>();
}

// The trail and bubbles are unparented first, or they would vanish with the bullet. The bubbles
// stop emitting but stay for the longest particle lifetime, so those already out can finish.
void Bullet::Destroy() {
    DetachTrailRenderer();
    if (m_underWaterBubblesInstance) {
        m_underWaterBubblesInstance->Stop();
        m_underWaterBubblesInstance->GetTransform()->SetParent(nullptr);
        ::Destroy(m_underWaterBubblesInstance->GetGameObject(), m_underWaterBubblesInstance->startLifetime.max);
        m_underWaterBubblesInstance = nullptr;
    }
    ::Destroy(GetGameObject());
}
