/*
 * Declares a crab that runs its own Tick and takes bites, stuns, freezing, fire and lures through
 * overridden hooks. Each hook is an entry point from outside, while Enter, Halt and the Update
 * methods are private steps. Stuns and freezes keep a time and an x in separate fields, so the
 * crab has a spot to stand on while it is held.
 */
#pragma once

#include "creatures/ai/AI.h"
#include "creatures/ai/AnimControl.h"
#include "foundation/Prelude.h"
#include "run/eating/Edible.h"

namespace engine {
class RigidBody;
}
class Edible;
class CrabAnimControl;
class CrabMovementControl;
class Eater;
class KillAccumulator;

/// A small crab. It paces the ground around its home and snaps at a shark that comes close.
class AICrab : public AI {
public:
    void Tick() override;
    // Any bite is fatal at once: neither the eater nor the accumulator is looked at here.
    void OnBitten(Handle<Eater>, Ref<KillAccumulator>) override { Enter(State::die); }
    void OnLaserStun(float stunTime) override;
    // A stun from a hit goes through the laser stun, so a change to OnLaserStun changes both.
    void OnStunByHit(float stunTime) override { OnLaserStun(stunTime); }
    void OnVortexStun() override;
    void OnFreeze(float freezeTime) override;
    void OnIgnite(float igniteTime, Ref<KillAccumulator> killAccumulator) override;
    void OnLured(Handle<Transform> target, bool on) override;
    void OnMedusaStun(float stunTime) override;
    void OnAnimEvent(const AnimControl::AnimEventData& event);

private:
    bool HasOwnTick() const override { return true; }
    void Awake() override;
    void Start() override;
    void OnCollisionStay(const Collision& collision) override;
    void Enter(State state);
    /// Returns the x at which to stand.
    float Halt(State state);
    void UpdateAnimation();
    void UpdateWander();
    void UpdateLure();
    void UpdateVortex();
    // The ending is passed in as a pointer to an Edible method, so one routine can serve halts
    // that finish in different ways.
    void UpdateHalt(float x, float duration, void (Edible::*timeOut)());

    float m_wanderRangeX = 5;
    float m_speedMin = 5;
    float m_speedMax = 10;
    bool m_canAttack = true;
    float m_attackDamage = 10;
    float m_seeVictimRange = 2;
    std::string m_boneNameLeftHand;
    std::string m_boneNameRightHand;
    float m_damagePointRadius = 0.5f;
    float m_maxSlope = 20;  // degrees
    float m_damagePlayerJoltSpeed = 1;

    Handle<Transform> m_transform;
    Handle<RigidBody> m_rigidbody;
    Handle<CrabAnimControl> m_animControl;
    Handle<CrabMovementControl> m_movementControl;
    float m_stateTime = 0;
    float m_homeX = 0;
    float m_wanderLeft = 0;
    float m_wanderRight = 0;
    bool m_wanderDirRight = false;
    bool m_playingAttackAnim = false;
    Handle<Transform> m_leftHand;
    Handle<Transform> m_rightHand;
    float m_maxSlopeDot = 0;
    float m_laserStunTime = 0;
    float m_laserStunPosX = 0;
    float m_frozenTime = 0;
    float m_frozenPosX = 0;  // of a medusa stun too
    Handle<Transform> m_targetObj;

    REGISTERED(AICrab, AI);
};
