/*
 * Declares a barrel with two ways to go off: `Ignite` starts a fuse that ends in `Explode`, and
 * `Explode` can be called directly to skip the fuse.
 */
#pragma once

#include "foundation/Prelude.h"

namespace engine {
class CapsuleCollider;
class ParticleSystem;
}  // namespace engine
class MineExplosion;

/// Leaks a cloud that hurts the shark. Fire makes it blow up a moment later, for points.
class ToxicBarrel : public Component {
public:
    CLASS_ENUM(EState, Idle, Ignited);

    void Ignite();
    /// Acts once.
    void Explode(bool damagePlayer, bool killEdibles);

private:
    void Start() override;
    void Update() override;
    bool CloudTouchesShark() const;

    float m_damagePerSecond = 1;
    Handle<ParticleSystem> m_particleSystemPrefab;
    // Added around the shark's body when the cloud is tested; larger values poison from further
    // away.
    float m_particleHitDistance = 0.2f;
    // Seconds from `Ignite` to the explosion.
    float m_maxIgnitedTime = 0.3f;
    Handle<GameObject> m_debrisPrefab;
    Handle<MineExplosion> m_mineExplosionPrefab;
    Handle<ParticleSystem> m_igniteParticleSystemPrefab;
    int m_numDebris = 8;
    float m_debrisSpeedMin = 2;
    float m_debrisSpeedMax = 8;
    float m_debrisRotSpeedMin = 40;
    float m_debrisRotSpeedMax = 80;
    // Of the debris pieces, how many trail bubbles. With the defaults, 4 of the 8 do.
    int m_maxDebrisBubbleTrails = 4;
    float m_debrisExtraScale = 1;
    int m_pointsForBlowingUp = 500;
    Handle<GameObject> m_worldObjectRelated;  // not read

    EState m_state = EState::Idle;
    Handle<ParticleSystem> m_cachedParticleSystem;
    Handle<CapsuleCollider> m_cachedPlayerCapsuleCollider;
    float m_ignitedTime = 0;
    // Separate from the state, because a barrel can blow up while still idle.
    bool m_exploded = false;

    REGISTERED(ToxicBarrel, Component);
};
