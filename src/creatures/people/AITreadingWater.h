#pragma once

#include "creatures/ai/AI.h"
#include "creatures/ai/MovementControl.h"

class Emitter;

/// The two panics of someone who treads water.
class CageDiverAnimControl : public AnimControl {
public:
    void PlayCagePanic() { PlaySimpleLoop(State::idle, AnimID::custom0); }
    void PlaySurfacePanic() { PlaySimpleLoop(State::idle, AnimID::custom1); }

    REGISTERED(CageDiverAnimControl, AnimControl);
};

/// Can also turn a body out of the play plane, or hold it along an aim.
class CageDiverMovementControl : public MovementControl {
public:
    bool lockedOn() const { return m_lockedOn; }
    void SetLockedOn(bool lockedOn) { m_lockedOn = lockedOn; }
    Vector3 aimingDirection() const { return m_aimingDirection; }
    void SetAimingDirection(Vector3 direction) { m_aimingDirection = direction; }

    void RotateToPointInDirection(Vector3 direction, bool snap) override;
    void RotateToPointInDirection3D(Vector3 direction);

private:
    bool m_lockedOn = false;
    Vector3 m_aimingDirection = kRight;

    REGISTERED(CageDiverMovementControl, MovementControl);
};

/// What cage divers and shipwrecked people share: they hold a place facing the viewer, make for the surface when they
/// flee, and flee after every stun.
class AITreadingWater : public AI {
public:
    static constexpr float m_noCullTime = 5;

    void OnBitten(Handle<Eater>, Ref<KillAccumulator>) override { SetStateDie(); }
    void OnStun(Handle<Eater>) override { SetStateStunned(0); }
    void OnStunEscape(Handle<Eater> eater) override;
    void OnLaserStun(float stunTime) override { SetStateLaserStunned(stunTime); }
    void OnStunByHit(float stunTime) override { SetStateStunned(stunTime); }
    void OnVortexStun() override { SetStateVortexStunned(); }
    void OnFreeze(float freezeTime) override { SetStateFrozen(freezeTime); }
    void OnIgnite(float, Ref<KillAccumulator>) override { SetStateIgnited(); }
    void OnLured(Handle<Transform> target, bool on) override;
    void SetStateDie();

protected:
    static constexpr float kPanicSeconds = 5;

    bool HasOwnTick() const override { return true; }
    void Awake() override;

    virtual bool IsCaged() const { return false; }
    virtual void SetMovementControlForFacingForwards(bool on);
    virtual void SetStateIdle();
    virtual void UpdateIdle() = 0;
    virtual void SetStateEvade(Handle<Transform> target);
    virtual void UpdateEvade() = 0;
    /// What follows a stun or a lure.
    virtual void Recover();

    void SetUp(Vector3 safePosition);
    Vector3 Position() const { return m_transform->Position(); }
    void ShowBubbles(bool wanted);
    void UpdateState();
    void HoldPlace(Vector3 place);
    void FaceViewer() { m_movementControl->RotateToPointInDirection3D(kBack); }
    /// Makes for the side of `place` that is away from the target.
    void CowerAt(Vector3 place);
    /// True in the frame in which it gets there.
    bool ReachesSurface();
    void SetStateMedusaStunned(float stunTime);

    Handle<Transform> m_transform;
    Handle<CageDiverAnimControl> m_animControl;
    Handle<CageDiverMovementControl> m_movementControl;
    Handle<SpawnedObject> m_spawnedObject;
    Handle<Transform> m_targetObject;
    Vector3 m_safePosition{};
    Vector3 m_desiredSurfacePos{};
    float m_stateTime = 0;
    float m_panicSplashTimer = 0;
    bool m_atSurface = false;

private:
    void EnterStatus(State state, bool halt, float animationRate);
    void SetStateStunned(float stunTime);
    void SetStateLaserStunned(float stunTime);
    void SetStateFrozen(float freezeTime);
    void SetStateIgnited();
    void SetStateVortexStunned();
    void SetStateLured(Handle<Transform> target);
    void UpdateStun(float stunTime);

    Handle<Emitter> m_bubbleEmitter;
    Vector3 m_stunPos{};
    float m_laserStunTime = 0;  // of plain and hit stuns too
    float m_freezeTime = 0;
    bool m_hasSpearGun = false;
    bool m_isFemale = false;

    REGISTERED(AITreadingWater, AI);
};
