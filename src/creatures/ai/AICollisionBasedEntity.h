#pragma once

#include "creatures/ai/AIKillStrings.h"

namespace engine {
class ParticleSystem;
class RigidBody;
}  // namespace engine

class Edible;

/// A machine that is worn down by collisions. Each point of damage lights one more effect, and the point for which no
/// effect is left blows it up.
class AICollisionBasedEntity : public AIKillStrings {
public:
    void DealDamage(int damage, Handle<Eater> eater);
    void HandleDealDamage(int damage, Handle<GameObject> other);
    /// Blows it up, once.
    void Destroy(Handle<Eater> eater);
    void InstantiateExploder();

    bool isDestroyed = false;

protected:
    void Start() override;

    Handle<Collider> m_mainCollider;
    Handle<Edible> m_edible;
    std::vector<Handle<ParticleSystem>> m_damageParticles;
    Handle<GameObject> m_exploderPrefab;
    int m_deathLayerMask = 0;
    int m_nextDamageParticles = 0;
    Handle<Transform> m_bossCamTransform;
    Handle<RigidBody> m_cachedRigidbody;
    Handle<RigidBody> m_playerRigidbody;

    REGISTERED(AICollisionBasedEntity, AIKillStrings);
};
