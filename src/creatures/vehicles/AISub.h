/*
 * Drives a submarine enemy and its alien variant, and lets either face one way while it travels
 * another. AISub holds the timers, lights and target handles for its wander and chase, and a
 * SubMovementControl whose turn requests can be redirected at a target. Firing goes through the
 * virtual CheckFireTorpedo and FireTorpedo, so AIAlienSub can swap the projectile and keep the
 * rest. The chase state is private; a derived class has the muzzle, the torpedo speed, CountShot
 * and Play to build a shot from.
 */
#pragma once

#include "app/sound/SoundEffect.h"
#include "creatures/ai/AI.h"
#include "creatures/ai/MovementControl.h"
#include "creatures/hazards/ShotStats.h"
#include "engine/core/Color.h"
#include "foundation/Prelude.h"
#include "run/eating/DeathCause.h"

namespace engine {
class RigidBody;
}
namespace Tarvo {
class RendererMaterialAccessor;
}
class BulletSpawner;
class KillAccumulator;

/// Lets a submarine keep its nose on the shark while it moves elsewhere.
class SubMovementControl : public MovementControl {
public:
    // With the flag set, the caller's direction is dropped and the stored one goes to the base
    // class, while snap passes through untouched. A request to face left while m_aimingDirection
    // is kRight still turns the nose right.
    void RotateToPointInDirection(Vector3 direction, bool snap) override {
        MovementControl::RotateToPointInDirection(m_useAimingDirection ? m_aimingDirection : direction, snap);
    }

    Vector3 m_aimingDirection = kRight;
    // Off by default, so until it is set this behaves as a plain MovementControl. Give
    // m_aimingDirection its value before switching this on.
    bool m_useAimingDirection = false;

    REGISTERED(SubMovementControl, MovementControl);
};

/// A small submarine. It patrols round its home, chases a shark that it sees for one burst of torpedoes, and blows up
/// when it is rammed at speed.
class AISub : public AI {
public:
    static constexpr float m_lightMinBrightness = 0.1f;
    static constexpr float m_lightBrightnessBlendRate = 2;

    void Tick() override;
    // The accumulator is ignored; a self-destruct goes straight to BlowUp with its gib flag on.
    void OnSelfDestruct(Ref<KillAccumulator>) { BlowUp(true); }
    /// Acts once.
    void BlowUp(bool showGib);
    // Edits the caller's vector in place and, being static, needs no submarine.
    static void ClampToWaterLine(Vector3& pos);

    int m_pointsForKilling = 0;
    DeathCause m_deathCause = DeathCause::BlownUp;

protected:
    bool HasOwnTick() const override { return true; }
    void Start() override;
    void OnDestroy() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionStay(const Collision& collision) override;
    virtual void CheckFireTorpedo();
    virtual void FireTorpedo(Vector3 pointDir);
    void CountShot();
    void Play(SoundEffect sound) const;

    Handle<Transform> m_muzzlePoint;
    float m_torpedoSpeed = 25;

private:
    struct Light {
        Ref<Tarvo::RendererMaterialAccessor> material;
        Color baseColor;
        float brightness;
        float destBrightness;
    };

    void FindLights();
    void UpdateLights();
    void StartWander();
    void PickPatrolPoint();
    void UpdateWander();
    bool SeesPlayer() const;
    void StartChase();
    void UpdateChase();
    void OnRammed(const Collision& collision);
    void AwardEventPoints() const;

    Handle<GameObject> m_destroyedPrefab;
    Handle<GameObject> m_torpedoPrefab;
    int m_healthForKilling = 0;
    int m_dazGarbageAmount = 0;  // event points
    float m_movementSpeed = 10;
    float m_wanderRange = 30;
    float m_seePlayerFarRange = 20;
    float m_seePlayerFarAngle = 45;
    float m_seePlayerNearRange = 10;
    float m_playerFollowDistance = 10;
    float m_chaseTimeout = 10;
    float m_chaseLockTime = 3;
    float m_rateOfFire = 1.5f;
    int m_shotBurstSize = 3;
    float m_shootPlayerAngle = 10;
    float m_torpedoDamage = 30;
    float m_veryCloseDisntance = 0.001f;

    Handle<Transform> m_transform;
    Handle<SubMovementControl> m_movementControl;
    Handle<Transform> m_damagePoint;
    Handle<GameObject> m_targetObj;
    Handle<RigidBody> m_cachedTargetRigidbody;
    std::vector<Light> m_lights;
    Vector3 m_homePos{};
    Vector3 m_targetPos{};
    float m_stateTime = 0;
    float m_seePlayerFarDot = 0;
    float m_shootPlayerDot = 0;
    float m_fireWaitTimer = 0;
    float m_fireWaitTime = 1;
    float m_noChaseTimer = 0;
    int m_numBurstShotsFired = 0;
    bool m_isBlowingUp = false;

    REGISTERED(AISub, AI);
};

/// Shoots laser bolts that suit the player's shark, and blows up at its touch.
class AIAlienSub : public AISub {
private:
    // Replaces AISub::Start through virtual dispatch, so the base setup runs only if this body
    // calls it. The same holds for OnCollisionEnter below, while OnCollisionStay is inherited as
    // it is.
    void Start() override;
    void FireTorpedo(Vector3 pointDir) override;
    void OnCollisionEnter(const Collision& collision) override;

    Handle<BulletSpawner> m_bulletSpawner;
    ShotStats m_shotStatsReef;
    ShotStats m_shotStatsMako;
    ShotStats m_shotStatsHammerhead;
    ShotStats m_shotStatsTiger;
    ShotStats m_shotStatsGreatWhite;
    ShotStats m_shotStatsMegalodon;

    ShotStats m_shotStats;

    REGISTERED(AIAlienSub, AISub);
};
