/*
 * Sets out the state that a boat-bound AI carries from tick to tick, and the clip control it
 * drives. The AI overrides the bite, stun and freeze callbacks, keeps timers for stun and frozen
 * time, and lets laser and freeze effects in only from idle. The control remembers alertness in a
 * flag of its own but reads panic straight from its animation state. Tuning values are public,
 * while timers and handles stay private.
 */
#pragma once

#include "creatures/ai/AI.h"
#include "creatures/ai/AnimControl.h"

namespace engine {
// A forward declaration is enough because the class below only holds a Handle to it, which keeps
// the physics header out of the files that include this one.
class RigidBody;
}

class AISharkFinningBoat;

/// A finner's calm idle, his alert one and his panic.
class SharkFinnerAnimControl : public AnimControl {
public:
    bool alertMode() const { return m_alertMode; }
    // Panic has no flag: PlayPanicLoop runs its clip under State::hitReact, so any other clip
    // played under that state would count as panic too.
    bool playingPanicLoop() const { return m_state == State::hitReact; }

    void PlayIdleNormal();
    void PlayIdleAlert(bool playTransition);
    void PlayPanicLoop() { PlaySimpleLoop(State::hitReact, AnimID::custom0); }
    float GetCurrentAnimNormalizedTime() const;
    void RequestStopAnim() { StopAnim(); }

    bool m_hackSharkCarcassIdle = false;

private:
    bool m_alertMode = false;

    REGISTERED(SharkFinnerAnimControl, AnimControl);
};

/// Stands on a finning boat with a chopper, and hacks at a shark that leaps within reach.
class AISharkFinner : public AI {
public:
    static constexpr float m_panicRange = 10;
    static constexpr float m_panicHeight = 1;

    void Tick() override;
    void OnBitten(Handle<Eater> eater, Ref<KillAccumulator> killAccumulator) override;
    void OnLaserStun(float stunTime) override;
    void OnStunByHit(float stunTime) override;
    void OnVortexStun() override;
    // Laser and freeze are both accepted from State::idle alone, so a finner who is already in
    // another state refuses them.
    bool CanBeLaserStunned() override { return m_state == State::idle; }
    bool CanBeFrozen() override { return m_state == State::idle; }
    void OnFreeze(float freezeTime) override;
    bool CanBeLured() override { return false; }
    void OnMedusaStun(float stunTime) override;
    void OnAnimEvent(const AnimControl::AnimEventData& event);

    float m_scale = 1;
    float m_attackRangeScale = 1.2f;  // of the shark's size
    float m_noAttackTimeMin = 0.2f;
    float m_noAttackTimeMax = 0.25f;
    float m_playerDamage = 20;
    float m_joltSpeed = 2;
    float m_sharkAlarmTime = 2;

private:
    bool HasOwnTick() const override { return true; }
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnTriggerStay(Handle<Collider> other) override;

    void Enter(State state);
    void SetStateIdle();
    void SetStateDie();
    void CheckAlert();
    void CheckAttack();
    void UpdateStun();
    void UpdateFacing();
    void UpdateAnimation();
    void EmitAtChopper() const;

    Handle<Transform> m_transform;
    Handle<RigidBody> m_rigidbody;
    Handle<SharkFinnerAnimControl> m_animControl;
    Handle<Transform> m_damageTransform;
    Handle<Transform> m_chopperTransform;
    Handle<AISharkFinningBoat> m_parentBoat;
    float m_baseRot = 0;
    float m_stateTime = 0;
    float m_laserStunTime = 0;  // of a hit stun too
    float m_frozenTime = 0;
    float m_noAttackTime = 0;
    bool m_doneAttackDamage = false;

    REGISTERED(AISharkFinner, AI);
};
