#pragma once

#include "foundation/Prelude.h"

namespace engine {
class ConstantForce;
class RigidBody;
class SphereCollider;
}  // namespace engine

/// A floating ball that the shark can juggle: touches that follow each other, none sooner than the lock time, pay
/// health and a coin each, and the first long juggle of a run a gem.
class Football : public Component {
public:
    void KeepyUppyStart();
    void KeepyUppyReset();
    void KeepyUppyScore();
    void UpdateKeepyUppy();
    void UpdatePhysics();

    float m_dragAboveWater = 1;
    float m_dragBelowWater = 2;
    float m_buoyancyScale = 10;
    float m_maxBossCameraDistanceFromPlayer = 0;
    int m_coinsForJuggling = 1;
    float m_healthForJuggling = 2;
    int m_gemsForLongJuggle = 1;
    int m_numLongJuggleHits = 5;
    float m_juggleMinTime = 0.5f;  // seconds

    Handle<Transform> m_transform;
    Handle<RigidBody> m_rigidbody;
    Handle<ConstantForce> m_constantForce;
    float m_radius = 0.5f;
    bool m_keepyUppyActive = false;
    int m_numKeepyUppyHits = 0;
    float m_lockTimer = 0;

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionStay(const Collision& collision) override;

    REGISTERED(Football, Component);
};

/// A ball that bounces off everything but the shark, which only makes it clang. It takes no hits in its first second.
class Football_Evil : public Component {
public:
    void UpdatePhysics();
    Routine EnableRigidBody();

    float m_dragAboveWater = 1;
    float m_dragBelowWater = 2;
    float m_buoyancyScale = 10;
    float m_maxBossCameraDistanceFromPlayer = 0;

    Handle<Transform> m_transform;
    Handle<RigidBody> m_rigidbody;
    Handle<ConstantForce> m_constantForce;
    Handle<SphereCollider> m_collider;
    float m_radius = 0.5f;

private:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const Collision& collision) override;

    REGISTERED(Football_Evil, Component);
};
