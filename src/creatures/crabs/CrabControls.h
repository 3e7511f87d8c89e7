#pragma once

#include "creatures/ai/AnimControl.h"
#include "creatures/ai/MovementControl.h"
#include "engine/physics/Physics.h"
#include "foundation/Prelude.h"

class AI;

/// Keeps a crab on the floor or the ceiling, turns it to the slope, and walks it along its own right axis.
class CrabMovementControl : public MovementControl {
public:
    CLASS_ENUM(GroundState, floor, ceiling, fall);

    float radius() const { return m_radius; }
    GroundState groundState() const { return m_groundState; }
    bool IsInFall() const { return m_groundState == GroundState::fall; }

    void MoveTowardsPointX(float destX);
    void MoveTowardsPoint(Vector3 targetPoint, bool snapVelocity = false, bool reverse = false) override;
    void ApplyUpdate() override {}
    void SetCollisionSlopeNormal(Vector3 normal);
    /// Takes the slope from a contact with the ground, unless that is steep. True for a wall in the way of the walk.
    bool FollowContact(const Collision& collision, float maxSlopeDot, bool walksRight);
    void RefreshCollisionRadius();
    void OnVortexStun() { m_vortexStunned = true; }

private:
    void Start() override;
    void Update() override;
    void InitGroundState();
    void UpdateGroundState();
    void TurnToSlope();
    std::optional<RaycastHit> MultiRaycast(Vector3 position, bool floor, int numRays, float angleRange, float dist,
                                           int layerMask);
    void SnapToRayHit(const RaycastHit& hit, bool snapRot);

    float m_radius = 0;
    float m_snapRadius = 0;
    Quaternion m_desiredRot = kIdentity;
    GroundState m_groundState = GroundState::fall;
    bool m_gotCollisionSlope = false;
    Vector3 m_collisionSlopeNormal{};
    bool m_isGiant = false;
    Vector3 m_groundPos{};
    float m_scale = 1;
    bool m_vortexStunned = false;

    REGISTERED(CrabMovementControl, MovementControl);
};

/// Picks a crab's sideways walk by its direction and paces it by its speed. The giant also has swipes and a stagger.
class CrabAnimControl : public AnimControl {
public:
    void PlayWalkLeft() { PlaySwim(); }
    void PlayWalkRight() { PlaySimpleLoop(State::swim, AnimID::custom0); }
    void UpdateWalkAnim(float vx);
    void PlayVulnerable();
    void PlayAttackRightFast() { PlaySwipe(AnimID::custom1); }
    void PlayAttackLeftSlow() { PlaySwipe(AnimID::custom2); }
    void PlayAttackOneTwo();
    void PlayDieLastFrame();
    /// Clips advance off screen in any case.
    void SetCulling(bool /*on*/) {}

private:
    void Start() override;
    void PlaySwipe(AnimID swipe);

    float m_walkAnimMaxRate = 3;
    float m_walkAnimMaxRateSpeed = 5;
    float m_attackAnimRateScale = 1;

    Handle<AI> m_ai;
    bool m_isGiant = false;

    REGISTERED(CrabAnimControl, AnimControl);
};
