/*
 * Splits a jet-ski rider into three parts: a movement component that handles water, bobbing and
 * thrust, an AI that holds one state at a time, and an edible that rules on bites and freezing.
 * The AI keeps a handle to the movement component, and its current state decides whether laser,
 * freeze and vortex effects may take hold.
 */
#pragma once

#include "creatures/ai/AI.h"
#include "creatures/ai/MovementControl.h"
#include "foundation/Prelude.h"
#include "run/eating/Edible.h"

namespace engine {
class AudioSource;
}
class AnimControl;
class Eater;
class KillAccumulator;

/// Floats a jet ski on bobbing water and drives it along x.
class JetSkiMovementControl : public MovementControl {
public:
    void MoveTowardsVelocityX(float vx);
    void ApplyUpdate() override;

private:
    void Update() override;

    float m_gravityScale = 0.5f;
    float m_buoyancyMaxDepth = 2;
    float m_buoyancy = 50;
    // One full bob takes about 360 / 263 = 1.4 seconds.
    float m_bobbingRate = 263;  // degrees a second
    float m_bobbingRange = 0.6f;
    float m_maxDrivingForce = 10;
    float m_slowRange = 1;
    float m_dragAir = 0;
    float m_dragWater = 0.1f;

    float m_bobbingPhase = 0;
    Vector3 m_drivingForce{};
    float m_yaw = 0;

    REGISTERED(JetSkiMovementControl, MovementControl);
};

/// A rider who races to and fro on the surface, whooping, and whose hull hurts the shark.
class AIJetSki : public AI {
public:
    void Tick() override;
    void OnBitten(Handle<Eater> eater, Ref<KillAccumulator> killAccumulator) override;
    void OnLaserStun(float stunTime) override;
    void OnFreeze(float freezeTime) override;
    void OnMedusaStun(float stunTime) override;
    void OnVortexStun() override;
    // This check and the next two pass only in the wander state, so a rider in any other state
    // refuses laser, freeze and vortex alike.
    bool CanBeLaserStunned() override { return m_state == State::wander; }
    bool CanBeFrozen() override { return m_state == State::wander; }
    bool CanBeVortexStunned() override { return m_state == State::wander; }
    bool CanBeLured() override { return false; }
    // Changes nothing but the state; from then on the three checks above answer false.
    void OnSelfDestruct(Ref<KillAccumulator>) { m_state = State::die; }

private:
    bool HasOwnTick() const override { return true; }
    void Start() override;
    void OnCollisionEnter(const Collision& collision) override;
    void UpdateWander();
    // Takes the timer by reference and the ending as a member pointer, so that one routine can
    // serve several of the stun timers below, each with its own Edible callback.
    void UpdateStun(float& timer, void (Edible::*timeOut)());
    void Stall(State state);
    void StartEngine();

    float m_wanderRangeX = 20;
    float m_movementSpeed = 5;
    float m_playerAttackDamage = 20;
    float m_yehawIntervalLow = 1;
    float m_yehawIntervalHigh = 3;
    bool m_doesDamage = true;
    bool m_hasEngine = true;

    Handle<Transform> m_transform;
    Handle<JetSkiMovementControl> m_movementControl;
    Handle<AnimControl> m_animControl;
    Handle<GameObject> m_solidCollisionObj;
    Handle<GameObject> m_damageCollisionObj;
    Handle<AudioSource> m_engineAudio;
    Handle<AudioSource> m_yeehawAudio;
    float m_wanderPointLeft = 0;
    float m_wanderPointRight = 0;
    bool m_wanderDirRight = false;
    // Each stun has its own timer, although m_state can name just one state at a time.
    float m_laserStunTime = 0;
    float m_frozenTime = 0;
    float m_vortexStunTime = 0;
    float m_yehawTimer = 0;

    REGISTERED(AIJetSki, AI);
};

/// An ordinary shark can bite a rider only from above.
class JetSkiEdible : public Edible {
public:
    bool CanBeBitten() override;
    void OnFreeze(float freezeTime, bool noSound, bool killOnFreeze) override;

private:
    Handle<GameObject> m_freezableObject;

    REGISTERED(JetSkiEdible, Edible);
};
