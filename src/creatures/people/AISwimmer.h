/*
 * Declares a beach figure that combines two things: a state, which says what it is doing, and a
 * mode, which says how it moves. The mode normally follows the water depth, and together with the
 * state it decides the speed. Callbacks for bites, stuns and lures switch the state, and Tick runs
 * the matching update method. Public fields tune the behaviour, while the private ones hold timers
 * and goals, some of them shared between states.
 */
#pragma once

#include "creatures/ai/AI.h"
#include "creatures/ai/AnimControl.h"

namespace engine {
class Renderer;
}

class Emitter;
class SwimmerAnimControl;
class SwimmerMovementControl;

/// Someone on or near a beach. It moves left and right round its home, and swims, wades or walks by the depth under
/// it. Flags make it a bystander who idles, panics and throws things, or one of the special figures.
class AISwimmer : public AI {
public:
    // Swim, wade and walk are chosen by depth; dance and pray are set by hand. Depth never gives
    // none, so setting it makes the next permitted UpdateMode choose a mode and start its clip
    // afresh.
    CLASS_ENUM(Mode, none = -1, swim, wade, walk, dance, pray);
    // Attack makes a strolling bystander throw and avoid makes a figure flee or panic. Ignore does
    // neither.
    CLASS_ENUM(PlayerReaction, ignore, avoid, attack);

    static constexpr float m_groundScanDepth = 20;
    // Both limits are depths of water over the ground: swimming starts at the first, wading at the
    // second.
    static constexpr float m_wadeDepth = 1;
    static constexpr float m_walkDepth = 0.3f;
    // Off times are how long a bystander strolls between idles, on times how long an idle lasts.
    static constexpr float m_idleOffTimeMin = 2;
    static constexpr float m_idleOffTimeMax = 4;
    static constexpr float m_idleOnTimeMin = 3;
    static constexpr float m_idleOnTimeMax = 4;
    static constexpr float m_stunMoveSpeed = 1;

    Mode mode() const { return m_mode; }
    float fixedY() const { return m_fixedY; }

    void Tick() override;
    void OnBitten(Handle<Eater> eater, Ref<KillAccumulator> killAccumulator) override;
    void OnStun(Handle<Eater>) override { SetStateStunned(); }
    void OnStunEscape(Handle<Eater> eater) override;
    void OnLaserStun(float stunTime) override { SetStateLaserStunned(stunTime); }
    void OnStunByHit(float stunTime) override { SetStateHitStunned(stunTime); }
    void OnVortexStun() override { SetStateVortexStunned(); }
    void OnFreeze(float freezeTime) override { SetStateFrozen(freezeTime); }
    void OnLured(Handle<Transform> target, bool on) override;
    void OnMedusaStun(float stunTime) override { SetStateMedusaStunned(stunTime); }
    void SetStateVevararaPortalStuned(bool value) override;
    void OnAnimEvent(const AnimControl::AnimEventData& event);

    bool m_isBeachBystander = false;
    bool m_isSharkMan = false;
    bool m_isElf = false;
    bool m_isPenguin = false;
    bool m_isEskimoMan = false;
    bool m_isTukka = false;
    bool m_isMarlo = false;
    // Measured to each side of home: with home at x 10 and a range of 20 it walks between -10 and
    // 30.
    float m_wanderRangeX = 20;
    float m_swimSpeedMin = 2;
    float m_swimSpeedMax = 4;
    float m_swimEvadeSpeed = 8;
    float m_wadeSpeedMin = 1.5f;
    float m_wadeSpeedMax = 3;
    float m_wadeEvadeSpeed = 6;
    float m_walkSpeedMin = 3;
    float m_walkSpeedMax = 5;
    float m_walkEvadeSpeed = 9;
    PlayerReaction m_playerReaction = PlayerReaction::avoid;
    float m_seeAttackerDistanceX = 5;
    float m_seeAttackerDistanceY = 1;  // for a shark under water
    // Fleeing ends after this long, and for m_evadeLockTime after that the figure will not flee
    // again. With the defaults that is up to 4 seconds of flight and 2 of calm.
    float m_evadeTimeout = 4;
    float m_evadeLockTime = 2;
    Handle<Transform> m_attackTransform;
    Handle<GameObject> m_attackDummy;  // what it holds, ready to throw
    float m_attackCoolDownTime = 2;
    Handle<GameObject> m_attackProjectilePrefab;
    float m_attackProjectileSpeed = 15;
    float m_attackDamage = 5;
    bool m_canSwim = true;
    // For dancers only: each time this much walking has passed, one draw against m_idleProbability
    // decides on a dance. With 5 seconds and 0.2, that is about one dance per 25 seconds of
    // walking.
    float m_maxIdleTimer = 5;
    float m_idleProbability = 0.2f;

private:
    bool HasOwnTick() const override { return true; }
    void Awake() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnTriggerEnter(Handle<Collider> other) override;

    void HACKStart();
    Vector3 Position() const { return m_transform->Position(); }
    bool Dances() const { return m_isTukka || m_isMarlo; }
    bool IsStrolling() const;
    void UpdateState();
    void UpdateMode();
    Mode ModeForDepth(float depth) const;
    void SetMode(Mode mode);
    void UpdateFixedY();
    void UpdateMovementSpeed();

    void Enter(State state);
    void SetStateWander();
    void SetStateIdle(bool panicIdle);
    void SetStateEvade(Handle<Transform> target);
    void SetStateShoot(Handle<Transform> target);
    void SetStateStunned();
    void SetStateLaserStunned(float stunTime);
    void SetStateHitStunned(float stunTime);
    void SetStateFrozen(float freezeTime);
    void SetStateMedusaStunned(float stunTime);
    void SetStateVortexStunned();
    void SetStateLured(Handle<Transform> target);
    void SetStateDie();
    void Petrify(State state);

    void UpdateWander();
    void UpdateIdle();
    void UpdateEvade();
    void UpdateShoot();
    void UpdateLure();
    /// False once the stun is over, and it wanders again.
    bool StaysStunned(float stunTime);
    void Drift(float arrivalDistance, float range);
    void Splash();

    void CheckIdle();
    void CheckThrow();
    void CheckFlee();
    void ShowAttackDummy(bool show);
    void ThrowProjectile();

    Handle<Transform> m_transform;
    Handle<SwimmerAnimControl> m_animControl;
    Handle<SwimmerMovementControl> m_movementControl;
    Handle<Renderer> m_mainRenderer;
    Handle<Transform> m_targetObject;
    Handle<Emitter> m_splashEmitter;
    Vector3 m_homePos{};
    Vector3 m_hitStunPosition{};
    Mode m_mode = Mode::none;
    // The height Tick steers towards; UpdateFixedY keeps it at the water or on the ground.
    float m_fixedY = 0;
    float m_stateTime = 0;
    float m_evadeDisableTimer = 0;
    // Drawn once in HACKStart; it places the speeds within their ranges and is later passed to
    // SteerIntoVortex.
    float m_randomizer = 0;
    float m_swimSpeed = 0;
    float m_wadeSpeed = 0;
    float m_walkSpeed = 0;
    float m_walkTimer = 0;
    // Serves two states: while wandering it is the time until the next idle, while idle the time
    // until that ends. Each state sets it on entry, the wander only for bystanders.
    float m_idleWaitTime = 0;
    float m_idleRot = 0;
    // The centre of a stunned figure's drift, while m_stunDestPosX is the goal it is making for at
    // the moment.
    float m_stunPosX = 0;
    float m_stunDestPosX = 0;
    float m_stunSplashTimer = 0;
    float m_laserStunTime = 0;
    float m_hitStunTime = 0;
    float m_frozenTime = 0;
    // Time left before the next throw; above zero it holds CheckThrow back.
    float m_attackTime = 0;
    // Unlike m_walkTimer this is not reset on entering the wander state, so walking time adds up
    // across interruptions.
    float m_currentIdleTimer = 0;
    bool m_wanderDirRight = false;
    bool m_hasToTurn = false;
    bool m_HACKFirstTime = true;  // until it has been put on the water or the ground

    REGISTERED(AISwimmer, AI);
};
