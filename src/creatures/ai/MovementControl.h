#pragma once

#include "creatures/ai/AnimControl.h"

namespace engine {
class RigidBody;
}

class AI;
class SpawnedObject;

ENUM(AboveWaterMovement, free, fall, disallow);

/// Moves a creature by its rigid body. Each frame its owner names a point or a velocity; this works in acceleration,
/// currents, falling, bounces and jolts, turns the body the way it travels, and hands both velocities to the body in
/// the next physics step.
class MovementControl : public Component {
public:
    static constexpr float m_defaultMovementSpeed = 5;
    static constexpr float m_defaultSlowDistance = 0.5f;
    static constexpr float m_defaultBounceScale = 0.9f;
    static constexpr float NormalGravityScale = 3;
    static constexpr float FlightCeiling = 100;
    static constexpr float m_collReactBlendRate = 4;

    const Handle<AnimControl>& animControl() const { return m_animControl; }
    void SetAnimControl(const Handle<AnimControl>& control) { m_animControl = control; }
    float movementSpeed() const { return m_movementSpeed; }
    void SetMovementSpeed(float speed) { m_movementSpeed = speed; }
    float slowDistance() const { return m_slowDistance; }
    void SetSlowDistance(float distance) { m_slowDistance = distance; }
    bool smoothVelocityChange() const { return m_smoothVelocityChange; }
    void SetSmoothVelocityChange(bool smooth) { m_smoothVelocityChange = smooth; }
    float VeryCloseDist() const { return m_veryCloseDist; }
    void SetVeryCloseDist(float distance) { m_veryCloseDist = distance; }
    bool requestStartTurn() const { return m_requestStartTurn; }
    AnimControl::TurnType requestTurnType() const { return m_requestTurnType; }
    bool atTargetPoint() const { return m_atTargetPoint; }
    Vector3 waterCurrentVelocity() const { return m_waterCurrentVelocity; }

    /// With `reverse` the body travels tail first.
    virtual void MoveTowardsPoint(Vector3 targetPoint, bool snapVelocity = false, bool reverse = false);
    virtual void MoveTowardsVelocity(Vector3 desiredVelocity, bool snap = false, bool reverse = false);
    virtual void UpdateRotation(bool useFixVel, Vector3 fixVelocity, Vector3 velocity, bool reverse, bool snap);
    virtual void RotateToPointInDirection(Vector3 direction, bool snap);
    /// The two angles are degrees.
    virtual void CheckRequestTurnAnim(float speed, float desiredPitch, float remainingAngle);
    virtual void FixRotAtEndOfTurnAnim(Quaternion rotation);
    virtual void ApplyUpdate();
    virtual void CheckJoltCollision(const Collision& collision);

    void ApplyJolt(Vector3 velocity, float time);
    /// A message from a current. It lasts until the next physics step.
    void OnWaterCurrentVelocityDetected(Vector3 velocity);

    bool m_rotateToMovementDirection = true;
    bool m_alwaysFacingRight = false;
    bool m_rotateFlat = false;
    bool m_rotateLimitedAtLowSpeed = true;
    float m_rotBlendSpeed = 500;  // degrees a second
    AboveWaterMovement m_aboveWaterMovement = AboveWaterMovement::fall;
    bool m_breachLock = false;  // holds a body that has fallen back in under the surface
    float m_waterCurrentInfluence = 1;
    bool m_bounceOffCollision = true;
    bool m_collReactAffectRotation = true;
    float m_breachSpeedClampMargin = 3;
    float m_breachSpeedClampTop = 15;
    float m_breachSpeedClampSurface = 60;
    bool m_cheapMovementOffScreen = true;
    bool m_noPhysicsOffScreen = false;
    bool m_eatThroughObstructions = false;
    float m_movementSpeed = m_defaultMovementSpeed;
    float m_movementSpeedScaleModifier = 1;
    float m_movementSpeedScalerWolf = 0.5f;
    Vector3 m_setMovementVelocity{};
    Vector3 m_setAngularVelocity{};

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionStay(const Collision& collision) override;

    bool IsFalling() const;
    bool HoldUnderSurface(Vector3& target, Vector3 velocity);
    float LimitClimb(float upwardSpeed) const;

    Handle<Transform> m_transform;
    Handle<RigidBody> m_rigidbody;
    Handle<AnimControl> m_animControl;
    Handle<AI> m_ai;
    Handle<SpawnedObject> m_spawnedObject;
    float m_slowDistance = m_defaultSlowDistance;
    float m_veryCloseDist = 0.001f;
    AnimControl::TurnType m_requestTurnType = AnimControl::TurnType::horizontal;
    Vector3 m_waterCurrentVelocity{};
    Vector3 m_collReactVel{};
    float m_collReactBlend = 0;  // what is left of a bounce or a jolt
    bool m_requestStartTurn = false;
    bool m_atTargetPoint = false;
    bool m_smoothVelocityChange = false;
    bool m_canBreach = false;
    bool m_wasAboveWater = false;
    bool m_isBabyShark = false;
    bool canApplyUpdate = true;

private:
    bool MovesCheaply(Vector3 targetPoint);

    REGISTERED(MovementControl, Component);
};
