#pragma once

#include <array>
#include <span>

#include "creatures/ai/AI.h"
#include "creatures/ai/AnimControl.h"
#include "run/player/Player.h"

namespace engine {
class RigidBody;
}

namespace Tarvo {
class AbilityControl;
}

class Edible;
class MovementControl;
class ShoalObject;

/// The state machine of most things that swim. It wanders round its home or follows its shoal, chases or flees the
/// player and other fish, and carries every state that abilities and hazards put on a creature.
class AIGenericFish : public AI {
public:
    CLASS_ENUM(PlayerReaction, ignore, avoid, attack, attackFromBehind);
    /// A fish hunts those of a lower rank and flees those of a higher one.
    CLASS_ENUM(FoodChainPosition, ignore, low, medium, high);

    /// What a taunt overrides.
    struct SAIData {
        PlayerReaction playerReaction = PlayerReaction::ignore;
        float seeVictimDistance = 0;
        float evadeLockTime = 0;
    };

    static constexpr const char* m_alienMouthAnimNameAttack = "mouth attack";
    static constexpr float m_eatingSpeedModifier = 0.5f;  // a lured fish's share of the player's speed
    static constexpr float m_stunMoveSpeed = 2;

    void Tick() override;
    void OnBitten(Handle<Eater> eater, Ref<KillAccumulator> killAccumulator) override;
    void OnFailedBite(Handle<Eater> eater, bool showNeedBiggerSharkHud) override;
    void OnStun(Handle<Eater> eater) override;
    void OnStunEscape(Handle<Eater> eater) override;
    void OnLaserStun(float stunTime) override;
    void OnStunByHit(float stunTime) override;
    void OnVortexStun() override;
    void OnCollReactBounce() override;
    void OnFreeze(float freezeTime) override;
    void OnIgnite(float igniteTime, Ref<KillAccumulator> killAccumulator) override;
    void OnLured(Handle<Transform> target, bool on) override;
    void OnMedusaStun(float stunTime) override;
    void SetStateVevararaPortalStuned(bool value) override;
    bool CanBeBitten() override;
    bool IsEnemyAttacker() override;
    void OnAnimEvent(const AnimControl::AnimEventData& event);

    virtual void SetStateIdle();
    virtual void SetStateWander();
    virtual void SetStateLure(Handle<Transform> lure);
    virtual void SetStateEvade(Handle<Transform> target, bool isTargetChasingUs);
    void SetStateChase(Handle<Transform> target, bool isPlayer);
    void SetStateStunned();
    void SetStateLaserStunned(float stunTime);
    void SetStateHitStunned(float stunTime);
    void SetStateFrozen(float freezeTime);
    void SetStateMedusaStunned(float stunTime);
    void SetStateVortexStunned();
    void SetStateIgnited();
    /// Only a fish that attacks the player leaves.
    void LeaveScreenAndDie();

    /// For a fish that was given its shoal after it was made.
    void GatherShoalObject();
    void DisableAbilities();
    void UpdateAbility(bool turnOn);
    void SaveEnemyData();
    void ResetEnemyData();

    float m_wanderRangeX = 20;
    float m_wanderRangeY = 10;
    float m_moveSpeedMin = 5;
    float m_moveSpeedMax = 8;
    float m_moveSpeedEvade = 12;  // also when chasing
    PlayerReaction m_playerReaction = PlayerReaction::avoid;
    FoodChainPosition m_foodChainPosition = FoodChainPosition::ignore;
    float m_seeAttackerDistance = 5;
    float m_seeVictimDistance = 10;
    float m_attackDistance = 2;
    float m_attackClampDistanceFraction = 0.25f;  // of the shark's size: how far short of it a chase aims
    float m_attackAngleToTarget = 90;             // half the cone in which it notices a victim
    bool m_lungeAttack = false;
    float m_lungeAttackSpeed = 40;  // also when burning
    float m_lungeAttackDistance = 6;
    float m_evadeTimeout = 2;   // the longest chase or flight
    float m_evadeLockTime = 2;  // the rest after one
    std::string m_damagePointName;
    float m_damagePointRadius = 0.5f;
    float m_playerAttackDamage = 10;
    bool m_attackBackwards = false;
    bool m_damageOnAnimEvents = false;  // else when the attack clip ends
    Tarvo::Player::DamageBlood m_damageBlood = Tarvo::Player::DamageBlood::small;
    float m_damagePlayerJoltSpeed = 1;
    bool m_isEnemyAlienShark = false;
    bool m_isEnemyIceShark = false;
    Handle<Tarvo::AbilityControl> m_ability;  // on while it chases
    bool m_disableMovement = false;

protected:
    static constexpr int kMaxNeighbours = 10;

    bool HasOwnTick() const override { return true; }
    void Awake() override;
    void Start() override;

    virtual void UpdateIdle() {}
    virtual void UpdateWander();
    virtual void UpdateLure();
    virtual void UpdateChase();
    virtual void UpdateEvade();
    virtual void UpdateMedusaStunned();
    virtual void CheckEvadeOrAttack();
    virtual void UpdateAnimation();
    virtual void OnDamagedPlayer();
    virtual void OnStartLungeAttack() {}
    virtual void BiteKillTarget(Handle<Edible> edible);
    /// Whether a flight steers back into the play plane.
    virtual bool FleesInPlayPlane() const { return false; }

    void UpdateStunned();
    void UpdateLaserStunned();
    void UpdateHitStunned();
    void UpdateFrozen();
    void UpdateVortexStunned();
    void UpdateIgnited();
    void UpdateGoOutOfScreen();

    void MoveTowardsPoint(Vector3 point, bool snapVelocity = false, bool reverse = false);
    /// Mirrors a point that lies too near the surface, or above it.
    void ClampToWaterLine(Vector3& point) const;
    void CheckInflictAttackDamage();
    void JoltPlayer();

    Vector3 Position() const { return m_transform->Position(); }
    void AdvanceWanderPhases();
    Vector3 FleePoint() const;
    /// The target's position, short of it by `m_attackClampDistance` when it is the player.
    Vector3 AttackPoint() const;
    /// Whether it is rested and in a clip from which it may start a chase or a flight.
    bool IsAlert() const;
    /// Deals `m_playerAttackDamage`.
    void HurtPlayer();

    Handle<Transform> m_transform;
    Handle<RigidBody> m_rigidbody;
    Handle<AnimControl> m_animControl;
    Handle<MovementControl> m_movementControl;
    Handle<ShoalObject> m_shoalObject;
    Handle<Edible> m_edible;
    Handle<Eater> m_eater;
    Handle<Transform> m_targetObject;
    Handle<Transform> m_damagePoint;
    Vector3 m_homePos{};
    float m_wanderPhaseX = 0;  // radians
    float m_wanderPhaseY = 0;
    float m_wanderSpeed = 0;
    float m_stateTime = 0;
    float m_evadeDisableTimer = 0;
    float m_attackClampDistance = 0;
    float m_minAttackDot = 0;
    float m_runningHomeBlend = 0;
    float m_veryCloseDisntance = 0.001f;
    bool m_runningHome = false;  // after a bounce
    bool m_targetIsPlayer = false;
    bool m_beingChased = false;
    bool m_isBG = false;

private:
    void SetUpMouths();
    void BecomeBackgroundFish();
    void SetSpeed(float speed);
    void SetAnimationRate(float rate);
    void DropTarget();
    void EnterStatus(State state, float speed);
    void EnterStun(State state, float speed);
    void Recover();
    void Wobble(float arrivalDistance, float radius);
    void CheckPlayer();
    void CheckOtherFish();
    std::span<const Handle<Collider>> Neighbours();
    void TryToStrike();
    void FinishAttack();
    bool Reaches(const Collider& target) const;
    void ReportEscapedEncounter() const;
    Vector3 FindWayOutOfScreen() const;

    SAIData m_enemyOriginalData;
    Vector3 m_stunPos{};
    Vector3 m_stunDestPos{};
    Quaternion m_stunRotation = kIdentity;
    Quaternion m_stunStartRotation = kIdentity;
    Vector3 m_igniteDestPos{};
    Vector3 m_outofScreenPoint{};
    float m_laserStunTime = 3;
    float m_hitStunTime = 3;
    float m_frozenTime = 10;
    float m_igniteChangeTime = 0;
    float m_vortexRandomizer = 0;
    Handle<Animation> m_alienMouthAnim;
    std::array<Handle<Collider>, kMaxNeighbours> m_evadeList;
    bool m_isAnEncounter = false;
    bool m_isEnemyAbysshark = false;

    REGISTERED(AIGenericFish, AI);
};

/// On a spawner: the wander ranges of the fish that it makes.
class AIGenericFishData : public Component {
public:
    float m_moveRangeX = 0;
    float m_moveRangeY = 0;

    REGISTERED(AIGenericFishData, Component);
};
