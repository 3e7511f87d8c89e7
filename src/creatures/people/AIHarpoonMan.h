#pragma once

#include "creatures/ai/AI.h"

class AIHarpoonBoat;

/// Mans the gun of a harpoon boat. He only tells the boat when he is stunned, recovers or dies.
class AIHarpoonMan : public AI {
public:
    void Tick() override;
    void OnBitten(Handle<Eater> eater, Ref<KillAccumulator> killAccumulator) override;
    void OnLaserStun(float stunTime) override;
    void OnStunByHit(float stunTime) override;
    void OnVortexStun() override;
    bool CanBeLaserStunned() override { return IsFit(); }
    bool CanBeFrozen() override { return IsFit(); }
    bool CanBeVortexStunned() override { return IsFit(); }
    void OnFreeze(float freezeTime) override;
    void OnIgnite(float igniteTime, Ref<KillAccumulator> killAccumulator) override;
    bool CanBeLured() override { return false; }
    void OnMedusaStun(float stunTime) override;

private:
    bool HasOwnTick() const override { return true; }
    void Start() override;
    bool IsFit() const;
    /// Counts a stun down; true, and idle, when it is over.
    bool RunsOut(float& timeLeft);

    Handle<Transform> m_transform;
    Handle<AIHarpoonBoat> m_parentBoat;
    float m_laserStunTime = 0;
    float m_hitStunTime = 0;
    float m_frozenTime = 0;
    float m_vortexStunTime = 0;  // counts up

    REGISTERED(AIHarpoonMan, AI);
};
