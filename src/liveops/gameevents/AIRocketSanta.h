#pragma once

#include "creatures/ai/AI.h"
#include "foundation/Prelude.h"

namespace engine {
class RigidBody;
}
namespace WanderingFlyer {
struct Wander;
}

/// Father Christmas gone bad, riding a rocket sleigh over the sea. He wanders from side to side above the shark,
/// follows it along the sea, slides up and away when it leaps near, and bombs it through his rocket. A bite ends him,
/// and the rocket blows up.
class AIRocketSanta : public AI {
public:
    static inline int m_santasInScene = 0;

    void Tick() override;
    void OnBitten(Handle<Eater> eater, Ref<KillAccumulator> killAccumulator) override;
    void OnLaserStun(float stunTime) override;
    void OnVortexStun() override;
    bool CanBeLaserStunned() override { return IsFit(); }
    bool CanBeVortexStunned() override { return IsFit(); }
    bool CanBeLandingStunned() override { return false; }

    Handle<GameObject> rocketObject() const { return m_rocketObject; }
    bool dying() const { return m_dying; }
    Vector3 evadeDelta() const { return m_evadeDelta; }
    float wanderCentreY() const { return m_wanderCentreY; }

    Handle<GameObject> m_rocketPrefab;
    float m_wanderRangeX = 20;
    float m_minHeightAboveWater = 3;
    float m_bobbingRangeY = 5;
    float m_wanderRotSpeedX = 40;  // degrees of phase a second
    float m_wanderRotSpeedY = 73;
    float m_bossCamDist = 30;  // kept for the templates; nothing reads it
    float m_chaseSpeed = 100;
    float m_evadeRadius = 15;
    float m_evadeStrengh = 5;

private:
    bool HasOwnTick() const override { return true; }
    void Start() override;
    void OnDestroy() override;
    bool IsFit() const { return !m_dying && !m_laserStunned && !m_vortexStunned; }
    void UpdateLaserStun();
    void UpdateMovement();
    WanderingFlyer::Wander TheWander();
    void UpdateAudio();

    Handle<Transform> m_transform;
    Handle<RigidBody> m_rigidbody;
    Handle<GameObject> m_rocketObject;
    bool m_dying = false;
    bool m_laserStunned = false;
    float m_laserStunTime = 0;
    bool m_vortexStunned = false;
    float m_vortexStunTime = 0;
    float m_wanderCentreX = 0;
    float m_wanderCentreY = 0;
    float m_wanderRadiusX = 0;
    float m_wanderRadiusY = 0;
    float m_wanderPhaseX = 0;  // degrees
    float m_wanderPhaseY = 0;
    bool m_firstTime = true;
    bool m_started = false;
    Vector3 m_evadeDelta{0};

    REGISTERED(AIRocketSanta, AI);
};
