#pragma once

#include "creatures/ai/AI.h"
#include "foundation/Prelude.h"

namespace engine {
class RigidBody;
}
namespace WanderingFlyer {
struct Wander;
}

/// The pilot of a helicopter, and the part of it that the shark eats. It brings its helicopter along as a child and
/// flies a wandering figure round a centre that follows the shark, slides away and up when the shark leaps near, and
/// blows the helicopter up when it is eaten. A toy pilot flies a remote-controlled one, with quicker, smaller moves.
class AIHelicopterPilot : public AI {
public:
    void Tick() override;
    void OnBitten(Handle<Eater> eater, Ref<KillAccumulator> killAccumulator) override;
    void OnLaserStun(float stunTime) override;
    void OnVortexStun() override;
    bool CanBeLaserStunned() override { return IsFit(); }
    bool CanBeVortexStunned() override { return IsFit(); }
    bool CanBeLured() override { return false; }
    /// The death: the helicopter explodes, and the kill is reported. Only the first call counts.
    void Destroy();

    Handle<GameObject> heliObject() const { return m_heliObject; }
    bool dying() const { return m_dying; }
    Vector3 evadeDelta() const { return m_evadeDelta; }
    bool laserStunned() const { return m_laserStunned; }
    bool vortexStunned() const { return m_vortexStunned; }

    Handle<GameObject> m_heliPrefab;
    float m_wanderRangeX = 20;     // full width of the wander
    float m_bobbingRangeY = 5;     // full height of the wander
    float m_wanderRotSpeedX = 40;  // degrees of phase a second
    float m_wanderRotSpeedY = 73;
    float m_chaseSpeed = 100;
    float m_evadeRadius = 15;
    float m_evadeStrengh = 5;
    bool m_isRCPilot = false;
    // Kept for the templates; nothing reads them.
    float m_minHeightAboveWater = 3;
    float m_bossCamDist = 30;

private:
    bool HasOwnTick() const override { return true; }
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void UpdateLaserStun();
    void UpdateMovement();
    WanderingFlyer::Wander TheWander();
    void UpdateAttitude(float vx);
    bool IsFit() const { return !m_dying && !m_laserStunned && !m_vortexStunned; }

    Handle<GameObject> m_heliObject;
    Handle<RigidBody> m_rigidbody;
    bool m_dying = false;
    bool m_laserStunned = false;
    float m_laserStunTime = 0;
    bool m_vortexStunned = false;
    float m_vortexStunTime = 0;
    float m_wanderCentreX = 0;
    float m_wanderCentreY = 0;
    float m_wanderRadiusX = 0;
    float m_wanderRadiusY = 0;
    float m_wanderPhaseX = 0;  // degrees in [0, 360)
    float m_wanderPhaseY = 0;
    bool m_firstTime = true;
    Vector3 m_evadeDelta{0};

    REGISTERED(AIHelicopterPilot, AI);
};
