#pragma once

#include "foundation/Prelude.h"
#include "run/player/Player.h"

namespace engine {
class ParticleSystem;
class TrailRenderer;
}  // namespace engine

/// A plain bullet that a flying enemy fires at the shark. It hurts the shark on contact, ends at the first thing it
/// touches or after a short life, and leaves its trail behind for bubbles once it dives under the surface.
class Bullet : public Component {
public:
    void Destroy();
    void DetachTrailRenderer();
    void EnableUnderWaterBubbles();

    float m_damageToDeal = 1;
    float m_autoDestroyTime = 2;  // seconds
    Tarvo::Player::DamageBlood m_damageBlood = Tarvo::Player::DamageBlood::small;

private:
    void Awake() override;
    void Start() override;
    void OnTriggerEnter(Handle<Collider> other) override;
    Routine WaitForTheSurface();

    Handle<TrailRenderer> m_trailRenderer;
    Handle<GameObject> m_underWaterBubblesPrefab;
    Handle<ParticleSystem> m_underWaterBubblesInstance;

    REGISTERED(Bullet, Component);
};
