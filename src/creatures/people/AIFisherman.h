/*
 * Keeps what a fisherman does apart from what he shows: AIFisherman holds the state and its
 * timing, while FishermanAnimControl knows which special idle clip is on. The AI reads those clip
 * flags to decide when to panic, rest or start another special.
 */
#pragma once

#include "creatures/ai/AI.h"
#include "creatures/ai/AnimControl.h"

namespace engine {
class RigidBody;
}

class AttachedChildSpawner;

/// Adds a fisherman's three one-shots to the plain idle.
class FishermanAnimControl : public AnimControl {
public:
    bool playingDance() const { return m_playingDance; }
    bool playingThrowUp() const { return m_playingThrowUp; }
    bool playingPanic() const { return m_playingPanic; }

    void PlayIdle() override;
    void PlayDance() { PlaySpecial(AnimID::custom0); }
    void PlayThrowUp() { PlaySpecial(AnimID::custom1); }
    void PlayPanic() { PlaySpecial(AnimID::custom2); }

private:
    // Plays the clip once and sets the flag that matches it, clearing the other two.
    void PlaySpecial(AnimID clip);

    bool m_playingDance = false;
    bool m_playingThrowUp = false;
    bool m_playingPanic = false;

    REGISTERED(FishermanAnimControl, AnimControl);
};

/// Stands on a boat with his rod (idle) until a knock throws him overboard (fall), and then floats (wander).
class AIFisherman : public AI {
public:
    // Both limits must be met: a shark 8 away at height 1.5 causes panic, one at height 0.5
    // doesn't.
    static constexpr float m_panicRange = 10;
    static constexpr float m_panicHeight = 1;

    // A man who is stunned, falling or already in the water can't be knocked off again.
    bool CanEject() const { return m_canEject && m_state == State::idle; }
    void Eject();
    void SaveSpawnedState(Handle<AttachedChildSpawner> spawner);
    // Start is what reads this, so it has to be called before then to have an effect.
    void RestoreSpawnedState(Handle<AttachedChildSpawner> spawner) { m_restoreSpawner = std::move(spawner); }

    void Tick() override;
    void OnBitten(Handle<Eater> eater, Ref<KillAccumulator> killAccumulator) override;
    void OnLaserStun(float stunTime) override;
    void OnStunByHit(float stunTime) override;
    void OnVortexStun() override;
    bool CanBeLaserStunned() override { return IsFree(); }
    bool CanBeFrozen() override { return IsFree(); }
    void OnFreeze(float freezeTime) override;
    void OnIgnite(float igniteTime, Ref<KillAccumulator> killAccumulator) override;
    bool CanBeLured() override { return false; }
    void OnMedusaStun(float stunTime) override;

    // If false, laser stuns and burning show the panic clip instead of the swim clip.
    bool m_canEject = true;
    bool m_hasSpecialIdleAnims = false;
    float m_ejectSpeedX = 2;
    float m_ejectSpeedY = 7;
    float m_gravityScale = 1;
    float m_buoyancy = 20;  // upward acceleration for each unit of depth
    float m_buoyancyMaxDepth = 2;

private:
    bool HasOwnTick() const override { return true; }
    void Awake() override;
    void Start() override;

    bool IsFree() const { return m_state == State::idle || m_state == State::wander; }
    void Enter(State state);
    void EnterStun(State state);
    void SetStateIdle();
    void SetStateWander();
    void LeaveBoat();
    void PlayStruggle();
    void CheckPanic();
    void UpdatePhysics();
    void UpdateStun();
    void UpdateAnimation();

    Handle<Transform> m_transform;
    Handle<RigidBody> m_rigidbody;
    Handle<FishermanAnimControl> m_animControl;
    Handle<AttachedChildSpawner> m_restoreSpawner;
    Handle<GameObject> m_rod;
    // Seconds since the last Enter. The stun lengths below stay fixed while this grows past them.
    float m_stateTime = 0;
    float m_laserStunTime = 0;  // of a hit stun too
    float m_frozenTime = 0;
    // Where the stun began, and so whether its end leads back to the water or to the boat. Written
    // by EnterStun, and just when he was free.
    bool m_stunnedInWater = false;

    REGISTERED(AIFisherman, AI);
};
