#pragma once

#include "creatures/ai/AICollisionBasedEntity.h"
#include "run/player/Player.h"

class AnimControl;
class BulletSpawner;
class MovementControl;

/// A fighter plane that hunts the shark over the sea. It climbs away to line up behind and above it, dives in on its
/// tail, fires whenever its nose points at the shark, and pulls away again once it is close or has hit. Its propeller
/// hurts the shark at the touch. It cannot see a cloaked shark, and chases a ghost off to the left instead.
class DogfightAI : public AICollisionBasedEntity {
public:
    CLASS_ENUM(EState, Chase, PrepareChase);

    void Tick() override;
    /// The plane's own attack hit: it pulls away a moment later.
    void BitTarget();

    EState state() const { return m_currentState; }
    Vector3 desiredPos() const { return m_desiredPos; }
    Vector3 desiredDirection() const { return m_desiredDirection; }

    EState m_currentState = EState::PrepareChase;
    float m_chaseDistance = 5;
    float m_turnResistance = 0.75f;
    float m_minAltitude = 10;
    float m_maxAltitude = 95;
    float m_speed = 10;
    float m_emergencyTurnResistance = 0.25f;
    float m_emergencyAltitude = 5;
    float m_bulletsPerSecond = 3;
    float m_bulletSpeed = 10;         // on top of the plane's own speed
    float m_bulletFireConeAngle = 5;  // degrees either side
    float m_endChaseDistance = 3;
    float m_endPrepareChaseDistance = 3;
    float m_fireAlignmentFactor = 0.9f;  // least cosine between the heading and the line to the target
    float m_propellerDamage = 10;
    float m_prepareChaseExtraDistance = 20;
    float m_prepareChaseExtraHeight = 20;
    Handle<MovementControl> m_movementControl;
    Handle<Transform> m_bulletSpawnPoint;
    Handle<Collider> m_propellerDamageCollider;
    Tarvo::Player::DamageBlood m_propellerBlood = Tarvo::Player::DamageBlood::small;
    Vector3 m_forwardDirection{0, 0, 1};  // the model's nose
    bool m_rotateToVelocity = true;
    Handle<AnimControl> m_animControl;
    Handle<BulletSpawner> m_bulletSpawner;

protected:
    bool HasOwnTick() const override { return true; }

private:
    void Start() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const Collision& collision) override;
    void ChangeState(float distance, bool sharkAlive);
    void Turn(Vector3 heading);
    void Fire();
    Routine PlayShot();
    Routine PullAway();

    Vector3 m_chaseDelta{0};
    Vector3 m_desiredPos{0};
    Vector3 m_desiredDirection{0};
    Vector3 m_desiredVelocity{0};
    Vector3 m_targetDelta{0};
    Vector3 m_dampedTargetMoveDirection{0};
    Vector3 m_prepareChaseOffset{0};
    float m_bulletFireCooldownDuration = 0;
    float m_bulletFireCooldownTime = 0;

    REGISTERED(DogfightAI, AICollisionBasedEntity);
};

/// A ship that flies straight on along its right axis.
class AIStarDestroyer : public AICollisionBasedEntity {
public:
    void Tick() override;

    float m_speed = 10;
    Handle<MovementControl> m_movementControl;

protected:
    bool HasOwnTick() const override { return true; }

private:
    float m_bulletFireCooldownDuration = 0;
    float m_bulletFireCooldownTime = 0;
    Vector3 m_desiredVelocity{0};
    Vector3 m_desiredPos{0};

    REGISTERED(AIStarDestroyer, AICollisionBasedEntity);
};
