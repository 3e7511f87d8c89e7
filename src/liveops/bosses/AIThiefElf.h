#pragma once

#include "creatures/ai/AI.h"
#include "foundation/Prelude.h"

/// A festive little creature that wanders round the place where it came, under or above the water, and drops
/// presents when the shark eats it: five "xmasPresent" for the live event. Its variants, told apart by their type id,
/// react to the bite otherwise: a skeleton pirate only rattles, a leprechaun also jingles its gold.
class AIThiefElf : public AI {
public:
    void Tick() override;
    void OnBitten(Handle<Eater> eater, Ref<KillAccumulator> killAccumulator) override;
    void OnLaserStun(float stunTime) override;
    void OnStunByHit(float stunTime) override;
    void OnVortexStun() override;
    void OnFreeze(float freezeTime) override;
    void OnIgnite(float igniteTime, Ref<KillAccumulator> killAccumulator) override;
    void OnLured(Handle<Transform> target, bool on) override;
    void SetStateWander();

    Vector3 targetPosition() const { return m_targetPosition; }
    Vector3 targetDirection() const { return m_targetDirection; }
    float speed() const { return m_speed; }

    float m_wanderSpeed = 5;
    float m_minWanderRange = 2;
    float m_maxWanderRange = 8;
    float m_maxDistanceFromSpawn = 20;  // the leash round the spawn point
    bool m_onlyMoveUnderWater = false;
    bool m_rotateToDirection = true;
    Handle<GameObject> m_bubbles;  // shown under the water
    Handle<GameObject> m_fire;     // shown above it
    Handle<Transform> m_attachPoint;

private:
    bool HasOwnTick() const override { return true; }
    void Start() override;
    void OnEnable() override;
    void NewTargetPoint();
    void WanderStep();
    void ShakingStep();
    void FrozenStep();
    void ShowEffects();

    Vector3 m_spawnOrigin{0};
    float m_speed = 0;
    float m_stateTime = 0;
    Vector3 m_targetPosition{0};
    Vector3 m_targetDirection{0};  // not normalized after a turn; a lure's position while lured
    float m_freezeTime = 0;
    float m_shakeTime = 0.2f;
    float m_stunnedTime = 0;
    Handle<Transform> m_transform;
    bool m_started = false;

    REGISTERED(AIThiefElf, AI);
};
