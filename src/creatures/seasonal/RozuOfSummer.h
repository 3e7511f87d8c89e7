#pragma once

#include "creatures/ai/AI.h"
#include "creatures/ai/MovementControl.h"
#include "run/eating/Edible.h"

namespace engine {
class AudioSource;
class RigidBody;
}  // namespace engine

class RozuOfSummerMovementControl;

/// The Rozu of Summer: a summer creature that bobs at the surface and patrols a stretch of it. It turns to the shark
/// when the shark comes near the surface, rises at it and bites, shouts now and then, and can be eaten only from above
/// (or by a mega shark, or through the vortex).
class AIRozuOfSummer : public AI {
public:
    void Tick() override;
    void OnBitten(Handle<Eater> eater, Ref<KillAccumulator> killAccumulator) override;
    void OnFailedBite(Handle<Eater> eater, bool showNeedBiggerSharkHud) override;
    void OnLaserStun(float stunTime) override;
    void OnStunByHit(float stunTime) override;
    void OnVortexStun() override;
    bool CanBeLaserStunned() override { return IsFree(); }
    bool CanBeFrozen() override { return IsFree(); }
    bool CanBeVortexStunned() override { return IsFree(); }
    void OnFreeze(float freezeTime) override;
    bool CanBeLured() override { return false; }
    void OnMedusaStun(float stunTime) override;
    void OnSelfDestruct(Ref<KillAccumulator> killAccumulator);

    bool wanderDirRight() const { return m_wanderDirRight; }
    bool dying() const { return m_dying; }

    float m_wanderRangeX = 20;
    float m_movementSpeed = 5;
    float m_playerAttackDamage = 20;
    float m_joltSpeed = 10;
    float m_chaseDistNear = 2;
    float m_chaseDistFar = 15;
    float m_chaseDepthMax = 2;
    float m_yehawIntervalLow = 1;  // seconds between shouts
    float m_yehawIntervalHigh = 3;

protected:
    bool HasOwnTick() const override { return true; }

private:
    void Start() override;
    void FixedUpdate() override;
    void OnTriggerStay(Handle<Collider> other) override;
    void OnCollisionEnter(const Collision& collision) override;

    bool IsFree() const { return !m_dying && !m_laserStunned && !m_frozen && !m_vortexStunned; }
    bool IsHeld() const { return m_laserStunned || m_frozen || m_medusaStunned; }
    void Shout();
    void WearOffStuns();
    void Bite();
    void TryStartBite();
    void Patrol();

    Handle<Transform> m_transform;
    Handle<RigidBody> m_rigidbody;
    Handle<RozuOfSummerMovementControl> m_movementControl;
    float m_wanderPointLeft = 0;
    float m_wanderPointRight = 0;
    bool m_wanderDirRight = false;
    float m_biteRadius = 0;
    bool m_dying = false;
    bool m_laserStunned = false;
    float m_laserStunTime = 0;
    bool m_frozen = false;
    bool m_medusaStunned = false;
    float m_frozenTime = 0;
    bool m_vortexStunned = false;
    float m_vortexStunTime = 0;
    Handle<AnimControl> m_animControl;
    Handle<GameObject> m_solidCollisionObj;
    Handle<GameObject> m_mouthCollisionObj;
    bool m_mouthTouchingPlayer = false;
    float m_yehawTimer = 0;
    Handle<AudioSource> m_yeehawAudio;

    REGISTERED(AIRozuOfSummer, AI);
};

/// The Rozu of Summer's edible side: it can be bitten only from above.
class RozuOfSummerEdible : public Edible {
public:
    static constexpr float kAboveToBite = 1;  // units of the shark's mouth over it

    bool CanBeBitten() override;
    void OnFreeze(float freezeTime, bool noSound, bool killOnFreeze) override;

    Handle<GameObject> m_freezableObject;

protected:
    void OnReachedMouth() override { Edible::OnReachedMouth(); }

    REGISTERED(RozuOfSummerEdible, Edible);
};

/// Floats the Rozu of Summer on the waves: gravity, buoyancy below the surface, a bobbing of the water line, drag in
/// air and water, and a driving force along the surface.
class RozuOfSummerMovementControl : public MovementControl {
public:
    /// Steers along x at the surface, and turns the body towards the shark's height.
    void MoveTowardsVelocityX(float velocityX);
    void ApplyUpdate() override;

    float extraHeight() const { return m_extraHeight; }
    void SetExtraHeight(float height) { m_extraHeight = height; }

    float m_gravityScale = 0.5f;
    float m_buoyancyMaxDepth = 2;
    float m_buoyancy = 50;
    float m_bobbingRate = 263;  // degrees a second
    float m_bobbingRange = 0.6f;
    float m_maxDrivingForce = 10;
    float m_slowRange = 1;
    float m_dragAir = 0;
    float m_dragWater = 0.1f;
    float m_aboveWaterLimit = 0;

private:
    void Update() override;
    void UpdatePhysics();

    float m_bobbingPhase = 0;
    Vector3 m_drivingForce{};
    float m_yaw = 0;    // degrees
    float m_pitch = 0;  // degrees
    float m_extraHeight = 0;

    REGISTERED(RozuOfSummerMovementControl, MovementControl);
};
