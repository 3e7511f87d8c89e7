/*
 * Declares a creature that runs its own update, turns away bites and lures, and can still be
 * caught by a vortex. The flags m_dead and m_inVortex are shared state: either one closes it to
 * further vortex stuns.
 */
#pragma once

#include "creatures/ai/AI.h"

namespace engine {
class RigidBody;
}

class Edible;

/// Litter that bobs and spins where it is. It cannot be bitten, only sucked into the shark's vortex.
class AIGarbage : public AI {
public:
    void Tick() override;
    // Both arguments are ignored. The flag makes CanBeVortexStunned answer false from then on.
    void OnBitten(Handle<Eater>, Ref<KillAccumulator>) override { m_dead = true; }
    void OnVortexStun() override;
    // Its own flags are tested first, so the base class is asked only while the garbage is neither
    // dead nor already in a vortex.
    bool CanBeVortexStunned() override { return !m_dead && !m_inVortex && AI::CanBeVortexStunned(); }
    bool CanBeBitten() override { return false; }
    bool CanBeLured() override { return false; }

private:
    bool HasOwnTick() const override { return true; }
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void EnterVortex();
    void Bob();
    void UpdateVortex();

    bool m_disableBob = false;
    float m_bobbingRange = 1;
    float m_bobbingRateMin = 100;  // degrees a second, like the next three
    float m_bobbingRateMax = 130;
    float m_rotSpeedMin = 40;
    float m_rotSpeedMax = 80;
    float m_timeToResetVortexEffect = 3;

    Handle<Transform> m_transform;
    Handle<RigidBody> m_rigidBody;
    Handle<Edible> m_edible;
    Vector3 m_startPos{};
    Vector3 m_bobbingPos{};
    float m_bobbingRate = 0;
    float m_bobbingPhase = 0;
    float m_rotAngle = 0;
    float m_rotSpeed = 0;
    float m_vortexStateTime = 0;
    bool m_dead = false;
    bool m_inVortex = false;

    REGISTERED(AIGarbage, AI);
};
