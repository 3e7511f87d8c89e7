#pragma once

#include <array>

#include "foundation/Prelude.h"

class AnimControl;
class Eater;
class Edible;
class MovementControl;
class TriggerBossCam;
namespace Tarvo {
class Player;
}
namespace engine {
class Collider;
class RigidBody;
}  // namespace engine

/// What a baby shark and a brother share: a small shark that swims with the player's shark through a run. It circles
/// the player, chases and bites prey near it (killing it or holding it stunned), keeps pace while the player boosts,
/// swims back when it strays or hits something, and jumps to the screen's edge when it falls far behind. Each kind
/// fills in how it wanders, which prey it picks and what it does on a kill.
class CompanionShark : public Component {
public:
    CLASS_ENUM(State, none, wander, chase, stun, recover, beachAvoid, chasePlayer, convertGold);
    CLASS_ENUM(BreachState, none, goingDown, attacking);

    static constexpr int m_maxBreachAttempts = 2;
    static constexpr float m_wanderLocalRangeAvoid = 5;  // units

    State state() const { return m_state; }
    const Handle<Edible>& chaseTarget() const { return m_chaseTarget; }

    void SetStateWander(float noAttackTime);
    void SetStateChase(const Handle<Edible>& setTarget);

    float m_chaseTimeout = 5;              // seconds
    float m_stunTimeout = 5;               // seconds, while on screen
    float m_wanderSpeedScale = 1.2f;       // at 3 units or more from the wander target
    float m_wanderSpeedScaleClose = 0.5f;  // at the wander target
    float m_chaseSpeedScale = 1.5f;
    float m_attackDisableTime = 2;             // seconds
    float m_chaseInitialSlowBlendTime = 0.5f;  // seconds
    std::string m_shakePointParentName = "CATRigHub002Bone003";
    bool m_canAttack = true;
    float m_startPursuitDistance = 8;
    float m_maxDistanceToPlayer = 16;  // units

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnCollisionStay(const Collision& collision) override;

    // What a kind changes.
    virtual void PlaySwim();
    virtual void NewWanderStats() = 0;
    /// The circle's offset from its anchor, and the look-ahead along the player's velocity.
    virtual Vector3 WanderOffset(float radius) const = 0;
    virtual float WanderScanAheadTime() const { return 0; }
    /// Below the first the wander target holds; above the second it jumps to the new point.
    virtual std::array<float, 2> WanderKeepRange() const = 0;
    /// The distances over which the wander speed's step doubles.
    virtual std::array<float, 2> WanderStepRange() const = 0;
    virtual bool WanderSetsSmoothing() const { return true; }
    virtual void UpdateWanderSwitch() {}
    virtual void LookForPrey();
    /// For a prey that is no baby's already, seen and in reach.
    virtual bool IsPrey(Edible& creature) = 0;
    virtual void OnPreyFound(const Handle<Edible>& creature) { SetStateChase(creature); }
    virtual void OnChaseEntered();
    virtual bool MayTryBite() const { return true; }
    virtual void OnBiteKill() {}
    virtual void FollowAnimation();
    virtual void OnAttackFinished();
    virtual void AfterChaseSteering() {}
    virtual void EnterChasePlayer() = 0;
    virtual void UpdateChasePlayer() = 0;
    virtual void LateFrame() {}

    // Shared steps.
    bool TeleportCloser();
    void UpdateWander();
    void UpdateChase();
    void UpdateStun();
    void UpdateRecover();
    void UpdateBeachAvoid();
    void ChaseSteering(Vector3 targetPoint);
    void TryBite();
    void BiteKill();
    void StopStunEffects();
    void WanderSafely(float noAttackTime);
    void SetStateRecover();
    void SetStateBeachAvoid();
    void SetStateChasePlayer();
    void SetState(State state);
    void ReleaseClaim();
    void DropTarget(bool releaseClaim);
    void EnterStun();
    bool MovesFreelyAboveWater() const;
    bool PlayerIsCloaked() const;
    bool PlayerAlive() const;
    Vector3 Position() const;
    Vector3 Velocity() const;
    Vector3 MouthPosition() const;
    void SetSpeed(float speed);
    float Speed() const;
    void SteerTo(Vector3 point);

    Handle<RigidBody> m_rigidbody;
    Handle<Collider> m_collider;
    Handle<MovementControl> m_movementControl;
    Handle<AnimControl> m_animControl;
    Handle<Eater> m_eater;
    Handle<Transform> m_mouthPoint;
    Handle<Transform> m_swallowPoint;
    Handle<Transform> m_shakePoint;
    Handle<Tarvo::Player> m_player;
    Handle<TriggerBossCam> m_triggerBossCam;

    float m_homeZ = 0;
    float m_baseSpeed = 10;  // until the start, then the player's
    State m_state = State::none;
    float m_stateTime = 0;
    float m_noAttackTimer = 0;

    float m_wanderLocalRadius = 0;
    float m_wanderLocalPhase = 0;  // degrees
    float m_wanderRotSpeed = 150;  // degrees a second, signed
    float m_wanderSwitchTimer = 0;
    Vector3 m_wanderTarget{};
    float m_blendedWanderLocalRadius = 0;
    float m_blendedWanderRotSpeed = 0;

    Handle<Edible> m_chaseTarget;
    float m_biteRadius = 0;
    BreachState m_breachState = BreachState::none;
    int m_numFailedBreachAttempts = 0;
    int m_stuckAtSurfaceFrames = 0;
    Vector3 m_lastGoodPosition{};
    bool m_onScreen = true;
    bool m_claimsPrey = true;

    REGISTERED(CompanionShark, Component);
};
