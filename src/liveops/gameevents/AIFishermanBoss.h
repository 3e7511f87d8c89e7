#pragma once

#include "creatures/ai/AI.h"
#include "foundation/Prelude.h"

namespace engine {
class Animator;
class AudioSource;
class RigidBody;
}  // namespace engine

/// The fisherman of the 2023 story. He ducks behind his boat when the shark comes near above the water, shakes his fist
/// when his net or boat is rammed, and once the boat breaks he is thrown out and floats, to be eaten like any prey.
class AIFishermanBoss : public AI {
public:
    void Tick() override;
    /// Thrown out of his broken boat.
    void Eject();
    void SetAnimThreat();
    /// His threat, as the boat's rams bring it.
    void Threaten();

    bool CanBeLured() override { return false; }
    bool CanBeFrozen() override { return m_state == State::wander; }
    void OnFreeze(float freezeTime) override;
    void OnIgnite(float igniteTime, Ref<KillAccumulator> killAccumulator) override;
    void OnVortexStun() override;

    float m_gravityScale = 1;
    float m_buoyancy = 20;
    float m_buoyancyMaxDepth = 2;
    float m_ejectSpeedX = 2;
    float m_ejectSpeedY = 7;
    float m_minSharkHeightToHide = 1;
    float m_minDistanceToHide = 3;

private:
    bool HasOwnTick() const override { return true; }
    void Start() override;
    void UpdateIdle();
    void UpdateHidden();
    void UpdateThreat();
    void UpdateFall();
    void UpdateFrozen();
    void UpdateVortex();
    void ApplyPhysics();

    float m_stateTime = 0;
    float m_frozenTime = 0;
    bool m_canPlayThreatSound = false;
    Handle<Animator> m_animator;
    Handle<RigidBody> m_rigidBody;
    Handle<AudioSource> m_audioSource;

    REGISTERED(AIFishermanBoss, AI);
};
