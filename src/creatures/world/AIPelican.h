/*
 * Gives two birds their tuning fields and their answers to bites, stuns, lures and fire. AIPelican
 * keeps its state apart from its Mode, which says which of its two models is shown, and each timed
 * stun stores its own length for UpdateFall to compare with m_stateTime. AIAlienPelican maps its
 * events onto two methods, turning round or holding still, and has no models to switch.
 */
#pragma once

#include "creatures/ai/AI.h"

namespace engine {
class Animation;
class AnimationState;
class RigidBody;
}  // namespace engine

/// A sea bird that bobs on the water or flies past, and takes fright at the shark. It has one model for each.
class AIPelican : public AI {
public:
    CLASS_ENUM(Mode, none, swim, fly);

    static constexpr float m_animBlendTime = 0.2f;

    // Either of these two takes a fresh bird out of State::none, so calling one right after
    // spawning stops Start from choosing by height.
    void InitIdle() { SetStateIdle(); }
    void InitFlying() { SetStateWander(); }
    void SetStateIdle();
    void SetStateWander();
    void SetStateEvade();
    // Changes only the state: neither the model nor the velocity is touched, and from then on
    // solid contacts are ignored.
    void SetStateDie() { Enter(State::die); }
    void OnHitByFootball();

    void Tick() override;
    void OnBitten(Handle<Eater> eater, Ref<KillAccumulator> killAccumulator) override;
    void OnLaserStun(float stunTime) override;
    void OnStunByHit(float stunTime) override { OnLaserStun(stunTime); }
    void OnVortexStun() override;
    void OnFreeze(float freezeTime) override;
    void OnIgnite(float igniteTime, Ref<KillAccumulator> killAccumulator) override;
    // A bird showing its flying model is refused here whatever its state, while one on its
    // swimming model is left to the base rule.
    bool CanBeLandingStunned() override { return AI::CanBeLandingStunned() && m_mode != Mode::fly; }
    void OnLured(Handle<Transform> target, bool on) override;
    void OnMedusaStun(float stunTime) override;

    void PlayAnimIdle();
    void PlayAnimDie();
    void PlayAnimFly();

    std::string m_modelNameSwim;
    std::string m_modelNameFly;
    std::string m_animNameSwim;
    std::string m_animNameDie;
    std::string m_animNameFly;
    float m_bobbingRangeY = 1;
    float m_bobbingRateMin = 100;  // degrees a second
    float m_bobbingRateMax = 130;
    float m_seeSharkDistX = 15;
    float m_seeSharkDistY = 3;
    float m_flySpeedXMin = 5;
    float m_flySpeedXMax = 6;
    float m_flySpeedYMin = 4;
    float m_flySpeedYMax = 5;
    float m_startleTime = 1;

private:
    bool HasOwnTick() const override { return true; }
    void Awake() override;
    void Start() override;
    void OnCollisionStay(const Collision& collision) override;

    void Enter(State state);
    void EnterFlapping(State state, float clipSpeed);
    void EnterFall(State state, float clipSpeed);
    void SetMode(Mode mode);
    void ApplyFacing();
    float DrawFlySpeedX() const;
    bool Sees(Vector3 shark) const;
    void UpdateIdle();
    void UpdateEvade();
    void UpdateFall(float stunTime);
    void UpdateLure();

    Handle<RigidBody> m_rigidbody;
    Handle<GameObject> m_objSwim;
    Handle<GameObject> m_objFly;
    Handle<Animation> m_animSwim;
    Handle<Animation> m_animFly;
    Handle<Animation> m_anim;
    Ref<AnimationState> m_animationStateFly;
    Mode m_mode = Mode::none;
    bool m_facingRight = false;
    float m_stateTime = 0;
    float m_bobbingRate = 0;
    float m_bobbingPhase = 0;
    // The evade update scales this before it reaches the body; the lure update works it out anew
    // each tick.
    Vector3 m_flyingVel{};
    float m_startleTimer = 0;
    float m_laserStunTime = 0;
    float m_frozenTime = 0;
    // True also when a fall began too low to deserve a splash.
    bool m_doneFallSplash = false;
    // While this is above 0, touching solid things does not kill the bird.
    float m_noCollisionCullTime = 0;
    float m_vortexStateTime = 0;
    // Set by OnLured. If it goes null, the lure update leaves the bird's velocity alone.
    Handle<Transform> m_targetObj;

    REGISTERED(AIPelican, AI);
};

/// A bird of the alien world. It flies straight on above a floor, and turns back from whatever it meets.
class AIAlienPelican : public AI {
public:
    void SetStateWander();
    void WanderInOtherDirection();
    void FreezeForSeconds(float seconds);

    void Tick() override;
    void OnFailedBite(Handle<Eater>, bool) override { WanderInOtherDirection(); }
    void OnStunEscape(Handle<Eater>) override { WanderInOtherDirection(); }
    void OnLaserStun(float stunTime) override { FreezeForSeconds(stunTime); }
    // A vortex brings no length of its own, so the hold is 1 second.
    void OnVortexStun() override { FreezeForSeconds(1); }
    void OnCollReactBounce() override { WanderInOtherDirection(); }
    void OnFreeze(float freezeTime) override { FreezeForSeconds(freezeTime); }
    void OnIgnite(float igniteTime, Ref<KillAccumulator> killAccumulator) override;
    void OnMedusaStun(float stunTime) override { FreezeForSeconds(stunTime); }

    float m_flySpeedXMin = 5;
    float m_flySpeedXMax = 6;
    float m_flySpeedYMin = 4;
    float m_flySpeedYMax = 5;
    // The floor for Tick, which needs the bird above it: at or below this height the state turns
    // to die.
    float MinHeight = 0;
    bool FacingRight = false;

private:
    bool HasOwnTick() const override { return true; }
    void Awake() override;
    void OnCollisionEnter(const Collision&) override { WanderInOtherDirection(); }
    Routine HoldStill(float seconds);

    Handle<RigidBody> m_rigidbody;

    REGISTERED(AIAlienPelican, AI);
};
