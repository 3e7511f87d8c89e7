#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Animation;
class ParticleSystem;
class RigidBody;
}  // namespace engine

/// The rocket sleigh that the rocket Santa rides. It opens its doors and drops bombs over a shark that it can attack,
/// hurts the shark through its damage collider, and explodes on command.
class AIRocketSanta_Rocket : public Component {
public:
    CLASS_ENUM(rocketState, flying, exploding);

    rocketState state() const { return m_state; }
    /// Exploding stops the jets, leaves the explosion behind and removes the rocket.
    void SetState(rocketState value);
    bool doorsOpen() const { return m_doorsOpen; }

    float m_dropBombDistanceX = 5;
    float m_dropBombFrequency = 1;  // seconds between bombs
    Handle<Transform> m_anchorBomb;
    Handle<GameObject> m_bombPrefab;
    float m_playerAttackDamage = 1;
    std::vector<Handle<ParticleSystem>> m_thrusters;
    Handle<GameObject> m_exploderPrefab;
    // Kept for the templates; the rocket is carried and never falls.
    float m_gravityScale = 1;
    float m_buoyancy = 20;
    float m_buoyancyMaxDepth = 20;
    bool m_doneFallSplash = false;

private:
    void Start() override;
    void Update() override;
    void OnCollisionEnter(const Collision& collision) override;
    void BombRun();
    void PlayDoors(bool open);

    rocketState m_state = rocketState::flying;
    float m_dropBombFreqTimer = 0;
    Handle<Animation> m_animation;
    bool m_doorsOpen = false;
    Handle<GameObject> m_damageCollisionObj;
    Handle<RigidBody> m_cachedRigidbody;

    REGISTERED(AIRocketSanta_Rocket, Component);
};
