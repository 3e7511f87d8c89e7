#pragma once

#include "creatures/ai/AI.h"

namespace engine {
class Animator;
class RigidBody;
}  // namespace engine

/// A couple on a boat. Once they are thrown off, they fall, sink and bob up again.
class AILovers : public AI {
public:
    CLASS_ENUM(LoversState, Idle, Panic);

    void Eject();
    void Tick() override;
    bool CanBeLured() override { return false; }

private:
    bool HasOwnTick() const override { return true; }
    void Awake() override;

    float m_swimSpeed = 5;
    float m_ejectSpeedX = 2;
    float m_ejectSpeedY = 7;
    float m_gravityScale = 1;
    float m_buoyancyMaxDepth = 2;
    float m_buoyancy = 20;

    Handle<Animator> m_anim;
    Handle<Transform> m_transform;
    Handle<RigidBody> m_rigidbody;
    LoversState m_loverState = LoversState::Idle;

    REGISTERED(AILovers, AI);
};
